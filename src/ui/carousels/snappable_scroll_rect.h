#pragma once
// A scroll view whose items all have the size of its first and which always comes to rest with one item centred.
// It pads its content so that the first and last items can be centred, snaps to the nearest item as it slows, says
// which item is centred (`_OnIndexChanged`), lets items grow and fade with the focus (`Focusable`), and takes a short
// tap on an item as a wish to bring it to the centre (`_OnItemTapped`).
//
//     auto& view = object.AddComponent<SnappableScrollRect>();
//     view._layoutGroup = &row;   // the content's horizontal or vertical layout
//     view._OnIndexChanged.Subscribe(*this, [this](int index) { ShowPortal(index); });
#include "core/maths/easing.h"
#include "platform/base/event.h"
#include "platform/scene/routine.h"
#include "platform/widgets/pointer_events.h"
#include "platform/widgets/scroll_view.h"

#include <vector>

class Graphic;
class LinearLayoutGroup;

class SnappableScrollRect : public ScrollView, public IPointerDownHandler, public IPointerUpHandler {
public:
    // In window pixels: a release closer than this to its press is a tap.
    static constexpr float TAP_DRAG_THRESHOLD = 20;

    LinearLayoutGroup* _layoutGroup = nullptr;
    float _velocityThresholdForSnap = 200;
    float _snapDuration = 0.2f;
    Event<int> _OnIndexChanged;
    Event<int> _OnItemTapped;
    SceneObject* _pDummyFirstItem = nullptr;

    int _pItemCount() const;
    bool _pHasDummyFirstItem() const { return _pDummyFirstItem != nullptr; }
    float _pCenteredPos() const;
    void _pCenteredPos(float position);
    float _pIndexFloatUnclamped() const;
    void _pIndexFloatUnclamped(float index);
    int _pIndex() const;
    void _pIndex(int index);
    SceneObject* _pCenteredItem() const { return GetItem(_pIndex()); }
    bool _pIsScrollingToIndex() const { return _routineScrollToIndex.IsRunning(); }
    bool _pIsDragging() const { return _isDragging; }
    Vector2 _pItemSize() const { return _itemSize; }

    void ScrollToIndex(int index, Easing::EaseType easeType);
    void CancelScrollToIndex();
    SceneObject* GetItem(int index) const;
    // Pads the content so that its ends can be centred; run when the view's size changes and after layout.
    void UpdateItemSizeAndPadding();

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void UpdateFocusedItems();

private:
    Routine ScrollToIndexRoutine(int index, Easing::EaseType easeType);
    bool IsVertical() const;
    std::vector<SceneObject*> Items() const;

    Vector2 _itemSize{0, 0};
    RoutineHandle _routineScrollToIndex;
    Vector2 _mouseDownPos{0, 0};
    int _prevIndex = 0;
    bool _isDragging = false;
};

// The item side of the focus: scaled and lowered while out of focus, with an overlay that fades in.
class Focusable : public Component {
public:
    static constexpr float FOCUS_ANIM_DURATION = 0.1f;

    SceneObject* _animRoot = nullptr;
    Graphic* _imgUnfocusedOverlay = nullptr;
    float _scaleWhenUnfocused = 1;
    float _yOffsetWhenUnfocused = 0;

    bool _pIsFocused() const { return _isFocused; }
    void _pIsFocused(bool focused) { _isFocused = focused; }
    float _pNormFocus() const { return _normFocus; }

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Apply();

    float _normFocus = 0;
    bool _isFocused = false;
};
