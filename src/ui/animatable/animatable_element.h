#pragma once
// One element that slides in from the side of the screen and out of it (in portrait), or pops in and out by scale
// (in landscape). `_animRoot` is what moves: an object without a rectangle of its own, so that the layout leaves
// its local x to the slide.
//
//     element->SetShowing(true, true, -1, 0.1f);    // in from the right after a tenth of a second
#include "platform/scene/component.h"

#include <optional>

class SceneObject;

class AnimatableElement : public Component {
public:
    static constexpr float X_OFFSCREEN = 2500;

    SceneObject* _animRoot = nullptr;

    void SetShowing(bool showing, bool doAnimate, int animateDirection = -1, float animationDelay = 0);
    void AnimateInOrOut(bool isIn, int animateDirection, float delay);
    void AnimateIn(int animateDirection, float delay);
    void AnimateOut(int animateDirection, float delay);
    void SetShowingWithoutAnim(bool showing);

    std::optional<bool> _pIsShowing() const { return _isShowing; }
    bool _pIsAnimatingIn() const { return _isAnimatingIn; }
    bool _pIsAnimatingOut() const { return _isAnimatingOut; }

private:
    SceneObject& Root();

    std::optional<bool> _isShowing;
    bool _isAnimatingIn = false;
    bool _isAnimatingOut = false;
};
