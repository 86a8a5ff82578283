/*
 * Plays whole rounds, alone or against an opponent, in simulated time and checks states, scores,
 * opponent timing, undo and bonuses on the way. A test first stores the profile values it depends
 * on, then builds a level and passes its address to Start, so the level has to outlive the play.
 * Frames, RunSeconds and RunUntil move time on, and a tap shows its effect only after a further
 * frame. Results are read from the round, from static controller values that outlast a single
 * round, and from the table, which records banners, undo offers and the opponent's taps.
 */
#include "round_fixture.h"

namespace {

// Star limits are inclusive: 1200 points in the first test reach the last limit and give three
// stars. The opponent's fields are filled in even when withOpponent is false; _isAI alone tells
// the two kinds of level apart. A toWin of 1 lets a single match decide the round, while 5 leaves
// room to play on after one.
RoundLevel Regular(bool withOpponent, int toWin = 3) {
    RoundLevel level;
    level._levelType = eLevelType::REGULAR;
    level._cardSet = eCardSet::CLASSIC_8;
    level._isAI = withOpponent;
    level._aiPlayer._id = "TEST_OPPONENT";
    level._aiPlayer._health = 1000;
    level._matchesToWin = toWin;
    level._starScores = {300, 800, 1200};
    return level;
}

class RegularRound : public RoundTest {};

TEST_F(RegularRound, APlayerWhoTakesEveryPairQuicklyWinsWithFastStreakAndPerfectBonuses) {
    // Reactions stay within a tenth of the base, so at 8 the opponent taps after about 7.2 seconds
    // at the earliest, and the player can take the pair first.
    ControllerPlayerProfile::_pAIBaseReactionSpeed(8);
    RoundLevel level = Regular(true);
    Start(eGameMode::SINGLE_PLAYER_STORY, &level);
    EXPECT_EQ(ControllerRound::_pState(), State::START_ROUND);
    Frames(1);
    EXPECT_EQ(ControllerRound::_pState(), State::WAIT_COUNTDOWN);
    RunSeconds(1);
    EXPECT_EQ(ControllerRound::_pState(), State::WAIT_COUNTDOWN);  // still counting down
    for (int pair = 0; pair < 3; ++pair) PlayerWinsPair();
    ASSERT_TRUE(RunUntil(State::END_ROUND, 5));
    EXPECT_EQ(round->_pWinningPlayer(), eLocalPlayer::PLAYER_1);
    EXPECT_EQ(table->banner, "Round complete!");  // RoundComplete
    // 200 and 200 (fast), 300 (fast and the third in a row), and 500 for a round the opponent never scored in.
    EXPECT_FLOAT_EQ(round->_pPlayer1Score(), 1200);
    EXPECT_EQ(round->_pStars(), 3);
    EXPECT_EQ(ControllerRound::_pPlayer1Matches(), 3);
    ASSERT_TRUE(RunUntil(State::WINNER, 5));
    EXPECT_FALSE(ControllerRound::_pRoundActive());
    EXPECT_EQ(table->matches.size(), 3u);
    // The player was quicker than the base: it moves halfway to the player's average.
    EXPECT_LT(ControllerPlayerProfile::_pAIBaseReactionSpeed(), 8);
    EXPECT_EQ(round->_pMatchNumReactionsCounted(), 3);
    std::vector<std::string> lines = round->GetDebugLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0],
              fmt::format("AI BASE REACTION SPEED: {:.2f}", ControllerPlayerProfile::_pAIBaseReactionSpeed()));
    EXPECT_NE(lines[1].find("PLAYER AVERAGE REACTION SPEED: "), std::string::npos);
    // With three reactions counted, the average has to be a number, not the dashes.
    EXPECT_NE(lines[1], "PLAYER AVERAGE REACTION SPEED: ----");
    EXPECT_EQ(lines[2], "LEVEL AI MODIFIER: 1.00");
}

TEST_F(RegularRound, AWrongTapLocksThePlayerOutForTheFreezeTime) {
    RoundLevel level = Regular(false);
    Start(eGameMode::SINGLE_PLAYER_STORY, &level);
    ASSERT_TRUE(RunUntil(State::WAIT_CLICK));
    PlayerTaps(false);
    Frames(1);
    EXPECT_EQ(ControllerRound::_pState(), State::WAIT_CLICK);
    // One frame has already run off the freeze, so the bound sits just under 2 seconds.
    EXPECT_GT(ControllerRound::_pPlayer1FrozenOut(), 1.9f);
    EXPECT_TRUE(table->_pCardBottom()->_pWrongMatch());
    EXPECT_EQ(Count("GAME_WRONG_MATCH"), 1);
    PlayerTaps(true);  // the card takes no taps while locked out
    Frames(1);
    EXPECT_EQ(ControllerRound::_pState(), State::WAIT_CLICK);
    // 2.1 seconds outlasts the freeze counted from the wrong tap. The refused tap must not have
    // extended it, and the wrong selection has to be back at -1 before a new tap can count.
    RunSeconds(2.1);
    EXPECT_EQ(table->_pCardBottom()->_pSelectedIndex(), -1);
    PlayerTaps(true);
    Frames(1);
    EXPECT_EQ(ControllerRound::_pState(), State::MATCH_FOUND_WAIT);
    // No opponent: no streak, and the fast window had long passed.
    Frames(1);
    RunUntil(State::DEAL, 3);
    EXPECT_FLOAT_EQ(round->_pPlayer1Score(), 100);
}

TEST_F(RegularRound, AQuickOpponentWinsAndItsReactionsFollowTheBase) {
    ControllerPlayerProfile::_pAIBaseReactionSpeed(3);
    RoundLevel level = Regular(true);
    Start(eGameMode::SINGLE_PLAYER_STORY, &level);
    // Entry i is the moment pair i opened and is later subtracted from tapTimes[i], so both lists
    // need one entry per pair, in the same order.
    std::vector<double> opened;
    for (int pair = 0; pair < 3; ++pair) {
        ASSERT_TRUE(RunUntil(State::WAIT_CLICK));
        opened.push_back(Time::Elapsed());
        ASSERT_TRUE(RunUntil(State::MATCH_FOUND_WAIT, 5));
        EXPECT_EQ(round->_pPlayerMatched(), eLocalPlayer::PLAYER_2);
    }
    ASSERT_EQ(table->finger.tapTimes.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        double reaction = table->finger.tapTimes[i] - opened[i];
        // Around a base of 3 the reaction lies between 2.7 and 3.3 seconds. Another 0.05 at both
        // ends allows for frame steps, giving 2.65 to 3.35.
        EXPECT_GE(reaction, 0.9 * 3 - 0.05) << i;
        EXPECT_LE(reaction, 1.1 * 3 + 0.05) << i;
    }
    ASSERT_TRUE(RunUntil(State::END_ROUND, 5));
    EXPECT_EQ(round->_pWinningPlayer(), eLocalPlayer::PLAYER_2);
    EXPECT_EQ(table->banner, "So close! Round over");  // RoundOver
    // A lost level shows no score, stars or coins.
    EXPECT_EQ(round->_pStars(), 0);
    EXPECT_FALSE(round->_pShowScore());
    EXPECT_FALSE(round->_pShowCoins());
    // Undo was offered after the first two matches, but the match that ended the round offers none.
    RunSeconds(1);
    EXPECT_FALSE(table->undoEnabled);
    EXPECT_EQ(table->undoOffers, 2);
    ASSERT_TRUE(RunUntil(State::KEEP_PLAYING, 5));
    // Declining the offer sends the round on to WINNER with the loss standing; the answer takes
    // effect in the next frame.
    round->KeepPlayingAnswered({.taken = false});
    Frames(1);
    EXPECT_EQ(ControllerRound::_pState(), State::WINNER);
    // Losing raises the base by 30 %, from 3 to 3.9, so later opponents react more slowly.
    EXPECT_FLOAT_EQ(ControllerPlayerProfile::_pAIBaseReactionSpeed(), 3 * 1.3f);
}

TEST_F(RegularRound, TheOpponentsWrongSymbolsLeaveOutTheOpenPairs) {
    ControllerPlayerProfile::_pAIBaseReactionSpeed(8);
    RoundLevel level = Regular(true);
    Start(eGameMode::SINGLE_PLAYER_STORY, &level);
    for (int pair = 0; pair < 2; ++pair) {
        ASSERT_TRUE(RunUntil(State::WAIT_CLICK));
        const auto& wrong = table->finger.wrong;
        // One of the card's eight symbols is the match, which leaves seven for the finger to pick
        // wrongly. The list is a reference into the table, so it is checked before the tap moves
        // the round on.
        EXPECT_EQ(wrong.size(), 7u);
        EXPECT_EQ(std::count(wrong.begin(), wrong.end(), ControllerRound::_pMatchingSymbolID()), 0);
        PlayerTaps(true);
        // The round is still in WAIT_CLICK when the tap is made. It has to be processed before the
        // next pass waits for that same state, or the pass could look at the old pair again.
        Frames(2);
    }
}

TEST_F(RegularRound, UndoTakesBackTheOpponentsMatchAndRestoresItsCard) {
    ControllerPlayerProfile::_pAIBaseReactionSpeed(1);
    // With five matches to win, the opponent's first one cannot end the round, and a match that
    // ends it would bring no undo offer.
    RoundLevel level = Regular(true, 5);
    Start(eGameMode::SINGLE_PLAYER_STORY, &level);
    ASSERT_TRUE(RunUntil(State::WAIT_CLICK));
    std::string takenTop = table->_pCardTop()->_pCard()->Name();
    ASSERT_TRUE(RunUntil(State::MATCH_FOUND_WAIT, 5));
    ASSERT_EQ(round->_pPlayerMatched(), eLocalPlayer::PLAYER_2);
    EXPECT_FALSE(table->undoEnabled);
    RunSeconds(0.55);
    EXPECT_TRUE(table->undoEnabled);  // offered half a second after the opponent's match, free
    EXPECT_EQ(table->undoCost, 0);
    // Read before the next deal replaces the cards, because the undo must bring back this card as
    // well as the top one the opponent took.
    std::string playerCard = table->_pCardBottom()->_pCard()->Name();
    round->QueuedUndo();  // pressed before the next pair opens: it waits for it
    EXPECT_TRUE(ControllerRound::_pQueueUndo());
    ASSERT_TRUE(RunUntil(State::UNDO, 5));
    ASSERT_TRUE(RunUntil(State::WAIT_CLICK, 2));
    EXPECT_EQ(table->undos, 1);
    EXPECT_EQ(ControllerRound::_pPlayer2Matches(), 0);
    EXPECT_EQ(round->_pUndoCount(), 1);
    EXPECT_EQ(table->_pCardTop()->_pCard()->Name(), takenTop);
    EXPECT_EQ(table->_pCardBottom()->_pCard()->Name(), playerCard);
    // Comparing with a fresh calculation from the restored cards catches a symbol left over from
    // the deal that was undone.
    EXPECT_EQ(ControllerRound::_pMatchingSymbolID(),
              table->_pCardBottom()->CalculateMatchingSymbol(table->_pCardTop()));
    // The pair is open again and the player can take it.
    PlayerTaps(true);
    Frames(1);
    EXPECT_EQ(round->_pPlayerMatched(), eLocalPlayer::PLAYER_1);
}

TEST_F(RegularRound, LeavingTheRoundCancelsADelayedUndoOffer) {
    ControllerPlayerProfile::_pAIBaseReactionSpeed(1);
    RoundLevel level = Regular(true, 5);
    Start(eGameMode::SINGLE_PLAYER_STORY, &level);
    ASSERT_TRUE(RunUntil(State::MATCH_FOUND_WAIT, 10));
    // This falls inside the half second before the offer is due. The full second that follows
    // passes that moment, so an offer still pending would be counted.
    round->SetState(State::IDLE);
    RunSeconds(1);
    EXPECT_FALSE(table->undoEnabled);
    EXPECT_EQ(table->undoOffers, 0);
}

}  // namespace

namespace {

TEST_F(RegularRound, AChildWhoLosesGoesStraightToTheResults) {
    // The birth date is set relative to the test clock, so the player is eight whatever date the
    // clock holds.
    ControllerPlayerProfile::_pPlayerDoB(Clock::Current().UtcNow().AddYears(-8));
    ControllerPlayerProfile::_pAIBaseReactionSpeed(1);
    RoundLevel level = Regular(true, 1);
    Start(eGameMode::SINGLE_PLAYER_STORY, &level);
    ASSERT_TRUE(RunUntil(State::END_ROUND, 15));
    ASSERT_TRUE(RunUntil(State::WINNER, 5));
    // The offer was still available, so it was the player's age that skipped it and not an offer
    // already used up.
    EXPECT_TRUE(round->_pCanShowKeepPlaying());
}

}  // namespace

namespace {

TEST_F(RegularRound, NothingRunsBeforeTheStartUpJobHasStarted) {
    // Set before Start, this holds the round in START_ROUND for all 5 seconds, longer than a
    // normal countdown needs.
    round->_pInitialisationState(InitialisationState::WAITING_TO_START);
    RoundLevel level = Regular(false);
    Start(eGameMode::SINGLE_PLAYER_STORY, &level);
    RunSeconds(5);
    EXPECT_EQ(ControllerRound::_pState(), State::START_ROUND);
    round->OnStartInitialising();
    EXPECT_EQ(round->OnUpdateInitialising(), InitialisationState::FINISHED);
    EXPECT_TRUE(RunUntil(State::WAIT_CLICK, 5));
}

TEST_F(RegularRound, TheLessonPulsesItsPairEveryTwoSecondsAfterTheFirstMatch) {
    RoundLevel level;
    level._levelType = eLevelType::ONBOARDING;
    Start(eGameMode::SINGLE_PLAYER_STORY, &level);
    ASSERT_TRUE(RunUntil(State::WAIT_CLICK, 2));
    RunSeconds(5);
    EXPECT_EQ(Count("GAME_SYMBOL_PULSE"), 0);  // not before the first match
    PlayerWinsPair();
    ASSERT_TRUE(RunUntil(State::WAIT_CLICK, 5));
    // Counted from the pair opening, the first pulse is due at 4 seconds and the next at 6. 3.9
    // seconds gives none, and 3.9 + 2.2 = 6.1 gives two.
    RunSeconds(3.9);
    EXPECT_EQ(Count("GAME_SYMBOL_PULSE"), 0);
    RunSeconds(2.2);  // past 4 s and 6 s
    EXPECT_EQ(Count("GAME_SYMBOL_PULSE"), 2);
}

}  // namespace

namespace {

// The character bonus is a chance: rounds are started until one offers it.
TEST_F(RegularRound, TheGoldenCardPaysAShareOfTheLevelsCostForAQuickMatch) {
    ControllerPermissions::SetPermission(eFeature::TAMSIS_BONUS, true, false);
    // The list of announced features can be null, so it is tested before being cleared.
    if (auto* announced = ControllerPermissions::_pFeaturesUnlocked()) announced->clear();
    ControllerPlayerProfile::_pAIBaseReactionSpeed(8);
    ControllerPlayerProfile::_pCoins(1000);
    RoundLevel level = Regular(true, 2);  // the bonus comes on deal 1 + (a draw from 1 up to 2): the second
    ControllerRound::_pLevelCoinCost(200);
    bool offered = false;
    for (int attempt = 0; attempt < 40 && !offered; ++attempt) {
        // Each attempt drops the previous round first, so Start begins from IDLE and not from a
        // round in progress.
        round->SetState(State::IDLE);
        clock->Advance(0.37);
        Start(eGameMode::SINGLE_PLAYER_STORY, &level);
        PlayerWinsPair();
        ASSERT_TRUE(RunUntil(State::WAIT_CLICK, 5));
        offered = Count("GAME_TAMSIS_GOLDCARD_APPEAR") == 1;
        if (!offered) EXPECT_FALSE(table->_pCardBottom()->_pGoldenCardActive());
    }
    ASSERT_TRUE(offered);
    EXPECT_TRUE(table->_pCardBottom()->_pGoldenCardActive());
    RunSeconds(0.5);
    PlayerTaps(true);  // within the first second: 40 % of 200
    Frames(1);
    EXPECT_EQ(Count("GAME_TAMSIS_GOLDCARD_COLLECT"), 1);
    // 40 % of 200 is 80, and 1000 + 80 = 1080. The balance was set once before the loop, so this
    // also shows that the abandoned attempts left it unchanged.
    EXPECT_EQ(ControllerPlayerProfile::_pCoins(), 1080);
    EXPECT_FALSE(table->_pCardBottom()->_pGoldenCardActive());
}

}  // namespace
