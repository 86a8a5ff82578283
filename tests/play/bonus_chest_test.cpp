// The day's login bonus as a returning player collects it on landing, at phone, narrow and landscape shapes: its
// chest falls, opens and pays out on the rewards popup, whose panel ends just below the chest, stands whole in the
// window and clear of the navigation bar, and leaves no empty band between Collect and the chest.
#include "app/drive/driver.h"
#include "features/rewards/screen_popup_rewards.h"
#include "flow/menu_layers/screen_layer_navigation.h"
#include "platform/base/json.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "support/own_process.h"
#include "support/player_at_home.h"
#include "support/temp_folder.h"
#include "support/window_shape.h"
#include "tutorial/controller/controller_ftue.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class BonusChest : public testing::TestWithParam<WindowShape> {
protected:
    AppOptions Options(const char* clock) const {
        // No lessons: what is looked at is the reveal itself, which a lesson would only talk over.
        ControllerFtue::SetModuleFactories({});
        AppOptions options = OptionsForShape(folder.Path(), GetParam());
        options.clock = DateTime::ParseIso(clock);
        return options;
    }
    static bool CanTap(Driver& driver, const std::string& id) {
        JsonPtr state = Json::Parse(driver.Command("state"));
        for (const JsonPtr& button : state->Get("buttons")->Elements())
            if (button->Get("id")->String() == id) return true;
        return false;
    }
    static bool WaitFor(Driver& driver, const std::string& id, double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.25) {
            if (CanTap(driver, id)) return true;
            driver.RunSeconds(0.25);
        }
        return CanTap(driver, id);
    }
    static Rect Bounds(const SceneObject& screen, const char* path) {
        const SceneObject* piece = screen.Find(path);
        EXPECT_TRUE(piece && piece->IsActiveInHierarchy()) << path << " does not show";
        return piece ? piece->GetComponent<RectTransform>()->WorldBounds() : Rect{};
    }

    TempFolder folder;
};

TEST_P(BonusChest, TheRevealsPanelEndsJustBelowTheOpenChestClearOfTheNavigationBar) {
    // The first launch: the player sets up and takes the first day's bonus from the events hub.
    ASSERT_TRUE(InOwnProcess([&] {
        Driver driver(Options("2027-03-01T12:00:00Z"));
        ASSERT_TRUE(driver.Ready()) << driver.Error();
        ASSERT_NO_FATAL_FAILURE(SetUpPlayerAtHome(driver));
        driver.RunSeconds(1);
    }));
    // The next day the landing offers the second day's bonus; its chest is opened and its coins come out.
    ASSERT_TRUE(InOwnProcess([&] {
        Driver driver(Options("2027-03-02T12:00:00Z"));
        ASSERT_TRUE(driver.Ready()) << driver.Error();
        ASSERT_TRUE(WaitFor(driver, "DAILYBONUS_COLLECT", 10)) << driver.Command("state");
        // The popups take a moment to come in before they answer a tap.
        driver.RunSeconds(1);
        ASSERT_EQ(driver.Command("tap DAILYBONUS_COLLECT"), R"({"ok":true})");
        ASSERT_TRUE(WaitFor(driver, "REWARDS_BOX", 5)) << driver.Command("state");
        driver.RunSeconds(0.5);
        ASSERT_EQ(driver.Command("tap REWARDS_BOX"), R"({"ok":true})");
        ASSERT_TRUE(WaitFor(driver, "REWARDS_COLLECT", 10)) << driver.Command("state");
        driver.RunSeconds(1);
        UiSystem::Current().Layout();

        auto* rewards = ScreenPopupRewards::_pInstance();
        auto* navigation = ScreenLayerNavigation::_pInstance();
        ASSERT_TRUE(rewards && rewards->_pShowBox()) << "the bonus comes in no chest";
        ASSERT_TRUE(navigation && navigation->_pIsShowing());
        const Rect panel = Bounds(rewards->Object(), "Content/Panel");
        const Rect collect = Bounds(rewards->Object(), "Content/TapPrompt/Collect");
        const Rect chest = Bounds(rewards->Object(), "Content/BoxLayer/Box");
        const Rect bar = Bounds(navigation->Object(), "Bar");
        const Rect window = UiSystem::Current().Frame().visible;
        // World y grows upwards: a rect's foot is its y, its top y + height.
        EXPECT_GE(panel.y, bar.y + bar.height) << "the panel runs over the navigation bar";
        EXPECT_LE(panel.y + panel.height, window.y + window.height) << "the panel's top is cut off";
        EXPECT_GE(panel.y, window.y) << "the panel's foot is cut off";
        for (const auto& [part, what] : {std::pair{collect, "Collect"}, std::pair{chest, "the chest"}})
            EXPECT_TRUE(part.x >= panel.x && part.y >= panel.y && part.x + part.width <= panel.x + panel.width &&
                        part.y + part.height <= panel.y + panel.height)
                << what << " leaves the panel";
        EXPECT_LT(chest.y + chest.height, collect.y) << "the chest stands over Collect";
        const float band = collect.y - (chest.y + chest.height);
        EXPECT_LT(band, 0.15f * chest.height) << "an empty band of " << band << " between Collect and the chest";
        const float foot = chest.y - panel.y;
        EXPECT_LT(foot, 0.15f * chest.height) << "the panel runs " << foot << " on below the chest";
    }));
}

INSTANTIATE_TEST_SUITE_P(Shapes, BonusChest,
                         testing::Values(WindowShape{"Phone", 540, 960}, WindowShape{"NarrowPhone", 400, 900},
                                         WindowShape{"SquareLandscape", 800, 600, true},
                                         WindowShape{"Landscape", 960, 540, true}),
                         [](const testing::TestParamInfo<WindowShape>& info) { return std::string(info.param.name); });

}  // namespace
