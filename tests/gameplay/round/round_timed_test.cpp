#include "ads_analytics/analytics/analytics_facade.h"
#include "round_fixture.h"

namespace {

RoundLevel Timed(float seconds, int toWin = 3) {
    RoundLevel level;
    level._levelType = eLevelType::TIMED;
    level._cardSet = eCardSet::CLASSIC_8;
    level._matchesToWin = toWin;
    level._roundTime = seconds;
    level._starScores = {100, 200, 300};
    return level;
}

class TimedRound : public RoundTest {};

TEST_F(TimedRound, TheClockRunsOnlyWhileCardsAreInPlayAndATimeOutLosesTheRound) {
    RoundLevel level = Timed(10);
    Start(eGameMode::SINGLE_PLAYER_STORY, &level);
    EXPECT_FLOAT_EQ(table->shownTime, 10);
    RunSeconds(2);  // the countdown
    EXPECT_EQ(ControllerRound::_pState(), State::WAIT_COUNTDOWN);
    EXPECT_FLOAT_EQ(round->_pGameTimer(), 10);
    ASSERT_TRUE(RunUntil(State::WAIT_CLICK));
    RunSeconds(4);
    EXPECT_NEAR(round->_pGameTimer(), 6, 0.1);
    // The player's freeze on a round without an opponent stops the clock.
    ControllerRound::_pPlayer2FreezeTimer(2);
    RunSeconds(1);
    EXPECT_NEAR(round->_pGameTimer(), 6, 0.1);
    ASSERT_TRUE(RunUntil(State::END_ROUND, 8));
    EXPECT_EQ(round->_pWinningPlayer(), eLocalPlayer::PLAYER_2);
    EXPECT_EQ(table->banner, "Time's up!");  // TimesUp
    EXPECT_FLOAT_EQ(round->_pGameTimer(), 0);
    ASSERT_TRUE(RunUntil(State::KEEP_PLAYING, 3));

    // More time is bought: the round restarts with a fresh deal and the clock set to what was bought.
    round->KeepPlayingAnswered({.taken = true, .amount = 10});
    Frames(1);
    EXPECT_EQ(ControllerRound::_pState(), State::RESTART_ROUND);
    EXPECT_FLOAT_EQ(round->_pGameTimer(), 10);
    for (int pair = 0; pair < 3; ++pair) PlayerWinsPair();
    ASSERT_TRUE(RunUntil(State::END_ROUND_TIME_REMAINING, 5));
    float left = round->_pGameTimer();
    EXPECT_GT(left, 3);
    // In a timed level every match scores exactly the base, fast or not.
    EXPECT_FLOAT_EQ(round->_pPlayer1Score(), 300);
    ASSERT_TRUE(RunUntil(State::WINNER, 10));
    EXPECT_FLOAT_EQ(round->_pGameTimer(), 0);
    // Each second left pays 100, a tenth of it after keep-playing.
    EXPECT_NEAR(round->_pPlayer1Score(), 300 + left * 10, 1);
    EXPECT_EQ(Count("GAME_CLOCK_BONUS_END"), 1);
    EXPECT_EQ(round->_pStars(), 3);
}

TEST_F(TimedRound, LeavingDuringTheTimeBonusStopsIt) {
    RoundLevel level = Timed(30, 1);
    Start(eGameMode::SINGLE_PLAYER_STORY, &level);
    PlayerWinsPair();
    ASSERT_TRUE(RunUntil(State::END_ROUND_TIME_REMAINING, 5));
    // The banner, the clock's move, then the tick and the draining clock.
    for (int frame = 0; frame < 300 && !RoundAudio::IsLooping("GAME_CLOCK_BONUS_TICK"); ++frame) Frames(1);
    ASSERT_TRUE(RoundAudio::IsLooping("GAME_CLOCK_BONUS_TICK"));
    Frames(10);
    float score = round->_pPlayer1Score();
    EXPECT_GT(score, 100);  // it has begun to pay
    round->SetState(State::IDLE);
    EXPECT_FALSE(RoundAudio::IsLooping("GAME_CLOCK_BONUS_TICK"));
    RunSeconds(3);
    EXPECT_EQ(ControllerRound::_pState(), State::IDLE);
    EXPECT_FLOAT_EQ(round->_pPlayer1Score(), score);
    EXPECT_EQ(Count("GAME_CLOCK_BONUS_END"), 0);
}

TEST_F(TimedRound, ASurvivalRoundDealsItsSizesFromTheTableAndEarnsTime) {
    RoundLevel level = Timed(20, 4);
    level._levelType = eLevelType::SURVIVAL;
    level._cardSet = eCardSet::CLASSIC_34568;
    level._symbolCounts = {1, 2, 0, 0, 1000};
    level._extraTimePerMatch = 5;
    Start(eGameMode::SINGLE_PLAYER_STORY, &level);
    ASSERT_TRUE(RunUntil(State::WAIT_CLICK));
    // Bottom first, then the top: two successive sizes of the table.
    EXPECT_EQ(table->_pCardBottom()->SymbolCount(), 3);
    EXPECT_EQ(table->_pCardTop()->SymbolCount(), 4);
    EXPECT_TRUE(Card::SharesOneMatch(table->_pCardBottom(), table->_pCardTop()));
    float before = round->_pGameTimer();
    PlayerWinsPair();
    EXPECT_NEAR(round->_pGameTimer(), before + 5, 0.1);
    ASSERT_TRUE(RunUntil(State::WAIT_CLICK));
    EXPECT_EQ(table->_pCardBottom()->SymbolCount(), 4);  // the old top moved down
    EXPECT_EQ(table->_pCardTop()->SymbolCount(), 4);
    PlayerWinsPair();
    ASSERT_TRUE(RunUntil(State::WAIT_CLICK));
    EXPECT_EQ(table->_pCardTop()->SymbolCount(), 8);
    EXPECT_EQ(table->dealtSizes, (std::vector<int>{3, 4, 4, 8}));
}

TEST_F(TimedRound, AnOnboardingRoundNeverCountsDownAndOnlyItsPairCanBeTapped) {
    RoundLevel level;
    level._levelType = eLevelType::ONBOARDING;
    Start(eGameMode::SINGLE_PLAYER_STORY, &level);
    Frames(1);
    EXPECT_EQ(ControllerRound::_pState(), State::WAIT_COUNTDOWN);
    EXPECT_FALSE(table->_pCountDownActive());
    ASSERT_TRUE(RunUntil(State::WAIT_CLICK, 1));
    // The deck's top card goes to the player first: the lesson's pairs are 037 and 044, then 022, then 004.
    EXPECT_EQ(table->_pCardBottom()->_pCard()->Name(), "Card_8_Classic_037");
    EXPECT_EQ(table->_pCardTop()->_pCard()->Name(), "Card_8_Classic_044");
    PlayerTaps(false);
    Frames(1);
    EXPECT_EQ(ControllerRound::_pState(), State::WAIT_CLICK);
    EXPECT_EQ(table->_pCardBottom()->_pSelectedIndex(), -1);
    PlayerWinsPair();
    ASSERT_TRUE(RunUntil(State::WAIT_CLICK));
    EXPECT_EQ(table->_pCardTop()->_pCard()->Name(), "Card_8_Classic_022");
    PlayerWinsPair();
    ASSERT_TRUE(RunUntil(State::WAIT_CLICK));
    EXPECT_EQ(table->_pCardTop()->_pCard()->Name(), "Card_8_Classic_004");
    PlayerWinsPair();
    ASSERT_TRUE(RunUntil(State::END_ROUND_FTUE, 5));
    ASSERT_TRUE(RunUntil(State::WINNER, 5));
    EXPECT_EQ(table->banner, "You did it!");        // Onboarding
    EXPECT_FLOAT_EQ(round->_pPlayer1Score(), 800);  // 100 a match, and the perfect bonus
}

class LocalRound : public RoundTest {};

TEST_F(LocalRound, TwoPlayersTapTheirOwnCardsAndBattleWearsDownHealth) {
    // Fast matches by the same side do 200, 200 and then 300 damage.
    round->_pSelectedPlayerHealth(500);
    round->_pLocalMultiplayerSelectedCardSet(eCardSet::CLASSIC_5);
    round->InitialiseTotalWins();
    Start(eGameMode::LOCAL_MULTIPLAYER, nullptr, eGameRules::BATTLE, 10);
    for (int pair = 0; pair < 3; ++pair) {
        ASSERT_TRUE(RunUntil(State::WAIT_CLICK));
        EXPECT_EQ(table->_pCardTop()->SymbolCount(), 5);
        TapSymbol(*table->_pCardTop(), ControllerRound::_pMatchingSymbolID());
        Frames(1);
        ASSERT_EQ(round->_pPlayerMatched(), eLocalPlayer::PLAYER_2);
        Frames(1);
    }
    ASSERT_TRUE(RunUntil(State::END_ROUND, 5));
    EXPECT_FLOAT_EQ(round->_pPlayer1Health(), 0);
    EXPECT_EQ(round->_pWinningPlayer(), eLocalPlayer::PLAYER_2);
    EXPECT_EQ(table->banner, "Match complete!");  // MatchComplete
    ASSERT_TRUE(RunUntil(State::WINNER, 5));      // no keep-playing between two players
    EXPECT_EQ(round->_pPlayer2TotalWins(), 1);
}

TEST_F(LocalRound, ClassicRulesEndAtTheMatchesToWinAndTheGameIsReportedAtItsStartAndEnd) {
    AnalyticsFacade::ResetStatics();  // with no analytics running, the events wait in the queue
    ControllerPlayerProfile::_pPlayer2AvatarID("AVATAR_FOX");
    round->_pLocalMultiplayerSelectedCardSet(eCardSet::CLASSIC_3);
    round->_pSymbolsPerCard(3);
    round->_pSelectedPlayerHealth(500.5f);
    Start(eGameMode::LOCAL_MULTIPLAYER, nullptr, eGameRules::CLASSIC, 2);
    for (int pair = 0; pair < 2; ++pair) PlayerWinsPair();
    ASSERT_TRUE(RunUntil(State::WINNER, 10));
    EXPECT_EQ(round->_pWinningPlayer(), eLocalPlayer::PLAYER_1);
    EXPECT_EQ(round->_pPlayer1TotalWins(), 1);

    std::vector<std::string> games;
    std::string id;
    AnalyticsEventData data;
    IAnalyticsSystem* system = nullptr;
    while (AnalyticsFacade::_pCustomEventQueue().TryDequeue(id, data, system)) {
        if (!id.starts_with("Friends_LocalTwoPlayer_")) continue;
        for (const auto& [key, value] : data.Entries())
            if (key != "CountLocal2PlayerGames") id += " " + key + "=" + AnalyticsValues::ToText(value);
        games.push_back(id);
    }
    // The health is rounded half to even.
    const std::string game =
        " GameRules=CLASSIC SymbolsPerCard=3 CardDeck=CLASSIC MatchesToWin=2 PlayerHealth=500 "
        "Player2AvatarID=AVATAR_FOX";
    EXPECT_EQ(games, (std::vector<std::string>{"Friends_LocalTwoPlayer_StartGame" + game,
                                               "Friends_LocalTwoPlayer_EndGame" + game}));
    AnalyticsFacade::ResetStatics();
}

}  // namespace
