/*
 * Plays the chaos bubble and button inside a running single-player round. A tap on the bubble
 * hands its current ability to the button, and while the button holds one no further bubble
 * appears. The tests move time on with the driver and read the state of both controls between
 * steps, so the durations add up from one step to the next.
 */
#include "../../gameplay/screen/game_table.h"
#include "multiplayer/chaos/chaos_bubble.h"
#include "multiplayer/chaos/chaos_button.h"
#include "platform/widgets/picture.h"
#include "ui/buttons/project_button.h"

namespace {

// Brings every test to a round waiting for a click, with both controls found. A failed assertion
// in SetUp keeps the test body from running, so the tests use the two pointers unchecked.
class ChaosControls : public GameTable {
protected:
    void SetUp() override {
        ControllerPlayerProfile::_pAIBaseReactionSpeed(30);
        RoundLevel level = Level(eLevelType::REGULAR, true, 10);
        level._aiPlayer._wrongChancePercentage = 0;
        Start(eGameMode::SINGLE_PLAYER_STORY, level);
        ASSERT_TRUE(RunUntil(State::WAIT_CLICK, 8));
        bubble = screen->_pChaosBubble();
        button = screen->_pChaosButton();
        ASSERT_TRUE(bubble && button);
    }
    // Layout runs first so that the press point is worked out from where the moving bubble is now.
    void TapBubble() {
        UiSystem::Current().Layout();
        Touch(UiSystem::Current().PressPoint(bubble->Object()));
    }

    ChaosBubble* bubble = nullptr;
    ChaosButton* button = nullptr;
};

TEST_F(ChaosControls, TheBubbleCyclesItsAbilityOnceASecondAndATapPutsTheShownOneInTheButton) {
    EXPECT_FALSE(screen->_pChaosBubbleActive()) << "hidden when the screen shows";
    EXPECT_FALSE(screen->_pChaosButtonActive());
    screen->SpawnChaosBubble();
    ASSERT_EQ(bubble->_pState(), ChaosBubble::eState::MOVE);
    const int start = static_cast<int>(bubble->_pAbility());
    driver.RunSeconds(2.5);
    EXPECT_TRUE(screen->_pChaosBubbleActive());
    // Two whole seconds have passed, so two changes, and the extra half second keeps the check
    // away from the moment of a change. The five abilities wrap round: a start of 4 gives 6 % 5 =
    // 1.
    const auto shown = static_cast<eChaosAbility>((start + 2) % 5);
    EXPECT_EQ(bubble->_pAbility(), shown);
    const float x = bubble->_pXPos();
    screen->SpawnChaosBubble();
    // No frame runs between the two readings, so any difference would come from the second spawn
    // and exact equality is fair.
    EXPECT_EQ(bubble->_pXPos(), x) << "one bubble at a time";
    Shot("chaos-bubble");

    TapBubble();
    EXPECT_EQ(bubble->_pState(), ChaosBubble::eState::TAPPED);
    EXPECT_EQ(bubble->_pCountClaim(), 1);
    EXPECT_FALSE(ControllerPlayerProfile::_pShowFtueChaosBubble()) << "the first-time hint is used up";
    EXPECT_TRUE(screen->_pChaosButtonActive());
    EXPECT_EQ(button->_pAbility(), shown);
    EXPECT_EQ(button->_pState(), ChaosButton::eState::INITIALISE);
    driver.RunSeconds(0.3);
    Shot("chaos-button-arriving");
    driver.RunSeconds(0.5);
    EXPECT_FALSE(bubble->Object().IsActiveSelf()) << "hidden once it has popped";
    // The bubble is already hidden here, so it is the button that blocks this spawn.
    screen->SpawnChaosBubble();
    EXPECT_FALSE(screen->_pChaosBubbleActive()) << "no bubble while the button holds an ability";
    EXPECT_EQ(button->_pState(), ChaosButton::eState::ACTIVE) << "whole after half a second's fade";
    driver.RunSeconds(0.5);
    Shot("chaos-button");

    // Offline no match takes the cast: the ability is lost and the button goes.
    Touch(UiSystem::Current().PressPoint(button->_btn->Object()));
    EXPECT_EQ(button->_pState(), ChaosButton::eState::INACTIVE);
    EXPECT_FALSE(ControllerPlayerProfile::_pShowFtueChaosButton());
}

TEST_F(ChaosControls, AnUntappedBubbleCrossesInEightSecondsAndCanBeTappedWhileItFades) {
    screen->SpawnChaosBubble();
    driver.RunSeconds(7.6);
    // From -800 this takes an average of more than 197 units a second.
    EXPECT_GT(bubble->_pXPos(), 700);
    EXPECT_TRUE(screen->_pChaosBubbleActive()) << "fading, not gone";
    driver.RunSeconds(0.5);
    EXPECT_FALSE(screen->_pChaosBubbleActive()) << "past the far side";
    EXPECT_EQ(bubble->_pState(), ChaosBubble::eState::MOVE);
    // The next spawn starts it afresh from the near side.
    screen->SpawnChaosBubble();
    EXPECT_EQ(bubble->_pXPos(), -800);
    EXPECT_EQ(bubble->_pCountSpawn(), 2);
    // Falls between the 7.6 seconds at which the bubble was still showing and the 8.1 at which it
    // was gone.
    driver.RunSeconds(7.7);
    // Calls the handler directly, so this covers the response to a tap and not the hit test that
    // TapBubble goes through.
    bubble->OnBtnTapped();
    EXPECT_EQ(bubble->_pState(), ChaosBubble::eState::TAPPED);
    EXPECT_TRUE(screen->_pChaosButtonActive());
}

}  // namespace
