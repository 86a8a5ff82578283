/*
 * Takes a page through showing and hiding. `SetShowing` calls the pre hooks, sets scrolling and
 * the header, then either starts `AnimateIn` or `AnimateOut` or switches the object at once; both
 * ways end in a completion hook. `OnRegisterScreen` has to come first, since it finds the header
 * and scroll view, and steps that need a missing one are skipped. The button to scroll to and the
 * scroll lock are requests held until a later show.
 */
#include "ui/panels/panel.h"

#include "platform/animation/tweens.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/scroll_view.h"
#include "ui/buttons/project_button.h"
#include "ui/panels/panel_header.h"

#include <algorithm>
#include <cmath>

namespace {

// How far a page slides, and for how long, as it changes.
constexpr float SLIDE_DISTANCE = 360;
constexpr double SLIDE_IN_SECONDS = 0.22;
constexpr double SLIDE_OUT_SECONDS = 0.12;

// The group is added on first use, so a page need not carry one to fade.
CanvasGroup& GroupOf(SceneObject& object) {
    CanvasGroup* group = object.GetComponent<CanvasGroup>();
    return group ? *group : object.AddComponent<CanvasGroup>();
}

}  // namespace

void Panel::OnRegisterScreen() {
    _registered = true;
    _header = Object().GetComponentInChildren<PanelHeader>(false);
    _scrollRect = Object().GetComponentInChildren<ScrollView>(false);
    if (PanelHeader* header = _header.Get()) header->SetShowing(false, false);
}

void Panel::OnScreenExitComplete() {
    if (PanelHeader* header = _header.Get()) header->SetShowing(false, false);
}

bool Panel::_pScrollingEnabled() const {
    return _scrollRect && _scrollRect->IsEnabled();
}

void Panel::_pScrollingEnabled(bool enabled) {
    if (ScrollView* scroll = _scrollRect.Get()) scroll->SetEnabled(enabled);
}

std::optional<RoutineHandle> Panel::SetShowing(bool showing, bool doAnimate, int animateDirection) {
    // Hiding a page that is already inactive runs no hooks; showing one that is already active
    // goes through every step again.
    if (!showing && !Object().IsActiveSelf()) return std::nullopt;
    OnPreSetShowing(showing, doAnimate);
    if (showing)
        OnPreShow(doAnimate);
    else
        OnPreHide(doAnimate);
    // The lock is used up by one show, and the next hide turns scrolling back on.
    if (ScrollView* scroll = _scrollRect.Get()) {
        if (!showing)
            scroll->SetEnabled(true);
        else if (_disableScrollingOnNextShowScreen) {
            scroll->SetEnabled(false);
            _disableScrollingOnNextShowScreen = false;
        }
    }
    if (PanelHeader* header = _header.Get()) header->SetShowing(showing, doAnimate);
    if (showing) {
        Object().SetActive(true);
        if (ProjectButton* button = _buttonToScrollToOnNextShow.Get()) {
            if (button->Object().IsActiveSelf()) {
                Ref<Panel> self(this);
                // The scroll waits for a delayed call rather than running inside this one. Page
                // and button are looked up again by then, and `ScrollToButton` accepts a null
                // button.
                Tweens::DelayedCall(0, [self] {
                    if (Panel* panel = self.Get()) {
                        panel->ScrollToButton(panel->_buttonToScrollToOnNextShow.Get());
                        panel->_buttonToScrollToOnNextShow = nullptr;
                    }
                });
            } else {
                Log::Error("_pButtonToScrollToOnNextShow \"{}\" is not active - can't scroll to it",
                           button->Object().Name());
            }
        }
    }
    // Only a page that is on screen can animate; a hidden one changes at once.
    if (doAnimate && Object().IsActiveInHierarchy())
        return StartRoutine(showing ? AnimateIn(animateDirection) : AnimateOut(animateDirection));
    // On this path `OnHideComplete` runs after the object is deactivated, whereas `AnimateOut`
    // calls it while the object is still active.
    Object().SetActive(showing);
    if (showing)
        OnShowComplete(doAnimate);
    else
        OnHideComplete(doAnimate);
    return std::nullopt;
}

Routine Panel::AnimateIn(int direction) {
    // A page comes in from the side it is travelling from and fades up.
    SceneObject& object = Object();
    CanvasGroup& group = GroupOf(object);
    // Tweens from an earlier change would otherwise go on pulling the position and alpha against
    // the new ones.
    Tweens::Kill(object);
    Tweens::Kill(group);
    // Direction -1 starts the page at x 360 and moves it left to 0; `AnimateOut` with -1 moves on
    // to -360, so both pages travel the same way.
    object.SetLocalPosition({-SLIDE_DISTANCE * static_cast<float>(direction), 0, 0});
    group.SetAlpha(0);
    Tweens::LocalMove(object, {0, 0, 0}, SLIDE_IN_SECONDS).SetEase(Ease::OutCubic).SetUnscaled(true);
    Tweens::Fade(group, 1, SLIDE_IN_SECONDS).SetUnscaled(true);
    // The wait runs on real time to match the unscaled tweens, so a paused or slowed game does not
    // delay completion.
    co_await SecondsRealtime(SLIDE_IN_SECONDS);
    OnShowComplete(true);
}

Routine Panel::AnimateOut(int direction) {
    SceneObject& object = Object();
    CanvasGroup& group = GroupOf(object);
    _isAnimatingOut = true;
    Tweens::Kill(object);
    Tweens::Kill(group);
    Tweens::LocalMove(object, {SLIDE_DISTANCE * static_cast<float>(direction), 0, 0}, SLIDE_OUT_SECONDS)
        .SetEase(Ease::InQuad)
        .SetUnscaled(true);
    Tweens::Fade(group, 0, SLIDE_OUT_SECONDS).SetUnscaled(true);
    co_await SecondsRealtime(SLIDE_OUT_SECONDS);
    _isAnimatingOut = false;
    // Place and alpha are put back because an immediate show sets neither and would otherwise
    // reveal the page shifted and transparent.
    object.SetLocalPosition({0, 0, 0});
    group.SetAlpha(1);
    OnHideComplete(true);
    // Deactivating ends this routine, so it is the last step.
    object.SetActive(false);
}

ProjectButton* Panel::GetButton(const std::function<bool(ProjectButton&)>& predicate) const {
    for (ProjectButton* button : Object().GetComponentsInChildren<ProjectButton>(false))
        if (predicate(*button)) return button;
    return nullptr;
}

void Panel::ScrollToButton(ProjectButton* button) {
    ScrollView* scroll = _scrollRect.Get();
    if (!button || !scroll) return;
    RectTransform* content = scroll->Content();
    RectTransform* target = button->Object().GetComponent<RectTransform>();
    if (!content || !target) return;
    // Movement still under way could carry the content off the position set below.
    scroll->StopMovement();
    // The content's height that puts the button's centre at the viewport's centre, within the content's ends.
    const RectTransform& viewport = scroll->Viewport();
    const float viewHeight = viewport.Size().y;
    const float contentHeight = content->Size().y;
    // Measured from the content's top edge, downwards negative.
    const float buttonY =
        content->WorldToLocal(target->WorldBounds().Center()).y - contentHeight * (1 - content->Pivot().y);
    float y = -buttonY - viewHeight * 0.5f;
    // With content 1000 high and a view of 400, a centre 700 below the top gives 500; one 900
    // below gives 700, held to 600. Content shorter than the view stays at 0.
    y = std::clamp(y, 0.0f, std::max(0.0f, contentHeight - viewHeight));
    content->SetAnchoredPosition({content->AnchoredPosition().x, y});
}
