/*
 * Turns the scroll position into an item index and back, and moves the view until one item is
 * centred. A read goes from normalised position to offset, to fractional index, to a rounded and
 * clamped index; a write takes the same path backwards. Each update first refreshes the item size
 * and padding on which that sum rests, then snaps, then reports a changed index. The drag flag
 * keeps a snap from starting under a finger. Items are only told whether they have the focus, and
 * animate towards it in their own update.
 */
#include "ui/carousels/snappable_scroll_rect.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"

#include <algorithm>
#include <cmath>

bool SnappableScrollRect::IsVertical() const {
    // The axis is the one the view scrolls along.
    return Vertical();
}

// Indices count active children without the blank, so the first real item is 0 whether or not a
// blank stands before it.
std::vector<SceneObject*> SnappableScrollRect::Items() const {
    std::vector<SceneObject*> items;
    RectTransform* content = Content();
    if (!content) return items;
    SceneObject& object = content->Object();
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        if (child.IsActiveSelf() && &child != _pDummyFirstItem) items.push_back(&child);
    }
    return items;
}

int SnappableScrollRect::_pItemCount() const {
    return static_cast<int>(Items().size());
}

SceneObject* SnappableScrollRect::GetItem(int index) const {
    const std::vector<SceneObject*> items = Items();
    return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<size_t>(index)] : nullptr;
}

// The distance scrolled from the content's start. The vertical position is 1 at the top and is
// therefore flipped: content of 1000 in a view of 400 at 0.75 gives 600 * 0.25 = 150. With the
// padding in place, offset 0 centres the first slot.
float SnappableScrollRect::_pCenteredPos() const {
    RectTransform* content = Content();
    if (!content) return 0;
    const Vector2 view = Viewport().Size();
    const Vector2 normalised = NormalizedPosition();
    if (IsVertical()) return (content->Size().y - view.y) * (1 - normalised.y);
    return (content->Size().x - view.x) * normalised.x;
}

void SnappableScrollRect::_pCenteredPos(float position) {
    RectTransform* content = Content();
    if (!content) return;
    const Vector2 view = Viewport().Size();
    Vector2 normalised = NormalizedPosition();
    if (IsVertical()) {
        const float range = content->Size().y - view.y;
        // Content exactly as long as the view has no range to divide by.
        normalised.y = range != 0 ? 1 - position / range : 0;
    } else {
        const float range = content->Size().x - view.x;
        normalised.x = range != 0 ? position / range : 0;
    }
    SetNormalizedPosition(normalised);
}

float SnappableScrollRect::_pIndexFloatUnclamped() const {
    const float spacing = _layoutGroup ? _layoutGroup->Spacing() : 0;
    const float step = (IsVertical() ? _itemSize.y : _itemSize.x) + spacing;
    if (step == 0) return 0;
    // Items of 100 with a spacing of 20 make a step of 120, so an offset of 240 is slot 2. With a
    // blank in the first slot that is index 1.
    return _pCenteredPos() / step - (_pHasDummyFirstItem() ? 1 : 0);
}

void SnappableScrollRect::_pIndexFloatUnclamped(float index) {
    const float spacing = _layoutGroup ? _layoutGroup->Spacing() : 0;
    const float step = (IsVertical() ? _itemSize.y : _itemSize.x) + spacing;
    _pCenteredPos((index + (_pHasDummyFirstItem() ? 1 : 0)) * step);
}

int SnappableScrollRect::_pIndex() const {
    // Halves go to the even neighbour in the default rounding mode: 0.5 gives 0 and 1.5 gives 2.
    const int rounded = static_cast<int>(std::nearbyint(_pIndexFloatUnclamped()));
    const int lower = _pHasDummyFirstItem() ? -1 : 0;
    if (rounded < lower) return lower;
    // An empty view resting at 0 gives -1 here, for which `GetItem` returns null.
    return rounded > _pItemCount() - 1 ? _pItemCount() - 1 : rounded;
}

void SnappableScrollRect::_pIndex(int index) {
    const int lower = _pHasDummyFirstItem() ? -1 : 0;
    if (index < lower)
        index = lower;
    else if (index > _pItemCount() - 1)
        index = _pItemCount() - 1;
    _pIndexFloatUnclamped(static_cast<float>(index));
    // The focus follows at once, but `_OnIndexChanged` waits for the next `OnUpdate` to notice the
    // difference.
    UpdateFocusedItems();
}

void SnappableScrollRect::UpdateItemSizeAndPadding() {
    RectTransform* content = Content();
    if (!content || content->Object().ChildCount() == 0) return;
    // The blank is measured in place of the first child when there is one; the size found stands
    // for all items.
    const SceneObject& first = _pDummyFirstItem ? *_pDummyFirstItem : content->Object().Child(0);
    if (const auto* rect = first.GetComponent<RectTransform>()) _itemSize = rect->SizeDelta();
    if (!_layoutGroup) return;
    const Vector2 view = Viewport().Size();
    Padding padding;
    if (IsVertical()) {
        // Half the room left beside one item, cut to a whole number: a view of 401 and an item of
        // 100 give 150.
        const auto end = static_cast<float>(static_cast<int>((view.y - _itemSize.y) * 0.5f));
        padding.top = padding.bottom = end;
    } else {
        const auto end = static_cast<float>(static_cast<int>((view.x - _itemSize.x) * 0.5f));
        padding.left = padding.right = end;
    }
    _layoutGroup->SetPadding(padding);
}

void SnappableScrollRect::OnEnable() {
    ScrollView::OnEnable();
    UpdateFocusedItems();
}

void SnappableScrollRect::OnUpdate() {
    ScrollView::OnUpdate();
    // The view's size and its items settle in the layout pass; the padding follows what the last one laid out.
    UpdateItemSizeAndPadding();
    const int index = _pIndex();
    const float speed = std::sqrt(Velocity().x * Velocity().x + Velocity().y * Velocity().y);
    // The tolerance of 0.01 keeps a view at rest from starting a new scroll every frame. At 2.3
    // and low speed the view eases to 2. Just off the blank, at -0.9, the index is -1 but the
    // target is raised to 0, the first real item; exactly on the blank the view stays.
    if (!_isDragging && !_pIsScrollingToIndex() && speed < _velocityThresholdForSnap &&
        std::abs(static_cast<float>(index) - _pIndexFloatUnclamped()) > 0.01f)
        ScrollToIndex(std::max(index, 0), Easing::EaseType::EaseOut);
    if (index != _prevIndex) {
        _prevIndex = index;
        UpdateFocusedItems();
        _OnIndexChanged.Raise(index);
    }
}

void SnappableScrollRect::ScrollToIndex(int index, Easing::EaseType easeType) {
    // Two routines at once would both write the position.
    CancelScrollToIndex();
    _routineScrollToIndex = StartRoutine(ScrollToIndexRoutine(index, easeType));
}

void SnappableScrollRect::CancelScrollToIndex() {
    StopRoutine(_routineScrollToIndex);
}

Routine SnappableScrollRect::ScrollToIndexRoutine(int index, Easing::EaseType easeType) {
    const float start = _pIndexFloatUnclamped();
    float t = 0;
    while (true) {
        // Repeated each frame, so that leftover scroll speed does not pull against the easing.
        StopMovement();
        _pIndexFloatUnclamped(Easing::Ease(easeType, t, 1, start, static_cast<float>(index)));
        // Tested after the write, so the step at t = 1 is still applied. With a duration of 0.2
        // and frames of 0.05 seconds, t runs 0, 0.25, 0.5, 0.75, 1.
        if (t >= 1) co_return;
        co_await NextFrame();
        t = std::min(t + static_cast<float>(Time::UnscaledDelta()) / _snapDuration, 1.0f);
    }
}

void SnappableScrollRect::OnPointerDown(PointerEvent& event) {
    CancelScrollToIndex();
    // Set from the press on, not from the first movement, so that a finger held still also keeps
    // the view from snapping.
    _isDragging = true;
    _mouseDownPos = event.position;
}

void SnappableScrollRect::OnPointerUp(PointerEvent& event) {
    // A press that turns into a drag lets go of what it pressed as the drag begins: that is neither a tap nor the
    // end of the finger's hold on the view.
    if (event.dragging) return;
    _isDragging = false;
    // The threshold is in window pixels; pointer positions are in canvas units.
    const float pixelsPerUnit = UiSystem::Exists() ? UiSystem::Current().Frame().pixelsPerUnit : 1;
    // At 2 pixels per unit, a move of 8 units is 16 pixels and still a tap, while 10 units is 20
    // and no longer one.
    const Vector2 moved = (event.position - _mouseDownPos) * pixelsPerUnit;
    if (moved.x * moved.x + moved.y * moved.y >= TAP_DRAG_THRESHOLD * TAP_DRAG_THRESHOLD) return;
    CancelScrollToIndex();
    const std::vector<SceneObject*> items = Items();
    // Searched from the end, so the later child wins where two overlap. The blank is not among the
    // items and cannot be tapped.
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
        const auto* rect = items[static_cast<size_t>(i)]->GetComponent<RectTransform>();
        if (!rect || !rect->ContainsWorldPoint(event.position)) continue;
        ScrollToIndex(i, Easing::EaseType::EaseInOut);
        _OnItemTapped.Raise(i);
        return;
    }
}

void SnappableScrollRect::OnEndDrag(PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    _isDragging = false;
}

void SnappableScrollRect::UpdateFocusedItems() {
    const int index = _pIndex();
    const std::vector<SceneObject*> items = Items();
    // At index -1 no item matches, so all of them lose the focus.
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i)
        if (auto* focusable = items[static_cast<size_t>(i)]->GetComponent<Focusable>())
            focusable->_pIsFocused(i == index);
}

void Focusable::OnEnable() {
    // Starts in the final state, with no animation on being shown.
    _normFocus = _isFocused ? 1.0f : 0.0f;
    Apply();
}

void Focusable::OnUpdate() {
    const float target = _isFocused ? 1.0f : 0.0f;
    if (_normFocus == target) return;
    const float step = static_cast<float>(Time::UnscaledDelta()) / FOCUS_ANIM_DURATION;
    // Landing exactly on the target within one step is what lets the equality test above stop the
    // work. Frames of 0.02 seconds move it by 0.2, so a full change takes about five.
    _normFocus = std::abs(target - _normFocus) <= step ? target : _normFocus + (target > _normFocus ? step : -step);
    Apply();
}

void Focusable::Apply() {
    const float f = std::clamp(_normFocus, 0.0f, 1.0f);
    // The neutral values 1 and 0 leave scale and position untouched. An unfocused scale of 0.8
    // gives 0.9 halfway.
    if (_animRoot) {
        if (_scaleWhenUnfocused != 1) _animRoot->SetLocalScale(_scaleWhenUnfocused + (1 - _scaleWhenUnfocused) * f);
        if (_yOffsetWhenUnfocused != 0) _animRoot->SetLocalPosition({0, _yOffsetWhenUnfocused * (1 - f), 0});
    }
    if (_imgUnfocusedOverlay) _imgUnfocusedOverlay->SetAlpha(1 - _normFocus);
}
