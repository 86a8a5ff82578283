/*
 * Each frame the stick reads the mouse or one finger, moves its centre and cap, and draws them
 * through the screen elements. Positions are in pixels from the bottom-left, and the cap is held
 * as an offset from the centre. The getters turn that offset into a stick value of length 0 to 1,
 * with a dead zone, or into a direction on the ground plane. The canvas elements at the end supply
 * the area, centre and radius and place the graphics.
 */
#include "ui/input/virtual_stick.h"

#include "core/extensions/extensions_ui.h"
#include "core/maths/math_helper.h"
#include "platform/base/log.h"
#include "platform/device/safe_area.h"
#include "platform/input/input.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "ui/motion/camera.h"

#include <cmath>
#include <typeinfo>

namespace {

// Input gives pixels from the top-left; the stick works from the bottom-left.
Vector2 FromBottom(Vector2 pixels) {
    const float height = UiSystem::Exists() ? static_cast<float>(UiSystem::Current().Frame().pixelHeight) : 0;
    // On a screen 1000 pixels high, y 200 from the top becomes 800.
    return {pixels.x, height - pixels.y};
}

}  // namespace

void VirtualStick::OnCreate() {
    // The component is assigned by its base type, so the cast finds out whether it offers the
    // interface; if not, the stick runs without elements.
    _screenElements = dynamic_cast<IScreenElements*>(_screenElementsScript);
    if (_screenElementsScript && !_screenElements)
        Log::Error(
            "[VirtualStick] The specified visual elements component does not implement the screen-elements "
            "interface: {} on {}",
            typeid(*_screenElementsScript).name(), _screenElementsScript->Object().Path());
}

void VirtualStick::OnStart() {
    if (_screenElements) {
        _touchArea = _screenElements->_pVirtualStickTouchArea();
        _rangeRadius = _screenElements->_pVirtualStickMoveRadius();
        _originalPos = _screenElements->_pVirtualStickCentrePos();
        _capOffset = {0, 0};
    }
    Reset();
}

void VirtualStick::Reset() {
    _centrePos = _originalPos;
    _capOffset = {0, 0};
    Draw();
}

void VirtualStick::OnUpdate() {
    const float dt = Time::Delta();
    if (_screenElements) {
        _touchArea = _screenElements->_pVirtualStickTouchArea();
        // Read every frame to follow the layout. With the canvas elements this reads back where
        // Draw last put the background, so a floating centre lasts through the touch.
        _centrePos = _screenElements->_pVirtualStickCentrePos();
    }
    if (_settings._useMouseAPI)
        ReadPointer();
    else
        ReadTouches();
    if (_isTouching) {
        // The centre jumps to the finger, so a floating stick starts with no offset.
        if (_isNewTouch && _settings._isFloating) _centrePos = _touchPos;
        _capOffset = _touchPos - _centrePos;
        const float length = glm::length(_capOffset);
        // Keeps the cap within the radius: with radius 100, an offset of (300, 400) has length 500
        // and is scaled by 0.2 to (60, 80).
        if (length > _rangeRadius && length > 0) _capOffset *= _rangeRadius / length;
    } else {
        if (_settings._isFloating && _settings._floatingReleaseBehaviour == EFloatingStickReleaseBehaviour::RESET)
            _centrePos = _originalPos;
        const float length = glm::length(_capOffset);
        // Tiny offsets snap to zero, which also keeps the division below away from zero. Otherwise
        // the offset is scaled by new length over old; a gravity of zero or less gives a factor of
        // 1, so the cap stays where it was left.
        if (length <= 0.1f)
            _capOffset = {0, 0};
        else
            _capOffset *=
                (_settings._gravityLambda <= 0 ? length
                                               : MathHelper::LambdaDecay(length, _settings._gravityLambda, dt)) /
                length;
    }
    Draw();
}

void VirtualStick::Draw() {
    const bool wantVisible = !_settings._isFloating ||
                             _settings._floatingReleaseBehaviour != EFloatingStickReleaseBehaviour::HIDE || _isTouching;
    if (_screenElements) _screenElements->SetVirtualStickState(_centrePos, _centrePos + _capOffset, wantVisible);
}

void VirtualStick::ReadPointer() {
    const bool wasDown = _isMouseDown;
    const Vector2 previous = _touchPos;
    _isMouseDown = Input::PointerDown(0);
    _touchPos = FromBottom(Input::LastPointerPixels());
    if (!wasDown && _isMouseDown) {
        // Tested at the press alone: a drag that leaves the area keeps the stick, and one that
        // enters from outside does not take it.
        _isTouching = _touchArea.Contains(_touchPos);
        _isNewTouch = true;
        _touchPosDelta = {0, 0};
    } else if (wasDown && !_isMouseDown) {
        _isTouching = _isNewTouch = false;
        _touchPosDelta = {0, 0};
    } else if (_isTouching) {
        _isNewTouch = false;
        _touchPosDelta = _touchPos - previous;
    }
}

void VirtualStick::ReadTouches() {
    const Touch* found = nullptr;
    for (const Touch& touch : Input::Touches()) {
        // A negative id means no finger is followed, and then a touch must begin inside the area
        // to be taken. After that the finger is matched by id wherever it goes.
        if (_touchId < 0 ? touch.phase == TouchPhase::Began && _touchArea.Contains(FromBottom(touch.position))
                         : touch.fingerId == _touchId) {
            found = &touch;
            break;
        }
    }
    // A followed finger that has ended lets the stick go.
    if (found && (found->phase == TouchPhase::Ended || found->phase == TouchPhase::Canceled)) found = nullptr;
    if (!found) {
        _isTouching = _isNewTouch = false;
        _touchId = -1;
        _touchPos = _touchPosDelta = {0, 0};
        return;
    }
    _isTouching = true;
    _isNewTouch = found->phase == TouchPhase::Began;
    _touchId = found->fingerId;
    _touchPos = FromBottom(found->position);
    // A difference needs just its sign turned, as the screen height cancels out.
    _touchPosDelta = {found->deltaPosition.x, -found->deltaPosition.y};
}

Vector2 VirtualStick::_pStickPosition() const {
    const float length = glm::length(_capOffset);
    if (length < 0.001f || _rangeRadius <= 0) return {0, 0};
    float n = length / _rangeRadius;
    if (n <= _settings._deadZoneSizeNorm) return {0, 0};
    // Rescales so that the value grows from 0 at the edge of the dead zone instead of jumping.
    // With radius 100, dead zone 0.2 and offset 60, n is 0.6 and becomes (0.6 - 0.2) / 0.8 = 0.5.
    if (_settings._isDeadZoneSmooth) n = (n - _settings._deadZoneSizeNorm) / (1 - _settings._deadZoneSizeNorm);
    return _capOffset * (n / length);
}

Vector3 VirtualStick::GetWorldSpaceStickPosition(const Camera* worldViewCamera) const {
    const Vector2 p = _pStickPosition();
    if (!worldViewCamera) return {p.x, p.y, 0};
    const Vector3 right = worldViewCamera->Right();
    // Turns the stick by the camera's heading, taken from the x and z of its right vector, so its
    // pitch has no effect. A right vector of (1, 0, 0) gives angle 0 and the result (p.x, 0, p.y).
    const Vector2 q = MathHelper::RotateVector2(p, -std::atan2(-right.z, right.x));
    return {q.x, 0, q.y};
}

Rect VirtualStickScreenElements_CanvasUi::_pVirtualStickTouchArea() const {
    return _touchArea ? Extensions::GetScreenSpaceRect(*_touchArea, true) : SafeArea::Get();
}

Vector2 VirtualStickScreenElements_CanvasUi::_pVirtualStickCentrePos() const {
    return _background ? Vector2(Extensions::GetScreenSpacePos(_background->Object())) : Vector2{0, 0};
}

float VirtualStickScreenElements_CanvasUi::_pVirtualStickMoveRadius() const {
    return _moveRadius ? Extensions::GetScreenSpaceRect(*_moveRadius, true).width / 2 : 0;
}

void VirtualStickScreenElements_CanvasUi::SetVirtualStickState(Vector2 centrePos, Vector2 capPos, bool wantVisible) {
    auto place = [wantVisible](RectTransform* rect, Vector2 at) {
        if (!rect) return;
        SceneObject& object = rect->Object();
        const float z = object.LocalPosition().z;
        // Placed through its anchored position, so that the layout keeps it there.
        const Vector2 before = Vector2(object.LocalPosition());
        // Sets the screen position first to learn how far the local position moves, then adds that
        // difference to the anchored position. The local position is written last to restore the
        // old z.
        Extensions::SetScreenSpacePos(object, Vector3(at, 0));
        const Vector2 after = Vector2(object.LocalPosition());
        rect->SetAnchoredPosition(rect->AnchoredPosition() + after - before);
        object.SetLocalPosition({after.x, after.y, z});
        object.SetActive(wantVisible);
    };
    place(_background, centrePos);
    place(_cap, capPos);
    const float n = static_cast<float>(_trails.size());
    // Spreads the trails from the centre towards the cap: four sit at 0, 0.25, 0.5 and 0.75 of the
    // way. An empty list skips the loop, so n is not used as a zero divisor.
    for (size_t k = 0; k < _trails.size(); ++k) place(_trails[k], centrePos + (capPos - centrePos) * (k / n));
}
