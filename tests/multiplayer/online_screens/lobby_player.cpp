/*
 * Drives one game through its text commands and reads the answers back as JSON, so a test plays by
 * what the screen reports. Waiting, tapping and typing all go through `Until`, which moves the
 * game on by `Step` and so keeps the coin count going while a test waits. Separate games meet
 * through files in the shared folder: `Mark` leaves one, and `WaitFor` keeps its own game running
 * until it appears. `SetUp` has to come first, since the later flows start from a signed-in
 * player. After a match each side writes down its view of the duel, and the two views are compared
 * once both are read back.
 */
#include "lobby_player.h"

#include "app/drive/drive_screens.h"
#include "content/profile/controller_player_profile.h"
#include "flow/game_flow/controller_game_flow.h"
#include "multiplayer/match/network_game.h"
#include "multiplayer/match/network_game_two_player.h"
#include "multiplayer/screens/mp_lobby_slot.h"
#include "multiplayer/screens/screen_mp_lobby.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/base/json.h"
#include "platform/base/random.h"
#include "social/friends/us_friends_controller.h"
#include "social/sign_in/us_authentication_controller.h"
#include "support/online_game.h"
#include "support/player_at_home.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

AppOptions Options(const TempFolder& folder, const std::string& who, const std::string& server, unsigned seed) {
    AppOptions options = OnlineGameOptions(folder, who, server, seed);
    options.width = 540;
    options.height = 960;
    return options;
}

}  // namespace

// A driver that isn't ready is a non-fatal failure, because a constructor can't use the `ASSERT_`
// macros. The seed is also kept here, for the reaction times in `PlayByTaps`.
LobbyPlayer::LobbyPlayer(const TempFolder& folder, const std::string& who, const std::string& server, unsigned seed)
    : _folder(folder.Path()), _driver(Options(folder, who, server, seed)), _seed(seed) {
    EXPECT_TRUE(_driver.Ready()) << _driver.Error();
}

void LobbyPlayer::Step() {
    _driver.Command("run 0.05");
    const int coins = ControllerPlayerProfile::_pCoins();
    // `_coins` starts at -1, so the first step only takes a baseline. Going 500, 200, 200 counts
    // one drop; two charges inside the same step would also count as one.
    if (_coins >= 0 && coins < _coins) ++_coinDrops;
    _coins = coins;
}

bool LobbyPlayer::Until(const std::function<bool()>& done, double seconds) {
    return StepInRealTimeUntil(done, seconds, [this] { Step(); });
}

// The state is asked for afresh on each call, and the first button that matches wins.
std::string LobbyPlayer::PathOf(const std::string& id) {
    const JsonPtr state = Json::Parse(_driver.Command("state"));
    for (const JsonPtr& button : state->Get("buttons")->Elements())
        if (button->Get("id")->String() == id || button->Get("path")->String() == id)
            return button->Get("path")->String();
    return "";
}

bool LobbyPlayer::CanTap(const std::string& id) {
    return !PathOf(id).empty();
}

bool LobbyPlayer::Tap(const std::string& id, double seconds) {
    std::string answer;
    const bool tapped = Until(
        [&] {
            // By the path of the button on screen: a hidden template may carry the same id.
            const std::string path = PathOf(id);
            // A missing button or a screen still moving is no failure yet: the next step tries
            // again until the time runs out.
            if (path.empty() || !DriveScreens::Still()) return false;
            answer = _driver.Command("tap " + path);
            // A refused tap is tried again as well. The last refusal stays in `answer` for the
            // failure message, which shows it empty when no tap was ever sent.
            return answer.find("\"ok\":true") != std::string::npos;
        },
        seconds);
    if (!tapped) ADD_FAILURE() << "tap " << id << ": " << answer << " " << _driver.Command("state");
    return tapped;
}

// True for a screen anywhere in the reported list, even under another; `UntilShowing` asks for the
// top one, standing still.
bool LobbyPlayer::Showing(const std::string& screen) {
    const JsonPtr state = Json::Parse(_driver.Command("state"));
    for (const JsonPtr& name : state->Get("screens")->Elements())
        if (name->String() == screen) return true;
    return false;
}

bool LobbyPlayer::TypeInto(const std::string& screen, const std::string& text) {
    auto shown = [&] {
        const JsonPtr state = Json::Parse(_driver.Command("state"));
        for (const JsonPtr& line : state->Get("texts")->Elements())
            if (line->String() == text) return true;
        return false;
    };
    // Five attempts of up to two seconds each, about ten seconds in all. An attempt that finds no
    // field yet still waits, which gives the screen time to come up.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const JsonPtr state = Json::Parse(_driver.Command("state"));
        for (const JsonPtr& field : state->Get("fields")->Elements()) {
            // The field is known by its path containing the screen's name, and only the first such
            // field is typed into.
            if (field->Get("path")->String().find(screen) == std::string::npos) continue;
            _driver.Command("down " + std::to_string(field->Get("x")->Int()) + " " +
                            std::to_string(field->Get("y")->Int()));
            _driver.Command("up");
            _driver.Command("type " + text);
            break;
        }
        if (Until(shown, 2)) return true;
    }
    ADD_FAILURE() << "could not type " << text << " into " << screen << ": " << _driver.Command("state");
    return false;
}

bool LobbyPlayer::UntilShowing(const std::string& screen, double seconds) {
    const bool shown = Until([&] { return DriveScreens::TopScreen() == screen && DriveScreens::Still(); }, seconds);
    if (!shown) ADD_FAILURE() << "waited for " << screen << ": " << _driver.Command("state");
    return shown;
}

void LobbyPlayer::Mark(const std::string& name, const std::string& text) {
    const std::filesystem::path part = _folder / (name + ".part");
    // The unnamed stream closes at the end of this statement, so the text is on file before the
    // rename makes the mark visible.
    std::ofstream(part) << text;
    std::filesystem::rename(part, _folder / name);
}

bool LobbyPlayer::Marked(const std::string& name) const {
    return std::filesystem::exists(_folder / name);
}

std::string LobbyPlayer::WaitFor(const std::string& name, double seconds) {
    // A timeout doesn't stop the caller: the failure is recorded, and the file that isn't there
    // reads as an empty string.
    EXPECT_TRUE(Until([&] { return Marked(name); }, seconds)) << "waited for " << name;
    std::ifstream in(_folder / name);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// A failed `ASSERT_` leaves only this function, so callers wrap the call in
// `ASSERT_NO_FATAL_FAILURE` to stop as well.
void LobbyPlayer::SetUp(const std::string& name) {
    ASSERT_TRUE(UntilShowing("ScreenPlayerSetup", 60));
    _driver.RunSeconds(0.6);
    TypePlayerName(_driver, name);
    // Pressed at once, as a player does after the return key.
    ASSERT_EQ(_driver.Command("tap SETUP_PLAY"), R"({"ok":true})");
    ASSERT_TRUE(UntilShowing("ScreenHome", 60));
    ASSERT_TRUE(Until([] { return UsAuthenticationController::_pActiveAndValid(); }, 60)) << "never signed in";
    ASSERT_TRUE(
        Until([] { return UsFriendsController::_pInstance() && UsFriendsController::_pInstance()->_pIsSetUp(); }, 60))
        << "the friends service never came up";
    // Later drops are measured from here; drops already counted are not reset.
    _coins = ControllerPlayerProfile::_pCoins();
}

// Returns once Play is pressed, without waiting for an opponent; `UntilMatch` does that.
void LobbyPlayer::PlayClassicDuel() {
    ASSERT_TRUE(Tap("HOME_DUEL"));
    ASSERT_TRUE(UntilShowing("ScreenOnline"));
    ASSERT_TRUE(Tap("ONLINE_CLASSIC"));
    ASSERT_TRUE(UntilShowing("ScreenPopupOnlineGameInfo"));
    ASSERT_TRUE(Tap("ONLINEGAMEINFO_PLAY"));
}

// The roles hang on the literal names "ann" and "bob"; anyone else just starts. Marks stay in the
// folder, so each search needs its own `round`: with "2" Bob waits for "ann-waiting2", while a
// repeated value would let him start at once.
void LobbyPlayer::SearchInTurn(const std::string& who, const std::string& round, const std::function<void()>& start) {
    if (who == "bob") WaitFor("ann-waiting" + round);
    start();
    if (who != "ann") return;
    ASSERT_TRUE(Until(
        [] {
            return ControllerGameFlow::_pGameFlowState() == eGameFlowState::LOBBY_AUTO &&
                   ControllerNetwork::_pInstance() &&
                   ControllerNetwork::_pInstance()->_pStatus() == ControllerNetwork::eConnectionStatus::IN_SESSION;
        },
        60))
        << "Ann never reached a session of her own";
    Mark("ann-waiting" + round);
}

bool LobbyPlayer::InLobby() {
    const ScreenMpLobby* lobby = ScreenMpLobby::_pInstance();
    return lobby && lobby->_pIsShowing() && !lobby->_pIsWaiting() && !lobby->_pRoomName().empty();
}

std::string LobbyPlayer::HostFriendsLobby(int numPlayersMax, int matchesToWin) {
    // The session's properties are set before the flow state changes, so that they are in place
    // when the lobby begins.
    NetworkSessionProperties::_pIsHosting(true);
    NetworkSessionProperties::_pJoinOnly(false);
    NetworkSessionProperties::_pNumPlayersMin(2);
    NetworkSessionProperties::_pNumPlayersMax(numPlayersMax);
    NetworkSessionProperties::_pNumMatchesForWin(matchesToWin);
    ControllerNetwork::_pAutoMatchmake(false);
    ControllerGameFlow::_pInstance()->SetGameFlowState(eGameFlowState::LOBBY_MANUAL);
    if (!Until(InLobby, 60)) {
        ADD_FAILURE() << "the friends lobby was never reached: " << _driver.Command("state");
        return "";
    }
    return ScreenMpLobby::_pInstance()->_pRoomName();
}

bool LobbyPlayer::UntilMatch(double seconds) {
    return Until(
        [] {
            // Being played: a match that has ended and not yet gone does not count.
            const NetworkGame* game = NetworkGame::_pInstance();
            return game && game->_pGameActive();
        },
        seconds);
}

std::string LobbyPlayer::PlayByTaps(double seconds) {
    RandomGenerator random(_seed);
    std::string match;
    int hand = -1;
    double wait = 0;
    // The result of `Until` is dropped, since the returned state already tells a finished match
    // from one that ran out of time.
    Until(
        [&] {
            const JsonPtr state = Json::Parse(_driver.Command("state"));
            match = state->Get("match")->String();
            if (match == "WINNER" || match == "DESYNCED") return true;
            if (match != "WAIT_CLICK") return false;
            // `hand` starts at -1, so the first hand counts as new too. Each new hand draws its
            // own delay: 0.3 runs down by 0.05 a step, the length `Step` runs, and the tap comes
            // about six steps later.
            if (state->Get("hand")->Int() != hand) {
                hand = state->Get("hand")->Int();
                wait = random.Range(0.2f, 0.9f);
                return false;
            }
            wait -= 0.05;
            if (wait > 0) return false;
            for (const JsonPtr& symbol : state->Get("symbols")->Elements())
                if (symbol->Get("shared")->Bool()) {
                    _driver.Command("down " + std::to_string(symbol->Get("x")->Int()) + " " +
                                    std::to_string(symbol->Get("y")->Int()));
                    _driver.Command("up");
                    // Far more than the steps can count down, so only a new hand sets the delay
                    // again.
                    wait = 1e9;  // once a hand
                    break;
                }
            return false;
        },
        seconds);
    return match;
}

std::string LobbyPlayer::DuelSeen() {
    // The opponent's number comes from the duel, which keeps both for its whole length: the opponent's record
    // goes as soon as the other game leaves its results, and the slower game may reach its own results after that.
    const auto* game = dynamic_cast<const NetworkGameTwoPlayer*>(NetworkGame::_pInstance());
    const ControllerNetwork* network = ControllerNetwork::_pInstance();
    if (!game || !network) return "none";
    const auto mine = static_cast<eRemotePlayer>(network->GetLocalPlayerNumber());
    const auto theirs = game->_pPlayerNumberOne() == mine ? game->_pPlayerNumberTwo() : game->_pPlayerNumberOne();
    std::ostringstream seen;
    // For example "2 1 1 3": two points to one, won, three hands. `DuelResult::Read` takes the
    // numbers in this same order.
    seen << game->GetScoreFromPlayerNumber(mine) << " " << game->GetScoreFromPlayerNumber(theirs) << " "
         << (game->_pPlayerWinner() == mine ? 1 : 0) << " " << game->_pHand();
    return seen.str();
}

int LobbyPlayer::Seated() {
    const ScreenMpLobby* lobby = ScreenMpLobby::_pInstance();
    if (!lobby) return 0;
    const auto& slots = lobby->_pLobbySlots();
    return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](MpLobbySlot* slot) {
        // A seat counts only when its slot is both active and in use.
        return slot->Object().IsActiveSelf() && slot->_pIsInUse();
    }));
}

DuelResult DuelResult::Read(const TempFolder& folder, const std::string& mark) {
    DuelResult result;
    std::istringstream seen(ReadMark(folder, mark));
    // Text such as "none" stops the reading at the first number, so `hands` keeps its -1 and
    // `ExpectSameDuel` fails on it.
    seen >> result.mine >> result.theirs >> result.won >> result.hands;
    return result;
}

void ExpectSameDuel(const DuelResult& one, const DuelResult& other, const std::string& context) {
    EXPECT_GE(one.hands, 1) << context;
    EXPECT_EQ(one.mine, other.theirs) << context;
    EXPECT_EQ(one.theirs, other.mine) << context;
    // "2 1 1 3" and "1 2 0 3" agree, as 1 + 0 is 1; two winners would give 2 and no winner 0.
    EXPECT_EQ(one.won + other.won, 1) << context;
    EXPECT_EQ(one.hands, other.hands) << context;
}
