/*
 * Touch reads go to the override functions while they are set and to the platform otherwise. Each
 * update turns overridden touches into pointer events, and a simulated press works by installing
 * overrides that remove themselves after two reads. One component at a time is registered as the
 * shared instance that the simulated press needs.
 */
#include "ui/input/overridable_input.h"

#include "platform/base/log.h"
#include "platform/base/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"

#include <memory>

namespace {

Ref<OverridableInput>& Instance() {
    static Ref<OverridableInput> instance;
    return instance;
}

}  // namespace

OverridableInput* OverridableInput::_pInstance() {
    return Instance().Get();
}

void OverridableInput::OnCreate() {
    // The first component created keeps the place; a later one does not replace it, and so must
    // not clear it when destroyed.
    if (!Instance().Get()) Instance() = this;
}

void OverridableInput::OnDestroy() {
    if (Instance().Get() == this) Instance() = {};
}

int OverridableInput::TouchCount() const {
    // Called through a copy: an override may take itself away while it runs.
    if (auto count = _pGetTouchCountOverride) return count();
    return static_cast<int>(Input::Touches().size());
}

Touch OverridableInput::GetTouch(int index) const {
    // An override receives the index unchecked, while the platform path answers a default touch
    // for an index out of range.
    if (auto touch = _pGetTouchOverride) return touch(index);
    const auto& touches = Input::Touches();
    return index >= 0 && index < static_cast<int>(touches.size()) ? touches[static_cast<size_t>(index)] : Touch{};
}

void OverridableInput::OnUpdate() {
    // Overriding touches reach the interface as pointer events, handled in the next frame's input.
    if (!_pGetTouchCountOverride || !_pGetTouchOverride) return;
    const int count = TouchCount();
    for (int i = 0; i < count; ++i) {
        const Touch touch = GetTouch(i);
        switch (touch.phase) {
            case TouchPhase::Began: Input::Pointer(PointerAction::Down, touch.fingerId, touch.position); break;
            case TouchPhase::Moved: Input::Pointer(PointerAction::Move, touch.fingerId, touch.position); break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                Input::Pointer(touch.phase == TouchPhase::Ended ? PointerAction::Up : PointerAction::Cancel,
                               touch.fingerId, touch.position);
                break;
            case TouchPhase::Stationary: break;
        }
    }
}

void OverridableInputModule::OnCreate() {
    if (!GetComponent<OverridableInput>()) Object().AddComponent<OverridableInput>();
}

void SimulateButtonPress::SimulateButtonPressSuccess(Button& button) {
    button._OnClick.Raise();
}

void SimulateButtonPress::SimulateButtonPressAttempt(Button& button) {
    OverridableInput* input = OverridableInput::_pInstance();
    if (!input) {
        Log::Error("[SimulateButtonPress] Cannot simulate button press without OverridableInput");
        return;
    }
    const RectTransform* rect = button.GetComponent<RectTransform>();
    Vector2 centre{0, 0};
    if (rect && UiSystem::Exists()) {
        const Corners corners = rect->WorldCorners();
        // The midpoint of opposite corners, turned into pixels: (100, 40) and (300, 80) give (200,
        // 60) before the conversion. Without a rect or a UI system the touch stays at (0, 0).
        centre = UiSystem::Current().Frame().ToPixels((corners[0] + corners[2]) * 0.5f);
    }
    // Shared pointers, because GetTouch runs a fresh copy of the override each time and the copies
    // must see one counter and one touch.
    auto touch = std::make_shared<Touch>(Touch{.fingerId = 1, .position = centre, .phase = TouchPhase::Began});
    auto calls = std::make_shared<int>(0);
    Ref<OverridableInput> source(input);
    input->_pGetTouchCountOverride = [] { return 1; };
    input->_pGetTouchOverride = [touch, calls, source](int) {
        // Read 1 returns Began, which OnUpdate sends as Down; read 2 returns Ended, sent as Up at
        // the same position. A GetTouch call from elsewhere counts as a read too.
        if (++*calls == 2) {
            // The second read lifts the finger and hands the touches back to the platform.
            if (OverridableInput* live = source.Get()) {
                live->_pGetTouchCountOverride = {};
                live->_pGetTouchOverride = {};
            }
            touch->phase = TouchPhase::Ended;
        }
        return *touch;
    };
}
