/*
 * Takes an ability from a popped bubble, holds it and casts it through the network game.
 * Activating starts the icon's flight and the fade-in; the per-frame update turns the button
 * active once the face is opaque, and only then does a press count. In a duel the press casts at
 * once, while in a party match it marks a choice as pending and the tapped panel completes it.
 * Both paths end in the same cast step, which makes the button inactive again.
 */
#include "multiplayer/chaos/chaos_button.h"

#include "ads_analytics/analytics/project/project_analytics_facade.h"
#include "content/profile/controller_player_profile.h"
#include "multiplayer/match/multiplayer_game.h"
#include "multiplayer/match/network_game.h"
#include "multiplayer/match/network_player.h"
#include "multiplayer/session/controller_network.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/sound/sound_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/ui_data.h"

#include <cmath>

namespace {

// A local static is created on first use, so it does not depend on the order in which other
// globals are set up.
Ref<ChaosButton>& Instance() {
    static Ref<ChaosButton> instance;
    return instance;
}

// Returns the target itself once it is within one step, never overshooting: from 0.95 towards 1
// with a step of 0.1 the result is exactly 1. The update relies on this when it compares the alpha
// with 1.
float MoveTowards(float value, float target, float step) {
    return std::abs(target - value) <= step ? target : value + (target > value ? step : -step);
}

void SetAlpha(Picture* picture, float alpha) {
    if (!picture) return;
    Color colour = picture->GetColor();
    colour.a = alpha;
    picture->SetColor(colour);
}

}  // namespace

ChaosButton* ChaosButton::_pInstance() {
    return Instance().Get();
}

void ChaosButton::OnCreate() {
    // The first button created keeps the place; a later one does not replace it.
    if (!Instance()) Instance() = this;
}

void ChaosButton::OnDestroy() {
    // Only the registered button clears the reference, so destroying another one leaves it intact.
    if (Instance().Get() == this) Instance().Reset();
}

const char* ChaosButton::CasterSound(eChaosAbility ability) {
    switch (ability) {
        case eChaosAbility::DARKCLOUDS: return "GAME_CHAOS_CLOUDS_HOST";
        case eChaosAbility::BLIZZARD: return "GAME_CHAOS_FREEZE";
        case eChaosAbility::WHOOSH: return "GAME_CHAOS_WIND_HOST";
        case eChaosAbility::LIGHTNING: return "GAME_CHAOS_LIGHTNING_HOST";
        case eChaosAbility::WHIRLPOOL: return "GAME_CHAOS_WHIRLPOOL_HOST";
        // An ability without a sound of its own yields null, and the cast then plays just the base
        // sound.
        default: return nullptr;
    }
}

void ChaosButton::Initialise() {
    _buttonAlpha = _buttonAlphaDesired = 0;
    _state = eState::INACTIVE;
    _countUse = 0;
    UpdateButton();
}

void ChaosButton::Activate(Vector2 screenPos, eChaosAbility ability) {
    _state = eState::INITIALISE;
    Object().SetActive(true);
    _ability = ability;
    _pendingPlayerChoice = false;
    if (Picture* icon = _imgIcon.Get()) {
        SceneObject& object = icon->Object();
        if (SceneObject* parent = object.Parent())
            if (RectTransform* rect = icon->GetComponent<RectTransform>()) {
                // The pop's position is converted into the space of the icon's parent, so the icon
                // starts where the bubble burst and can then travel to its anchor at {0, 0}.
                const Vector3 local = parent->InverseTransformPoint({screenPos.x, screenPos.y, 0});
                rect->SetAnchoredPosition({local.x, local.y});
            }
        SetAlpha(icon, 0.8f);
        const std::vector<std::string>* icons = UIData::_pSprChaosIcons();
        const int index = static_cast<int>(ability);
        if (icons && index >= 0 && index < static_cast<int>(icons->size())) icon->SetPicture((*icons)[index]);
        object.SetLocalScale({1, 1, 1});
        // Tweens left from an earlier ability would fight over the same scale and position, so
        // they are stopped before new ones start. All the new ones carry the icon as target, which
        // lets this call find them next time.
        Tweens::Kill(object);
        Tweens::PunchScale(object, Vector3(1.3f), 0.4, 0, 0).SetTarget(object);
        Tweens::PunchScale(object, Vector3(2), 0.75, 0, 0).SetDelay(0.4).SetTarget(object);
        // The flight waits out the first punch of 0.4 seconds and lasts 0.75, landing after 1.15
        // seconds.
        if (RectTransform* rect = icon->GetComponent<RectTransform>())
            Tweens::AnchorPosition(*rect, {0, 0}, 0.75).SetEase(Ease::InOutCubic).SetDelay(0.4).SetTarget(object);
    }
    if (SceneObject* finger = _sceneObjectFinger.Get())
        finger->SetActive(ControllerPlayerProfile::_pShowFtueChaosButton());
}

void ChaosButton::UpdateButton() {
    // Two units of alpha a second make a full fade last half a second. The desired value is set
    // further down, so a change of state starts to show on the next update.
    _buttonAlpha = MoveTowards(_buttonAlpha, _buttonAlphaDesired, 2 * Time::Delta());
    if (CanvasGroup* face = _imgButton.Get()) face->SetAlpha(_buttonAlpha);
    if (CanvasGroup* finger = _canvasGroupFinger.Get()) finger->SetAlpha(_buttonAlpha);
    switch (_state) {
        case eState::INACTIVE:
            if (ProjectButton* button = _btn.Get()) button->_pInteractable(false);
            _buttonAlphaDesired = 0;
            // The icon vanishes at once after a cast, while the face fades out gradually.
            SetAlpha(_imgIcon.Get(), 0);
            break;
        case eState::INITIALISE:
            _buttonAlphaDesired = 1;
            if (_buttonAlpha == 1) {
                _state = eState::ACTIVE;
                if (ProjectButton* button = _btn.Get()) button->_pInteractable(true);
            }
            break;
        case eState::ACTIVE: break;
    }
    // Compared first, so the marker is switched only when the choice changes and not on every
    // frame.
    if (SceneObject* pending = _goPendingChoice.Get(); pending && pending->IsActiveSelf() != _pendingPlayerChoice)
        pending->SetActive(_pendingPlayerChoice);
}

void ChaosButton::OnCast() {
    // Reported before the count goes up, so the first cast since initialising is number 0.
    ProjectAnalyticsFacade::OnMpMagicUsed(_countUse, _ability);
    ++_countUse;
    SoundFacade::PlayOneShot("GAME_CHAOS_CAST_BASE");
    if (const char* sound = CasterSound(_ability)) SoundFacade::PlayOneShot(sound);
    _pendingPlayerChoice = false;
    _state = eState::INACTIVE;
}

void ChaosButton::OnBtnPress() {
    if (_state != eState::ACTIVE) return;
    ControllerPlayerProfile::_pShowFtueChaosButton(false);
    if (SceneObject* finger = _sceneObjectFinger.Get()) finger->SetActive(false);
    NetworkGame* game = NetworkGame::_pInstance();
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    // With no match or session left to cast in, the held ability is dropped.
    if (!game || !network) {
        _state = eState::INACTIVE;
        return;
    }
    if (game->_pGameMode() == eGameMode::MULTIPLAYER_3PLUS) {
        // The target is the next panel tapped; a second press takes the choice back.
        _pendingPlayerChoice = !_pendingPlayerChoice;
        // The panel-selection hint appears only the first time a target is asked for; its profile
        // flag is cleared right after.
        if (_pendingPlayerChoice && ControllerPlayerProfile::_pShowFtueChaosSelection()) {
            if (MultiplayerGame* overlay = MultiplayerGame::_pInstance()) overlay->ShowPlayerButtonSelectionFtue(true);
            ControllerPlayerProfile::_pShowFtueChaosSelection(false);
        }
        return;
    }
    NetworkPlayer* opponent = network->GetOpponent2P();
    if (!opponent) {
        _state = eState::INACTIVE;
        return;
    }
    // A refused cast keeps the ability for another press.
    if (!game->OnLocalPlayerChaosRequest(_ability, opponent->_pPlayerNumber())) return;
    OnCast();
}

void ChaosButton::OnPlayerTargetChosen(eRemotePlayer playerNumber) {
    // The hint goes before any check, so a tap on a panel removes it even when nothing is cast.
    if (MultiplayerGame* overlay = MultiplayerGame::_pInstance()) overlay->ShowPlayerButtonSelectionFtue(false);
    if (_state != eState::ACTIVE || !_pendingPlayerChoice) return;
    NetworkGame* game = NetworkGame::_pInstance();
    if (!game || !ControllerNetwork::_pExists() || game->_pGameMode() != eGameMode::MULTIPLAYER_3PLUS) return;
    // Refused (the target already suffers an effect): the button keeps waiting for a target.
    if (!game->OnLocalPlayerChaosRequest(_ability, playerNumber)) return;
    OnCast();
}
