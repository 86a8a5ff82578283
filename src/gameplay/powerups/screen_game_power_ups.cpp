// The in-game screen's power-up operations: the hammer and wand effects over each card, and the freeze beam.
#include "gameplay/layers/screen_layer_count_down.h"
#include "gameplay/layers/screen_layer_game_complete.h"
#include "gameplay/layers/screen_layer_timer.h"
#include "gameplay/panels/player_game_panel.h"
#include "gameplay/powerups/power_up_button.h"
#include "gameplay/powerups/power_up_effects.h"
#include "gameplay/round/fx_ice_beam.h"
#include "gameplay/screen/screen_game.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/picture.h"

namespace {

// Gives null both for an index other than 0 or 1 and for an unset slot, so callers need a single
// test.
template <typename T>
T* At(const std::array<Ref<T>, 2>& pair, int index) {
    return index >= 0 && index < 2 ? pair[index].Get() : nullptr;
}

}  // namespace

// Hides all the effects at once with no fade, since `Initialise` starts from alpha 0; unset slots
// are skipped.
void ScreenGame::InitialisePowerUps() {
    for (const Ref<PowerUpHammer>& hammer : _powerUpHammer)
        if (hammer) hammer->Initialise();
    for (const Ref<PowerUpWand>& wand : _powerUpWand)
        if (wand) wand->Initialise();
}

// The shared symbol is read from the round at the moment of use and passed as the one to spare.
void ScreenGame::StartPowerUpHammer(int index, Card* card) {
    if (PowerUpHammer* hammer = At(_powerUpHammer, index); hammer && card)
        hammer->Configure(card, ControllerRound::_pMatchingSymbolID());
}

// Here the shared symbol is the target, the opposite of its part in the hammer's call.
void ScreenGame::StartPowerUpWand(int index, Card* card) {
    if (PowerUpWand* wand = At(_powerUpWand, index); wand && card)
        wand->Configure(card, ControllerRound::_pMatchingSymbolID());
}

// Clears the active flag only: the picture fades out over the next updates, and a hit frame that
// still comes does nothing.
void ScreenGame::DeactivateHammerPowerUp(int index) {
    if (PowerUpHammer* hammer = At(_powerUpHammer, index)) hammer->Deactivate();
}

void ScreenGame::DeactivateWandPowerUp(int index) {
    if (PowerUpWand* wand = At(_powerUpWand, index)) wand->Deactivate();
}

// A picture that is still fading out already counts as inactive.
bool ScreenGame::IsPowerUpHammerActive(int index) const {
    PowerUpHammer* hammer = At(_powerUpHammer, index);
    return hammer && hammer->_pActive();
}

bool ScreenGame::IsPowerUpWandActive(int index) const {
    PowerUpWand* wand = At(_powerUpWand, index);
    return wand && wand->_pActive();
}

// A layer that does not exist blocks nothing. With no round the state reads as `IDLE`, so the
// answer is then false.
bool ScreenGame::CanUsePowerUps() const {
    auto* countDown = ScreenLayerCountDown::_pInstance();
    auto* complete = ScreenLayerGameComplete::_pInstance();
    return !(countDown && countDown->_pCountDownActive()) && !(complete && complete->_pCompleteActive()) &&
           ControllerRound::_pState() == ControllerRound::eState::WAIT_CLICK;
}

bool ScreenGame::IsPowerUpButtonVisible() {
    ScreenGame* screen = _pInstance();
    // Asks about the whole hierarchy, so a button under a hidden parent counts as not visible.
    return screen && screen->_btnPowerUp && screen->_btnPowerUp->Object().IsActiveInHierarchy();
}

void ScreenGame::StartPowerUpIceFX(SceneObject* from, float freezeTime) {
    FxIceBeam* beam = _fxIceBeam.Get();
    if (!beam) return;
    beam->Object().SetActive(true);
    PlayerGamePanel* player1 = _pPlayer1Profile();
    // Without a given start the beam leaves from player 1's banner. It fires only when there is a
    // start and player 2's profile picture exists.
    if (!from && player1 && player1->_pImgBanner()) from = &player1->_pImgBanner()->Object();
    PlayerGamePanel* player2 = _pPlayer2Profile();
    if (!from || !player2 || !player2->_pProfilePic()) return;
    SceneObject* to = &player2->_pProfilePic()->Object();
    const eLevelType type = ControllerRound::_pLevelType();
    // With no opponent to hit, a timed or survival level turns the beam on the clock; if the clock
    // cannot be found, the target stays player 2's picture.
    if ((type == eLevelType::TIMED || type == eLevelType::SURVIVAL) && !ControllerRound::_pIsAI())
        if (ScreenLayerTimer* timer = ScreenLayerTimer::_pInstance(); timer && timer->_pSceneObjectTimer())
            to = timer->_pSceneObjectTimer();
    // The beam flies in its own parent's space.
    SceneObject* space = beam->Object().Parent();
    // Without a parent the world position is used as it is; the depth is dropped in both cases.
    auto local = [space](SceneObject* object) {
        const Vector3 world = object->Position();
        return Vector2(space ? space->InverseTransformPoint(world) : world);
    };
    beam->Fire(local(from), local(to), freezeTime);
}
