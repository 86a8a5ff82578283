/*
 * Plays boss rounds on the test table, where matches take health instead of only adding to a
 * score, and one season round that runs to its time limit. The stored reaction speed decides who
 * matches first: a high value leaves the player time to tap, while 1 lets the opponent win the
 * pair. Daily quests are kept in static state, so the boss fixture resets them after each test.
 */
#include "features/quests/controller_daily_quests.h"
#include "round_fixture.h"

namespace {

RoundLevel Boss(int health) {
    RoundLevel level;
    level._levelType = eLevelType::BOSS;
    level._cardSet = eCardSet::CLASSIC_8;
    level._isAI = true;
    level._aiPlayer._id = "TEST_BOSS";
    level._aiPlayer._health = health;
    // Set far out of reach, so that health and not the number of matches ends the round.
    level._matchesToWin = 100;
    level._starScores = {2, 3, 4};
    return level;
}

class BossRound : public RoundTest {
protected:
    void TearDown() override {
        // Comes before the base TearDown, which shuts down the save data and detaches the
        // preferences store.
        ControllerDailyQuests::ResetForNewRun();
        RoundTest::TearDown();
    }
};

TEST_F(BossRound, MatchesWearTheBossDownUntilItIsDefeated) {
    ControllerPlayerProfile::_pAIBaseReactionSpeed(8);
    // A daily quest for any match hears the player's matches against the boss too.
    DailyQuest anyMatch;
    anyMatch._id = "QUEST_MATCHES";
    anyMatch._objective = eObjective::MAKE_MATCHES;
    // All three difficulties get the same goal, so the one drawn does not matter, and 50 is too
    // many for two matches to complete the quest.
    anyMatch._goalEasy = anyMatch._goalMedium = anyMatch._goalHard = 50;
    data->_dailyQuestData._dailyQuests = {anyMatch};
    ControllerPermissions::SetPermission(eFeature::DAILY_QUESTS, true, false);
    ControllerDailyQuests::Start();
    ASSERT_EQ(ControllerDailyQuests::_pActiveQuests().size(), 1u);
    RoundLevel level = Boss(300);
    Start(eGameMode::SINGLE_PLAYER_STORY, &level);
    EXPECT_EQ(Count("GAME_BOSS_APPEAR"), 1);
    PlayerWinsPair();
    ASSERT_TRUE(RunUntil(State::WAIT_CLICK));
    // 300 - 200 leaves 100, and the second match would take it to -100, which is why the later
    // check expects exactly 0.
    EXPECT_FLOAT_EQ(round->_pPlayer2Health(), 100);  // a fast match does 200
    EXPECT_EQ(Count("MUSIC_BOSS_FRENETIC"), 0);
    PlayerWinsPair();
    ASSERT_TRUE(RunUntil(State::END_ROUND, 5));
    EXPECT_FLOAT_EQ(round->_pPlayer2Health(), 0);  // never below
    EXPECT_EQ(Count("GAME_BOSS_DAMAGE"), 2);
    EXPECT_EQ(Count("MUSIC_BOSS_FRENETIC"), 1);
    EXPECT_EQ(Count("GAME_BOSS_DEFEAT"), 1);
    EXPECT_EQ(table->banner, "Boss defeated!");
    // Fewer matches, more stars: 2 matches reach all three entries.
    EXPECT_EQ(round->_pStars(), 3);
    EXPECT_EQ(ControllerDailyQuests::_pActiveQuests().front()->_pProgress(), 2);
}

TEST_F(BossRound, UndoingTheBossesMatchGivesThePlayerTheirHealthBack) {
    ControllerPlayerProfile::_pAIBaseReactionSpeed(1);
    RoundLevel level = Boss(1000);
    Start(eGameMode::SINGLE_PLAYER_STORY, &level);
    ASSERT_TRUE(RunUntil(State::MATCH_FOUND_WAIT, 10));
    // Makes sure the opponent won the pair, as only its match takes health from the player and can
    // be undone here.
    ASSERT_EQ(round->_pPlayerMatched(), eLocalPlayer::PLAYER_2);
    ASSERT_TRUE(RunUntil(State::WAIT_CLICK, 5));
    EXPECT_LT(round->_pPlayer1Health(), 1500);
    ASSERT_TRUE(table->undoEnabled);
    round->QueuedUndo();
    ASSERT_TRUE(RunUntil(State::WAIT_CLICK, 2));
    // Full health again, so the undo gave back all that the match had taken.
    EXPECT_FLOAT_EQ(round->_pPlayer1Health(), 1500);
    EXPECT_EQ(ControllerPlayerProfile::_pUndoUseCount(), 1);
}

TEST_F(BossRound, TheBossCastsItsChaosThroughTheRoundsTableAndTapsWhenTheTableCannotStartIt) {
    ControllerPlayerProfile::_pAIBaseReactionSpeed(1);
    RoundLevel level = Boss(1000);
    level._aiPlayer._chaosAbility = eChaosAbility::BLIZZARD;
    // At 100 percent the boss always chooses its chaos, which keeps chance out of the test.
    level._aiPlayer._chaosChancePercentage = 100;
    table->startsChaos = true;
    Start(eGameMode::SINGLE_PLAYER_STORY, &level);
    ASSERT_TRUE(RunUntil(State::WAIT_CLICK));
    RunSeconds(3);
    ASSERT_FALSE(table->chaosAsked.empty());
    EXPECT_EQ(table->chaosAsked.front(), eChaosAbility::BLIZZARD);
    EXPECT_FALSE(table->finger.IsActive()) << "a boss whose chaos started does not tap as well";
    EXPECT_EQ(ControllerRound::_pState(), State::WAIT_CLICK);
    // Once the table refuses, the boss has to fall back on its finger, so a match by PLAYER_2 must
    // follow.
    table->startsChaos = false;
    ASSERT_TRUE(RunUntil(State::MATCH_FOUND_WAIT, 10));
    EXPECT_EQ(round->_pPlayerMatched(), eLocalPlayer::PLAYER_2);
}

class SeasonRound : public RoundTest {};

TEST_F(SeasonRound, ASeasonBossRoundPlaysToItsTimeOut) {
    ControllerPlayerProfile::_pAIBaseReactionSpeed(5);
    // Without a level, Start gives the table no finger, so the opponent never taps and only the
    // clock can end the round.
    Start(eGameMode::SEASON_EVENT, nullptr);
    EXPECT_FLOAT_EQ(table->shownTime, 60);
    PlayerWinsPair();
    PlayerWinsPair();
    ASSERT_TRUE(RunUntil(State::END_ROUND, 61));
    // Running out of time counts as a loss for the player, even with two matches to none.
    EXPECT_EQ(round->_pWinningPlayer(), eLocalPlayer::PLAYER_2);
    EXPECT_EQ(ControllerRound::_pPlayer1Matches(), 2);
    EXPECT_EQ(table->banner, "Time's up!");
    ASSERT_TRUE(RunUntil(State::WINNER, 5));  // a season round offers no keep-playing
    // The player out-matched the boss: the base moves towards the player's average.
    EXPECT_LT(ControllerPlayerProfile::_pAIBaseReactionSpeed(), 5);
}

}  // namespace
