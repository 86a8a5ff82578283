// Two games in a friends' duel on one real server, each a process of its own, and one of the three killed at one
// stage of the game: the host (the session's master), the guest or the server; in the lobby, in the match's
// countdown, while the cards are dealt, in the middle of a hand, or on the results. Whatever is killed and when,
// every game left standing ends in a popup that says what happened, or in the finished match, and from there gets
// back to the front end by its buttons: nothing hangs, and the guest's join is paid at most once.
#include "content/profile/controller_player_profile.h"
#include "flow/game_flow/controller_game_flow.h"
#include "lobby_player.h"
#include "multiplayer/match/network_game.h"
#include "multiplayer/screens/screen_mp_lobby.h"
#include "multiplayer/session/controller_network.h"
#include "platform/base/json.h"
#include "platform/base/log.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string_view>
#include <thread>
#include <vector>

namespace {

enum class Stage { LOBBY, COUNTDOWN, DEALING, MID_HAND, RESULTS };
enum class Victim { HOST, GUEST, SERVER };

struct Case {
    Stage stage;
    Victim victim;
    const char* name;
};

using State = NetworkGame::eState;

// The stages that last, looked at between two steps of the game.
bool Reached(Stage stage, LobbyPlayer& me) {
    const NetworkGame* game = NetworkGame::_pInstance();
    switch (stage) {
        case Stage::LOBBY: return ScreenMpLobby::_pInstance() && LobbyPlayer::Seated() == 2;
        case Stage::COUNTDOWN:
            return game && (game->_pState() == State::START_ROUND || game->_pState() == State::WAIT_COUNTDOWN);
        case Stage::RESULTS: return me.Showing("ScreenPopupResultsOnline");
        default: return false;
    }
}

// The stages that can pass within one step of the game, on a busy machine or on a game behind the master: the
// deal, and the second or a later hand as it starts. They are caught as the match enters them, from its own account
// of its states.
bool Entered(Stage stage, std::string_view line) {
    if (!line.starts_with(NetworkGame::DEBUG_LOG_PREFIX)) return false;
    const NetworkGame* game = NetworkGame::_pInstance();
    if (stage == Stage::DEALING) return line.ends_with("-> DEAL");
    return stage == Stage::MID_HAND && line.ends_with("-> WAIT_CLICK") && game && game->_pHand() >= 2;
}

// Taps the shared symbol once a hand, a little after the hand is dealt.
class Tapper {
public:
    void Step(LobbyPlayer& me) {
        const JsonPtr state = Json::Parse(me.Drive().Command("state"));
        if (state->Get("match")->String() != "WAIT_CLICK") return;
        const int hand = state->Get("hand")->Int();
        if (hand != _hand) {
            _hand = hand;
            _wait = 0.3;
            return;
        }
        if ((_wait -= 0.05) > 0) return;
        for (const JsonPtr& symbol : state->Get("symbols")->Elements())
            if (symbol->Get("shared")->Bool()) {
                me.Drive().Command("down " + std::to_string(symbol->Get("x")->Int()) + " " +
                                   std::to_string(symbol->Get("y")->Int()));
                me.Drive().Command("up");
                _wait = 1e9;
                return;
            }
    }

private:
    int _hand = -1;
    double _wait = 0;
};

// What a game left standing is shown first: the lost connection when the server goes, the lost opponent when the
// other game goes during the match, the results once the match is over, and the lobby it is alone in. A kill in the
// countdown may come before the start has left the master, which leaves the guest alone in the lobby.
std::vector<std::string> Told(const Case& c) {
    if (c.stage == Stage::RESULTS) return {"RESULTSONLINE_CONTINUE", "LOSTCONNECTION_CONTINUE"};
    if (c.victim == Victim::SERVER) return {"LOSTCONNECTION_CONTINUE"};
    if (c.stage == Stage::LOBBY) return {"BACK"};
    if (c.stage == Stage::COUNTDOWN) return {"LOSTOPPONENT_CONTINUE", "BACK"};
    return {"LOSTOPPONENT_CONTINUE"};
}

// One game's part: it plays on, marks the stage when it watches for it, stops dead there when it is the one to be
// killed, and otherwise finds its way back to the front end once the kill has happened.
void PlayThrough(LobbyPlayer& me, const Case& c, bool host, Tapper& tapper) {
    const bool victim = (c.victim == Victim::HOST) == host && c.victim != Victim::SERVER;
    const bool watcher = victim || (c.victim == Victim::SERVER && host);
    bool marked = false;
    auto stop = [&] {
        marked = true;
        me.Mark("at-stage");
        // The one to be killed stops dead here; with the server as the victim, the watcher waits for the kill.
        while (victim || !me.Marked("killed")) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    };
    auto atStage = [&] {
        if (!marked && watcher && Reached(c.stage, me)) stop();
    };
    struct Listening {
        int id = 0;
        ~Listening() { Log::RemoveListener(id); }
    } entered;
    entered.id = Log::AddListener([&](LogLevel, std::string_view line) {
        if (!marked && watcher && Entered(c.stage, line)) stop();
    });
    // The ways out that the game offers, pressed as they come, until the front end shows.
    std::vector<std::string> seen;
    auto press = [&](const std::string& button, const std::string& command) {
        if (seen.empty() || seen.back() != button) seen.push_back(button);
        me.Drive().Command(command);
    };
    const bool out = me.Until(
        [&] {
            atStage();
            if (!me.Marked("killed")) {
                tapper.Step(me);
                return false;
            }
            if (!ControllerNetwork::_pExists() && (me.Showing("ScreenHome") || me.Showing("ScreenOnline")) &&
                ControllerGameFlow::_pGameFlowState() == eGameFlowState::FRONTEND)
                return true;
            for (const char* button :
                 {"LOSTCONNECTION_CONTINUE", "LOSTOPPONENT_CONTINUE", "RESULTSONLINE_CONTINUE", "DIALOGUE_OK"})
                if (me.CanTap(button)) {
                    press(button, std::string("tap ") + button);
                    return false;
                }
            // Alone in the lobby as its master: back leads home.
            const ScreenMpLobby* lobby = ScreenMpLobby::_pInstance();
            if (lobby && lobby->_pIsShowing() && ControllerNetwork::_pIsMaster() && LobbyPlayer::Seated() == 1 &&
                me.CanTap("BACK")) {
                press("BACK", "back");
                return false;
            }
            tapper.Step(me);
            return false;
        },
        240);
    std::string path;
    for (const std::string& button : seen) path += (path.empty() ? "" : " ") + button;
    EXPECT_TRUE(out) << c.name << ": " << (host ? "the host" : "the guest") << " never got back to the front end ("
                     << path << "): " << me.Drive().Command("state");
    // The first way out says what happened.
    ASSERT_FALSE(seen.empty()) << c.name << ": nothing told the player";
    const std::vector<std::string> told = Told(c);
    EXPECT_NE(std::find(told.begin(), told.end(), seen.front()), told.end()) << c.name << ": left by " << path;
    // The guest's join is paid when the match starts, and never twice; the host hosted for nothing.
    const int drops = me.CoinDrops();
    if (host || c.stage == Stage::LOBBY)
        EXPECT_EQ(drops, 0) << c.name;
    else if (c.stage == Stage::COUNTDOWN)
        EXPECT_LE(drops, 1) << c.name;
    else
        EXPECT_EQ(drops, 1) << c.name;
    EXPECT_EQ(ControllerPlayerProfile::_pPendingCoinSpendAmount(), 0) << c.name;
    std::fprintf(stderr, "%s: the %s left by %s\n", c.name, host ? "host" : "guest", path.c_str());
}

class KillPlay : public GamesOnServer, public ::testing::WithParamInterface<Case> {};

TEST_P(KillPlay, WhatIsLeftEndsInAPopupOrTheFinishedMatchAndGetsHomeChargedOnce) {
    const Case c = GetParam();
    pid_t host = -1, guest = -1;
    ASSERT_TRUE(InOwnProcess(
        [&] {
            LobbyPlayer me(folder, "host", url, 5);
            ASSERT_NO_FATAL_FAILURE(me.SetUp("Hosty"));
            // A friends' duel to two pairs.
            const std::string room = me.HostFriendsLobby(2, 2);
            ASSERT_FALSE(room.empty());
            me.Mark("room", room);
            ASSERT_TRUE(
                me.Until([] { return LobbyPlayer::Seated() == 2 && ScreenMpLobby::_pInstance()->_pCanStart(); }, 120))
                << "the guest never sat down";
            if (c.stage != Stage::LOBBY) ASSERT_TRUE(me.Tap("LOBBY_START"));
            Tapper tapper;
            PlayThrough(me, c, true, tapper);
        },
        host));
    ASSERT_TRUE(InOwnProcess(
        [&] {
            LobbyPlayer me(folder, "guest", url, 9);
            ASSERT_NO_FATAL_FAILURE(me.SetUp("Guesty"));
            const std::string room = me.WaitFor("room");
            // Joined by the room's name through the join popup, whose cost waits for the match.
            ASSERT_TRUE(me.Tap("HOME_FRIENDS"));
            ASSERT_TRUE(me.Tap("PLAYWITHFRIENDS_PARTY"));
            ASSERT_TRUE(me.Tap("PARTYPLAY_JOIN"));
            ASSERT_TRUE(me.UntilShowing("ScreenPopupMpJoinGame"));
            ASSERT_TRUE(me.TypeInto("ScreenPopupMpJoinGame", room));
            ASSERT_TRUE(me.Tap("JOINGAME_JOIN"));
            ASSERT_TRUE(me.Until([] { return ScreenMpLobby::_pInstance() && LobbyPlayer::Seated() == 2; }, 120))
                << me.Drive().Command("state");
            EXPECT_EQ(ControllerPlayerProfile::_pPendingCoinSpendAmount(), 300)
                << "the join's cost waits for the match";
            Tapper tapper;
            PlayThrough(me, c, false, tapper);
        },
        guest));
    const bool reached = WaitForMark(folder / "at-stage", 300);
    EXPECT_TRUE(reached) << c.name << ": the stage was never reached";
    if (c.victim == Victim::SERVER) server.Stop(SIGKILL);
    const pid_t victim = c.victim == Victim::HOST ? host : c.victim == Victim::GUEST ? guest : -1;
    if (victim > 0) {
        kill(victim, SIGKILL);
        Succeeded(victim);
    }
    // The survivors are told only once the kill has happened, so that they judge what comes of it.
    std::ofstream(folder / "killed.part") << "";
    std::filesystem::rename(folder / "killed.part", folder / "killed");
    if (c.victim != Victim::HOST) EXPECT_TRUE(Succeeded(host)) << c.name << ": the host's game failed";
    if (c.victim != Victim::GUEST) EXPECT_TRUE(Succeeded(guest)) << c.name << ": the guest's game failed";
}

const Case kCases[] = {
    {Stage::LOBBY, Victim::HOST, "HostInTheLobby"},
    {Stage::LOBBY, Victim::GUEST, "GuestInTheLobby"},
    {Stage::LOBBY, Victim::SERVER, "ServerInTheLobby"},
    {Stage::COUNTDOWN, Victim::HOST, "HostInTheCountdown"},
    {Stage::COUNTDOWN, Victim::GUEST, "GuestInTheCountdown"},
    {Stage::COUNTDOWN, Victim::SERVER, "ServerInTheCountdown"},
    {Stage::DEALING, Victim::HOST, "HostWhileDealing"},
    {Stage::DEALING, Victim::GUEST, "GuestWhileDealing"},
    {Stage::DEALING, Victim::SERVER, "ServerWhileDealing"},
    {Stage::MID_HAND, Victim::HOST, "HostMidHand"},
    {Stage::MID_HAND, Victim::GUEST, "GuestMidHand"},
    {Stage::MID_HAND, Victim::SERVER, "ServerMidHand"},
    {Stage::RESULTS, Victim::HOST, "HostOnTheResults"},
    {Stage::RESULTS, Victim::GUEST, "GuestOnTheResults"},
    {Stage::RESULTS, Victim::SERVER, "ServerOnTheResults"},
};

INSTANTIATE_TEST_SUITE_P(Stages, KillPlay, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
