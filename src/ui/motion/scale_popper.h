#pragma once
// Pops an object's scale to `_popScale` times its base (below 1 it shrinks) and eases it back, then calls whoever
// asked. Idle, it holds the object at its base scale.
//
//     ScalePopper::Pop(badge, 2, 0.1f, 0.2f, Easing::EaseType::EaseInSine, Easing::EaseType::EaseInSine, [] { ... });
#include "core/maths/easing.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

#include <functional>
#include <vector>

class ScalePopper : public Component {
public:
    float _popScale = 2;
    float _popTime = 0;
    float _unpopTime = 0.2f;
    Easing::EaseType _popEasing = Easing::EaseType::EaseInSine;
    Easing::EaseType _unpopEasing = Easing::EaseType::EaseInSine;

    // Starts a pop from its beginning; `onEnd` joins the calls made when this pop ends.
    void TriggerPop(std::function<void()> onEnd = {});
    bool _pIsPopping() const { return _isPopping; }
    // Adds a popper with these settings, pops once, and removes it again before calling `onEndPop`.
    static void Pop(SceneObject& object, float popScale, float popTime, float unpopTime, Easing::EaseType popEasing,
                    Easing::EaseType unpopEasing, std::function<void()> onEndPop = {});

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void UpdatePop(float dt);

    Vector3 _baseScale{1, 1, 1};
    float _currentScale = 1;
    float _popClock = 0;
    bool _isPopping = false;
    std::vector<std::function<void()>> _onNextPopEnd;
};
