/*
 * Takes an element in or out by a tween on its root, or sets it at once. `_isShowing` changes when
 * a move starts, while the animating flags drop when its tween completes, so callers can wait on
 * the flags. A new move first kills the root's running tweens, so that two never pull on the same
 * position or scale.
 */
#include "ui/animatable/animatable_element.h"

#include "platform/animation/tween.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "ui/layout/landscape_manager.h"

namespace {

void SetLocalX(SceneObject& object, float x) {
    Vector3 at = object.LocalPosition();
    at.x = x;
    object.SetLocalPosition(at);
}

Tween& MoveLocalX(SceneObject& object, float x, double duration) {
    Vector3 to = object.LocalPosition();
    to.x = x;
    return Tweens::LocalMove(object, to, duration);
}

}  // namespace

SceneObject& AnimatableElement::Root() {
    return _animRoot ? *_animRoot : Object();
}

void AnimatableElement::SetShowing(bool showing, bool doAnimate, int animateDirection, float animationDelay) {
    if (doAnimate)
        AnimateInOrOut(showing, animateDirection, animationDelay);
    else
        SetShowingWithoutAnim(showing);
}

void AnimatableElement::AnimateInOrOut(bool isIn, int animateDirection, float delay) {
    if (isIn)
        AnimateIn(animateDirection, delay);
    else
        AnimateOut(animateDirection, delay);
}

// Puts x and scale back even when hiding: a landscape way out leaves scale 0, which a portrait
// slide in would not undo.
void AnimatableElement::SetShowingWithoutAnim(bool showing) {
    _isShowing = showing;
    _isAnimatingIn = _isAnimatingOut = false;
    SceneObject& root = Root();
    Tweens::Kill(root);
    SetLocalX(root, 0);
    root.SetLocalScale(1);
    root.SetActive(showing);
}

void AnimatableElement::AnimateIn(int animateDirection, float delay) {
    // Before the first call `_isShowing` is empty and equals neither true nor false, so the first
    // move runs in either direction.
    if (_isShowing == true) return;
    _isShowing = true;
    _isAnimatingIn = true;
    _isAnimatingOut = false;
    SceneObject& root = Root();
    Tweens::Kill(root);
    root.SetActive(true);
    Ref<AnimatableElement> self(this);
    auto done = [self] {
        if (AnimatableElement* element = self.Get()) element->_isAnimatingIn = false;
    };
    if (LandscapeManager::_pIsLandscape()) {
        root.SetLocalScale(0);
        Tweens::Scale(root, 1, 0.25).SetEase(Ease::OutBack).SetDelay(delay).OnComplete(done);
    } else {
        // Direction -1 starts at x +2500 and slides left to 0; the way out with -1 goes on to
        // -2500.
        SetLocalX(root, -static_cast<float>(animateDirection) * X_OFFSCREEN);
        MoveLocalX(root, 0, 0.25).SetEase(Ease::OutCubic).SetDelay(delay).OnComplete(done);
    }
}

void AnimatableElement::AnimateOut(int animateDirection, float delay) {
    if (_isShowing == false) return;
    _isShowing = false;
    _isAnimatingIn = false;
    _isAnimatingOut = true;
    SceneObject& root = Root();
    Tweens::Kill(root);
    Ref<AnimatableElement> self(this);
    // The root stays active until the tween is done, or the way out would not be seen. The Ref
    // gives null if the element is gone by then.
    auto done = [self] {
        AnimatableElement* element = self.Get();
        if (!element) return;
        element->_isAnimatingOut = false;
        element->Root().SetActive(false);
    };
    if (LandscapeManager::_pIsLandscape())
        Tweens::Scale(root, 0, 0.15).SetEase(Ease::InQuad).SetDelay(delay).OnComplete(done);
    else
        MoveLocalX(root, static_cast<float>(animateDirection) * X_OFFSCREEN, 0.25)
            .SetEase(Ease::InCubic)
            .SetDelay(delay)
            .OnComplete(done);
}
