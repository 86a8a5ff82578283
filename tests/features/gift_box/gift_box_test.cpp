// The gift box through the whole running game: its coins fly from the box into the strip's coin display, which
// counts up as they land, over the popups that show meanwhile; and the box then waits for its refill.
#include "app/drive/driver.h"
#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "features/gift_box/screen_popup_gift_box.h"
#include "flow/menu_layers/screen_layer_player_info_strip.h"
#include "platform/base/json.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/canvas.h"
#include "support/player_at_home.h"
#include "support/temp_folder.h"
#include "tutorial/controller/controller_ftue.h"
#include "ui/frame/floating_coin.h"
#include "ui/screens/screen_facade.h"

#include <gtest/gtest.h>

namespace {

AppOptions Options(const TempFolder& folder) {
    // A player past the first lesson: the game starts at player setup.
    ControllerFtue::SetModuleFactories(
        ControllerFtue::DefaultModuleFactoriesExcept({FtueModuleBase::eModuleType::ONBOARDING}));
    AppOptions options;
    options.data = folder.Path();
    options.seed = 3;
    options.clock = DateTime::ParseIso("2027-03-01T12:00:00Z");
    return options;
}

int FlyingCoins() {
    return static_cast<int>(Scenes::FindComponents<FloatingCoin>().size());
}

}  // namespace

TEST(GiftBox, ItsCoinsFlyIntoTheStripWhichCountsThemAsTheyLand) {
    TempFolder folder;
    Driver driver(Options(folder));
    driver.Command("run 3");
    TypePlayerName(driver, "Sam");
    driver.Command("tap SETUP_PLAY");
    driver.Command("run 3");
    // Home's lessons are heard out.
    for (int i = 0; i < 6 && driver.Command("state").find("FTUE_CLOSE") != std::string::npos; ++i) {
        driver.Command("tap FTUE_CLOSE");
        driver.Command("run 1.5");
    }
    ScreenLayerPlayerInfoStrip* strip = ScreenLayerPlayerInfoStrip::_pInstance();
    ASSERT_TRUE(strip && strip->_pIsShowing()) << driver.Command("state");

    ScreenFacade::Instance()->ShowPopupOverlay(ScreenPopupGiftBox::_pInstance());
    driver.Command("run 1");
    const int before = ControllerPlayerProfile::_pCoins();
    const int gift = GameData::_pGiftBoxCoins();
    ASSERT_EQ(strip->_pShownCoins(), before);
    ASSERT_NE(driver.Command("tap GIFTBOX_COLLECT").find("\"ok\":true"), std::string::npos) << driver.Command("state");
    EXPECT_EQ(ControllerPlayerProfile::_pCoins(), before + gift) << "the coins are the player's at once";

    SceneObject* pill = strip->Object().Find("InfoStrip/Coins");
    // Frame by frame: the coins are seen flying, and the display climbs from the old sum to the new one.
    int mostFlying = 0;
    int lowestShown = strip->_pShownCoins();
    std::vector<int> shown;
    for (int frame = 0; frame < 240; ++frame) {
        driver.Command("run 0.0167");
        mostFlying = std::max(mostFlying, FlyingCoins());
        lowestShown = std::min(lowestShown, strip->_pShownCoins());
        shown.push_back(strip->_pShownCoins());
        // Until the last coin has landed, the display they fly to is drawn above every popup (the reminders question
        // opens on the way).
        if (strip->_pShownCoins() < before + gift) {
            const Canvas* lifted = pill ? pill->GetComponent<Canvas>() : nullptr;
            ASSERT_TRUE(lifted && lifted->OverrideSorting()) << frame;
            for (const ScreenBaseProject<>* popup : ScreenBaseProject<>::_pPopups())
                if (const Canvas* canvas = popup->_pIsShowing() ? popup->GetComponent<Canvas>() : nullptr)
                    EXPECT_LT(canvas->SortKey(), lifted->SortKey()) << frame << " " << popup->Object().Name();
        }
        if (const char* dir = std::getenv("QUIBBO_SHOTS"); dir && frame % 10 == 5)
            driver.Command(std::string("shot ") + dir + "/gift_box_" + std::to_string(frame) + ".png");
    }
    EXPECT_EQ(mostFlying, 20);
    EXPECT_EQ(lowestShown, before);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(strip->_pShownCoins(), before + gift);
    EXPECT_EQ(FlyingCoins(), 0);
    EXPECT_EQ(pill->GetComponent<Canvas>(), nullptr) << "the display goes back among the strip's own drawing";
    EXPECT_FALSE(ControllerPlayerProfile::_pIsGiftBoxReady());
}
