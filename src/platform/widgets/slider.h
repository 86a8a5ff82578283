#pragma once
#include "platform/base/event.h"
#include "platform/scene/component.h"
#include "platform/widgets/pointer_events.h"

class RectTransform;

// A value picked along a track by dragging its handle or pressing the track. The fill covers the track up to
// the value.
class Slider : public Component, public IPointerDownHandler, public IDragHandler, public IBeginDragHandler {
public:
    float Value() const { return _value; }
    void SetValue(float value, bool notify = true);
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole) { _whole = whole; }
    float NormalizedValue() const { return _max > _min ? (_value - _min) / (_max - _min) : 0; }
    // The fill is stretched from the track's left edge to the value; the handle sits at the value.
    void SetFill(RectTransform* fill) { _fill = fill; }
    void SetHandle(RectTransform* handle) { _handle = handle; }
    void SetInteractable(bool on) { _interactable = on; }

    Event<float> _OnValueChanged;

    void OnPointerDown(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override { OnDrag(event); }
    void OnDrag(PointerEvent& event) override;

protected:
    void OnLateUpdate() override;

private:
    void SetFromPointer(Vector2 world);

    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _whole = false;
    bool _interactable = true;
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
};
