/*
 * Moves a content rectangle inside a viewport by writing its anchored position. Dragging, the
 * wheel, code and the glide each work out a wanted position and hand it to MoveTo, which holds
 * disabled axes, stops at the ends unless elastic, and raises the change event. Bounds gives the
 * allowed range and Overshoot the signed excess over it. OnLateUpdate measures the velocity while
 * a drag lasts, then uses it to glide on, or springs back from beyond an end.
 */
#include "platform/widgets/scroll_view.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/rect_transform.h"

#include <cmath>

void ScrollView::SetContent(RectTransform* content) {
    _content = content;
}
void ScrollView::SetViewport(RectTransform* viewport) {
    _viewport = viewport;
}

RectTransform& ScrollView::Viewport() const {
    if (RectTransform* viewport = _viewport.Get()) return *viewport;
    auto* own = GetComponent<RectTransform>();
    Require(own != nullptr, "a ScrollView needs a RectTransform or a viewport");
    return *own;
}

// Needs a content to be set. With a viewport 100 high, content 300 high and anchor and pivot both
// at the top (1), the edges give -100 + 300 = 200 and 0, so y runs from 0 (top showing) to 200
// (bottom showing).
void ScrollView::Bounds(Vector2& low, Vector2& high) const {
    // With the content's anchors and pivot as they are, the anchored position that lines the content's edges up
    // with the viewport's edges: the content may move between those.
    RectTransform& content = *_content;
    Vector2 view = Viewport().Size();
    Vector2 size = content.Size();
    Vector2 pivot = content.Pivot();
    Vector2 anchor = (content.AnchorMin() + content.AnchorMax()) * 0.5f;
    // Position of the content's pivot, relative to the anchor point, when its lower-left meets the viewport's.
    Vector2 atLowEdge = -anchor * view + pivot * size;
    Vector2 atHighEdge = (Vector2(1) - anchor) * view - (Vector2(1) - pivot) * size;
    // Content smaller than the viewport swaps the two edges; ordering them keeps low <= high,
    // which Overshoot relies on.
    low = glm::min(atLowEdge, atHighEdge);
    high = glm::max(atLowEdge, atHighEdge);
}

// Signed, so that subtracting it lands on the nearer end: in a range of 0 to 200, position 230
// gives 30 and -10 gives -10.
Vector2 ScrollView::Overshoot(Vector2 position) const {
    Vector2 low, high;
    Bounds(low, high);
    Vector2 over{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        if (position[axis] < low[axis]) over[axis] = position[axis] - low[axis];
        if (position[axis] > high[axis]) over[axis] = position[axis] - high[axis];
    }
    return Mask(over);
}

void ScrollView::MoveTo(Vector2 position) {
    RectTransform& content = *_content;
    Vector2 current = content.AnchoredPosition();
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    if (!_elastic) position -= Overshoot(position);
    if (position == current) return;
    content.SetAnchoredPosition(position);
    // Raised after the write, because NormalizedPosition reads the position back from the content.
    _OnValueChanged.Raise(NormalizedPosition());
}

Vector2 ScrollView::NormalizedPosition() const {
    if (!_content) return {0, 0};
    Vector2 low, high;
    Bounds(low, high);
    Vector2 position = _content->AnchoredPosition();
    Vector2 normalized;
    for (int axis = 0; axis < 2; ++axis) {
        // Equal sizes leave no span, and 0 is given instead of dividing by it. In a range of 0 to
        // 200, position 50 gives 150 / 200 = 0.75.
        float span = high[axis] - low[axis];
        // The content's top-right shows when it sits lowest.
        normalized[axis] = span > 0 ? Mathf::Clamp01((high[axis] - position[axis]) / span) : 0;
    }
    return normalized;
}

void ScrollView::SetNormalizedPosition(Vector2 normalized) {
    if (!_content) return;
    Vector2 low, high;
    Bounds(low, high);
    Vector2 position = high - (high - low) * glm::clamp(normalized, Vector2(0), Vector2(1));
    // A leftover glide would carry the content away from the place just set.
    _velocity = {0, 0};
    MoveTo(position);
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    if (!_content) return;
    _dragging = true;
    _velocity = {0, 0};
    _dragStartContent = _content->AnchoredPosition();
    // From where the press began, so the move that made it a drag counts too.
    _dragStartPointer =
        Vector2(Viewport().Object().InverseTransformPoint({event.pressPosition.x, event.pressPosition.y, 0}));
    _lastPosition = _dragStartContent;
}

void ScrollView::OnDrag(PointerEvent& event) {
    if (!_dragging || !_content) return;
    Vector2 pointer = Vector2(Viewport().Object().InverseTransformPoint({event.position.x, event.position.y, 0}));
    // Measured from the start of the drag, not from the last event, so the resistance below
    // applies once to the whole pull and does not compound.
    Vector2 position = _dragStartContent + Mask(pointer - _dragStartPointer);
    // Pulled past an end, the content follows less and less far.
    Vector2 over = Overshoot(position);
    Vector2 view = Viewport().Size();
    for (int axis = 0; axis < 2; ++axis)
        if (over[axis] != 0 && _elastic && view[axis] > 0) {
            float pulled = over[axis];
            // In a view of 100, a pull of 100 becomes (1 - 1 / 1.55) * 100, about 35; however long
            // the pull, the view's size is the limit.
            float resisted = (1 - 1 / (std::abs(pulled) * 0.55f / view[axis] + 1)) * view[axis];
            position[axis] -= pulled - std::copysign(resisted, pulled);
        }
    MoveTo(position);
}

void ScrollView::OnEndDrag(PointerEvent&) {
    _dragging = false;
}

void ScrollView::OnScroll(PointerEvent& event) {
    if (!_content) return;
    // The wheel moves one axis, the vertical one when both are on. A positive scroll lowers the
    // content and so shows what lies above.
    Vector2 step = _vertical ? Vector2(0, -event.scroll * _wheelUnits) : Vector2(event.scroll * _wheelUnits, 0);
    Vector2 position = _content->AnchoredPosition() + step;
    // Stops at the ends even when elastic: only a drag or a glide goes past them.
    position -= Overshoot(position);
    _velocity = {0, 0};
    MoveTo(position);
}

void ScrollView::OnLateUpdate() {
    if (!_content) return;
    float seconds = Time::UnscaledDelta();
    if (seconds <= 0) return;
    Vector2 position = _content->AnchoredPosition();
    if (_dragging) {
        // The velocity follows the drag, smoothed over a few frames.
        Vector2 moved = (position - _lastPosition) / seconds;
        // A frame of 0.02 s blends in 20% of the new speed, so holding the pointer still before
        // release lets the velocity die away.
        _velocity = _velocity + (moved - _velocity) * std::min(1.0f, seconds * 10);
        _lastPosition = position;
        return;
    }
    Vector2 over = Overshoot(position);
    Vector2 next = position;
    for (int axis = 0; axis < 2; ++axis) {
        if (over[axis] != 0 && _elastic) {
            // A critically damped spring back to the edge.
            float k = std::min(1.0f, seconds / std::max(_springSeconds, 0.01f));
            next[axis] = position[axis] - over[axis] * k;
            _velocity[axis] = 0;
        } else if (_inertia) {
            // Raising the rate to the elapsed time makes the glide independent of frame rate: at
            // 0.135, a speed of 1000 falls to 135 in one second.
            _velocity[axis] *= std::pow(_deceleration, seconds);
            if (std::abs(_velocity[axis]) < 1) _velocity[axis] = 0;
            next[axis] += _velocity[axis] * seconds;
        } else {
            _velocity[axis] = 0;
        }
    }
    if (next != position) MoveTo(next);
    _lastPosition = _content->AnchoredPosition();
}
