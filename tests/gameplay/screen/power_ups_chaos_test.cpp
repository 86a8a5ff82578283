/*
 * Plays rounds in the whole game and sets off power-ups, a boss's chaos effects, the burst of a
 * won pair and the hit on a boss's health bar, then compares the round's state with what the
 * widgets show. The fixtures build on GameTable for the driver, the screen, the round and the
 * helpers that start, wait and tap. The usual order is profile values and level first, then Start,
 * then a wait for WAIT_CLICK, because a power-up pressed between pairs is refused. Effects play
 * out over game time, so the tests run the driver for set lengths between an action and its
 * checks.
 */
#include "content/config/global_defines.h"
#include "content/profile/controller_player_profile.h"
#include "game_table.h"
#include "gameplay/cards/card_image.h"
#include "gameplay/chaos/chaos_blizzard.h"
#include "gameplay/chaos/chaos_clouds.h"
#include "gameplay/chaos/chaos_lightning.h"
#include "gameplay/chaos/chaos_whirlpool.h"
#include "gameplay/effects/screen_layer_effects.h"
#include "gameplay/panels/player_game_panel.h"
#include "gameplay/panels/screen_layer_player_game_panels.h"
#include "gameplay/powerups/power_up_button.h"
#include "gameplay/powerups/power_up_effects.h"
#include "platform/widgets/picture.h"
#include "ui/buttons/project_button.h"

namespace {

// StartWith has to run before Press or any use of button, which is null until then.
class PowerUps : public GameTable {
protected:
    // A story round against a slow opponent with that power-up chosen, up to its first pair.
    void StartWith(int selected, int held, eLevelType type = eLevelType::REGULAR, bool opponent = true) {
        // The number is an index into POWERUPNAMES, and the count is stored under the name found
        // there. In these tests 0 goes with FREEZE, 1 with HAMMER and 2 with WAND.
        ControllerPlayerProfile::_pSelectedPowerUp(selected);
        ControllerPlayerProfile::SetPowerUpCount(std::string(GlobalDefines::POWERUPNAMES[selected]), held);
        ControllerPlayerProfile::_pAIBaseReactionSpeed(30);
        RoundLevel level = Level(type, opponent, 10);
        // With no wrong taps and a slow reaction, the opponent leaves the pair alone while the
        // test works on it.
        level._aiPlayer._wrongChancePercentage = 0;
        Start(eGameMode::SINGLE_PLAYER_STORY, level);
        ASSERT_TRUE(RunUntil(State::WAIT_CLICK, 8));
        // Fetched after the round has reached its first pair, when the screen has its button and
        // shows it.
        button = screen->_pPowerUpButton();
        ASSERT_TRUE(button && ScreenGame::IsPowerUpButtonVisible());
    }
    // Finds the button's point on the screen and touches there, so the press takes the way of a
    // player's finger instead of calling the button's handler.
    void Press() { Touch(UiSystem::Current().PressPoint(button->_button->Object())); }
    int Held(const char* id) { return ControllerPlayerProfile::GetPowerUpCount(id); }

    PowerUpButton* button = nullptr;
};

// Buys a hammer with coins, since none is held, and follows that one use from the press to its
// end.
TEST_F(PowerUps, TheHammerKnocksOffAnotherSymbolAndOneUseRunsAtATime) {
    ControllerPlayerProfile::_pCoins(1000);
    StartWith(1, 0);
    const std::string shared = ControllerRound::_pMatchingSymbolID();
    Card& card = *screen->_pCardBottom();
    // Counted before the press, as the hit is measured against it.
    const int shown = card.GetActiveSymbolCount(false);
    // None held: a press buys one at the price and uses it, and the count stays at 0.
    Press();
    EXPECT_EQ(ControllerPlayerProfile::_pCoins(), 800);
    EXPECT_EQ(Held("HAMMER"), 0);
    EXPECT_TRUE(button->_pActivated());
    EXPECT_TRUE(screen->IsPowerUpHammerActive(0));
    const std::string target = screen->_pPowerUpHammer()[0]->_pSelectedSymbolID();
    // The shared symbol is what wins the pair, so the hammer must pick another or the pair could
    // not be matched.
    EXPECT_NE(target, shared);
    driver.RunSeconds(0.3);
    Shot("powerup-hammer");
    // With the 0.3 seconds before the picture this makes 0.7 since the press, by when the hit has
    // landed.
    driver.RunSeconds(0.4);
    EXPECT_EQ(card.GetActiveSymbolCount(false), shown - 1) << "the hit frame takes one symbol away";
    // A second press while the first runs does nothing.
    Press();
    // The first press took 1000 down to 800, a price of 200. A second purchase would show here as
    // 600.
    EXPECT_EQ(ControllerPlayerProfile::_pCoins(), 800);
    // Long enough for the use to run out, after which the button must be free again.
    driver.RunSeconds(5);
    EXPECT_FALSE(button->_pActivated());
}

TEST_F(PowerUps, TheWandTapsTheSharedSymbolForThePlayer) {
    StartWith(2, 2);
    // Read before the wand is used, so that the last check can ask for exactly one more.
    const int matches = ControllerRound::_pPlayer1Matches();
    Press();
    EXPECT_EQ(Held("WAND"), 1);
    driver.RunSeconds(0.3);
    Shot("powerup-wand");
    // The test makes no tap of its own, so reaching this state within the limit of 1 is the wand's
    // doing.
    ASSERT_TRUE(RunUntil(State::MATCH_FOUND_WAIT, 1));
    EXPECT_EQ(round->_pPlayerMatched(), eLocalPlayer::PLAYER_1);
    // The matches are read at the next pair, when the won one has been counted.
    ASSERT_TRUE(RunUntil(State::WAIT_CLICK, 5));
    EXPECT_EQ(ControllerRound::_pPlayer1Matches(), matches + 1);
}

TEST_F(PowerUps, TheFreezeBeamFreezesTheOpponentAndNothingWorksOutsideAPair) {
    StartWith(0, 1);
    Press();
    EXPECT_EQ(Held("FREEZE"), 0);
    driver.RunSeconds(0.25);
    Shot("powerup-freeze");
    driver.RunSeconds(0.6);
    // 0.25 and 0.6 seconds have passed since the press, 0.85 in all, and more than 3.5 of the
    // freeze must still be left.
    EXPECT_GT(ControllerRound::_pPlayer2FreezeTimer(), 3.5f);
    // Out of coins and none held, the face greys and a press does nothing.
    ControllerPlayerProfile::_pCoins(0);
    // Lets the first use end, so that the grey face comes from having neither coins nor a power-up
    // and not from a use still under way.
    driver.RunSeconds(5);
    EXPECT_EQ(button->_imgButton->GetColor().a, PowerUpButton::INACTIVE.a);
    Press();
    EXPECT_FALSE(button->_pActivated());
    // Between pairs a press is refused whatever is held.
    ControllerPlayerProfile::SetPowerUpCount("FREEZE", 3);
    TapShared();
    // Makes sure that the next press really falls between two pairs. The count must then stay at
    // 3, as a refused press spends nothing.
    ASSERT_EQ(ControllerRound::_pState(), State::MATCH_FOUND_WAIT);
    Press();
    EXPECT_EQ(Held("FREEZE"), 3);
}

// Checks the frost before, during and after the freeze, and that the player's own panel stays
// clear of it.
TEST_F(PowerUps, TheFrozenSideShowsFrostUntilItsFreezeRunsOut) {
    StartWith(0, 1);
    ScreenLayerPlayerGamePanels* panels = ScreenLayerPlayerGamePanels::_pInstance();
    EXPECT_FALSE(panels->_pPlayer2GamePanel()->_pFreezeShown());
    Press();
    driver.RunSeconds(0.85);
    ASSERT_GT(ControllerRound::_pPlayer2FreezeTimer(), 1);
    Shot("panel-frost");
    EXPECT_TRUE(panels->_pPlayer2GamePanel()->_pFreezeShown());
    EXPECT_FALSE(panels->_pPlayer1GamePanel()->_pFreezeShown());
    // The wait is taken from the timer itself, with 0.1 on top, so it holds whatever length the
    // freeze has.
    driver.RunSeconds(ControllerRound::_pPlayer2FreezeTimer() + 0.1);
    EXPECT_FALSE(panels->_pPlayer2GamePanel()->_pFreezeShown());
}

// Boss rounds in which the opponent never casts by its own choice: the effects start when a test
// asks the round for them.
class Chaos : public GameTable {
protected:
    // The level carries a single ability, which decides the effect that gets loaded. Both chances,
    // the usual one and the one at low health, are 0, or a cast of the boss's own could make the
    // test's attempt fail.
    void StartBoss(eChaosAbility ability) {
        ControllerPlayerProfile::_pAIBaseReactionSpeed(30);
        RoundLevel level = Level(eLevelType::BOSS, true, 10);
        level._aiPlayer._chaosAbility = ability;
        level._aiPlayer._chaosChancePercentage = 0;  // the test casts
        level._aiPlayer._chaosChanceLowHealthPercentage = 0;
        level._aiPlayer._wrongChancePercentage = 0;
        Start(eGameMode::SINGLE_PLAYER_STORY, level);
        ASSERT_TRUE(RunUntil(State::WAIT_CLICK, 8));
    }
    // Each comparison gives 0 or 1, so the sum is the number of effects that exist.
    int Loaded() const {
        return (screen->_pChaosClouds() != nullptr) + (screen->_pChaosBlizzard() != nullptr) +
               (screen->_pChaosWhoosh() != nullptr) + (screen->_pChaosLightning() != nullptr) +
               (screen->_pChaosWhirlpool() != nullptr);
    }
};

// Covers the two grounds for refusing a cast, one already running and one never loaded, and then
// how a won pair ends the strikes.
TEST_F(Chaos, ABossLoadsOnlyItsOwnEffectAndLightningStrikesUntilAPairIsWon) {
    StartBoss(eChaosAbility::LIGHTNING);
    EXPECT_EQ(Loaded(), 1);
    ChaosLightning* lightning = screen->_pChaosLightning();
    ASSERT_TRUE(lightning);
    EXPECT_TRUE(round->AttemptAIChaos(eChaosAbility::LIGHTNING));
    EXPECT_FALSE(round->AttemptAIChaos(eChaosAbility::LIGHTNING)) << "not while it runs";
    EXPECT_FALSE(round->AttemptAIChaos(eChaosAbility::DARKCLOUDS)) << "not loaded";
    driver.RunSeconds(1.2);
    Shot("chaos-lightning");
    int grey = 0;
    // Adds one for each image with any grey in it; the strikes must have hit at least one by now.
    for (const Ref<CardImage>& image : screen->_pCardBottom()->_pCardImages()) grey += image->GreyScale() > 0;
    EXPECT_GE(grey, 1);
    TapShared();
    EXPECT_FALSE(lightning->_pActive()) << "a won pair stops the strikes";
    // The strikes end with the pair, but the effect's object is given three seconds to finish
    // before it has to be switched off.
    driver.RunSeconds(3);
    EXPECT_FALSE(lightning->Object().IsActiveSelf());
}

TEST_F(Chaos, TheIceBreaksAtTheFifthTapAndAHiddenEffectCanBeCastAgain) {
    StartBoss(eChaosAbility::BLIZZARD);
    ChaosBlizzard* blizzard = screen->_pChaosBlizzard();
    ASSERT_TRUE(blizzard);
    ASSERT_TRUE(round->AttemptAIChaos(eChaosAbility::BLIZZARD));
    driver.RunSeconds(0.5);
    Shot("chaos-blizzard");
    // The point is taken once, before the ice gives way, and all five taps go to it.
    const Vector2 ice = UiSystem::Current().PressPoint(blizzard->_imgIce->Object());
    for (int tap = 0; tap < 4; ++tap) Touch(ice);
    EXPECT_TRUE(blizzard->_pActive());
    Touch(ice);
    // One frame lets the fifth tap take effect before the state is read.
    driver.Frame();
    EXPECT_FALSE(blizzard->_pActive());
    EXPECT_EQ(blizzard->_pState(), ChaosBlizzard::eState::SHATTER);
    // Cast again, then cleared away mid-way as the end of a round does: it may be cast once more.
    driver.RunSeconds(2);
    ASSERT_TRUE(round->AttemptAIChaos(eChaosAbility::BLIZZARD));
    // Hide cuts the effect off without its shatter. It must still leave the state such that the
    // next attempt is accepted.
    blizzard->Hide();
    EXPECT_FALSE(blizzard->_pActive());
    EXPECT_TRUE(round->AttemptAIChaos(eChaosAbility::BLIZZARD));
}

TEST_F(Chaos, TheCloudsCoverTheCardsUntilTheyAreSwipedAway) {
    StartBoss(eChaosAbility::DARKCLOUDS);
    ChaosClouds* clouds = screen->_pChaosClouds();
    ASSERT_TRUE(clouds && round->AttemptAIChaos(eChaosAbility::DARKCLOUDS));
    driver.RunSeconds(1.5);
    Shot("chaos-clouds");
    EXPECT_EQ(clouds->_pState(), ChaosClouds::eState::SWIPING);
    // A wait with no input shows that time alone does not clear the clouds.
    driver.RunSeconds(3);
    EXPECT_EQ(clouds->_pState(), ChaosClouds::eState::SWIPING) << "the cover holds without a swipe";
    // Swipes back and forth across the screen push the clouds away.
    for (int swipe = 0; swipe < 12 && clouds->_pState() == ChaosClouds::eState::SWIPING; ++swipe) {
        driver.Command("down 60 700");
        // Ten moves of 45 lead from x 60 to 60 + 10 × 45 = 510. The loop around them ends as soon
        // as the state leaves SWIPING, and after twelve swipes at the latest.
        for (int step = 1; step <= 10; ++step) driver.Command("move " + std::to_string(60 + step * 45) + " 700");
        driver.Command("up");
    }
    EXPECT_NE(clouds->_pState(), ChaosClouds::eState::SWIPING);
    // Being pushed away is not yet the end: the effect needs more time before it counts as
    // inactive.
    driver.RunSeconds(6);
    EXPECT_FALSE(clouds->_pActive());
}

TEST_F(Chaos, AWhooshSpinsThePlayersCardAboutTwoTurnsAndAWhirlpoolEndsWithItsAnimation) {
    StartBoss(eChaosAbility::WHOOSH);
    ASSERT_TRUE(round->AttemptAIChaos(eChaosAbility::WHOOSH));
    // The sum of the speed over time: at 60 frames a second each frame adds a sixtieth of the
    // degrees per second.
    double turned = 0;
    for (int frame = 0; frame < 60 * 5; ++frame) {
        driver.Frame();
        turned += screen->_pChaosWhooshValue() / 60.0;
        if (frame == 40) Shot("chaos-whoosh");
    }
    // Half a second up to 360 turns the card 90 degrees, and four seconds back to rest turn it
    // 720, which makes 810, or two and a quarter turns.
    EXPECT_NEAR(turned, 810, 30) << "up to 360 a second in half a second, back to rest in four";
    EXPECT_FALSE(screen->_pChaosWhoosh()->_pActive());
}

TEST_F(Chaos, AWhooshSpinsThePlayersCardInARoundWithoutALevel) {
    // As online rounds are: no level, so no card rotation of a level's.
    screen->Configure(eGameMode::LOCAL_MULTIPLAYER, eGameRules::CHAOS, static_cast<const RoundLevel*>(nullptr));
    // The screen and the round are set up separately and both get the null level. The cast gives
    // the null the type of a level pointer.
    round->Configure(eGameMode::LOCAL_MULTIPLAYER, eGameRules::CHAOS, 0, static_cast<const RoundLevel*>(nullptr), 3, 1);
    ControllerGameFlow::_pInstance()->SetGameFlowState(eGameFlowState::GAME_ROUND);
    ASSERT_TRUE(driver.Command("until ScreenGame 10").starts_with(R"({"ok":true)"));
    ASSERT_TRUE(RunUntil(State::WAIT_CLICK, 8));
    SceneObject& card = screen->_pCardBottom()->Object();
    const float before = ToEulerDegrees(card.LocalRotation()).z;
    // Started on the screen itself, as there is no boss to cast it.
    screen->InitialiseChaosWhoosh();
    driver.RunSeconds(0.25);
    // After 0.25 of the half second's climb to 360 the speed is near 180, well past 100.
    EXPECT_GT(screen->_pChaosWhooshValue(), 100);
    EXPECT_GT(std::abs(ToEulerDegrees(card.LocalRotation()).z - before), 5.0f);
}

// Adds nothing to Chaos but a suite name of its own.
class ChaosWhirl : public Chaos {};

TEST_F(ChaosWhirl, TheWhirlpoolSwirlsTheSymbols) {
    StartBoss(eChaosAbility::WHIRLPOOL);
    ChaosWhirlpool* whirlpool = screen->_pChaosWhirlpool();
    ASSERT_TRUE(whirlpool && round->AttemptAIChaos(eChaosAbility::WHIRLPOOL));
    driver.RunSeconds(1);
    Shot("chaos-whirlpool");
    // The symbols turn in place: over a tenth of a second, at least one by several degrees.
    std::vector<float> before;
    for (const Ref<CardImage>& image : screen->_pCardBottom()->_pCardImages())
        before.push_back(ToEulerDegrees(image->Object().LocalRotation()).z);
    driver.RunSeconds(0.1);
    float most = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        float turned =
            std::abs(ToEulerDegrees(screen->_pCardBottom()->_pCardImages()[i]->Object().LocalRotation()).z - before[i]);
        // Angles wrap at 360, so the shorter way round counts: from 350 to 10 the plain difference
        // is 340, but the symbol turned 20.
        most = std::max(most, std::min(turned, 360 - turned));
    }
    EXPECT_GT(most, 10);
    driver.RunSeconds(4);
    EXPECT_FALSE(whirlpool->_pActive());
}

}  // namespace

namespace {

class Bursts : public GameTable {};

// Follows one burst out of the pool and back, which shows that it is used again and not made anew
// for each pair.
TEST_F(Bursts, AWonPairBurstsOnItsSymbolAndTheBurstGoesBackToItsPool) {
    ControllerPlayerProfile::_pAIBaseReactionSpeed(30);
    Start(eGameMode::SINGLE_PLAYER_STORY, Level(eLevelType::REGULAR, true, 10));
    ASSERT_TRUE(RunUntil(State::WAIT_CLICK, 8));
    auto* effects = ScreenLayerEffects::_pInstance();
    ASSERT_TRUE(effects);
    // The size before the tap, compared at the end: a burst that was lost or added twice would
    // change it.
    const size_t pool = effects->_pPoolSize(false);
    SceneObject& area = effects->_pRectTransGameEffects()->Object();
    TapShared();
    // The burst is there as soon as the tap has been taken, before any further frame is run.
    EXPECT_EQ(area.ChildCount(), 1u) << "one burst plays over the symbol";
    driver.RunSeconds(0.2);
    Shot("burst-match");
    driver.RunSeconds(1.5);
    EXPECT_EQ(area.ChildCount(), 0u) << "and goes back to its pool when its sparks are gone";
    EXPECT_EQ(effects->_pPoolSize(false), pool);
}

}  // namespace

namespace {

class Health : public GameTable {};

// Follows the alpha of one picture on the boss's panel through the hit: it rises to 1, holds, then
// falls to 0.
TEST_F(Health, AHitLeavesARedAfterImageThatFadesAfterASecond) {
    ControllerPlayerProfile::_pAIBaseReactionSpeed(30);
    Start(eGameMode::SINGLE_PLAYER_STORY, Level(eLevelType::BOSS, true, 10));
    ASSERT_TRUE(RunUntil(State::WAIT_CLICK, 8));
    PlayerGamePanel* boss = screen->_pPlayer2Profile();
    ASSERT_TRUE(boss);
    Picture* ghost = nullptr;
    // The panel is searched for the picture by the name of its object, and the ASSERT below stops
    // the test if there is none.
    for (Picture* picture : boss->Object().GetComponentsInChildren<Picture>(true))
        if (picture->Object().Name() == "Old") ghost = picture;
    ASSERT_TRUE(ghost);
    TapShared();
    // The boss's bar takes the hit once the pair is counted.
    for (int frame = 0; frame < 60 * 3 && ghost->GetColor().a < 1; ++frame) driver.Frame();
    EXPECT_FLOAT_EQ(ghost->GetColor().a, 1) << "the health before the hit shows in red";
    // From here the times add up: after 0.3 + 1.1 = 1.4 seconds the fade has begun, and after 2.6
    // it is over.
    driver.RunSeconds(0.3);
    Shot("health-after-image");
    driver.RunSeconds(1.1);
    EXPECT_LT(ghost->GetColor().a, 1);
    driver.RunSeconds(1.2);
    EXPECT_FLOAT_EQ(ghost->GetColor().a, 0);
}

}  // namespace
