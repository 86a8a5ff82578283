/*
 * Shows or hides a group of elements together and reports when all are done. Each change gathers
 * the elements afresh; an animated one then runs as a single routine that waits for the layout,
 * gives each on-screen element its delay and polls the animating flags until none is set.
 * `_areElementsShowing` holds the state last asked for, by which a repeated animated request is
 * recognised.
 */
#include "ui/animatable/animatable_element_manager.h"

#include "core/extensions/extensions_ui.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "services/sound/sound_facade.h"
#include "ui/animatable/animatable_element.h"

#include <cmath>
#include <limits>

namespace {

// Parents come before their children, in child order. An inactive object is left out with
// everything below it, so a branch that is switched off takes no part.
void Gather(SceneObject& object, std::vector<AnimatableElement*>& out) {
    if (!object.IsActiveSelf()) return;
    std::vector<AnimatableElement*> here;
    object.GetComponents(here);
    out.insert(out.end(), here.begin(), here.end());
    for (size_t i = 0; i < object.ChildCount(); ++i) Gather(object.Child(i), out);
}

const RectTransform* RectOf(const AnimatableElement& element) {
    return element.GetComponent<RectTransform>();
}

}  // namespace

void AnimatableElementManager::RefreshElements() {
    _elements.clear();
    Gather(Object(), _elements);
}

bool AnimatableElementManager::_pAreAnyElementsAnimatingIn() const {
    for (const AnimatableElement* element : _elements)
        if (element->_pIsAnimatingIn()) return true;
    return false;
}

bool AnimatableElementManager::_pAreAnyElementsAnimatingOut() const {
    for (const AnimatableElement* element : _elements)
        if (element->_pIsAnimatingOut()) return true;
    return false;
}

RoutineHandle AnimatableElementManager::SetShowing(bool showing, bool doAnimate, Callback onComplete,
                                                   int animateDirection) {
    if (doAnimate) return AnimateInOrOut(showing, std::move(onComplete), animateDirection);
    SetShowingWithoutAnim(showing);
    // Without animation the callback runs before the return, and the handle is empty.
    if (onComplete) onComplete();
    return {};
}

RoutineHandle AnimatableElementManager::AnimateIn(Callback onComplete, int animateDirection) {
    return AnimateInOrOut(true, std::move(onComplete), animateDirection);
}

RoutineHandle AnimatableElementManager::AnimateOut(Callback onComplete, int animateDirection) {
    return AnimateInOrOut(false, std::move(onComplete), animateDirection);
}

void AnimatableElementManager::SetShowingWithoutAnim(bool showing) {
    _areElementsShowing = showing;
    RefreshElements();
    for (AnimatableElement* element : _elements) element->SetShowingWithoutAnim(showing);
}

RoutineHandle AnimatableElementManager::AnimateInOrOut(bool isAnimateIn, Callback onComplete, int animateDirection) {
    // The state is set when a wave starts, so asking for the same one again calls back at once,
    // even if elements are still moving.
    if (_areElementsShowing == isAnimateIn) {
        if (onComplete) onComplete();
        return {};
    }
    SoundFacade::PlayOneShot(isAnimateIn ? "GUI_BUTTON_SLIDE_IN" : "GUI_BUTTON_SLIDE_OUT", 0.2f);
    _areElementsShowing = isAnimateIn;
    RefreshElements();
    // AnimateIn skips an element that already shows, so each is hidden first; this also resets its
    // x and scale.
    if (isAnimateIn)
        for (AnimatableElement* element : _elements) element->SetShowingWithoutAnim(false);
    StopRoutine(_routine_AnimateInOrOut);
    _routine_AnimateInOrOut = StartRoutine(AnimateGroup(isAnimateIn, std::move(onComplete), animateDirection));
    return _routine_AnimateInOrOut;
}

float AnimatableElementManager::WaveDelay(Vector2 at, Vector2 reference, float screenHeight) {
    if (screenHeight <= 0) return 0;
    return 0.5f * (std::abs(at.y - reference.y) / screenHeight + 0.5f * std::abs(at.x - reference.x) / screenHeight);
}

Routine AnimatableElementManager::AnimateGroup(bool isAnimateIn, Callback onComplete, int direction) {
    // The layout is final at the end of the frame.
    co_await EndOfFrame();
    const Rect bounds = GetScreenBoundsOfOnScreenElements();
    const Vector2 reference =
        direction == -1 ? Vector2{bounds.x, bounds.y + bounds.height} : Vector2{bounds.x + bounds.width, bounds.y};
    const float screenHeight = UiSystem::Exists() ? static_cast<float>(UiSystem::Current().Frame().pixelHeight) : 1.0f;
    std::vector<AnimatableElement*> order = _elements;
    if (direction != -1) std::reverse(order.begin(), order.end());
    for (AnimatableElement* element : order) {
        const RectTransform* rect = RectOf(*element);
        if (rect && Extensions::IsOnScreen(*rect)) {
            const Vector2 at = Vector2(Extensions::GetScreenSpacePos(element->Object()));
            element->AnimateInOrOut(isAnimateIn, direction, WaveDelay(at, reference, screenHeight));
        } else {
            // An off-screen element takes its end state at once, so the callback does not wait for
            // a move that would not be seen.
            element->SetShowingWithoutAnim(isAnimateIn);
        }
    }
    while (_pAreAnyElementsAnimating()) co_await NextFrame();
    co_await NextFrame();
    // Cleared before the callback, which may start a new wave: that call stops the routine in the
    // handle, and clearing it afterwards would lose the new one.
    _routine_AnimateInOrOut = {};
    if (onComplete) onComplete();
}

// Takes in positions, not sizes, so a single element gives a width and height of 0. With none on
// screen both come out negative; AnimateGroup then makes no use of the corner, since it works out
// delays only for on-screen elements.
Rect AnimatableElementManager::GetScreenBoundsOfOnScreenElements() const {
    constexpr float kFar = std::numeric_limits<float>::max();
    Vector2 low(kFar), high(-kFar);
    for (const AnimatableElement* element : _elements) {
        const RectTransform* rect = RectOf(*element);
        if (!rect || !Extensions::IsOnScreen(*rect)) continue;
        const Vector2 at = Vector2(Extensions::GetScreenSpacePos(element->Object()));
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}
