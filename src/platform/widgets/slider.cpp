/*
 * Turns a pointer position on the track into a value and shows that value through the fill and
 * handle anchors. Presses and drags both go through SetFromPointer to SetValue, which limits the
 * value and raises the event; OnLateUpdate places the visuals from the current value each time it
 * runs.
 */
#include "platform/widgets/slider.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"

#include <algorithm>
#include <cmath>

void Slider::SetRange(float min, float max) {
    _min = min;
    // A reversed range collapses to its minimum: (5, 2) becomes 5 to 5.
    _max = std::max(min, max);
    SetValue(_value, false);
}

void Slider::SetValue(float value, bool notify) {
    if (!std::isfinite(value)) return;
    value = std::clamp(value, _min, _max);
    if (_whole) value = std::round(value);
    if (value == _value) return;
    _value = value;
    if (notify) _OnValueChanged.Raise(_value);
}

void Slider::SetFromPointer(Vector2 world) {
    auto* rect = GetComponent<RectTransform>();
    if (!rect || !_interactable || !UiSystem::GroupsAllowInteraction(Object())) return;
    ::Rect local = rect->LocalRect();
    if (local.width <= 0) return;
    // On a track 200 wide starting at x = -100, a press at -50 gives 0.25, which in a range of 0
    // to 8 is 2.
    float t = Mathf::Clamp01((rect->WorldToLocal(world).x - local.x) / local.width);
    SetValue(_min + (_max - _min) * t);
}

void Slider::OnPointerDown(PointerEvent& event) {
    SetFromPointer(event.position);
}
void Slider::OnDrag(PointerEvent& event) {
    SetFromPointer(event.position);
}

void Slider::OnLateUpdate() {
    float t = NormalizedValue();
    if (RectTransform* fill = _fill.Get()) {
        fill->SetAnchors({0, 0}, {t, 1});
        fill->SetOffsetMin({0, 0});
        fill->SetOffsetMax({0, 0});
    }
    if (RectTransform* handle = _handle.Get()) {
        handle->SetAnchors({t, 0.5f}, {t, 0.5f});
        handle->SetAnchoredPosition({0, 0});
    }
}
