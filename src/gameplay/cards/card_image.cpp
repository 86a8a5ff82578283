/*
 * Animates one card symbol and routes presses on its tap area to the card. Setters store targets,
 * timers and phases, and `Apply` advances them once a frame, then writes the resulting scale,
 * rotation and grey-scale to the scene object and material. Scale, pulse and grey-scale ease
 * towards their targets, whereas wobble, rotation and whirlpool all add to one running angle. The
 * rotation switch and the mask display are shared by all symbols.
 */
#include "gameplay/cards/card_image.h"

#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "gameplay/cards/card.h"
#include "platform/scene/time.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "ui/frame/ui_data.h"

#include <cmath>

namespace {

bool& RotationEnabled() {
    static bool enabled = false;
    return enabled;
}
bool& DebugMasks() {
    static bool show = false;
    return show;
}

// Steps at most `maxDistance` along the straight line and lands exactly on the target when it is
// within reach: from (1, 1, 1) towards (1.5, 1, 1) with 0.2 gives (1.2, 1, 1). The zero test keeps
// the division below from ever dividing by zero.
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    Vector3 delta = target - current;
    float distance = glm::length(delta);
    if (distance <= maxDistance || distance == 0) return target;
    return current + delta / distance * maxDistance;
}

}  // namespace

bool CardSymbolButton::IsInteractable() const {
    return _interactable && UiSystem::GroupsAllowInteraction(Object());
}

void CardSymbolButton::OnPointerDown(PointerEvent& /*event*/) {
    if (!IsInteractable()) return;
    SceneObject* symbol = Object().Parent();
    SceneObject* cardObject = symbol ? symbol->Parent() : nullptr;
    if (!cardObject) return;
    auto* card = cardObject->GetComponent<Card>();
    auto* image = symbol->GetComponent<CardImage>();
    if (card && image) card->OnBtnImageTapped(image->_pID());
}

bool CardImage::_pRotationEnabled() {
    return RotationEnabled();
}
void CardImage::_pRotationEnabled(bool enabled) {
    RotationEnabled() = enabled;
}
void CardImage::SetDebugMasks(bool show) {
    DebugMasks() = show;
}

const int CardImage::_outlineWidthID = Shader::PropertyToID("_OutlineWidth");
const int CardImage::_outlineColorID = Shader::PropertyToID("_OutlineColor");
const int CardImage::_greyscaleID = Shader::PropertyToID("_Grayscale");

void CardImage::OnCreate() {
    SceneObject& object = Object();
    if (_image && _buttonImage) {
        _originalScale = object.LocalScale();
        // Bakes the starting scale into the rectangle, so the animation works from a scale of 1: a
        // symbol 200 wide at scale 1.5 becomes 300 wide at scale 1. Only x is read, so the
        // starting scale is taken to be uniform.
        if (auto* rect = object.GetComponent<RectTransform>()) rect->SetSizeDelta(rect->SizeDelta() * _originalScale.x);
        object.SetLocalScale(Vector3(1));
    }
    _baseScale = _currentScale = _desiredScale = object.LocalScale();
    _pulseAmount = 1;
    _greyscale = 0;
    // Continues from the angle the symbol was laid at; starting from zero would make it jump on
    // the first update.
    _angle = ToEulerDegrees(object.LocalRotation()).z;
    if (const Material* shared = UIData::_pMatCardSymbol()) _material = *shared;
    _material.SetFloat(_greyscaleID, 0);
    ApplyMaterial();
}

void CardImage::ApplyMaterial() {
    if (Picture* image = _image.Get()) image->SetMaterial(_material);
}

void CardImage::OnStart() {
    if (Picture* area = _buttonImage.Get()) {
        area->SetAlphaHitThreshold(0.05f);
        bool show = DebugMasks() || ControllerPlayerProfile::_pDebugMasks();
        area->SetColor(show ? Color(1, 1, 1, 0.5f) : Color(1, 1, 1, 0));
    }
}

void CardImage::SetOutline(float width, Color colour) {
    _material.SetFloat(_outlineWidthID, width);
    _material.SetColor(_outlineColorID, colour);
    ApplyMaterial();
}

// The value is a target held while `timer` runs; after that `Apply` returns it to zero. At 3 units
// a second, a value of 1 needs a third of a second to show in full, so a timer of 0.2 reaches only
// about 0.6.
void CardImage::SetGreyScale(float value, float timer) {
    _greyscaleDesired = value;
    _greyscaleTimer = timer;
}

void CardImage::SetButtonInteractable(bool interactable) {
    if (CardSymbolButton* button = _button.Get()) button->SetInteractable(interactable);
}

// Leaves scale, wobble, grey-scale and whirlpool alone. Rotation stops at once, while the pulse
// eases back to full size, because phase 0 has a target of 1.
void CardImage::Initialise() {
    _rotationSpeed = _rotationSpeedCurrent = _rotationSpeedDesired = 0;
    _pulseSpeed = eSymbolPulseSpeed::NONE;
    _pulseTime = _pulseTimeAdd = 0;
    _doBounceScale = false;
    _bounceScaleTime = 0;
}

void CardImage::InitialiseRotation(eSymbolRotationSpeed speed, eSymbolRotationDirection direction, float lerp,
                                   bool dir) {
    float s = GameData::GetSymbolRotationSpeed(EnumInt(speed));
    // Varies the configured speed by up to a fifth either way: 100 with a `lerp` of 0.25 gives 90,
    // or -90 when clockwise. `dir` counts only for a random direction.
    _rotationSpeed = s * (0.8f + 0.4f * Mathf::Clamp01(lerp));
    bool clockwise =
        direction == eSymbolRotationDirection::CLOCKWISE || (direction == eSymbolRotationDirection::RANDOM && dir);
    if (clockwise) _rotationSpeed = -_rotationSpeed;
}

void CardImage::InitialisePulsing(eSymbolPulseSpeed speed, float lerp) {
    _pulseSpeed = speed;
    // `lerp` picks the starting phase, so symbols given different values pulse out of step; 0.5
    // starts at the smallest size.
    _pulseTime = lerp * 2 * Mathf::kPi;
    _pulseTimeAdd = GameData::GetSymbolPulseSpeed(EnumInt(speed));
}

void CardImage::InitialiseWhirlpool() {
    _whirlpoolState = 0;
    // Adds to the current spin, so calling this again during a whirlpool builds on what is left.
    // From rest, the spin climbs to 480 degrees a second in two thirds of a second, then dies away
    // at 45 a second, in a little under eleven seconds.
    _whirlpoolValueDesired = _whirlpoolValue + 480;
    _whirlpoolSlowValue = 45;
}

void CardImage::SetDesiredScale(Vector3 scale, bool instant) {
    _desiredScale = scale;
    if (instant) _currentScale = scale;
}

void CardImage::BounceScale() {
    _doBounceScale = true;
    _bounceScaleTime = 0;
}

void CardImage::ShakeRotation() {
    _doShakeRotation = true;
    _shakeRotationTime = 1;
}

void CardImage::OnUpdate() {
    Apply(Time::Delta());
}

void CardImage::Apply(float dt) {
    _currentScale = MoveTowards(_currentScale, _desiredScale, 12 * dt);

    _rotationSpeedDesired = RotationEnabled() ? _rotationSpeed : 0;
    // Easing the speed lets symbols spin up and run down when the shared switch changes, instead
    // of starting and stopping dead.
    _rotationSpeedCurrent = Mathf::MoveTowards(_rotationSpeedCurrent, _rotationSpeedDesired, 180 * dt);

    if (_doShakeRotation) {
        _shakeRotationTime = std::max(_shakeRotationTime - dt, 0.0f);
        // The time left is both amplitude and phase: it falls from 1 to 0, giving four swings that
        // shrink to nothing.
        _angle += _shakeRotationTime * 5 * std::sin(_shakeRotationTime * 8 * Mathf::kPi);
        if (_shakeRotationTime <= 0) _doShakeRotation = false;
    }
    _angle += _rotationSpeedCurrent * dt;

    _pulseTime = std::fmod(_pulseTime + _pulseTimeAdd * dt, 2 * Mathf::kPi);
    // `fmod` keeps the sign of its input, so a negative phase is lifted back into one turn.
    if (_pulseTime < 0) _pulseTime += 2 * Mathf::kPi;
    // Swings between 0.5 and 1, so a pulse only ever shrinks the symbol.
    float pulseTarget = 0.75f + 0.25f * std::cos(_pulseTime);
    _pulseAmount = Mathf::MoveTowards(_pulseAmount, pulseTarget, 2 * dt);

    float bounce = 0;
    if (_doBounceScale) {
        // Half a sine wave, adding up to 0.4 to the scale and lasting about a quarter of a second.
        bounce = std::clamp(std::sin(_bounceScaleTime) * 0.4f, 0.0f, 1.0f);
        _bounceScaleTime += 12 * dt;
        if (_bounceScaleTime >= Mathf::kPi) _doBounceScale = false;
    }
    Vector3 shown = _currentScale + Vector3(bounce, bounce, 0);
    Object().SetLocalScale(shown * _pulseAmount);
    // The inverse scale cancels the pulse inherited from the symbol: at a pulse of 0.8 the button
    // gets 1.25, and 0.8 * 1.25 = 1. The bounce is not cancelled, so the tap area grows with it.
    if (CardSymbolButton* button = _button.Get())
        button->Object().SetLocalScale(_pulseAmount > 0 ? Vector3(1 / _pulseAmount) : Vector3(1));

    _greyscaleTimer = std::max(_greyscaleTimer - dt, 0.0f);
    if (_greyscaleTimer <= 0) _greyscaleDesired = 0;
    _greyscale = Mathf::MoveTowards(_greyscale, _greyscaleDesired, 3 * dt);
    // The material is handed to the picture again only on frames when the grey-scale has changed.
    if (_material.GetFloat(_greyscaleID) != _greyscale) {
        _material.SetFloat(_greyscaleID, _greyscale);
        ApplyMaterial();
    }

    // State 0 climbs quickly to the peak; state 1 falls slowly to zero and stays there until the
    // next whirlpool.
    if (_whirlpoolState == 0) {
        _whirlpoolValue = Mathf::MoveTowards(_whirlpoolValue, _whirlpoolValueDesired, 720 * dt);
        if (_whirlpoolValue == _whirlpoolValueDesired) {
            _whirlpoolState = 1;
            _whirlpoolValueDesired = 0;
        }
    } else {
        _whirlpoolValue = Mathf::MoveTowards(_whirlpoolValue, _whirlpoolValueDesired, _whirlpoolSlowValue * dt);
    }
    _angle -= _whirlpoolValue * dt;

    Object().SetLocalRotation(EulerDegrees(0, 0, _angle));
}
