// The covers that far jumps pass behind: when they pause, what they change while covered, and what waits for them.
#include "app/drive/driver.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/transitions/screen_popup_transition.h"
#include "support/past_first_lesson.h"
#include "tutorial/controller/controller_ftue.h"
#include "ui/screens/screen_facade.h"

#include <gtest/gtest.h>

namespace {

class TransitionTest : public PastFirstLessonTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PastFirstLessonTest::SetUp());
        cover = ScreenPopupTransition::_pInstance();
        ASSERT_NE(cover, nullptr);
    }

    ScreenPopupTransition* cover = nullptr;
};

TEST_F(TransitionTest, ACoverWithNothingToDoPlaysStraightThroughAndStillClosesThePopups) {
    int hidden = 0;
    cover->DoWhenHidden([&hidden] { ++hidden; });
    EXPECT_EQ(hidden, 1);

    cover->Configure(std::nullopt, {}, true);
    ScreenFacade::Instance()->ShowPopupOverlay(cover);
    driver->Frame();
    cover->DoWhenHidden([&hidden] { ++hidden; });
    bool paused = false;
    for (int frame = 0; frame < 120 && cover->_pIsShowing(); ++frame) {
        driver->Frame();
        paused = paused || cover->_pIsPaused();
    }
    EXPECT_FALSE(paused);
    EXPECT_FALSE(cover->_pIsShowing());
    EXPECT_EQ(hidden, 2);
    // A later transition does not run the action again.
    ScreenFacade::Instance()->ShowPopupOverlay(cover);
    driver->RunSeconds(2);
    EXPECT_EQ(hidden, 2);
}

TEST_F(TransitionTest, ACoverWithAStateChangesItWhileCoveredAndOpensNoSoonerThanTwoFramesLater) {
    int actions = 0;
    cover->Configure(eGameFlowState::FRONTEND, [&actions] { ++actions; }, true);
    ScreenFacade::Instance()->ShowPopupOverlay(cover);
    int frame = 0;
    while (ControllerGameFlow::_pGameFlowState() != eGameFlowState::FRONTEND && frame < 120) {
        driver->Frame();
        ++frame;
    }
    ASSERT_EQ(ControllerGameFlow::_pGameFlowState(), eGameFlowState::FRONTEND);
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(cover->_pIsPaused());
    driver->Frame();
    EXPECT_TRUE(cover->_pIsPaused());
    for (int wait = 0; wait < 5 && cover->_pIsPaused(); ++wait) driver->Frame();
    EXPECT_FALSE(cover->_pIsPaused());
    ASSERT_EQ(driver->Command("until ScreenHome 5"), R"({"ok":true})");
    EXPECT_FALSE(cover->_pIsShowing());
}

TEST_F(TransitionTest, ACoverAskedForAgainWhileItOpensOverTheNewScreenShowsOnceMoreAfterwards) {
    cover->Configure(eGameFlowState::FRONTEND, {}, true);
    ScreenFacade::Instance()->ShowPopupOverlay(cover);
    // Until the cover opens again over the front end.
    bool changed = false;
    for (int frame = 0; frame < 240 && !(changed && !cover->_pIsPaused()); ++frame) {
        driver->Frame();
        changed = changed || ControllerGameFlow::_pGameFlowState() == eGameFlowState::FRONTEND;
    }
    ASSERT_TRUE(changed);
    ASSERT_TRUE(cover->_pIsShowing());
    ASSERT_FALSE(cover->_pIsPaused());

    // A press on the new screen as it appears asks for the next jump.
    int actions = 0;
    cover->Configure(std::nullopt, [&actions] { ++actions; }, true);
    ScreenFacade::Instance()->ShowPopupOverlay(cover);
    driver->RunSeconds(4);
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(cover->_pIsShowing());
    // Once: the cover does not go on showing itself.
    driver->RunSeconds(3);
    EXPECT_EQ(actions, 1);
}

}  // namespace
