// Two games on one real server, each a process of its own, meet in the automatic lobby and play a duel by taps on
// the shared symbol: both see the same scores and the same winner, and both land on the online hub afterwards.
#include "app/drive/driver.h"
#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "flow/game_flow/controller_game_flow.h"
#include "multiplayer/match/network_game_one_player.h"
#include "multiplayer/match/network_game_two_player.h"
#include "multiplayer/match/network_player.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/base/json.h"
#include "platform/base/random.h"
#include "social/sign_in/us_authentication_controller.h"
#include "support/server_process.h"
#include "support/temp_folder.h"
#include "tutorial/controller/controller_ftue.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

namespace {

using Server = ServerProcess;

// One player's game in its own process. Its virtual clock is held to real time: the session's clock and its
// silence test run on it, while the server and the other game answer in real time.
class Duellist {
public:
    Duellist(const TempFolder& folder, const std::string& who, const std::string& server, std::uint32_t seed)
        : _folder(folder.Path()), _driver(Options(folder, who, server, seed)), _random(seed) {}

    static AppOptions Options(const TempFolder& folder, const std::string& who, const std::string& server,
                              std::uint32_t seed) {
        ControllerFtue::SetModuleFactories({});
        AppOptions options;
        options.data = folder / who;
        options.server = server;
        options.seed = seed;
        options.width = 540;
        options.height = 960;
        return options;
    }

    JsonPtr State() { return Json::Parse(_driver.Command("state")); }
    // Steps the game in real time until `done`, for at most `seconds`.
    bool Until(const std::function<bool()>& done, double seconds) {
        const auto start = std::chrono::steady_clock::now();
        double played = 0;
        while (played < seconds) {
            if (done()) return true;
            _driver.Command("run 0.05");
            played += 0.05;
            const auto due = start + std::chrono::duration<double>(played);
            std::this_thread::sleep_until(due);
        }
        return done();
    }
    void Mark(const std::string& name, const std::string& text = "") { LeaveMark(_folder / name, text); }
    bool Marked(const std::string& name) const { return std::filesystem::exists(_folder / name); }

    // A new player takes a name at setup and lands on home, signed in to the server.
    void SetUp(const std::string& name) {
        ASSERT_NE(_driver.Command("until ScreenPlayerSetup 30").find("\"ok\":true"), std::string::npos);
        _driver.RunSeconds(0.6);
        const JsonPtr field = State()->Get("fields")->Elements().front();
        _driver.Command("down " + std::to_string(field->Get("x")->Int()) + " " +
                        std::to_string(field->Get("y")->Int()));
        _driver.Command("up");
        _driver.Command("type " + name);
        _driver.Command("enter");
        ASSERT_EQ(_driver.Command("tap SETUP_PLAY"), R"({"ok":true})");
        ASSERT_TRUE(
            Until([&] { return _driver.Command("until ScreenHome 0").find("\"ok\":true") != std::string::npos; }, 20));
        ASSERT_TRUE(Until([] { return UsAuthenticationController::_pActiveAndValid(); }, 20));
    }
    // Into the automatic lobby for a classic duel to three pairs, as the game-info popup sends the player.
    void EnterDuelLobby() {
        NetworkSessionProperties::_pStake(1);
        NetworkSessionProperties::_pNumPlayersMin(2);
        NetworkSessionProperties::_pNumPlayersMax(2);
        NetworkSessionProperties::_pRuleType(eGameRules::CLASSIC);
        NetworkSessionProperties::_pImageSetTypeToUse(eImageSet::CLASSIC);
        NetworkSessionProperties::_pNumSymbolsPerCard(6);
        NetworkSessionProperties::_pNumMatchesForWin(3);
        ControllerNetwork::_pAutoMatchmake(true);
        ControllerGameFlow::_pInstance()->SetGameFlowState(eGameFlowState::LOBBY_AUTO);
    }
    // Taps the shared symbol of each pair after a short reaction, until the match has a winner.
    std::string PlayByTaps(int& taps) {
        std::string match;
        int hand = -1;
        double wait = 0;
        Until(
            [&] {
                const JsonPtr state = State();
                match = state->Get("match")->String();
                if (match == "WINNER" || match == "DESYNCED") return true;
                if (match != "WAIT_CLICK") return false;
                if (state->Get("hand")->Int() != hand) {
                    hand = state->Get("hand")->Int();
                    wait = _random.Range(0.2f, 0.9f);
                    return false;
                }
                wait -= 0.05;
                if (wait > 0) return false;
                for (const JsonPtr& symbol : state->Get("symbols")->Elements())
                    if (symbol->Get("shared")->Bool()) {
                        _driver.Command("down " + std::to_string(symbol->Get("x")->Int()) + " " +
                                        std::to_string(symbol->Get("y")->Int()));
                        _driver.Command("up");
                        ++taps;
                        wait = 100;  // once a hand
                        break;
                    }
                return false;
            },
            120);
        return match;
    }
    Driver& Drive() { return _driver; }

private:
    std::filesystem::path _folder;
    Driver _driver;
    RandomGenerator _random;
};

std::string Read(const TempFolder& folder, const std::string& name) {
    std::ifstream in(folder / name);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// One side: sets up, waits for the other, meets it in the lobby, plays, and writes what it saw.
void Duel(const TempFolder& folder, const std::string& url, const std::string& who, const std::string& other,
          std::uint32_t seed) {
    Duellist me(folder, who, url, seed);
    me.SetUp(who == "ann" ? "Ann" : "Bob");
    if (::testing::Test::HasFatalFailure()) return;
    // A computer player takes the empty seat only long after the other game could have come.
    GameData::_pInstance()->_timeOtherPlayerWait = 90;
    me.Mark(who + "-ready");
    ASSERT_TRUE(me.Until([&] { return me.Marked(other + "-ready"); }, 60));
    // Two games that search at the very same moment may each open a session of their own and wait in it, so Ann
    // searches first and Bob once Ann waits in hers.
    if (who == "bob") ASSERT_TRUE(me.Until([&] { return me.Marked("ann-waiting"); }, 90)) << "Ann never waited";
    me.EnterDuelLobby();
    if (who == "ann") {
        ASSERT_TRUE(me.Until(
            [] {
                return ControllerGameFlow::_pGameFlowState() == eGameFlowState::LOBBY_AUTO &&
                       ControllerNetwork::_pInstance() &&
                       ControllerNetwork::_pInstance()->_pStatus() == ControllerNetwork::eConnectionStatus::IN_SESSION;
            },
            60))
            << "Ann never reached a session of her own";
        me.Mark("ann-waiting");
    }
    ASSERT_TRUE(me.Until([] { return NetworkGame::_pExists(); }, 90)) << "no match began";
    auto* duel = dynamic_cast<NetworkGameTwoPlayer*>(NetworkGame::_pInstance());
    ASSERT_NE(duel, nullptr) << "the match is not a duel between two players";
    ASSERT_EQ(dynamic_cast<NetworkGameOnePlayer*>(duel), nullptr) << "a computer player took the other seat";
    int taps = 0;
    ASSERT_EQ(me.PlayByTaps(taps), "WINNER");
    EXPECT_GE(taps, 1);
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    ASSERT_NE(network, nullptr);
    const auto mine = static_cast<eRemotePlayer>(network->GetLocalPlayerNumber());
    NetworkPlayer* rival = network->GetOpponent2P();
    ASSERT_NE(rival, nullptr);
    const auto theirs = rival->_pPlayerNumber();
    std::ostringstream seen;
    seen << duel->GetScoreFromPlayerNumber(mine) << " " << duel->GetScoreFromPlayerNumber(theirs) << " "
         << (duel->_pPlayerWinner() == mine ? 1 : 0) << " " << duel->_pHand();
    me.Mark(who + "-result", seen.str());
    ASSERT_TRUE(me.Until(
        [&] { return me.Drive().Command("until ScreenPopupResultsOnline 0").find("\"ok\":true") != std::string::npos; },
        30));
    me.Until([] { return false; }, 1.5);
    ASSERT_EQ(me.Drive().Command("tap RESULTSONLINE_CONTINUE"), R"({"ok":true})");
    ASSERT_TRUE(me.Until(
        [&] { return me.Drive().Command("until ScreenOnline 0").find("\"ok\":true") != std::string::npos; }, 30));
    me.Mark(who + "-done");
    me.Until([&] { return me.Marked(other + "-done"); }, 30);
}

}  // namespace

TEST(OnlineDuel, TwoGamesOnOneServerMeetAndPlayADuelByTapsAndAgreeOnTheResult) {
    TempFolder folder;
    Server server;
    server.Start(folder);
    ASSERT_GT(server.port, 0);
    const std::string url = server.Url();
    pid_t ann = -1, bob = -1;
    ASSERT_TRUE(InOwnProcess([&] { Duel(folder, url, "ann", "bob", 31); }, ann));
    ASSERT_TRUE(InOwnProcess([&] { Duel(folder, url, "bob", "ann", 57); }, bob));
    EXPECT_TRUE(Succeeded(ann)) << "Ann's game failed";
    EXPECT_TRUE(Succeeded(bob)) << "Bob's game failed";
    std::istringstream annSaw(Read(folder, "ann-result")), bobSaw(Read(folder, "bob-result"));
    int annMine = -1, annTheirs = -1, annWon = -1, annHands = -1;
    int bobMine = -1, bobTheirs = -1, bobWon = -1, bobHands = -1;
    annSaw >> annMine >> annTheirs >> annWon >> annHands;
    bobSaw >> bobMine >> bobTheirs >> bobWon >> bobHands;
    // Each side's own score is the other's view of its opponent's, one of them won, and they played as many hands.
    EXPECT_EQ(annMine, bobTheirs);
    EXPECT_EQ(annTheirs, bobMine);
    EXPECT_EQ(annWon + bobWon, 1);
    EXPECT_EQ(std::max(annMine, annTheirs), 3);
    EXPECT_EQ(annHands, bobHands);
    EXPECT_EQ(annMine + annTheirs, annHands);
    std::printf("Ann %d - %d Bob over %d hands\n", annMine, annTheirs, annHands);
}
