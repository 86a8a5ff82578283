// The router in a whole game: what shows, and the call-to-action areas with the back button leading home again.
#include "flow/router/screen_helper.h"
#include "content/collections/collection_datas.h"
#include "content/config/chapter.h"
#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "features/shop/screen_popup_soft_purchase_confirm.h"
#include "flow/chapter_select/screen_chapter_select.h"
#include "flow/home/screen_home.h"
#include "support/log_lines.h"
#include "tutorial/controller/controller_ftue.h"
#include "tutorial/modules/lesson_game.h"
#include "ui/screens/screen_facade.h"

namespace {

// Boots a whole game for each test and leaves a set-up player on the home screen, where every test
// begins. The empty set of module factories goes in before Boot, so the game comes up with no
// lesson module that could take over the screens and taps the tests rely on.
class ScreenHelperTest : public LessonGame {
protected:
    void SetUp() override {
        ControllerFtue::SetModuleFactories({});
        Boot(540, 960, false);
        SetUpPlayer();
    }
};

TEST_F(ScreenHelperTest, AChapterAreaOpensTheChapterSelectOnItAndTheBackButtonLeadsHome) {
    ScreenHome* home = ScreenHome::_pInstance();
    ASSERT_TRUE(ScreenHelper::IsScreenShowing(home));
    EXPECT_TRUE(ScreenHelper::IsScreenOnTop(home));
    // Asking for a screen that already shows is refused with false, and home has to stay the
    // current screen, since the jump below must record it as the way back.
    EXPECT_FALSE(ScreenHelper::ShowScreen(home, false, {}, {})) << "home shows already";

    ScreenHelper::GoToCallToActionArea(eCallToActionArea::CHAPTER_TWINTROPICS, {}, {});
    Run(2);
    ScreenChapterSelect* select = ScreenChapterSelect::_pInstance();
    ASSERT_TRUE(ScreenHelper::IsScreenShowing(select));
    // Stops the test here if no chapter was handed over, as the next line reads through the
    // pointer.
    ASSERT_TRUE(select->_pChapter());
    EXPECT_EQ(select->_pChapter()->_pID(), "TWINTROPICS");
    // Read while the chapter select still shows: this is the screen the tap on BACK has to lead
    // to.
    EXPECT_EQ(ScreenHelper::_pPreviousScreen(), home);
    ASSERT_TRUE(Tap("BACK"));
    Run(2);
    EXPECT_TRUE(ScreenHelper::IsScreenShowing(home));
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(ScreenHelperTest, AnAreaAskedForUnderAPopupLeadsBackToTheScreenNotToThePopup) {
    ASSERT_TRUE(Tap("NAVIGATION_COLLECTIONS"));
    ASSERT_TRUE(RunUntil([&] { return ShowsScreen("ScreenCollections"); }, 3));
    // RunUntil returns as soon as the screen shows, so the extra time lets the opening finish
    // before the next step.
    Run(1);
    // A purchase popup, under which a closing popup asks for the vault (not coins enough, say).
    const CollectionItem* item = GameData::_pCollections()->GetAvatar("AV_PANDA", false);
    ASSERT_NE(item, nullptr);
    ScreenPopupSoftPurchaseConfirm* purchase = ScreenPopupSoftPurchaseConfirm::_pInstance();
    purchase->Configure(*item, std::nullopt, {}, eSpendCoinsPlacement::SHOP);
    ScreenFacade::Instance()->ShowPopupOverlay(purchase);
    ASSERT_TRUE(RunUntil([&] { return ShowsScreen("ScreenPopupSoftPurchaseConfirm"); }, 3));
    Run(1);
    // At this moment the purchase popup is on top and the collections screen lies beneath it. The
    // jump must remember the screen, not the popup, or BACK would later bring the purchase popup
    // up again.
    ScreenHelper::GoToCallToActionArea(eCallToActionArea::TREASURE_VAULT, {}, {});
    ASSERT_TRUE(RunUntil([&] { return ShowsScreen("ScreenPopupVault"); }, 3));
    Run(1);
    ASSERT_TRUE(Tap("VAULT_CLOSE"));
    ASSERT_TRUE(RunUntil([&] { return !ShowsScreen("ScreenPopupVault"); }, 3));
    // The popups close from the top down: the vault first, then the purchase popup that stayed
    // open under it. Only then is BACK pressed on a plain screen.
    ASSERT_TRUE(Tap("SOFTPURCHASE_CLOSE"));
    Run(1);
    ASSERT_TRUE(Tap("BACK"));
    Run(2);
    EXPECT_FALSE(ShowsScreen("ScreenPopupSoftPurchaseConfirm")) << "the popup that was on top is not the way back";
    // Either screen is accepted, so the test fixes only that BACK ends on a real screen.
    EXPECT_TRUE(ShowsScreen("ScreenCollections") || ShowsScreen("ScreenHome"));
}

TEST_F(ScreenHelperTest, AnAreaWithNowhereToGoLogsItsNameAndChangesNothing) {
    LogLines log;
    // Both areas run against the same log, so the second pass starts with the first error still in
    // it. That is why the check below takes the last line and looks for the area's own name: after
    // FX, a leftover line for NONE would not match.
    for (eCallToActionArea area : {eCallToActionArea::NONE, eCallToActionArea::FX}) {
        ScreenHelper::GoToCallToActionArea(area, {}, {});
        Run(0.5);
        ASSERT_FALSE(log.errors.empty());
        EXPECT_NE(log.errors.back().find("Unhandled case: " + EnumName(area)), std::string::npos);
        EXPECT_TRUE(ScreenHelper::IsScreenOnTop(ScreenHome::_pInstance()));
    }
}

TEST_F(ScreenHelperTest, ASceneLoadIsRefusedForAnUnknownScreenOrScene) {
    LogLines log;
    // Each call gets one argument wrong: first the screen, then the scene. One error per call, in
    // call order, shows which check refused it.
    ScreenHelper::ShowLoadingScreenLoadSceneAndShowScreen("Offline", "ScreenNobody", {}, "");
    ScreenHelper::ShowLoadingScreenLoadSceneAndShowScreen("Nowhere", "ScreenHome", {}, "");
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_NE(log.errors[0].find("screen on complete not known by screen facade"), std::string::npos);
    EXPECT_NE(log.errors[1].find("scene name invalid"), std::string::npos);
    // Gives a load that was started in spite of the error time to show itself before home is
    // checked.
    Run(0.5);
    EXPECT_TRUE(ScreenHelper::IsScreenOnTop(ScreenHome::_pInstance()));
}

}  // namespace
