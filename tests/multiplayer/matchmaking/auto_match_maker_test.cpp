// The automatic matchmakers on a relay in process: the choice among listed sessions, the wait for others with
// computer players, and the duel's way out to a computer opponent.
#include "content/profile/controller_player_profile.h"
#include "multiplayer/match/network_player.h"
#include "multiplayer/matchmaking/match_maker_auto.h"
#include "multiplayer/matchmaking/match_maker_auto_3plus.h"
#include "multiplayer/matchmaking/session_scan.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "storage/storage_fixture.h"
#include "support/session_peers.h"

#include <gtest/gtest.h>

namespace {

using Party = MatchMakerAuto3Plus::eState;
using Duel = MatchMakerAuto::eState;

// A listed session as another build's matchmaker would have made it.
SessionInfo Listed(std::string name, int bracket, int players = 1, int max = 2) {
    // Defaults give one player in two seats, so a listed session has a free place unless the
    // caller says otherwise. The bracket is passed in the 1000-based form the dictionary carries,
    // while the local setter takes a small index: index 2 stands beside 1002 here.
    SessionProperties props;
    props._pPlayerBracket(bracket);
    props._pImageSetTypeLocal(eImageSet::OCEAN);
    return {.name = std::move(name),
            .region = "eu",
            .playerCount = players,
            .maxPlayers = max,
            .properties = props.CreateSessionPropDictFromData()};
}

// Order in the list matters in opposite ways: among sessions one bracket away a later one replaces
// an earlier one, while the first exact match wins.
TEST(SessionScanTest, TheFirstOfOurBracketOrTheLastOneBracketAwayIsChosen) {
    NetworkSessionProperties::_pPlayerBracket(2);  // 1002
    // Against 1002, FAR is two brackets off and drops out; NEAR1 and NEAR2 are both one off, so
    // the later NEAR2 is taken.
    std::vector<SessionInfo> sessions = {Listed("FAR", 1004), Listed("NEAR1", 1001), Listed("NEAR2", 1003)};
    EXPECT_EQ(SessionScan::Choose(&sessions, true, "")->name, "NEAR2");
    // The exact matches stand after the near ones, so the scan has to look past a usable neighbour
    // before it settles. SAME1 then wins over SAME2.
    sessions.push_back(Listed("SAME1", 1002));
    sessions.push_back(Listed("SAME2", 1002));
    EXPECT_EQ(SessionScan::Choose(&sessions, true, "")->name, "SAME1");
    // 1000 is two away from 1002, so it is refused even as the sole candidate. A null list also
    // gives no choice, not a crash.
    std::vector<SessionInfo> far = {Listed("FAR", 1000)};
    EXPECT_FALSE(SessionScan::Choose(&far, true, ""));
    EXPECT_FALSE(SessionScan::Choose(nullptr, true, ""));
}

TEST(SessionScanTest, SessionsOfOtherRulesStakesVersionsOrStatesAreNeverJoined) {
    // Index 0 matches the 1000 of the base session, so each refusal below comes from the one
    // changed field and not from the bracket.
    NetworkSessionProperties::_pPlayerBracket(0);
    // Seat counts and flags live on the info itself, the rest in its property dictionary. The
    // lambda edits a decoded copy of the properties, so the dictionary must be written back
    // afterwards or a change made through the second argument would be lost.
    auto with = [](auto change) {
        SessionInfo info = Listed("X", 1000);
        SessionProperties props(&info);
        change(info, props);
        info.properties = props.CreateSessionPropDictFromData();
        return std::vector<SessionInfo>{info};
    };
    const std::vector<std::vector<SessionInfo>> refused = {
        with([](SessionInfo&, SessionProperties& p) { p._pRuleType(eGameRules::CHAOS); }),
        with([](SessionInfo&, SessionProperties& p) { p._pStake(2); }),
        with([](SessionInfo&, SessionProperties& p) { p._pPrivateRoom(true); }),
        with([](SessionInfo&, SessionProperties& p) { p._pDataVersionGame(3); }),
        with([](SessionInfo& i, SessionProperties&) { i.playerCount = 2; }),
        with([](SessionInfo& i, SessionProperties&) { i.playerCount = 0; }),
        with([](SessionInfo& i, SessionProperties&) { i.isOpen = false; }),
        with([](SessionInfo& i, SessionProperties&) { i.isVisible = false; }),
    };
    // Each list holds a single session, so nothing else could be chosen in place of the refused
    // one. The stake case must stay second, because it is picked out by index 1 below.
    for (const auto& list : refused) EXPECT_FALSE(SessionScan::Choose(&list, true, ""));
    // The duel's matchmaker asks no stake.
    EXPECT_TRUE(SessionScan::Choose(&refused[1], false, ""));
    // Developer rooms take only developer-only sessions, whatever else they say.
    ControllerNetwork::_devOnlyRooms() = true;
    // Private, another data version and four brackets away: each of these would rule the session
    // out in normal mode, yet the developer flag alone decides here.
    auto dev = with([](SessionInfo&, SessionProperties& p) {
        p._pDevOnlyRoom(true);
        p._pPrivateRoom(true);
        p._pDataVersionGame(9);
        p._pPlayerBracket(1004);
    });
    EXPECT_TRUE(SessionScan::Choose(&dev, true, ""));
    std::vector<SessionInfo> plain = {Listed("X", 1000)};
    EXPECT_FALSE(SessionScan::Choose(&plain, true, ""));
    // The flag is static and outlives this test. It also has to be off before the next choice,
    // since the plain session was just refused while it was on.
    ControllerNetwork::_devOnlyRooms() = false;
    // With the opponent's deck, the match takes the chosen session's.
    NetworkSessionProperties::_pUseOpponentsDeck(true);
    // Choosing has a side effect: the call that picks the session also sets the image set to use,
    // here the OCEAN that the helper wrote into the properties.
    EXPECT_TRUE(SessionScan::Choose(&plain, true, ""));
    EXPECT_EQ(NetworkSessionProperties::_pImageSetTypeToUse(), eImageSet::OCEAN);
}

// Holds the local device of each matchmaking test: its profile in a store of its own, and the
// network controller the matchmakers work through. Other players come in as peers on the same
// relay.
class MatchMakingTest : public SessionTest {
protected:
    // The store is attached before the save data starts up, and the player name and bracket are
    // set only once both are in place.
    MatchMakingTest() {
        Log::SetMinimumLevel(LogLevel::Warning);
        PlayerPrefsFacade::AttachStore(&store);
        SaveDataFacade::InitOnLoad();
        SaveDataFacade::RuntimeInitOnLoad();
        ControllerPlayerProfile::_pPlayerName("Sam");
        NetworkSessionProperties::_pPlayerBracket(0);
        network = ControllerNetwork::BuildNetworkObject().GetComponent<ControllerNetwork>();
    }
    // Detaching comes last, after the save data has shut down. The store member is destroyed once
    // this body ends, so the facade must not keep pointing at it.
    ~MatchMakingTest() override {
        ControllerPlayerProfile::ForgetCachedValues();
        SaveDataFacade::Shutdown();
        PlayerPrefsFacade::AttachStore(nullptr);
    }
    // Runs the matchmaker for up to the given seconds, counted as 60 frames each, so 3 seconds is
    // 180 passes. The condition is tested before each update, which stops the run at the first
    // frame it holds, and once more after the last frame.
    template <typename M>
    bool Step(M& matchMaker, const std::function<bool()>& until, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (until()) return true;
            // A duel that has reported no matches still needs updates, or it would not notice a
            // player who joins later.
            if (matchMaker._pIsWorking() || matchMaker._pNoMatches()) matchMaker.Update();
            Frames(1);
        }
        return until();
    }

    SettingsStore store;
    ControllerNetwork* network = nullptr;
};

// Computer players come in one by one: the count is caught at two first, then at four, which is
// the local player plus three.
TEST_F(MatchMakingTest, APartyWaitingAloneIsFilledWithComputerPlayers) {
    NetworkSessionProperties::_pStake(3);
    MatchMakerAuto3Plus matchMaker;
    std::vector<Party> states;
    // Subscribed before the start, so that the first change, ENTERING_LOBBY, is recorded too.
    matchMaker._OnStateChanged.Subscribe(matchMaker, [&](Party state) { states.push_back(state); });
    matchMaker.Start();
    ASSERT_TRUE(Step(matchMaker, [&] { return matchMaker._pStateCurrent() == Party::WAITING_FOR_OTHERS; }, 6));
    EXPECT_EQ(states, (std::vector<Party>{Party::ENTERING_LOBBY, Party::MATCHMAKING, Party::CREATING_SESSION,
                                          Party::WAITING_FOR_OTHERS}));
    EXPECT_EQ(network->_pRunner()->Session()->maxPlayers, 4);
    ASSERT_TRUE(Step(matchMaker, [&] { return network->_pNumPlayersInSessionIncAi() == 2; }, 4.2));
    ASSERT_TRUE(Step(matchMaker, [&] { return matchMaker._pReadyForGame(); }, 8.5));
    EXPECT_EQ(network->_pNumPlayersInSessionIncAi(), 4);
    EXPECT_EQ(network->GetAllAiPlayers()->size(), 3u);
}

// The peer's session must be running before the matchmaker starts, otherwise the search could find
// nothing and create a session of its own. The session name and the hosting flag tell joining from
// creating.
TEST_F(MatchMakingTest, AListedSessionOfOurKindIsJoined) {
    auto other = MakePeer("Other");
    StartGameArgs theirs{.how = SessionStartHow::CreateOnly, .sessionName = "THEIRS", .playerCount = 2};
    SessionProperties props;
    props._pPlayerBracket(1000);
    theirs.properties = props.CreateSessionPropDictFromData();
    other->runner->StartGame(theirs, other->Record());
    ASSERT_TRUE(Until([&] { return other->runner->IsRunning(); }));
    NetworkSessionProperties::_pStake(1);
    MatchMakerAuto3Plus matchMaker;
    matchMaker.Start();
    ASSERT_TRUE(Step(matchMaker, [&] { return matchMaker._pReadyForGame(); }, 3));
    EXPECT_EQ(network->_pRunner()->Session()->name, "THEIRS");
    EXPECT_FALSE(NetworkSessionProperties::_pIsHosting());
}

// Three contenders for two seats: the local player, a guest who is connected but has no player
// record, and a computer player. The match must wait for the guest's record and then give up the
// computer player.
TEST_F(MatchMakingTest, OnePlayerTooManyNeverHoldsTheWaitingSession) {
    NetworkSessionProperties::_pStake(1);
    MatchMakerAuto3Plus matchMaker;
    matchMaker.Start();
    ASSERT_TRUE(Step(matchMaker, [&] { return matchMaker._pStateCurrent() == Party::WAITING_FOR_OTHERS; }, 6));
    // A real player comes in just as a computer player is added, before the player's record has arrived.
    auto guest = MakePeer("Guest");
    guest->runner->StartGame(
        {.how = SessionStartHow::JoinOnly, .sessionName = NetworkSessionProperties::_pSessionId(), .playerCount = 2},
        guest->Record());
    ASSERT_TRUE(Until([&] { return network->_pRunner()->ActivePlayers().size() == 2; }));
    // Local and computer player already make two records, so a check that counted only records
    // would call the match ready here, with the guest still unseated.
    network->SpawnLocalNetworkPlayerFake();
    matchMaker.Update();
    EXPECT_FALSE(matchMaker._pReadyForGame());
    Frames(3);
    guest->runner->Spawn(ControllerNetwork::kNetworkPlayerTemplate);
    ASSERT_TRUE(Step(matchMaker, [&] { return matchMaker._pReadyForGame(); }, 3));
    EXPECT_EQ(network->_pNumPlayersInSessionIncAi(), 2);
    EXPECT_TRUE(network->GetAllAiPlayers()->empty());
}

TEST_F(MatchMakingTest, ADisconnectionWhileMatchmakingStopsInIdle) {
    MatchMakerAuto3Plus matchMaker;
    matchMaker.Start();
    ASSERT_TRUE(Step(matchMaker, [&] { return matchMaker._pStateCurrent() == Party::MATCHMAKING; }, 2));
    // The clock jumps by 10 between two sweeps with no frame run in between, so the client gets no
    // chance to be heard in that time and its connection ends.
    relay.Sweep();
    clock->Advance(10);
    relay.Sweep();
    ASSERT_TRUE(Step(matchMaker, [&] { return matchMaker._pStateCurrent() == Party::IDLE; }, 2));
    EXPECT_EQ(matchMaker.GetDynamicInfoString(), "");
}

// Started with true, the duel gives up its wait by itself: it leaves the session it made and opens
// a single-player one, passing through LEAVING_SESSION in between.
TEST_F(MatchMakingTest, ADuelNobodyJoinsBecomesAMatchAgainstAComputerOpponent) {
    MatchMakerAuto matchMaker;
    std::vector<Duel> states;
    matchMaker._OnStateChanged.Subscribe(matchMaker, [&](Duel state) { states.push_back(state); });
    matchMaker.Start(true);
    ASSERT_TRUE(Step(matchMaker, [&] { return matchMaker._pReadyForGame(); }, 16));
    EXPECT_EQ(states, (std::vector<Duel>{Duel::ENTERING_LOBBY, Duel::MATCHMAKING, Duel::CREATING_SESSION,
                                         Duel::WAITING_FOR_OTHERS, Duel::LEAVING_SESSION,
                                         Duel::CREATING_SINGLE_PLAYER_SESSION, Duel::READY}));
    EXPECT_TRUE(ControllerNetwork::_pSinglePlayer());
    EXPECT_EQ(network->_pNumPlayersInSessionIncAi(), 2);
    // The session left behind is gone from the relay, and the match against the computer has no
    // session there.
    EXPECT_EQ(relay.SessionCount(), 0u);
}

// Started with false, the duel reports no matches but keeps its session open, so a guest can still
// join by its id after that and make the match ready.
TEST_F(MatchMakingTest, ADuelTakenUpByAnotherPlayerIsReadyWhenFull) {
    MatchMakerAuto matchMaker;
    matchMaker.Start(false);
    ASSERT_TRUE(Step(matchMaker, [&] { return matchMaker._pStateCurrent() == Duel::WAITING_FOR_OTHERS; }, 6));
    ASSERT_TRUE(Step(matchMaker, [&] { return matchMaker._pNoMatches(); }, 11));
    auto guest = MakePeer("Guest");
    guest->runner->StartGame(
        {.how = SessionStartHow::JoinOnly, .sessionName = NetworkSessionProperties::_pSessionId(), .playerCount = 2},
        guest->Record());
    ASSERT_TRUE(Until([&] { return guest->runner->IsRunning(); }));
    guest->runner->Spawn(ControllerNetwork::kNetworkPlayerTemplate);
    ASSERT_TRUE(Step(matchMaker, [&] { return matchMaker._pReadyForGame(); }, 3));
}

}  // namespace
