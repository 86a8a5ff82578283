// Every rewarded placement of the game, shown in the running game through its own ad stack (the facade, the
// mediation adapter and the house-ad kit's card): skipped, it answers "no reward" once; watched to its end, it
// answers "reward" once, and never again afterwards.
#include "ads_analytics/ads/house_kit/screen_popup_house_ad.h"
#include "ads_analytics/ads/project_ad_facade.h"
#include "app/drive/driver.h"
#include "platform/base/json.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RewardedPlacements : public ::testing::Test {
protected:
    RewardedPlacements() : driver(Options()) {}

    AppOptions Options() {
        AppOptions options;
        options.data = folder.Path();
        options.seed = 5;
        options.clock = DateTime::ParseIso("2027-03-01T12:00:00Z");
        return options;
    }
    bool Showing(const std::string& screen) {
        JsonPtr state = Json::Parse(driver.Command("state"));
        for (const JsonPtr& name : state->Get("screens")->Elements())
            if (name->String() == screen) return true;
        return false;
    }
    // Waits for the house ad's card; false when it never comes.
    bool CardShows() {
        for (int step = 0; step < 40; ++step) {
            if (Showing("ScreenPopupHouseAd")) return true;
            driver.Command("run 0.1");
        }
        return false;
    }
    // Skips the card as soon as its skip button takes a tap.
    bool Skip() {
        for (int step = 0; step < 20; ++step) {
            JsonPtr state = Json::Parse(driver.Command("state"));
            for (const JsonPtr& button : state->Get("buttons")->Elements())
                if (button->Get("id")->String() == "HOUSE_AD_SKIP")
                    return Json::Parse(driver.Command("tap HOUSE_AD_SKIP"))->Get("ok")->Bool();
            driver.Command("run 0.1");
        }
        return false;
    }

    TempFolder folder;
    Driver driver;
};

}  // namespace

TEST_F(RewardedPlacements, EachPaysOnceWhenWatchedAndNothingWhenSkipped) {
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    driver.Command("run 3");
    for (const char* placement : {"collection_item", "daily_deal", "daily_spin", "keep_playing_popup",
                                  "out_of_coins_popup", "play_mp_score_multi", "play_storymode_score_multi",
                                  "storymode_results_coin_multi", "storymode_results_free_powerup"}) {
        SCOPED_TRACE(placement);
        std::vector<bool> answers;
        ProjectAdFacade::ShowRewardVideoAd(placement, [&answers](bool reward) { answers.push_back(reward); });
        ASSERT_TRUE(CardShows());
        EXPECT_TRUE(answers.empty()) << "nothing is answered while the card shows";
        ASSERT_TRUE(Skip());
        driver.Command("run 2");
        EXPECT_EQ(answers, std::vector<bool>{false});
        EXPECT_FALSE(Showing("ScreenPopupHouseAd"));

        answers.clear();
        ProjectAdFacade::ShowRewardVideoAd(placement, [&answers](bool reward) { answers.push_back(reward); });
        ASSERT_TRUE(CardShows());
        driver.Command("run 4");
        EXPECT_TRUE(answers.empty()) << "four seconds in, the ad is still running";
        driver.Command("run 3");
        EXPECT_EQ(answers, std::vector<bool>{true});
        EXPECT_FALSE(Showing("ScreenPopupHouseAd")) << "the card closes by itself";
        driver.Command("run 5");
        EXPECT_EQ(answers, std::vector<bool>{true}) << "a watched ad pays once";
    }
}

// The card counts down to its end and leaves with the count it ended at: as it went, its count and bar started
// again from five.
TEST_F(RewardedPlacements, TheCardLeavesWithTheCountItEndedAt) {
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    driver.Command("run 3");
    ProjectAdFacade::ShowRewardVideoAd("keep_playing_popup", [](bool) {});
    ASSERT_TRUE(CardShows());
    ScreenPopupHouseAd* card = ScreenPopupHouseAd::_pInstance();
    ASSERT_NE(card, nullptr);
    const Label* count = nullptr;
    for (Label* label : card->Object().GetComponentsInChildren<Label>())
        if (label->Object().Parent() && label->Object().Parent()->Name() == "Seconds") count = label;
    ASSERT_NE(count, nullptr);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 60 * 8 && card->Object().IsActiveInHierarchy(); ++frame) {
        if (shown.empty() || shown.back() != count->Text()) shown.push_back(count->Text());
        driver.Frame();
    }
    ASSERT_FALSE(card->Object().IsActiveInHierarchy()) << "the card is still up";
    std::string seen;
    for (const std::string& text : shown) seen += text + " ";
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_LT(std::stoi(shown[i]), std::stoi(shown[i - 1])) << "the count went " << seen;
}
