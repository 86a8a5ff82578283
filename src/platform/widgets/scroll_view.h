#pragma once
// A scroll view: a viewport that clips a larger content rectangle, moved by dragging, by the wheel, or from code.
// Let go, the content glides on and slows (inertia); pulled past its end, it springs back (elasticity).
//
//     auto& scroll = object.AddComponent<ScrollView>();
//     scroll.SetContent(&content.GetComponent<RectTransform>());   // usually under a viewport with a RectClip
//     scroll.SetDirections(false, true);
//     scroll.SetNormalizedPosition({0, 1});                         // the top
#include "platform/base/event.h"
#include "platform/scene/component.h"
#include "platform/widgets/pointer_events.h"

class RectTransform;

class ScrollView : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    void SetContent(RectTransform* content);
    // The rectangle that shows the content; by default the scroll view's own.
    void SetViewport(RectTransform* viewport);
    void SetDirections(bool horizontal, bool vertical) { _horizontal = horizontal, _vertical = vertical; }
    bool Horizontal() const { return _horizontal; }
    bool Vertical() const { return _vertical; }
    void SetInertia(bool on, float decelerationRate = 0.135f) {
        _inertia = on;
        _deceleration = decelerationRate;
    }
    // With elastic movement the content may be pulled past its ends and springs back; otherwise it stops there.
    void SetElastic(bool elastic, float springSeconds = 0.1f) {
        _elastic = elastic;
        _springSeconds = springSeconds;
    }
    void SetWheelSensitivity(float units) { _wheelUnits = units; }

    // 0 to 1 along each axis: (0, 0) shows the content's bottom-left, (1, 1) its top-right.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    Vector2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {0, 0}; }
    bool IsDragging() const { return _dragging; }

    Event<Vector2> _OnValueChanged;

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

    // The content rectangle, or none before one is set.
    RectTransform* Content() const { return _content.Get(); }
    // The rectangle that shows the content: the viewport set, else the scroll view's own.
    RectTransform& Viewport() const;

protected:
    void OnLateUpdate() override;

private:
    // How far the content lies beyond where it may go, in the viewport's space; zero when within.
    Vector2 Overshoot(Vector2 contentPosition) const;
    // The range of the content's anchored position along each axis that keeps the viewport covered.
    void Bounds(Vector2& low, Vector2& high) const;
    void MoveTo(Vector2 position);
    Vector2 Mask(Vector2 v) const { return {_horizontal ? v.x : 0, _vertical ? v.y : 0}; }

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = false;
    bool _vertical = true;
    bool _inertia = true;
    float _deceleration = 0.135f;
    bool _elastic = true;
    float _springSeconds = 0.1f;
    float _wheelUnits = 120;
    bool _dragging = false;
    Vector2 _velocity{0, 0};
    Vector2 _dragStartContent{0, 0};
    Vector2 _dragStartPointer{0, 0};
    Vector2 _lastPosition{0, 0};
};
