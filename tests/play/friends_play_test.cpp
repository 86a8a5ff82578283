// Two games on one real server, each a process of its own, as two players on two machines: they befriend each
// other by name through the friends popup, see each other's presence change, rank on one board, and remove each
// other; then one blocks the other. And a game whose server is killed and started again goes on with the story
// and signs in again by itself.
#include "app/drive/driver.h"
#include "content/profile/controller_player_profile.h"
#include "platform/base/json.h"
#include "platform/scene/scene_object.h"
#include "social/friends/us_friends_controller.h"
#include "social/friends/vorn_friends_manager.h"
#include "social/friends_popup/screen_popup_friends_list.h"
#include "social/leaderboards/controller_leaderboards.h"
#include "social/leaderboards/leaderboard_readers.h"
#include "social/sign_in/us_authentication_controller.h"
#include "support/server_process.h"
#include "support/temp_folder.h"
#include "tutorial/controller/controller_ftue.h"
#include "ui/screens/screen_facade.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

namespace {

using Server = ServerProcess;

// One player's game, driven in its own process; the two sides meet through marks in the shared folder.
class Player {
public:
    Player(const TempFolder& folder, const std::string& who, const std::string& server)
        : _folder(folder.Path()), _driver(Options(folder, who, server)) {}

    static AppOptions Options(const TempFolder& folder, const std::string& who, const std::string& server) {
        // A player past the first lesson: the game starts at player setup. The friends popup's own lesson would
        // hold its buttons, so it is left out.
        ControllerFtue::SetModuleFactories(ControllerFtue::DefaultModuleFactoriesExcept(
            {FtueModuleBase::eModuleType::ONBOARDING, FtueModuleBase::eModuleType::FRIENDSLIST}));
        AppOptions options;
        options.data = folder / who;
        options.server = server;
        options.seed = 21;
        return options;
    }

    Driver& Drive() { return _driver; }
    // Steps the game (in real time, with a server) until `done` holds; false when it never did.
    // Runs the game until `done`, for `seconds` of game time and at least as long in real time: the server is
    // another process, which answers in real time however fast the game's virtual clock runs.
    bool Until(const std::function<bool()>& done, double seconds = 20) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        for (double t = 0; t < seconds || std::chrono::steady_clock::now() < deadline; t += 0.1) {
            if (done()) return true;
            _driver.Command("run 0.1");
            if (t >= seconds) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done();
    }
    void Mark(const std::string& name, const std::string& text = "") { LeaveMark(_folder / name, text); }
    std::string WaitFor(const std::string& name) {
        EXPECT_TRUE(Until([&] { return std::filesystem::exists(_folder / name); }, 60)) << "waited for " << name;
        std::ifstream in(_folder / name);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    // Taps as a player would: once the button is there and takes a press. A list that the server's news has
    // just rebuilt, or a popup still sliding in, takes none for a moment, and on a busy machine that moment is long.
    bool Tap(const std::string& what) {
        std::string text;
        bool ok = false;
        for (int attempt = 0; attempt < 50 && !ok; ++attempt) {
            _driver.Command("run 0.2");
            text = _driver.Command("tap " + what);
            JsonPtr answer = Json::Parse(text);
            ok = answer && answer->Get("ok")->Bool();
        }
        _driver.Command("run 0.8");
        if (!ok) ADD_FAILURE() << "tap " << what << ": " << text << "\n" << _driver.Command("state");
        return ok;
    }
    // Answers the dialogue on top with one of its buttons, once it has come to rest, until it has gone: a press
    // while it is still coming in is not taken.
    bool Answer(const std::string& button) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            _driver.Command("until ScreenPopupDialogue 5");
            if (!Tap(button)) return false;
            if (Until([&] { return !Showing("ScreenPopupDialogue"); }, 3)) return true;
        }
        ADD_FAILURE() << "the dialogue stayed: " << _driver.Command("state");
        return false;
    }
    bool Showing(const std::string& screen) {
        JsonPtr state = Json::Parse(_driver.Command("state"));
        for (const JsonPtr& shown : state->Get("screens")->Elements())
            if (shown->String() == screen) return true;
        return false;
    }
    bool Shows(const std::string& text) {
        JsonPtr state = Json::Parse(_driver.Command("state"));
        for (const JsonPtr& shown : state->Get("texts")->Elements())
            if (shown->String() == text) return true;
        return false;
    }
    // Waits for the screen to stand still, presses its field as a finger would and types, until the text shows.
    bool TypeIntoField(const std::string& screen, const std::string& text) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            _driver.Command("until " + screen + " 5");
            PressField(screen);
            _driver.Command("type " + text);
            if (Until([&] { return Shows(text); }, 1)) return true;
        }
        ADD_FAILURE() << _driver.Command("state");
        return false;
    }
    void PressField(const std::string& screen) {
        JsonPtr state = Json::Parse(_driver.Command("state"));
        for (const JsonPtr& field : state->Get("fields")->Elements()) {
            if (field->Get("path")->String().find(screen) == std::string::npos) continue;
            _driver.Command("down " + std::to_string(field->Get("x")->Int()) + " " +
                            std::to_string(field->Get("y")->Int()));
            _driver.Command("up");
        }
    }
    void OpenFriends() {
        ScreenFacade::Instance()->ShowPopupOverlay(ScreenPopupFriendsList::_pInstance());
        const std::string until = _driver.Command("until ScreenPopupFriendsList 5");
        if (until.find("\"ok\":true") == std::string::npos) ADD_FAILURE() << until << _driver.Command("state");
    }
    // Signs in, takes a name on the service and tells the other side.
    std::string TakeName(const std::string& name) {
        // The new player's first screen has come and stands still: nothing closes the popups opened from here on.
        EXPECT_NE(_driver.Command("until ScreenPlayerSetup 30").find("\"ok\":true"), std::string::npos);
        EXPECT_TRUE(Until([] { return UsAuthenticationController::_pActiveAndValid(); }));
        ControllerPlayerProfile::_pPlayerName(name);
        EXPECT_TRUE(Until([&] { return UsAuthenticationController::_pPlayerName().starts_with(name + "#"); }));
        EXPECT_TRUE(Until([] { return UsFriendsController::_pInstance()->_pIsSetUp(); }));
        return UsAuthenticationController::_pPlayerName();
    }
    VornFriendsManager& Friends() { return *VornFriendsManager::_pInstance(); }

private:
    std::filesystem::path _folder;
    Driver _driver;
};

const std::string kBoard = "DUEL_CLASSIC_DAILY";

// Both sides upload a score to the daily board and each finds the other's row on it.
void RankOnTheBoard(Player& me, int score, const std::string& otherMark, const std::string& myMark) {
    const std::string uid = UsAuthenticationController::_pPlayerID();
    ControllerLeaderboards::SaveUser(uid, ControllerPlayerProfile::_pPlayerName(), "AV_FOX", "", "");
    ControllerLeaderboards::UploadScore(uid, kBoard, score, "");
    EXPECT_TRUE(me.Until([] { return !ControllerPlayerProfile::LeaderboardGetServerUID(kBoard).empty(); }));
    me.Mark(myMark, uid);
    const std::string other = me.WaitFor(otherMark);
    auto& object = SceneObject::Create("Reader");
    auto& reader = object.AddComponent<LeaderboardResultsReader>();
    me.Drive().Command("run 0.1");
    bool found = false;
    // Asked again at most once a second of real time: the server holds back a client that floods it, and both
    // games and their time checks share one address here.
    auto lastAsked = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    EXPECT_TRUE(me.Until(
        [&] {
            if (reader._pState() == eLeaderboardState::SUCCESS || reader._pState() == eLeaderboardState::ERROR) {
                for (const LeaderboardEntry& row : LeaderboardResultsReader::_pLeaderboardEntries())
                    found = found || row._uid == other;
                if (found) return true;
            }
            const auto now = std::chrono::steady_clock::now();
            if (reader._pReadyToReadWrite() && now - lastAsked >= std::chrono::seconds(1)) {
                lastAsked = now;
                reader.GetData(kBoard, uid);
            }
            return false;
        },
        60));
    std::string rows;
    for (const LeaderboardEntry& row : LeaderboardResultsReader::_pLeaderboardEntries()) rows += " " + row._uid;
    EXPECT_TRUE(found) << "the other player's row is not on the board "
                       << ControllerPlayerProfile::LeaderboardGetServerUID(kBoard) << ": read "
                       << static_cast<int>(reader._pState()) << ", rows" << rows << ", looked for " << other;
    EXPECT_GE(reader._pPlayerRank(), 1);
}

}  // namespace

TEST(FriendsPlay, TwoGamesOnOneServerBefriendEachOtherSeePresenceRankTogetherAndPartWays) {
    TempFolder folder;
    Server server;
    server.Start(folder);
    ASSERT_GT(server.port, 0);
    const std::string url = server.Url();

    pid_t ann = -1, bob = -1;
    ASSERT_TRUE(InOwnProcess(
        [&] {
            Player me(folder, "ann", url);
            me.Mark("ann-name", me.TakeName("ANN"));
            // Bob's request arrives; Ann accepts it by taps.
            ASSERT_TRUE(me.Until([&] { return me.Friends().GetNumInvitesRecieved() == 1; }, 60));
            me.OpenFriends();
            ASSERT_TRUE(me.Tap("FRIENDS_INVITES_TAB"));
            ASSERT_TRUE(
                me.Tap("UI/ScreenPopupFriendsList/Popup/Panel/Body/InvitesPage/Tray/Viewport/Rows/Row1/Strip/Accept"));
            ASSERT_TRUE(me.Answer("DIALOGUE_YES"));
            ASSERT_TRUE(me.Until([&] { return me.Friends().GetFriends().size() == 1; }));
            ASSERT_TRUE(me.Tap("FRIENDS_TAB"));
            // Once Bob has seen her online, Ann starts a story round: Bob sees that too.
            me.WaitFor("bob-saw-online");
            UsFriendsController::_pInstance()->UpdateActivityLocally(CloudAvailability::ONLINE,
                                                                     eFriendActivity::PLAYING_SP, true, false);
            me.Mark("ann-playing");
            RankOnTheBoard(me, 300, "bob-ranked", "ann-ranked");
            // Bob removes Ann; Ann's list follows.
            EXPECT_TRUE(me.Until([&] { return me.Friends().GetFriends().empty(); }, 60));
            // Bob asks again, and Ann blocks him through the controller.
            ASSERT_TRUE(me.Until([&] { return me.Friends().GetNumInvitesRecieved() == 1; }, 60));
            const VornFriend* bobRecord = me.Friends().GetInvites(true).front();
            bool blocked = false;
            UsFriendsController::_pInstance()->BlockUserById(bobRecord->_pId(),
                                                             [&](const std::string&) { blocked = true; });
            EXPECT_TRUE(me.Until([&] { return blocked; }));
            // The lists follow the server's answer, which may come a moment after the call's own.
            EXPECT_TRUE(me.Until([&] { return me.Friends().GetBlocks().size() == 1; }))
                << me.Friends().GetBlocks().size() << " blocked";
            EXPECT_EQ(me.Friends().GetNumInvitesRecieved(), 0);
            me.Mark("ann-blocked");
            me.WaitFor("bob-done");
        },
        ann));
    ASSERT_TRUE(InOwnProcess(
        [&] {
            Player me(folder, "bob", url);
            me.TakeName("BOB");
            const std::string annName = me.WaitFor("ann-name");
            // Bob types Ann's name into the add-friend popup.
            me.OpenFriends();
            ASSERT_TRUE(me.Tap("FRIENDSLIST_ADD"));
            ASSERT_TRUE(me.TypeIntoField("ScreenPopupInviteFriend", annName));
            ASSERT_TRUE(me.Tap("INVITEFRIEND_SEND"));
            ASSERT_TRUE(me.Until([&] { return me.Shows("Friend request sent!"); }));
            ASSERT_TRUE(me.Answer("DIALOGUE_OK"));
            // Ann accepts: she shows in Bob's list, online, and then playing the story.
            ASSERT_TRUE(me.Until([&] { return me.Friends().GetFriends().size() == 1; }, 60));
            EXPECT_TRUE(me.Until([&] { return me.Shows(annName) && me.Shows("Online"); }));
            me.Mark("bob-saw-online");
            me.WaitFor("ann-playing");
            EXPECT_TRUE(me.Until([&] { return me.Shows("Playing the story"); }));
            if (const char* dir = std::getenv("QUIBBO_SHOTS"))
                me.Drive().Command(std::string("shot ") + dir + "/friends-play-bob.png");
            RankOnTheBoard(me, 200, "ann-ranked", "bob-ranked");
            // Bob removes Ann by taps.
            ASSERT_TRUE(
                me.Tap("UI/ScreenPopupFriendsList/Popup/Panel/Body/FriendsPage/Tray/Viewport/Rows/Row1/Strip/Remove"));
            ASSERT_TRUE(me.Answer("DIALOGUE_YES"));
            EXPECT_TRUE(me.Until([&] { return me.Friends().GetFriends().empty(); }));
            // A new request, which Ann answers with a block: Bob's record of it goes, and he cannot ask again.
            bool sent = false;
            UsFriendsController::_pInstance()->SendFriendRequestByName(annName, false,
                                                                       [&](const std::string&) { sent = true; });
            EXPECT_TRUE(me.Until([&] { return sent; }));
            me.WaitFor("ann-blocked");
            EXPECT_TRUE(me.Until([&] { return me.Friends().GetNumInvitesSent() == 0; }));
            bool refused = false;
            UsFriendsController::_pInstance()->SendFriendRequestByName(annName, false, {},
                                                                       [&](const std::string&) { refused = true; });
            EXPECT_TRUE(me.Until([&] { return refused; }));
            me.Mark("bob-done");
        },
        bob));
    EXPECT_TRUE(Succeeded(bob));
    EXPECT_TRUE(Succeeded(ann));
}

TEST(FriendsPlay, AGameWhoseServerIsKilledAndRestartedPlaysOnAndSignsInAgainByItself) {
    TempFolder folder;
    Server server;
    server.Start(folder);
    ASSERT_GT(server.port, 0);
    pid_t game = -1;
    ASSERT_TRUE(InOwnProcess(
        [&] {
            Player me(folder, "solo", server.Url());
            const std::string name = me.TakeName("SOLO");
            const std::string id = UsAuthenticationController::_pPlayerID();
            me.Mark("signed-in");
            // The server goes: the game notices it is offline and goes on.
            EXPECT_TRUE(me.Until([] { return !UsAuthenticationController::_pActiveAndValid(); }, 30));
            EXPECT_EQ(UsAuthenticationController::_pPlayerID(), "INVALID");
            EXPECT_TRUE(me.Shows("What's your name?"));
            me.Mark("offline-seen");
            // It comes back on the same data: the same account signs in again, and the friends service restarts.
            EXPECT_TRUE(me.Until([] { return UsAuthenticationController::_pActiveAndValid(); }, 40));
            EXPECT_EQ(UsAuthenticationController::_pPlayerID(), id);
            EXPECT_EQ(UsAuthenticationController::_pPlayerName(), name);
            EXPECT_TRUE(me.Until([] { return UsFriendsController::_pInstance()->_pIsSetUp(); }, 30));
        },
        game));
    const std::string signedIn = (folder / "signed-in").string();
    for (int i = 0; i < 1200 && !std::filesystem::exists(signedIn); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    server.Stop(SIGKILL);
    for (int i = 0; i < 1200 && !std::filesystem::exists(folder / "offline-seen"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    server.Start(folder);
    EXPECT_TRUE(Succeeded(game));
}

TEST(FriendsPlay, AGameStartedWhileItsServerIsDownPlaysOfflineAndSignsInOnceItComesUpUnderTheNameItChose) {
    TempFolder folder;
    Server server;
    // A port that was free a moment ago, and is free again once the first server has gone.
    server.Start(folder);
    ASSERT_GT(server.port, 0);
    server.Stop(SIGKILL);
    pid_t game = -1;
    ASSERT_TRUE(InOwnProcess(
        [&] {
            Player me(folder, "late", server.Url());
            EXPECT_NE(me.Drive().Command("until ScreenPlayerSetup 30").find("\"ok\":true"), std::string::npos);
            me.Drive().Command("run 3");
            EXPECT_FALSE(UsAuthenticationController::_pActiveAndValid());
            EXPECT_EQ(UsAuthenticationController::_pPlayerName(), "INVALID");
            EXPECT_TRUE(me.Shows("What's your name?"));
            // The name is chosen while nobody can be told.
            ControllerPlayerProfile::_pPlayerName("Robin");
            ControllerPlayerProfile::_pPlayerSetup(true);
            me.Mark("offline-start");
            EXPECT_TRUE(me.Until([] { return UsAuthenticationController::_pActiveAndValid(); }, 40));
            EXPECT_TRUE(me.Until([] { return UsAuthenticationController::_pPlayerName().starts_with("ROBIN#"); }, 20))
                << "others find the player by the name it chose, not by the one the service first gave: "
                << UsAuthenticationController::_pPlayerName();
            EXPECT_TRUE(me.Until([] { return UsFriendsController::_pInstance()->_pIsSetUp(); }, 30));
        },
        game));
    for (int i = 0; i < 1200 && !std::filesystem::exists(folder / "offline-start"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    server.Start(folder);
    EXPECT_TRUE(Succeeded(game));
}
