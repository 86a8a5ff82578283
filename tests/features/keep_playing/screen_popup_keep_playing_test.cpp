// The keep-playing offer in a whole game: what each kind of level sells, the offer's buttons, and its coin
// button, which charges once and only when the popup accepts the press.
#include "features/keep_playing/screen_popup_keep_playing.h"
#include "app/drive/driver.h"
#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "platform/base/json.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "services/localisation/project_localisation_facade.h"
#include "support/past_first_lesson.h"
#include "tutorial/controller/controller_ftue.h"
#include "ui/screens/screen_facade.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using eMode = ScreenPopupKeepPlaying::eKeepPlayingMode;

// Records each answer the popup gives, so a test can tell no answer, one answer and a repeated one
// apart.
class KeepPlaying : public PastFirstLessonTest {
protected:
    void SetUp() override {
        // A fatal failure inside the base SetUp only returns from that function. The wrapper stops
        // this one as well, so the popup is not looked up in a game that failed to start.
        ASSERT_NO_FATAL_FAILURE(PastFirstLessonTest::SetUp());
        popup = ScreenPopupKeepPlaying::_pInstance();
        ASSERT_NE(popup, nullptr);
        popup->_onAnswered = [this](bool keep, int amount, bool ads) { answers.push_back({keep, amount, ads}); };
    }
    static std::string Ok() { return R"({"ok":true})"; }
    static std::string Text(std::string_view key) { return ProjectLocalisationFacade::GetLocalisedText(key); }
    // Asks the driver for its state anew on each call, so the ids are those of this moment. As a
    // set it drops order and repeats and can only answer whether a button is there.
    std::set<std::string> Buttons() {
        std::set<std::string> ids;
        JsonPtr state = Json::Parse(driver->Command("state"));
        for (const JsonPtr& button : state->Get("buttons")->Elements()) ids.insert(button->Get("id")->String());
        return ids;
    }
    // Configures the popup before it is shown and then runs a single frame. The popup is therefore
    // still springing in on return, and a test that wants a press accepted must first wait with
    // the driver's "until" command.
    void Show(eMode mode) {
        popup->Configure(mode, true);
        ScreenFacade::Instance()->ShowPopupOverlay(popup);
        driver->Frame();
    }

    struct Answer {
        bool keep;
        int amount;
        bool ads;
    };
    ScreenPopupKeepPlaying* popup = nullptr;
    std::vector<Answer> answers;
};

TEST_F(KeepPlaying, EachKindOfLevelSellsItsOwnContinuation) {
    struct Case {
        eMode mode;
        std::string coins, ad, description;
    };
    const Case cases[] = {
        {eMode::MATCHES, "-3 pairs", "-1 pair", Text("ScreenPopupKeepPlaying.MatchesDescription")},
        {eMode::ENERGY, "+30%", "+10%", Text("ScreenPopupKeepPlaying.HealthDescription")},
        {eMode::TIME, "+10", "+3", Text("ScreenPopupKeepPlaying.TimeDescription")},
    };
    // The popup is never shown here: Configure alone settles its texts. One popup serves all three
    // modes in turn, so a text left over from the mode before would fail the next pass.
    for (const Case& c : cases) {
        popup->Configure(c.mode, true);
        EXPECT_EQ(popup->CoinsAmountText(), c.coins) << EnumName(c.mode);
        EXPECT_EQ(popup->AdAmountText(), c.ad) << EnumName(c.mode);
        EXPECT_EQ(popup->DescriptionText(), c.description);
        EXPECT_EQ(popup->TitleText(), Text("ScreenPopupKeepPlaying.Title"));
        EXPECT_EQ(popup->AdsWatchedText(), "0/3");
    }
}

TEST_F(KeepPlaying, TheVideosCountSaysWhatItCountsAndGoesWithItsWordsWhereThereIsNone) {
    Show(eMode::MATCHES);
    const SceneObject* line = popup->Object().Find("Popup/Panel/Body/Lines/AdsWatched");
    ASSERT_TRUE(line);
    const SceneObject* caption = line->Find("Caption");
    ASSERT_TRUE(caption && caption->GetComponent<Label>());
    EXPECT_TRUE(caption->IsActiveInHierarchy());
    EXPECT_EQ(caption->GetComponent<Label>()->Text(), Text("ScreenPopupKeepPlaying.VideosWatched"));
    EXPECT_EQ(popup->AdsWatchedText(), "0/3");

    // An offer that takes one video has no count, and says nothing of one.
    GameData::_pInstance()->_keepPlayingMaxAds = 1;
    // The changed limit is followed by a new Configure, and the frame gives the line its chance to
    // hide before it is checked.
    popup->Configure(eMode::MATCHES, true);
    driver->Frame();
    EXPECT_EQ(popup->AdsWatchedText(), "");
    EXPECT_FALSE(line->IsActiveInHierarchy()) << "the count's words show with no count";
    // Puts back the limit behind the "0/3" above, as the game data is shared. The checks since the
    // change are EXPECTs, which do not leave the test, so a failed one still reaches this line.
    GameData::_pInstance()->_keepPlayingMaxAds = 3;
}

TEST_F(KeepPlaying, ThePriceIsTakenOnceAndOnlyForAContinuationThePopupAccepts) {
    Show(eMode::MATCHES);
    const int coins = ControllerPlayerProfile::_pCoins();
    // Read from the game data, so the test holds whatever the price is set to.
    const int cost = GameData::_pKeepPlayingMatchesCost();
    // Pressed while it still springs in, the popup ignores the press: nothing is charged and it stays.
    ASSERT_EQ(driver->Command("tap KEEPPLAYING_COINS"), Ok());
    // The tap was answered with ok all the same: that reply tells only that the tap was made, not
    // that the popup took it. The coins and the recorded answers tell the two cases apart.
    EXPECT_EQ(ControllerPlayerProfile::_pCoins(), coins);
    EXPECT_TRUE(answers.empty());
    ASSERT_EQ(driver->Command("until ScreenPopupKeepPlaying 5"), Ok());
    EXPECT_TRUE(Buttons().contains("KEEPPLAYING_CLOSE"));
    EXPECT_FALSE(Buttons().contains("KEEPPLAYING_PLAY")) << "play waits for a video";
    // The same tap as before, now accepted because the popup has finished opening.
    ASSERT_EQ(driver->Command("tap KEEPPLAYING_COINS"), Ok());
    driver->RunSeconds(1);
    EXPECT_EQ(ControllerPlayerProfile::_pCoins(), coins - cost);
    // Fatal, because the lines below index the first answer. A size of exactly one also shows that
    // the ignored press was not kept and answered later.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].keep);
    // For a matches offer the amount is the number of matches taken off, not the price paid.
    EXPECT_EQ(answers[0].amount, GameData::_pKeepPlayingMatchesReduction());
    EXPECT_FALSE(answers[0].ads);
    EXPECT_TRUE(ScreenPopupKeepPlaying::_pKeepPlaying());
}

TEST_F(KeepPlaying, ClosingDeclinesAndCostsNothing) {
    Show(eMode::TIME);
    ASSERT_EQ(driver->Command("until ScreenPopupKeepPlaying 5"), Ok());
    const int coins = ControllerPlayerProfile::_pCoins();
    ASSERT_EQ(driver->Command("tap KEEPPLAYING_CLOSE"), Ok());
    driver->RunSeconds(1);
    EXPECT_EQ(ControllerPlayerProfile::_pCoins(), coins);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].keep);
    // A static flag beside the callback: it is true after the paid continuation in the test above
    // and false after a close.
    EXPECT_FALSE(ScreenPopupKeepPlaying::_pKeepPlaying());
}

}  // namespace
