#pragma once
// Animates every element below it as a group, in a wave: each element starts later the further it stands from a
// corner of the group (the top-left for elements coming from the right, the bottom-right otherwise), with a
// slide sound, and the manager calls back when the last has arrived. Panels show and hide their contents so;
// front-end screens wait for the out-animation before moving on.
//
//     manager->AnimateOut([] { ShowNext(); }, -1);
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "ui/screens/screen_base_project.h"

#include <functional>
#include <optional>
#include <vector>

class AnimatableElement;

class AnimatableElementManager : public Component, public IOnScreenExitComplete {
public:
    using Callback = std::function<void()>;

    RoutineHandle SetShowing(bool showing, bool doAnimate, Callback onComplete = {}, int animateDirection = -1);
    RoutineHandle AnimateIn(Callback onComplete = {}, int animateDirection = -1);
    RoutineHandle AnimateOut(Callback onComplete = {}, int animateDirection = -1);
    RoutineHandle AnimateInOrOut(bool isAnimateIn, Callback onComplete, int animateDirection);
    void SetShowingWithoutAnim(bool showing);
    // The screen rectangle (pixels, zero at the bottom) of the on-screen elements' positions.
    Rect GetScreenBoundsOfOnScreenElements() const;
    // The wave's delay for an element at a screen point, from the reference corner, on a screen this high.
    static float WaveDelay(Vector2 at, Vector2 reference, float screenHeight);

    bool _pAreAnyElementsAnimatingIn() const;
    bool _pAreAnyElementsAnimatingOut() const;
    bool _pAreAnyElementsAnimating() const { return _pAreAnyElementsAnimatingIn() || _pAreAnyElementsAnimatingOut(); }
    const std::vector<AnimatableElement*>& _pElements() const { return _elements; }

    void OnScreenExitComplete() override { SetShowingWithoutAnim(false); }

private:
    void RefreshElements();
    Routine AnimateGroup(bool isAnimateIn, Callback onComplete, int direction);

    std::vector<AnimatableElement*> _elements;
    RoutineHandle _routine_AnimateInOrOut;
    std::optional<bool> _areElementsShowing;
};
