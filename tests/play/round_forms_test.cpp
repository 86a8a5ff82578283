// Every form of round played to its end by real taps through the driver: a timed, a survival and a boss level won
// and lost, a season's boss fought to its time-out, and two players on one device under both rules, each side
// winning once. The lessons are left out, so that only the rounds themselves hold the taps.
#include "app/drive/driver.h"
#include "content/config/chapter.h"
#include "content/config/event_season.h"
#include "content/config/game_data.h"
#include "content/config/level.h"
#include "content/profile/controller_player_profile.h"
#include "content/profile/event_season_save_data.h"
#include "gameplay/layers/screen_layer_game_progress_bars.h"
#include "gameplay/panels/screen_layer_player_game_panels.h"
#include "gameplay/round/controller_round.h"
#include "platform/base/json.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/picture.h"
#include "support/own_process.h"
#include "support/table_by_taps.h"
#include "support/temp_folder.h"
#include "tutorial/controller/controller_ftue.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <set>

namespace {

using State = ControllerRound::eState;

const std::set<State>& kEnded = kRoundEnded;

// The stars lit on the round's star bar, or -1 while the bar does not show (a boss's or a survival level's round).
int LitStars() {
    const ScreenLayerGameProgressBars* bars = ScreenLayerGameProgressBars::_pInstance();
    const SceneObject* bar = bars ? bars->Object().Find("StarProgress") : nullptr;
    if (!bar || !bar->IsActiveInHierarchy()) return -1;
    int lit = 0;
    for (int i = 0; i < 3; ++i) {
        const SceneObject* star = bar->Find("Marker" + std::to_string(i) + "/Star");
        lit += star && star->GetComponent<Picture>()->PictureName() == "art/stars/gold";
    }
    return lit;
}

// A story level from the first chapter, played in a launch of its own.
struct StoryCase {
    int level;  // from 0
    bool win;
    int target = 0;  // when set, the pairs the level asks for in place of its own
};

void PlayStory(const StoryCase& round) {
    TempFolder folder;
    EXPECT_TRUE(InOwnProcess([&] {
        TableByTaps table(folder, "2027-03-01T12:00:00Z");
        ASSERT_TRUE(table.driver.Ready()) << table.driver.Error();
        table.SetUp();
        const Level& level = GameData::_pChapterQuibbysVillage()->_pLevels()[static_cast<size_t>(round.level)];
        if (round.target > 0) const_cast<Level&>(level)._matchesToWin = round.target;
        table.OpenLevel(round.level);
        if (::testing::Test::HasFatalFailure()) return;
        const int coinsAtStart = table.Coins();
        double seconds = 0;
        const State ended = table.Play(round.win, false, kEnded, seconds);
        ControllerRound* controller = ControllerRound::_pInstance();
        const eLevelType type = level._pLevelType();
        const float scoreBeforeBonus = controller->_pPlayer1Score();
        const float timeLeft = controller->_pGameTimer();
        if (round.win) {
            // Timed and survival levels drain the clock into the score before the results.
            EXPECT_EQ(ended, type == eLevelType::BOSS ? State::END_ROUND : State::END_ROUND_TIME_REMAINING);
            EXPECT_GE(ControllerRound::_pPlayer1Matches(), level._pMatchesToWin());
        } else {
            EXPECT_TRUE(ended == State::END_ROUND || ended == State::KEEP_PLAYING) << EnumName(ended);
            if (type == eLevelType::TIMED || type == eLevelType::SURVIVAL)
                EXPECT_NEAR(seconds, level._pRoundTime(), 1.5) << "the clock runs out at the level's time";
        }
        for (int step = 0; step < 80 && ControllerRound::_pState() != State::WINNER; ++step) {
            if (table.CanTap("KEEPPLAYING_CLOSE")) table.Tap("KEEPPLAYING_CLOSE", 0.5);
            table.Do("run 0.25");
        }
        ASSERT_EQ(ControllerRound::_pState(), State::WINNER);
        // The star bar, where it shows, has lit each star the round gives, those the time bonus passed too.
        const int lit = LitStars();
        if (type == eLevelType::TIMED) EXPECT_GE(lit, 0) << "a timed level shows no star bar";
        if (round.win && lit >= 0) EXPECT_EQ(lit, controller->_pStars()) << "the star bar lights another count";
        // Settled: the stars follow the level's star scores and pay the level's coins for them.
        const int score = controller->_pScoreToDisplay();
        const int matches = ControllerRound::_pPlayer1Matches();
        int expectedStars = 0;
        for (int entry : level._pStarScores())
            expectedStars += type == eLevelType::BOSS ? entry >= matches : score >= entry;
        if (round.win) {
            EXPECT_EQ(controller->_pStars(), expectedStars);
            EXPECT_EQ(controller->_pCoinsToDisplay(), level.GetCoinRewards(expectedStars));
            EXPECT_EQ(table.Coins(), coinsAtStart + controller->_pCoinsToDisplay());
            if (type == eLevelType::TIMED || type == eLevelType::SURVIVAL)
                EXPECT_NEAR(score, scoreBeforeBonus + timeLeft * static_cast<float>(GameData::_pScorePerSecondLeft()),
                            2)
                    << "each second left is worth its points";
        }
        table.ToResults("ScreenPopupResults");
        if (::testing::Test::HasFatalFailure()) return;
        EXPECT_EQ(table.ShowsText("You win!"), round.win);
        EXPECT_EQ(table.CanTap("RESULTS_NEXT"), round.win) << "only a won level offers the next";
        // The level keeps the round's score and stars.
        if (round.win) {
            EXPECT_GE(controller->_pStars(), 1);
            EXPECT_EQ(level.GetStars(), controller->_pStars());
            EXPECT_EQ(level.GetScore(), score);
        } else {
            EXPECT_EQ(level.GetStars(), 0);
            EXPECT_EQ(table.Coins(), coinsAtStart) << "a lost level pays nothing";
        }
        EXPECT_EQ(table.Do("state")->Get("errors")->Count(), 0u) << table.driver.Command("state");
        table.Do("quit");
    }));
}

}  // namespace

TEST(RoundForms, ATimedLevelIsWonWithItsTimeBonusAndLostWhenTheClockRunsOut) {
    PlayStory({2, true});
    PlayStory({2, false});
}

TEST(RoundForms, ASurvivalLevelIsWonByReachingItsTargetAndLostWhenTheClockRunsOut) {
    // The first survival level asks for forty pairs; twenty show the same climb in less time.
    PlayStory({7, true, 20});
    PlayStory({7, false});
}

// A good player, who taps each pair 0.8 s after it shows, finishes the first survival level in two to three minutes,
// and every other survival level asks for as many pairs as that pace fits in the same time.
TEST(RoundForms, AGoodPlayerFinishesASurvivalLevelInTwoToThreeMinutes) {
    TempFolder folder;
    EXPECT_TRUE(InOwnProcess([&] {
        TableByTaps table(folder, "2027-03-01T12:00:00Z");
        ASSERT_TRUE(table.driver.Ready()) << table.driver.Error();
        table.SetUp();
        constexpr int kFirstSurvival = 7;
        const Level& level = GameData::_pChapterQuibbysVillage()->_pLevels()[kFirstSurvival];
        ASSERT_EQ(level._pLevelType(), eLevelType::SURVIVAL);
        table.OpenLevel(kFirstSurvival);
        if (::testing::Test::HasFatalFailure()) return;
        double seconds = 0;
        EXPECT_EQ(table.Play(true, false, kEnded, seconds, 600, 0.8), State::END_ROUND_TIME_REMAINING);
        EXPECT_GE(seconds, 120);
        EXPECT_LE(seconds, 180);
        const double perPair = seconds / level._pMatchesToWin();
        for (const Chapter& chapter : *GameData::_pChapters())
            for (const Level& other : chapter._pLevels()) {
                if (other._pLevelType() != eLevelType::SURVIVAL) continue;
                EXPECT_GE(other._pMatchesToWin() * perPair, 120) << chapter._pID();
                EXPECT_LE(other._pMatchesToWin() * perPair, 180) << chapter._pID();
            }
        table.Do("quit");
    }));
}

TEST(RoundForms, ABossIsBeatenByTapsAndWinsWhenThePlayerWaits) {
    PlayStory({9, true});
    PlayStory({9, false});
}

TEST(RoundForms, ASeasonsBossIsFoughtUntilItsClockRunsOutAndPaysItsCollectablesAndCoins) {
    TempFolder folder;
    EXPECT_TRUE(InOwnProcess([&] {
        // Easter runs on this day.
        TableByTaps table(folder, "2027-03-20T10:00:00Z");
        ASSERT_TRUE(table.driver.Ready()) << table.driver.Error();
        table.SetUp();
        const EventSeason* season = GameData::GetActiveEventSeason();
        ASSERT_TRUE(season);
        for (int step = 0; step < 6 && !table.CanTap("EVENTS_SEASON"); ++step) {
            for (const char* close : {"NEWSEASON_CLOSE", "DAILYBONUS_COLLECT", "REWARDS_BOX", "REWARDS_COLLECT"})
                if (table.CanTap(close)) table.Tap(close);
            if (table.CanTap("NAVIGATION_EVENTS")) table.Tap("NAVIGATION_EVENTS", 2);
        }
        table.Tap("EVENTS_SEASON", 3);
        if (table.CanTap("SEASON_INFO_CLOSE")) table.Tap("SEASON_INFO_CLOSE");
        table.Tap("SEASON_BOSS");
        if (table.CanTap("SEASON_INTRO_CONTINUE")) table.Tap("SEASON_INTRO_CONTINUE", 2);
        ASSERT_TRUE(table.WaitFor("SEASON_BOSS_PLAY", 10)) << table.driver.Command("state");
        table.Tap("SEASON_BOSS_PLAY", 4);
        ASSERT_TRUE(table.Shows("ScreenGame"));
        const int owned = season->GetPlayerSaveData()._pNumOwnedCollectables();
        const int coins = table.Coins();
        // The player takes every pair the boss leaves; the round ends only when the boss's clock runs out.
        double seconds = 0;
        EXPECT_EQ(table.Play(true, false, kEnded, seconds), State::END_ROUND);
        EXPECT_NEAR(seconds, season->_pBossGameTime(), 1.5);
        const int matches = ControllerRound::_pPlayer1Matches();
        EXPECT_GT(matches, 0);
        EXPECT_EQ(ControllerRound::_pInstance()->_pWinningPlayer(), eLocalPlayer::PLAYER_2);
        table.ToResults("ScreenPopupResultsEvent");
        if (::testing::Test::HasFatalFailure()) return;
        const int gained = season->GetPlayerSaveData()._pNumOwnedCollectables() - owned;
        EXPECT_GE(gained, season->MatchesToCollectables(matches)) << "the matches' eggs, with the fast and streak ones";
        EXPECT_EQ(table.Coins(), coins + season->MatchesToCoins(matches));
        EXPECT_EQ(table.Do("state")->Get("errors")->Count(), 0u) << table.driver.Command("state");
        table.Do("quit");
    }));
}

namespace {

// Two players on one device: the bottom player takes every pair, or the top one does.
void PlayLocal(bool battle, bool bottomWins) {
    TempFolder folder;
    EXPECT_TRUE(InOwnProcess([&] {
        TableByTaps table(folder, "2027-03-01T12:00:00Z");
        ASSERT_TRUE(table.driver.Ready()) << table.driver.Error();
        table.SetUp();
        table.Tap("HOME_FRIENDS", 2);
        table.Tap("PLAYWITHFRIENDS_LOCAL", 3);
        ASSERT_TRUE(table.Shows("ScreenGameSetup")) << table.driver.Command("state");
        if (battle) table.Tap("SETUP_RULES_RIGHT", 0.5);
        const int coins = table.Coins();
        table.Tap("SETUP_CONTINUE_LOCAL", 5);
        ASSERT_TRUE(table.Shows("ScreenGame")) << table.driver.Command("state");
        EXPECT_LT(table.Coins(), coins) << "the set-up's play button takes its coins";
        EXPECT_EQ(table.Play(bottomWins, !bottomWins, kEnded), State::END_ROUND);
        ControllerRound* round = ControllerRound::_pInstance();
        EXPECT_EQ(round->_pWinningPlayer(), bottomWins ? eLocalPlayer::PLAYER_1 : eLocalPlayer::PLAYER_2);
        const int loserMatches = bottomWins ? ControllerRound::_pPlayer2Matches() : ControllerRound::_pPlayer1Matches();
        EXPECT_EQ(loserMatches, 0);
        if (battle) {
            EXPECT_EQ(bottomWins ? round->_pPlayer2Health() : round->_pPlayer1Health(), 0)
                << "the loser's health ran out";
            // The loser's bar drains down to nothing on screen too, and the winner's stays full.
            table.Do("run 1");
            ScreenLayerPlayerGamePanels* panels = ScreenLayerPlayerGamePanels::_pInstance();
            ASSERT_TRUE(panels);
            PlayerGamePanel* loser = bottomWins ? panels->_pPlayer2GamePanel() : panels->_pPlayer1GamePanel();
            PlayerGamePanel* winner = bottomWins ? panels->_pPlayer1GamePanel() : panels->_pPlayer2GamePanel();
            EXPECT_FLOAT_EQ(loser->_pHealthShown(), 0);
            EXPECT_GT(winner->_pHealthShown(), 0);
        }
        table.ToResults("ScreenPopupResultsLocal2Player");
        if (::testing::Test::HasFatalFailure()) return;
        EXPECT_EQ(bottomWins ? round->_pPlayer1TotalWins() : round->_pPlayer2TotalWins(), 1);
        EXPECT_EQ(table.Do("state")->Get("errors")->Count(), 0u) << table.driver.Command("state");
        table.Do("quit");
    }));
}

}  // namespace

TEST(RoundForms, TwoPlayersOnOneDeviceEachWinAClassicRound) {
    PlayLocal(false, true);
    PlayLocal(false, false);
}

TEST(RoundForms, TwoPlayersOnOneDeviceEachWinABattleRound) {
    PlayLocal(true, true);
    PlayLocal(true, false);
}

TEST(RoundForms, AfterARoundTheMapsSideButtonOpensTheGiftBox) {
    TempFolder folder;
    EXPECT_TRUE(InOwnProcess([&] {
        TableByTaps table(folder, "2027-03-01T12:00:00Z");
        ASSERT_TRUE(table.driver.Ready()) << table.driver.Error();
        table.SetUp();
        // One level won: the gift box opens after the first round.
        table.OpenLevel(1);
        if (::testing::Test::HasFatalFailure()) return;
        EXPECT_EQ(table.Play(true, false, kEnded), State::END_ROUND);
        table.ToResults("ScreenPopupResults");
        table.Tap("RESULTS_CLOSE", 3);
        ASSERT_TRUE(table.WaitFor("SIDE_GIFTBOX_MAP", 30)) << table.driver.Command("state");
        EXPECT_FALSE(table.CanTap("SIDE_DAILYSPIN_MAP")) << "the spin is not open yet";
        table.Tap("SIDE_GIFTBOX_MAP", 2);
        EXPECT_TRUE(table.Shows("ScreenPopupGiftBox"));
        const int coins = table.Coins();
        table.Tap("GIFTBOX_COLLECT", 3);
        EXPECT_GT(table.Coins(), coins);
        table.Do("quit");
    }));
}
