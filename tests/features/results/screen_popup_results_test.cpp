// The results popup in a whole game: what it says for wins and losses, which offers it makes, and its play-again
// button, which charges the level's cost once and only for a replay that starts.
#include "features/results/screen_popup_results.h"
#include "app/drive/driver.h"
#include "content/config/chapter.h"
#include "content/config/game_data.h"
#include "content/profile/chapter_save_data.h"
#include "content/profile/controller_player_profile.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/level_popup/screen_popup_level_info.h"
#include "platform/base/json.h"
#include "services/localisation/project_localisation_facade.h"
#include "support/past_first_lesson.h"
#include "tutorial/controller/controller_ftue.h"
#include "ui/screens/screen_facade.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Configures the shared results popup with made-up story rounds and checks its title, hint, streak
// and buttons, partly by asking the popup and partly through the driver's state. Configure settles
// what the popup says and offers, so several tests call it repeatedly and some never show the
// popup at all. Tests that read the driver's state or tap a button call Show after it. The popup,
// the game data and the player's profile are shared objects that the fixture only points to.
class ResultsPopup : public PastFirstLessonTest {
protected:
    void SetUp() override {
        // A failed ASSERT only returns from the function it stands in; the wrapper makes a failure
        // in the base set-up stop this one too, before the pointers below are used.
        ASSERT_NO_FATAL_FAILURE(PastFirstLessonTest::SetUp());
        results = ScreenPopupResults::_pInstance();
        ASSERT_NE(results, nullptr);
        ASSERT_TRUE(GameData::_pChapters());
        chapter = &GameData::_pChapters()->front();
    }

    // Builds the winner's line and then the other player's, with the stars on the first only:
    // Lines(5, 2, 0) is a round won by 5 pairs to 2, a lead of 3.
    static std::vector<ResultsPlayerInfo> Lines(int first, int second, int stars) {
        ResultsPlayerInfo a, b;
        a._matches = first, b._matches = second;
        a._numStars = stars;
        a._displayMatches = b._displayMatches = true;
        return {a, b};
    }
    // A story round's results as the round configures them.
    void Configure(eLocalPlayer winner, const std::vector<ResultsPlayerInfo>& lines, int bestStreak = 2,
                   eLevelType type = eLevelType::REGULAR, bool showCoins = true) {
        // The level is the chapter's first in each round, so the replay test reads its cost and
        // its attempts at index 0.
        results->Configure(eGameMode::SINGLE_PLAYER_STORY, type, &lines, winner, &chapter->_pLevels()[0], false, true,
                           900, false, showCoins, 140, false, 0, false, 0, true, 4, bestStreak, false);
    }
    // A failure in here ends only this helper; a test that must stop with it wraps the call in
    // ASSERT_NO_FATAL_FAILURE.
    void Show() {
        ScreenFacade::Instance()->ShowPopupOverlay(results);
        ASSERT_EQ(driver->Command("until ScreenPopupResults 10"), R"({"ok":true})");
    }
    std::set<std::string> Buttons() {
        std::set<std::string> ids;
        JsonPtr state = Json::Parse(driver->Command("state"));
        for (const JsonPtr& button : state->Get("buttons")->Elements()) ids.insert(button->Get("id")->String());
        return ids;
    }
    static std::string Text(std::string_view key) { return ProjectLocalisationFacade::GetLocalisedText(key); }

    ScreenPopupResults* results = nullptr;
    const Chapter* chapter = nullptr;
};

TEST_F(ResultsPopup, TheTitleTellsAWinFromANearMissAndAFarOne) {
    struct Case {
        eLocalPlayer winner;
        std::vector<ResultsPlayerInfo> lines;
        std::string title;
        std::string fanfare;
    };
    // A perfect round adds a second, smaller line to the winner's title, so the expected text
    // includes the line break and the size tag.
    const std::string perfect =
        Text("ScreenPopupResults.Winner") + "\n<size=45%>" + Text("ScreenPopupResults.PerfectRound");
    // A perfect round needs both 3 stars and an opponent without a pair: 5 to 0 with 2 stars, or 5
    // to 1 with 3, earns the plain winner's title. A loss with a single line has no lead to
    // measure and gets the far miss.
    const Case cases[] = {
        // The first line is the winner's: the opponent won by 3 or more, or by 2 at most.
        {eLocalPlayer::PLAYER_2, Lines(5, 2, 0), Text("ScreenPopupResults.NiceTry"), "GAME_RESULTS_LOSE"},
        {eLocalPlayer::PLAYER_2, Lines(5, 3, 0), Text("ScreenPopupResults.SoClose"), "GAME_RESULTS_LOSE"},
        {eLocalPlayer::PLAYER_2, Lines(5, 5, 0), Text("ScreenPopupResults.SoClose"), "GAME_RESULTS_LOSE"},
        {eLocalPlayer::PLAYER_2, {ResultsPlayerInfo{}}, Text("ScreenPopupResults.NiceTry"), "GAME_RESULTS_LOSE"},
        {eLocalPlayer::PLAYER_1, Lines(5, 0, 3), perfect, "GAME_RESULTS_WIN"},
        {eLocalPlayer::PLAYER_1, Lines(5, 0, 2), Text("ScreenPopupResults.Winner"), "GAME_RESULTS_WIN"},
        {eLocalPlayer::PLAYER_1, Lines(5, 1, 3), Text("ScreenPopupResults.Winner"), "GAME_RESULTS_WIN"},
    };
    for (const Case& c : cases) {
        Configure(c.winner, c.lines);
        EXPECT_EQ(results->TitleText(), c.title) << c.lines.size() << " lines";
        EXPECT_EQ(results->_pFanfare(), c.fanfare);
    }
}

TEST_F(ResultsPopup, ALossShowsAHintAndNoNextLevelAndTheMatchInfoDropsItsStreakWithoutAnOpponent) {
    Configure(eLocalPlayer::PLAYER_2, Lines(5, 1, 0), -1);
    Show();
    EXPECT_FALSE(results->HintText().empty());
    EXPECT_TRUE(results->IsShown("Popup/Panel/Body/Lines/Hint"));
    EXPECT_FALSE(Buttons().contains("RESULTS_NEXT"));
    EXPECT_TRUE(Buttons().contains("RESULTS_CLOSE"));
    const std::string info = Text("ScreenPopupResults.MatchesInfo");
    // Builds the expected text from the localised one: everything before the first line break,
    // with the 18 characters from the first brace replaced by 4. A translation whose first
    // placeholder has another length needs a new count here.
    EXPECT_EQ(results->MatchInfoText(), info.substr(0, info.find('\n')).replace(info.find('{'), 18, "4"));
    EXPECT_FALSE(results->IsShown("Popup/Panel/Body/Lines/Streak"));

    // The popup is still up, so a win configured over a loss has to hide the hint again and bring
    // back the streak line that -1 had removed.
    Configure(eLocalPlayer::PLAYER_1, Lines(5, 1, 2), 3);
    EXPECT_FALSE(results->IsShown("Popup/Panel/Body/Lines/Hint"));
    EXPECT_TRUE(results->IsShown("Popup/Panel/Body/Lines/Streak"));
    // A brace left in the text would mean a placeholder was not filled.
    EXPECT_EQ(results->MatchInfoText().find('{'), std::string::npos) << results->MatchInfoText();
}

TEST_F(ResultsPopup, TheCoinOfferAndPlayAgainNeverShowTogetherAndAnOnboardingRoundOffersNeither) {
    int offers = 0;
    // The choice is drawn anew in each Configure, so one round could not show both outcomes.
    // Comparing the two flags for inequality demands exactly one of the buttons every time.
    for (int round = 0; round < 60; ++round) {
        Configure(eLocalPlayer::PLAYER_1, Lines(5, 1, 2));
        const bool multi = results->IsShown("Popup/Panel/Body/Buttons/CoinsMulti");
        const bool replay = results->IsShown("Popup/Panel/Body/Buttons/Replay");
        EXPECT_NE(multi, replay) << "round " << round;
        offers += multi;
    }
    EXPECT_LT(offers, 60) << "the offer is a chance, not a certainty";
    Configure(eLocalPlayer::PLAYER_1, Lines(3, 0, 3), 2, eLevelType::ONBOARDING);
    EXPECT_FALSE(results->IsShown("Popup/Panel/Body/Buttons/CoinsMulti"));
    EXPECT_FALSE(results->IsShown("Popup/Panel/Body/Buttons/Replay"));
    EXPECT_TRUE(results->IsShown("Popup/Panel/Body/Buttons/Next"));
}

TEST_F(ResultsPopup, PlayAgainChargesTheLevelsCostOnceAndReplaysTheLevel) {
    const Level& level = chapter->_pLevels()[0];
    ScreenPopupLevelInfo::_pInstance()->Configure(&level, chapter);
    const int cost = level.GetCoinCost(0);
    // With a free level the coin checks below would hold even if nothing were charged.
    ASSERT_GT(cost, 0);
    // The popup offers a coin multiplier in place of Play Again by chance: not in this round.
    GameData::_pInstance()->_storyModePostGameRVProb = 0;
    // The probability has to be zero before this call, since Configure is where the offer is
    // drawn; otherwise the replay button might be absent when it is tapped.
    Configure(eLocalPlayer::PLAYER_2, Lines(3, 1, 0));
    Show();
    const int coins = ControllerPlayerProfile::_pCoins();
    ASSERT_EQ(driver->Command("tap RESULTS_REPLAY"), R"({"ok":true})");
    EXPECT_EQ(results->_pState(), ScreenPopupResults::eState::OUT);
    EXPECT_EQ(ControllerPlayerProfile::_pCoins(), coins - cost);
    // A second press while the popup leaves is ignored, and costs nothing.
    results->OnBtnPlayAgain();
    // The round's screen loads its content behind the cover before the round starts.
    ASSERT_EQ(driver->Command("until ScreenGame 15"), R"({"ok":true})");
    // The balance is compared again once the round is up, so a charge from the second press or
    // from the start of the round would show here as well as one at the tap.
    EXPECT_EQ(ControllerPlayerProfile::_pCoins(), coins - cost);
    EXPECT_EQ(ControllerGameFlow::_pGameFlowState(), eGameFlowState::GAME_ROUND);
    EXPECT_EQ(chapter->GetPlayerSaveData().GetLevelAttempts(0), 1);
}

}  // namespace

TEST_F(ResultsPopup, APortraitCountsOnePairAndSeveralPairs) {
    auto lines = Lines(1, 2, 0);
    // The flag asks for the count with its noun, and the lines hold 1 and 2 pairs so that the
    // singular and the plural both appear in one popup.
    for (ResultsPlayerInfo& line : lines) line._displayFullMatchString = true;
    Configure(eLocalPlayer::PLAYER_2, lines);
    ASSERT_NO_FATAL_FAILURE(Show());
    std::set<std::string> texts;
    const JsonPtr state = Json::Parse(driver->Command("state"));
    for (const JsonPtr& text : state->Get("texts")->Elements()) texts.insert(text->String());
    EXPECT_TRUE(texts.count("1 pair")) << driver->Command("state");
    EXPECT_TRUE(texts.count("2 pairs")) << driver->Command("state");
}
