// The coin displays of the strip and of a story round: they follow the player's coins in shorthand, and coins
// flying in lower the strip's display first and count it back up as they land, pinging it each time.
#include "flow/ui_data/player_coin_display.h"
#include "app/drive/driver.h"
#include "content/profile/controller_player_profile.h"
#include "flow/menu_layers/screen_layer_player_info_strip.h"
#include "gameplay/panels/screen_layer_player_game_panels.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "support/temp_folder.h"
#include "tutorial/controller/controller_ftue.h"

#include <gtest/gtest.h>

namespace {

// Drives the app directly, with a fresh data folder and a fixed clock, and stops at the player
// setup screen. A failed ASSERT in SetUp keeps the test body from running, so the tests can use
// driver without checking it.
class CoinDisplays : public ::testing::Test {
protected:
    void SetUp() override {
        options.data = folder.Path();
        options.clock = DateTime::ParseIso("2027-03-01T12:00:00Z");
        // Has to come before the Driver is made, since that is what starts the game.
        ControllerFtue::SetModuleFactories({});
        driver = std::make_unique<Driver>(options);
        ASSERT_TRUE(driver->Ready()) << driver->Error();
        ASSERT_EQ(driver->Command("until ScreenPlayerSetup 10"), R"({"ok":true})");
        driver->RunSeconds(0.5);
    }
    TempFolder folder;
    AppOptions options;
    // Declared last so that it is destroyed first: the game shuts down while its options and data
    // folder still exist.
    std::unique_ptr<Driver> driver;
};

TEST_F(CoinDisplays, TheStripFollowsTheCoinsAndCountsFlyingCoinsBackUp) {
    ScreenLayerPlayerInfoStrip* strip = ScreenLayerPlayerInfoStrip::_pInstance();
    ASSERT_TRUE(strip);
    auto* display = strip->Object().GetComponentInChildren<PlayerCoinDisplay>(true);
    ASSERT_TRUE(display && display->_txtCoins);
    // Switched on by hand, so the test does not depend on the setup screen showing the strip.
    strip->Object().SetActive(true);
    ControllerPlayerProfile::_pCoins(9999);
    EXPECT_EQ(display->_txtCoins->Text(), "9999");
    ControllerPlayerProfile::_pCoins(12345);
    EXPECT_EQ(display->_pDisplayValue(), 12345);
    // 9999 is still written in full, while 12345 is shortened. The digits and the K are checked
    // apart, which leaves open what stands between them.
    EXPECT_EQ(display->_txtCoins->Text().substr(0, 4), "12.3");
    EXPECT_NE(display->_txtCoins->Text().find('K'), std::string::npos);

    ControllerPlayerProfile::_pCoins(1000);
    std::vector<int> seen;
    bool done = false;
    strip->CoinExplosion(90, 3, {0, 0}, [&] { done = true; });
    // The shown value drops at once by the whole amount, 1000 - 90 = 910, and each of the three
    // coins brings 30 back. The profile keeps its 1000 throughout.
    EXPECT_EQ(strip->_pShownCoins(), 910);
    bool pinged = false;
    for (int frame = 0; frame < 180 && !done; ++frame) {
        driver->Frame();
        // Notes a value only when it differs from the last one, so many frames at 910 make one
        // entry. The exact list below also needs the coins to land in different frames; two
        // landing together would skip a step.
        if (seen.empty() || seen.back() != strip->_pShownCoins()) seen.push_back(strip->_pShownCoins());
        // Looked at in every frame, because a short clip may be over by the time the last coin has
        // landed.
        pinged = pinged || (display->_animation && display->_animation->IsPlaying(PlayerCoinDisplay::kPingClip));
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(seen, (std::vector<int>{910, 940, 970, 1000}));
    EXPECT_TRUE(pinged);
}

TEST_F(CoinDisplays, OnlyAStoryRoundOrAMiniGameShowsTheRoundsCoins) {
    ScreenLayerPlayerGamePanels* panels = ScreenLayerPlayerGamePanels::_pInstance();
    ASSERT_TRUE(panels && panels->_pCoinDisplay());
    struct Case {
        eGameMode mode;
        bool shown;
    };
    // All cases configure the same panels in turn, so the display must also be switched off again
    // after a mode that showed it. IsActiveSelf reads the display's own switch, whether or not the
    // panels around it are showing.
    for (Case c : {Case{eGameMode::SINGLE_PLAYER_STORY, true}, Case{eGameMode::MINI_GAME, true},
                   Case{eGameMode::LOCAL_MULTIPLAYER, false}, Case{eGameMode::SEASON_EVENT, false},
                   Case{eGameMode::MULTIPLAYER, false}}) {
        panels->Configure(c.mode, {}, {});
        EXPECT_EQ(panels->_pCoinDisplay()->Object().IsActiveSelf(), c.shown) << static_cast<int>(c.mode);
    }
}

}  // namespace
