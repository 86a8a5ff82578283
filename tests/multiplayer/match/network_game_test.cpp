// The shared round protocol of the networked match between devices in one process: the master's one start, the
// confirmations kept for a hand a device has not reached and dropped when they come twice, a device pairs behind
// the master in a duel and in a party, the checks on taps from the wire, the desync exit, the computer players'
// odds and the results taken as the match ended.
#include "match_peers.h"
#include "multiplayer/match/network_game_two_player.h"
#include "multiplayer/matchmaking/match_maker_bracket.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using State = NetworkGame::eState;

int CountLines(const std::vector<std::string>& lines, std::string_view text) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& line) { return line.find(text) != line.npos; }));
}

class MatchProtocol : public MatchTest {
protected:
    void SetUp() override {
        devices.push_back(MakeDevice("Host", 1));
        devices.push_back(MakeDevice("Guest", 2));
        for (MatchDevice& device : devices) device.bot->reactMin = device.bot->reactMax = 1e6f;  // nobody taps
        ASSERT_TRUE(Seat(devices));
    }
    NetworkGameTwoPlayer& Game(int device) { return *dynamic_cast<NetworkGameTwoPlayer*>(devices[device].Game()); }
    bool Both(State state, double seconds = 10) {
        return Until([&] { return Game(0)._pState() == state && Game(1)._pState() == state; }, seconds);
    }
    NetworkPlayer& Record(int device) { return *devices[device].network->_pLocalNetworkPlayer(); }
    int Number(int device) { return devices[device].network->GetLocalPlayerNumber(); }
    // The index of the shared symbol on a device's own card.
    int SharedIndex(int device) {
        Card* bottom = devices[device].table->_pCardBottom();
        return bottom->GetSymbolIndexFromId(bottom->CalculateMatchingSymbol(devices[device].table->_pCardTop()));
    }

    std::vector<MatchDevice> devices;
    LogLines log;
};

TEST_F(MatchProtocol, OnlyTheMasterStartsAfterTwoSecondsAndASecondStartIsIgnored) {
    RunSeconds(1.5);
    EXPECT_EQ(Game(0)._pState(), State::IDLE);
    EXPECT_EQ(Game(1)._pState(), State::IDLE);
    EXPECT_FALSE(Game(1).Rpc_StartGame());  // a guest may not start the match
    ASSERT_TRUE(Both(State::WAIT_CLICK));
    const int hand = Game(0)._pHand();
    EXPECT_TRUE(Game(0).Rpc_StartGame());
    Frames(30);
    EXPECT_EQ(Game(0)._pState(), State::WAIT_CLICK);
    EXPECT_EQ(Game(1)._pState(), State::WAIT_CLICK);
    EXPECT_EQ(Game(0)._pHand(), hand);
    EXPECT_EQ(CountLines(log.warnings, "Second Start Game Message ignored"), 2);
}

TEST_F(MatchProtocol, AConfirmationForAHandNotYetInPlayIsKeptForItAndASecondIsDropped) {
    ASSERT_TRUE(Until([&] { return Game(0)._pState() == State::DEAL && Game(0)._pHand() == 1; }, 10));
    // Sent while both devices still wait for the first deal: each keeps it until the hand is dealt.
    const auto guest = static_cast<eRemotePlayer>(Number(1));
    ASSERT_TRUE(Game(0).Rpc_ConfirmMatch(guest));
    ASSERT_TRUE(Both(State::MATCH_FOUND, 3));
    EXPECT_EQ(Game(0)._pPlayerMatched(), guest);
    EXPECT_EQ(Game(1)._pPlayerMatched(), guest);
    EXPECT_EQ(CountLines(log.warnings, "Dupe match msg"), 0);
    // The same hand confirmed again, for the other player: dropped everywhere, the winner stands.
    ASSERT_TRUE(Game(0).Rpc_ConfirmMatch(static_cast<eRemotePlayer>(Number(0))));
    Frames(20);
    EXPECT_EQ(Game(0)._pPlayerMatched(), guest);
    EXPECT_EQ(Game(1)._pPlayerMatched(), guest);
    EXPECT_EQ(CountLines(log.warnings, "Dupe match msg"), 2);
    // Only the master confirms.
    EXPECT_FALSE(Game(1).Rpc_ConfirmMatch(guest));
    ASSERT_TRUE(Both(State::WAIT_CLICK));
    EXPECT_EQ(Game(0).GetScoreFromPlayerNumber(guest), 1);
    EXPECT_EQ(Game(1).GetScoreFromPlayerNumber(guest), 1);
}

TEST_F(MatchProtocol, AGuestPairsBehindTheMasterShowsEveryConfirmedPairInOrderAndOnlyThenTheEnd) {
    // The guest's cards take four seconds to move, far longer than a whole hand on the master, whose player
    // takes every pair quickly: by the end the guest is more than one pair behind.
    NetworkSessionProperties::_pNumMatchesForWin(4);
    devices[0].bot->reactMin = devices[0].bot->reactMax = 0.1f;
    devices[1].table->moveSeconds = 4;
    int mostBehind = 0;
    ASSERT_TRUE(Until(
        [&] {
            mostBehind = std::max(mostBehind, Game(0)._pHand() - Game(1)._pHand());
            return Game(0)._pState() >= State::WINNER && Game(1)._pState() >= State::WINNER;
        },
        60));
    EXPECT_GE(mostBehind, 2);
    EXPECT_EQ(Game(0)._pState(), State::WINNER);
    EXPECT_EQ(Game(1)._pState(), State::WINNER);
    const std::vector<SeenHand>& host = devices[0].table->hands;
    const std::vector<SeenHand>& guest = devices[1].table->hands;
    ASSERT_EQ(host.size(), 4u);
    ASSERT_EQ(guest.size(), host.size());
    for (size_t h = 0; h < host.size(); ++h) {
        EXPECT_EQ(host[h].winner, Number(0)) << "hand " << h + 1;
        EXPECT_EQ(guest[h].winner, Number(0)) << "hand " << h + 1;
        EXPECT_EQ(guest[h].symbol, host[h].symbol) << "hand " << h + 1;
    }
    EXPECT_EQ(Game(1)._pPlayerWinner(), static_cast<eRemotePlayer>(Number(0)));
    EXPECT_EQ(CountLines(log.warnings, "Dupe match msg"), 0);
}

TEST_F(MatchProtocol, TapsFromTheWireCountOnlyFromTheirOwnerOnTheHandInPlayForTheSharedSymbol) {
    ASSERT_TRUE(Both(State::WAIT_CLICK));
    const int hand = Game(0)._pHandSynced();
    const int shared = SharedIndex(1);
    NetworkPlayer& guest = Record(1);
    Card* guestCard = devices[1].table->_pCardBottom();
    const int wrong = (shared + 1) % guestCard->SymbolCount();
    // Not the owner: refused on the sender.
    NetworkPlayer* hostOnGuest = devices[1].network->GetNetPlayerInstance(Number(0));
    ASSERT_NE(hostOnGuest, nullptr);
    EXPECT_FALSE(hostOnGuest->Rpc_OnRemotePlayerCorrectTap(shared, Number(0), hand));
    // Claimed for another number, on another hand, out of range, or for a symbol the cards do not share.
    EXPECT_TRUE(guest.Rpc_OnRemotePlayerCorrectTap(shared, Number(0), hand));
    EXPECT_TRUE(guest.Rpc_OnRemotePlayerCorrectTap(shared, Number(1), hand + 1));
    EXPECT_TRUE(guest.Rpc_OnRemotePlayerCorrectTap(99, Number(1), hand));
    EXPECT_TRUE(guest.Rpc_OnRemotePlayerCorrectTap(wrong, Number(1), hand));
    Frames(30);
    EXPECT_EQ(Game(0)._pState(), State::WAIT_CLICK);
    EXPECT_EQ(Game(1)._pState(), State::WAIT_CLICK);
    // The real claim wins the pair at once, as nobody else has tapped.
    EXPECT_TRUE(guest.Rpc_OnRemotePlayerCorrectTap(shared, Number(1), hand));
    ASSERT_TRUE(Both(State::MATCH_FOUND, 2));
    EXPECT_EQ(Game(0)._pPlayerMatched(), static_cast<eRemotePlayer>(Number(1)));
    // A second claim for the decided hand reaches the master outside WAIT_CLICK and decides nothing.
    EXPECT_TRUE(guest.Rpc_OnRemotePlayerCorrectTap(shared, Number(1), hand));
    Frames(20);
    EXPECT_EQ(CountLines(log.warnings, "Dupe match msg"), 0);
}

TEST_F(MatchProtocol, TheMastersOwnTapWinsWhenNobodyCountersItInTime) {
    ASSERT_TRUE(Both(State::WAIT_CLICK));
    devices[0].table->_pCardBottom()->OnBtnImageTapped(SharedIndex(0));
    Frames(2);
    EXPECT_TRUE(Game(0)._pIsThinkingOrWaiting());
    RunSeconds(0.5);
    EXPECT_EQ(Game(0)._pState(), State::WAIT_CLICK);
    RunSeconds(0.4);
    ASSERT_TRUE(Both(State::MATCH_FOUND, 1));
    EXPECT_EQ(Game(1)._pPlayerMatched(), static_cast<eRemotePlayer>(Number(0)));
}

TEST_F(MatchProtocol, APeerStuckWaitingForASyncTickGivesUpAfterFiveSecondsButATapMayTakeAnyTime) {
    ASSERT_TRUE(Both(State::WAIT_CLICK));
    // The guest falls back to a deal whose tick the master never sends.
    Game(1).SetState(State::DEAL);
    RunSeconds(4.9);
    EXPECT_EQ(Game(1)._pState(), State::DEAL);
    RunSeconds(0.3);
    EXPECT_EQ(Game(1)._pState(), State::DESYNCED);
    RunSeconds(10);
    EXPECT_EQ(Game(0)._pState(), State::WAIT_CLICK);
}

TEST_F(MatchProtocol, TheResultsAreTheMatchAsItEndedEvenAfterTheWinnerLeaves) {
    NetworkSessionProperties::_pNumMatchesForWin(1);
    ASSERT_TRUE(Both(State::WAIT_CLICK));
    ASSERT_TRUE(Record(1).Rpc_OnRemotePlayerCorrectTap(SharedIndex(1), Number(1), Game(0)._pHandSynced()));
    ASSERT_TRUE(Until([&] { return Game(0)._pState() >= State::WAIT_COMPLETE; }, 5));
    // The winner goes before the results are built.
    const int winner = Number(1);
    devices[1].network->Shutdown(true);
    ASSERT_TRUE(Until([&] { return Game(0)._pState() == State::WINNER; }, 10));
    std::vector<ResultsPlayerInfo> rows;
    int coins = 0, points = 0;
    bool show = true, isNew = true;
    std::string board = "x";
    Game(0).BuildPlayerInfoForResults(rows, coins, points, show, board, isNew);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]._playerNumber, winner);
    EXPECT_FALSE(rows[0]._isLocalPlayer);
    EXPECT_EQ(rows[0]._score, 1);
    EXPECT_EQ(rows[0]._numStars, 3);
    EXPECT_TRUE(rows[1]._isLocalPlayer);
    EXPECT_EQ(rows[1]._numStars, 1);
    // A friends' game: no board, the party-play prize of the second place.
    EXPECT_EQ(points, -1);
    EXPECT_TRUE(board.empty());
    EXPECT_FALSE(show);
    const auto prizes = GameData::_pCoinPrizesPartyPlay2();
    EXPECT_EQ(coins, prizes.size() > 1 ? prizes[1] : 0);
}

TEST_F(MatchProtocol, AGuestLeavingMidMatchStopsTheDuelForGoodAndNoPairIsDecidedAfter) {
    ASSERT_TRUE(Both(State::WAIT_CLICK));
    const int hand = Game(0)._pHandSynced();
    devices[1].network->Shutdown(true);
    ASSERT_TRUE(Until([&] { return Game(0)._pOpponentLeft(); }, 7));
    EXPECT_FALSE(Game(0)._pHasPlayersToPlayWith());
    // The master's own right tap and its counter-tap wait no longer decide anything.
    devices[0].table->_pCardBottom()->OnBtnImageTapped(SharedIndex(0));
    RunSeconds(2);
    EXPECT_EQ(Game(0)._pState(), State::WAIT_CLICK);
    EXPECT_EQ(Game(0)._pHandSynced(), hand);
    EXPECT_EQ(CountLines(log.warnings, "Dupe match msg"), 0);
}

TEST_F(MatchProtocol, ASecondAttackOnAComputerPlayerReplacesTheFirst) {
    NetworkPlayer* ai = devices[0].network->SpawnLocalNetworkPlayerFake();
    ASSERT_NE(ai, nullptr);
    Frames(5);
    // Any member may cast; the attack runs on the record's owner, the master.
    NetworkPlayer* onGuest = devices[1].network->GetNetPlayerInstanceById(ai->_pPlayerObjectId());
    ASSERT_NE(onGuest, nullptr);
    ASSERT_TRUE(onGuest->Rpc_OnChaosAbilityCastOnUs(eChaosAbility::DARKCLOUDS, Number(1)));
    ASSERT_TRUE(Until([&] { return ai->CheckFlag(NetworkPlayer::CHAOS_DARKCLOUD); }, 2));
    ASSERT_TRUE(onGuest->Rpc_OnChaosAbilityCastOnUs(eChaosAbility::WHOOSH, Number(1)));
    ASSERT_TRUE(Until([&] { return ai->CheckFlag(NetworkPlayer::CHAOS_WHOOSH); }, 2));
    EXPECT_FALSE(ai->CheckFlag(NetworkPlayer::CHAOS_DARKCLOUD));
    // An ability or a caster out of range is dropped.
    JsonPtr args = JsonNode::MakeArray();
    args->Add(JsonNode::Make(9));
    args->Add(JsonNode::Make(Number(1)));
    EXPECT_TRUE(onGuest->Rpc("Rpc_OnChaosAbilityCastOnUs", args));
    Frames(10);
    EXPECT_TRUE(ai->CheckFlag(NetworkPlayer::CHAOS_WHOOSH));
    EXPECT_EQ(ai->_pNetworkedFlags() & NetworkPlayer::CHAOS_ALL, NetworkPlayer::CHAOS_WHOOSH);
}

TEST_F(MatchProtocol, APendingCostIsSpentOnceWhenTheMatchStarts) {
    ControllerPlayerProfile::_pCoins(500);
    ControllerPlayerProfile::_pPendingCoinSpendAmount(120);
    ControllerPlayerProfile::_pPendingCoinSpendID("ONLINE");
    ASSERT_TRUE(Both(State::WAIT_CLICK));
    // Both devices share one profile here; each charges its own player once, and the cost then is gone.
    EXPECT_EQ(ControllerPlayerProfile::_pCoins(), 380);
    EXPECT_EQ(ControllerPlayerProfile::_pPendingCoinSpendAmount(), 0);
    EXPECT_TRUE(Game(0).Rpc_StartGame());
    Frames(20);
    EXPECT_EQ(ControllerPlayerProfile::_pCoins(), 380);
}

// A party of three devices, the last of which starts its first hand long after the others: its countdown lasts
// eight seconds, in which the master's quick player takes three pairs.
class PartyBehind : public MatchTest {
protected:
    void SetUp() override {
        NetworkSessionProperties::_pNumPlayersMax(3);
        NetworkSessionProperties::_pNumMatchesForWin(4);
        for (const char* name : {"Host", "Second", "Late"}) devices.push_back(MakeDevice(name, devices.size() + 1));
        devices[0].bot->reactMin = devices[0].bot->reactMax = 0.1f;
        for (size_t i = 1; i < devices.size(); ++i) devices[i].bot->reactMin = devices[i].bot->reactMax = 1e6f;
        devices[2].table->countDownSeconds = 8;
        ASSERT_TRUE(Seat(devices));
    }
    std::vector<MatchDevice> devices;
    LogLines log;
};

TEST_F(PartyBehind, ADeviceThatStartsPairsBehindShowsEveryPairInOrderAndOnlyThenTheEnd) {
    ASSERT_EQ(devices[0].Game()->_pGameMode(), eGameMode::MULTIPLAYER_3PLUS);
    int mostBehind = 0;
    auto over = [&] {
        for (MatchDevice& device : devices)
            if (device.Game()->_pState() < NetworkGame::eState::WINNER) return false;
        return true;
    };
    ASSERT_TRUE(Until(
        [&] {
            mostBehind = std::max(mostBehind, devices[0].Game()->_pHand() - devices[2].Game()->_pHand());
            return over();
        },
        60));
    EXPECT_GE(mostBehind, 2);
    const int host = devices[0].network->GetLocalPlayerNumber();
    for (MatchDevice& device : devices) {
        SCOPED_TRACE(device.object->Name());
        EXPECT_EQ(device.Game()->_pState(), NetworkGame::eState::WINNER);
        EXPECT_EQ(static_cast<int>(device.Game()->_pPlayerWinner()), host);
        ASSERT_EQ(device.table->hands.size(), 4u);
        for (const SeenHand& hand : device.table->hands) EXPECT_EQ(hand.winner, host);
    }
    EXPECT_EQ(CountLines(log.warnings, "Dupe match msg"), 0);
}

// A duel or a party of three whose last device is slow: on the winner's banner, or pairs behind from a long
// countdown. The others have their results and leave it alone in the session, the master now.
struct LeftBehindCase {
    const char* name;
    int devices;
    float completeSeconds, countDownSeconds;
};

class LeftBehind : public MatchTest, public ::testing::WithParamInterface<LeftBehindCase> {
protected:
    void SetUp() override {
        const LeftBehindCase& form = GetParam();
        NetworkSessionProperties::_pNumPlayersMax(form.devices);
        NetworkSessionProperties::_pNumMatchesForWin(2);
        for (int i = 0; i < form.devices; ++i) devices.push_back(MakeDevice("Device" + std::to_string(i), i + 1));
        devices[0].bot->reactMin = devices[0].bot->reactMax = 0.1f;
        for (size_t i = 1; i < devices.size(); ++i) devices[i].bot->reactMin = devices[i].bot->reactMax = 1e6f;
        devices.back().table->completeSeconds = form.completeSeconds;
        devices.back().table->countDownSeconds = form.countDownSeconds;
        ASSERT_TRUE(Seat(devices));
    }
    std::vector<MatchDevice> devices;
};

TEST_P(LeftBehind, ADeviceLeftAloneAfterTheMatchIsWonStillPlaysItOutToItsResults) {
    const int host = devices[0].network->GetLocalPlayerNumber();
    MatchDevice& slow = devices.back();
    auto othersDone = [&] {
        for (size_t i = 0; i + 1 < devices.size(); ++i)
            if (devices[i].Game()->_pState() != NetworkGame::eState::WINNER) return false;
        return true;
    };
    ASSERT_TRUE(Until(othersDone, 60));
    const NetworkGame::eState left = slow.Game()->_pState();
    ASSERT_LT(left, NetworkGame::eState::WINNER) << "the slow device was not behind";
    // The others, with their results, go.
    for (size_t i = 0; i + 1 < devices.size(); ++i) devices[i].network->Shutdown(true);
    ASSERT_TRUE(Until([&] { return slow.runner->IsMasterClient(); }, 10));
    EXPECT_TRUE(Until([&] { return slow.Game()->_pState() == NetworkGame::eState::WINNER; }, 15))
        << "left in " << EnumName(left) << ", stuck in " << EnumName(slow.Game()->_pState());
    EXPECT_EQ(static_cast<int>(slow.Game()->_pPlayerWinner()), host);
    EXPECT_EQ(slow.table->hands.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Forms, LeftBehind,
                         ::testing::Values(LeftBehindCase{"DuelOnTheWinnersBanner", 2, 6, 3},
                                           LeftBehindCase{"DuelStillCountingDown", 2, 2, 20},
                                           LeftBehindCase{"PartyOnTheWinnersBanner", 3, 6, 3},
                                           LeftBehindCase{"PartyStillCountingDown", 3, 2, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Odds {
    int symbols, bracket;
    float chooseMax, incorrectMax;
};

class ComputerPlayerOdds : public MatchTest {};

TEST_F(ComputerPlayerOdds, TheBracketAndTheSymbolsSetHowQuickAndHowWrongItIs) {
    const Odds cases[] = {{8, 0, 7.0f, 0.40f}, {5, 0, 5.0f, 0.25f}, {6, 0, 5.0f, 0.30f}, {8, 5, 5.5f, 0.325f}};
    for (const Odds& odds : cases) {
        MatchMakerBracket::ResetBraketDebug();
        for (int i = 0; i < 20 && MatchMakerBracket::_pBracket() < odds.bracket; ++i)
            MatchMakerBracket::IncreaseBracketDebug();
        ASSERT_EQ(MatchMakerBracket::_pBracket(), odds.bracket);
        NetworkSessionProperties::_pNumSymbolsPerCard(odds.symbols);
        SCOPED_TRACE(::testing::Message() << odds.symbols << " symbols, bracket " << MatchMakerBracket::_pBracket());
        EXPECT_NEAR(NetworkPlayer::_pTimeAiChooseMax(), odds.chooseMax, 1e-4);
        EXPECT_NEAR(NetworkPlayer::_pChanceAiIncorrectMax(), odds.incorrectMax, 1e-4);
        for (int draw = 0; draw < 50; ++draw) {
            const float next = NetworkPlayer::_pTimeAiChooseNext();
            EXPECT_GE(next, 0.75f);
            EXPECT_LE(next, odds.chooseMax);
        }
    }
    MatchMakerBracket::ResetBraketDebug();
}

}  // namespace
