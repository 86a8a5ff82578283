/*
 * Turns pointer events into a click with feedback, a sound and an optional coin charge. Press
 * checks the coins, notes the cost as waiting and runs the click listeners; AcceptCoinSpend,
 * called during the click or later, hands that cost to Charge. For motion, the pointer and click
 * handlers set targets and timers, which UpdateScale turns into one scale on top of the rest scale
 * read in Initialise. The game is reached through hooks that may be empty, so each is tested
 * before its call.
 */
#include "ui/buttons/project_button.h"

#include "core/device_helpers/haptic_manager.h"
#include "platform/animation/tweens.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/rect_transform.h"
#include "ui/buttons/button_canvas_fader.h"
#include "ui/buttons/notification_pip.h"
#include "ui/screens/ui_sounds.h"

#include <cmath>
#include <numbers>

ProjectButtonHooks& ProjectButtonHooksRef();

namespace {

float MoveTowards(float value, float target, float step) {
    if (std::fabs(target - value) <= step) return target;
    return value + (target > value ? step : -step);
}

// fmod keeps the sign, so a negative phase gets a turn added: -1 becomes about 5.28. Staying
// within one turn keeps the sine's input small and its float steps fine however long the button
// wobbles.
float Wrap(float phase) {
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    phase = std::fmod(phase, kTurn);
    return phase < 0 ? phase + kTurn : phase;
}

}  // namespace

void ProjectButton::OnCreate() {
    Button::OnCreate();
    Initialise();
    _coinsActive = _requiresCoins;
}

void ProjectButton::Initialise() {
    if (_inited) return;
    _inited = true;
    AddButton(this);
    _rect = GetComponent<RectTransform>();
    // The rest scale comes from the rect that _pRect gives now, so `_rectOverride` must be set
    // before this runs; UpdateScale multiplies its factors onto this scale.
    if (RectTransform* rect = _pRect()) _rectLocalScale = _lastWrittenScale = rect->Object().LocalScale();
    if (ButtonCanvasFader* fader = GetComponent<ButtonCanvasFader>()) fader->Initialise();
    _buttonFtueZoomScale = 1;
}

RectTransform* ProjectButton::_pRect() const {
    if (RectTransform* rect = _rectOverride.Get()) return rect;
    return _rect.Get();
}

Vector3 ProjectButton::_pPosition() const {
    const RectTransform* rect = _rect.Get();
    return rect ? rect->Object().Position() : Object().Position();
}

// Raises the event on every call, changed or not, with the state read back from the button rather
// than the argument.
void ProjectButton::_pInteractable(bool on) {
    SetInteractable(on);
    _OnInteractableChanged.Raise(Interactable());
}

void ProjectButton::RestScale() {
    if (RectTransform* rect = _pRect()) {
        // Tweens are killed first, or one still running would write over the rest scale.
        // `_lastWrittenScale` follows so that UpdateScale compares with what was put on the rect
        // here.
        Tweens::Kill(rect->Object());
        rect->Object().SetLocalScale(_rectLocalScale);
        _lastWrittenScale = _rectLocalScale;
    }
}

void ProjectButton::OnEnable() {
    RestScale();
    _doButtonDownScale = false;
    _buttonDownScale = _buttonPressScale = 1;
    _buttonPressScaleTime = 0;
}

void ProjectButton::OnDisable() {
    RestScale();
    // A charge not accepted before the button goes is dropped, so a later AcceptCoinSpend takes
    // nothing.
    _awaitingCoinAcceptance = false;
}

void ProjectButton::OnDestroy() {
    if (RectTransform* rect = _pRect()) Tweens::Kill(rect->Object());
    RemoveButton(this);
}

// --- Notification pip ---

int ProjectButton::_pNotificationCount() const {
    const NotificationPip* pip = _notificationPip.Get();
    return pip ? pip->_pCount() : 0;
}

void ProjectButton::_pNotificationCount(int count) {
    NotificationPip* pip = _notificationPip.Get();
    if (!pip) {
        Log::Error("[{}] Can't set button notification count: _notificationPip is unassigned", Object().Name());
        return;
    }
    pip->_pCount(count);
}

// --- Coins ---

void ProjectButton::UpdateCoins() {
    if (!_requiresCoins) return;
    auto* label = dynamic_cast<Component*>(_coinsOnButton.Get());
    if (!label) return;
    const ProjectButtonHooks& hooks = ProjectButtonHooksRef();
    const bool waived = _goldenTicketRemovesCoins && hooks.fullGameUnlocked && hooks.fullGameUnlocked();
    // The visible label decides whether a click costs: Press and Charge both treat a hidden one as
    // free.
    const bool show = _coinsActive && !waived;
    if (label->Object().IsActiveSelf() != show) label->Object().SetActive(show);
}

void ProjectButton::_pRequiresCoins(bool on) {
    if (_requiresCoins == on) return;
    _requiresCoins = on;
    _coinsActive = on;
    if (on) return UpdateCoins();
    if (auto* label = dynamic_cast<Component*>(_coinsOnButton.Get()); label && label->Object().IsActiveSelf())
        label->Object().SetActive(false);
}

void ProjectButton::SetCoinCost(int cost, bool pulse) {
    ICoinsOnButton* label = _coinsOnButton.Get();
    if (!label) return;
    label->SetCoinCost(cost);
    if (!pulse) return;
    SceneObject& object = dynamic_cast<Component*>(label)->Object();
    Tweens::Kill(object);
    object.SetLocalScale(1.0f);
    Tweens::PunchScale(object, Vector3(0.4f), 0.6, 7, 0.7f);
}

bool ProjectButton::CanAffordCoins() const {
    const ICoinsOnButton* label = _coinsOnButton.Get();
    if (!label) return false;
    const ProjectButtonHooks& hooks = ProjectButtonHooksRef();
    return hooks.coins && hooks.coins() >= label->_pCoinCost();
}

void ProjectButton::AcceptCoinSpend() {
    if (!_awaitingCoinAcceptance) return;
    // Lowered before Charge, so a second accept of the same click finds nothing waiting.
    _awaitingCoinAcceptance = false;
    Charge();
}

void ProjectButton::Charge() {
    const ProjectButtonHooks& hooks = ProjectButtonHooksRef();
    const int cost = _awaitingCost;
    const bool waived = _goldenTicketRemovesCoins && hooks.fullGameUnlocked && hooks.fullGameUnlocked();
    // Read before any spend: with 100 coins and a cost of 100, the balance after spending could
    // fail this test. `canAffordCoins` wins over the plain comparison when it is set.
    const bool affordable = hooks.canAffordCoins ? hooks.canAffordCoins(cost) : hooks.coins && hooks.coins() >= cost;
    if (_deductCoins && (waived || affordable) && hooks.onCoinsSpentWhenEnteringGameRound)
        hooks.onCoinsSpentWhenEnteringGameRound();
    const auto* label = dynamic_cast<Component*>(_coinsOnButton.Get());
    if (!label || !label->Object().IsActiveSelf()) return;
    if (_deductCoins) {
        if (hooks.spendCoins) hooks.spendCoins(cost, _coinsPlacement, _coinsItemID);
    } else if (hooks.setPendingCoinSpend) {
        hooks.setPendingCoinSpend(cost, _coinsItemID);
    }
    UiSounds::PlayOneShotSFX("GUI_SPEND_COINS");
}

// --- Pointer and click ---

void ProjectButton::OnPointerDown(PointerEvent& event) {
    if (!IsInteractable()) return;
    _held = true;
    _pressLeft = false;
    if (_doPressScale) _doButtonDownScale = true;
    Button::OnPointerDown(event);
    onPointerDown.Raise();
    if (_haptic) HapticManager::DoHaptic(eHapticType::SELECTION);
}

void ProjectButton::OnPointerUp(PointerEvent& event) {
    // Cleared before the interactable check, so a button switched off while held does not stay
    // marked as held.
    _held = false;
    if (!IsInteractable()) return;
    _doButtonDownScale = false;
    Button::OnPointerUp(event);
}

void ProjectButton::OnPointerExit(PointerEvent& event) {
    // Leaving while still held: releasing later, even back over the button, clicks nothing.
    if (_held) _pressLeft = true;
    _doButtonDownScale = false;
    Button::OnPointerExit(event);
    if (IsInteractable()) Button::OnPointerUp(event);
}

void ProjectButton::Press() {
    if (!IsInteractable()) return;
    if (_pressLeft) {
        _pressLeft = false;
        return;
    }
    const ProjectButtonHooks& hooks = ProjectButtonHooksRef();
    if (!_id.empty() && hooks.onButtonPressed) hooks.onButtonPressed(_id);

    _awaitingCoinAcceptance = false;
    bool coinsCharged = false;
    if (_requiresCoins && _coinsOnButton) {
        if (hooks.setPendingCoinSpend) hooks.setPendingCoinSpend(0, "");
        const int cost = _coinsOnButton->_pCoinCost();
        const auto* label = dynamic_cast<Component*>(_coinsOnButton.Get());
        // A missing `coins` hook counts as too few. With a cost of 50, 40 coins end the press
        // here, before any click listener, while 50 go on; a hidden label skips the check.
        if (label && label->Object().IsActiveSelf() && (!hooks.coins || hooks.coins() < cost)) {
            if (hooks.showOutOfCoins) hooks.showOutOfCoins();
            UiSounds::PlayOneShotSFX("GUI_BUTTON_DECLINE");
            return;
        }
        // Set before Button::Press, since listeners may call AcceptCoinSpend inside it. The cost
        // is fixed here: changing the label's cost while a confirmation is open does not alter the
        // charge.
        _awaitingCoinAcceptance = true;
        _awaitingCost = cost;
    }
    Button::Press();
    // When a listener accepted during the click, the flag is down and Charge has played the coin
    // sound, so the button's own sound is left out. A charge that still waits lets the click sound
    // play.
    if (_requiresCoins && !_awaitingCoinAcceptance && _coinsOnButton) {
        const auto* label = dynamic_cast<Component*>(_coinsOnButton.Get());
        coinsCharged = label && label->Object().IsActiveSelf();
    }
    if (!coinsCharged && _sound != eSound::NONE)
        UiSounds::PlayOneShotSFX(!_soundOverride.empty() ? _soundOverride : SoundGroupOf(_sound));
    if (_doPunchScale) _buttonPressScaleTime = 1;
    _currentButtonRef() = this;
}

// --- Scaling ---

void ProjectButton::OnUpdate() {
    UpdateScale();
    if (_coinsOnButtonUpdate) UpdateCoins();
}

void ProjectButton::UpdateScale() {
    const float dt = Time::UnscaledDelta();
    const bool pulsing = _buttonPressScaleTime > 0;
    _buttonDownScale = MoveTowards(_buttonDownScale, _doButtonDownScale ? 0.9f : 1.0f, dt * (pulsing ? 3.0f : 1.0f));

    Vector2 wobble{1, 1};
    RectTransform* rect = _pRect();
    if (_isSquishy) {
        // Wide buttons swing less in x: with the default 0.05 and 400, a width of 800 gives a
        // factor of 0.5 and a swing of 2.5 %, the same 20 units as at a width of 400.
        const float width = rect ? rect->Size().x : 0;
        const float c = width > _squishMinXSize ? _squishMinXSize / width : 1.0f;
        wobble = {1 + c * _squishAmount * std::sin(_xSquish), 1 + _squishAmount * std::sin(_ySquish)};
        _xSquish = Wrap(_xSquish + Time::Delta() * 4);
        _ySquish = Wrap(_ySquish + Time::Delta() * 6);
    }

    if (_buttonPressScaleTime > 0) {
        const float t = _buttonPressScaleTime;
        // t falls from 1 to 0 in a third of a second. The sine starts at 0, so the pulse begins
        // without a jump, peaks near 1.17 and dies away with t.
        _buttonPressScale = 1 + t * std::sin((1 - t) * 12) * 0.2f;
        _buttonPressScaleTime = std::max(0.0f, t - dt * 3);
    } else {
        _buttonPressScale = 1;
    }
    _buttonFtueZoomScale = MoveTowards(_buttonFtueZoomScale, _doFtueZoom ? 1.3f : 1.0f, dt * 1.4f);

    if (!rect) return;
    const float common = _buttonDownScale * _buttonPressScale * _buttonFtueZoomScale;
    const Vector3 scale{wobble.x * common * _rectLocalScale.x, wobble.y * common * _rectLocalScale.y,
                        _rectLocalScale.z};
    // Written only when it changes, so that a press tween of the theme plays over a button at rest.
    if (scale != _lastWrittenScale) {
        rect->Object().SetLocalScale(scale);
        _lastWrittenScale = scale;
    }
}
