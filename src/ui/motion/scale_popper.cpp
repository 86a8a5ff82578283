/*
 * Drives an object's local scale from a clock, as a factor on the scale recorded at creation.
 * `TriggerPop` rewinds the clock and queues a callback, `UpdatePop` does the scaling every frame,
 * and the static `Pop` wraps both in a temporary component.
 */
#include "ui/motion/scale_popper.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

#include <algorithm>

void ScalePopper::OnCreate() {
    _baseScale = Object().LocalScale();
}

void ScalePopper::OnUpdate() {
    UpdatePop(Time::Delta());
}

// Triggering during a pop restarts it, and callbacks already queued wait for the new end.
void ScalePopper::TriggerPop(std::function<void()> onEnd) {
    if (onEnd) _onNextPopEnd.push_back(std::move(onEnd));
    _isPopping = true;
    _popClock = 0;
}

void ScalePopper::UpdatePop(float dt) {
    float factor = 1;
    if (_isPopping) {
        _popClock += dt;
        if (_popClock < _popTime) {
            factor = Easing::Ease(_popEasing, _popClock, _popTime, 1, _popScale);
        } else {
            // The return ends when the factor reaches 1, not by comparing the clock with
            // `_unpopTime`.
            factor = Easing::Ease(_unpopEasing, _popClock - _popTime, _unpopTime, _popScale, 1);
            // Back at the base scale: from above for a pop that grows, from below for one that shrinks.
            if (_popScale >= 1 ? factor <= 1 : factor >= 1) {
                _isPopping = false;
                std::vector<std::function<void()>> ended;
                // The list is emptied before the calls, so a callback that triggers another pop
                // queues for that one instead of changing the list being walked.
                ended.swap(_onNextPopEnd);
                for (auto& call : ended) call();
            }
        }
        // Held between the base and the pop scale, whichever way the pop goes.
        factor = std::clamp(factor, std::min(1.0f, _popScale), std::max(1.0f, _popScale));
    }
    _currentScale = factor;
    Object().SetLocalScale(_baseScale * factor);
}

void ScalePopper::Pop(SceneObject& object, float popScale, float popTime, float unpopTime, Easing::EaseType popEasing,
                      Easing::EaseType unpopEasing, std::function<void()> onEndPop) {
    auto& popper = object.AddComponent<ScalePopper>();
    popper._popScale = popScale;
    popper._popTime = popTime;
    popper._unpopTime = unpopTime;
    popper._popEasing = popEasing;
    popper._unpopEasing = unpopEasing;
    Ref<ScalePopper> added(&popper);
    popper.TriggerPop([added, onEndPop] {
        if (ScalePopper* done = added.Get()) done->Destroy();
        if (onEndPop) onEndPop();
    });
}
