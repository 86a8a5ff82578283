#pragma once
// A long list of equal-sized rows (or columns) in a scroll view that keeps alive only the element views inside
// the visible window, plus a margin. The views come from a pool the list builds once, all at creation; as the
// content scrolls, views leaving the window go back to the pool and views for elements entering it come out and
// are filled. The list knows nothing of the data: its owner counts the elements and fills and empties views.
//
//     struct Sessions : Component, ScrollingPooledListBase::IOwner {
//         int _pElementCount() const override { return int(_rows.size()); }
//         void InitialiseElementUI(SceneObject& view, int index) override { Fill(view, _rows[index]); }
//         void UninitialiseElementUI(SceneObject& view, int index) override {}
//     };
//     auto& list = panel.AddComponent<VerticalScrollingPooledList>();   // before the panel is activated
//     list._owner = Ref<Tracked>(&sessions);
//     list._listElementUITemplate = "SessionRow";
//     list._listElementUIPoolSize = 12;
//     ...
//     list.FullReset();               // the data was replaced: every visible element is filled again
//     list.OnElementCountChanged();   // elements were added or removed: live views are kept as they are
//
// `HorizontalScrollingPooledList` and `VerticalScrollingPooledList` fix the scroll axis.
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"
#include "platform/widgets/rect_transform.h"

#include <functional>
#include <string>
#include <vector>

class ScrollView;
class TemplatePool;

class ScrollingPooledListBase : public Component {
public:
    using Axis = RectTransform::Axis;

    static constexpr Vector2 VECTOR2_CENTRE{0.5f, 0.5f};
    static constexpr Vector2 VECTOR2_BOTTOM_LEFT{0, 0};
    static constexpr Vector2 VECTOR2_LEFT{0, 0.5f};
    static constexpr Vector2 VECTOR2_TOP_LEFT{0, 1};
    static constexpr Vector2 VECTOR2_TOP{0.5f, 1};
    static constexpr Vector2 VECTOR2_TOP_RIGHT{1, 1};

    class IOwner {
    public:
        virtual ~IOwner() = default;
        virtual int _pElementCount() const = 0;
        virtual void InitialiseElementUI(SceneObject& elementUI, int elementIdx) = 0;
        // The view is about to go back to the pool.
        virtual void UninitialiseElementUI(SceneObject& elementUI, int elementIdx) = 0;
    };

    struct ActiveElementUI {
        Ref<SceneObject> _go;
        int _idx = -1;
    };
    static inline const ActiveElementUI NULL_ACTIVE_ELEMENT_UI{{}, -1};

    struct Padding {
        int _left = 0;
        int _right = 0;
        int _top = 0;
        int _bottom = 0;
    };

    // --- Settings, before the list's object is first activated ---
    // A scene object (its component that is an owner serves) or a component that is one.
    Ref<Tracked> _owner;
    std::string _listElementUITemplate;  // its root has a RectTransform
    int _listElementUIPoolSize = 0;
    Padding _listPadding;
    float _listElementSpacing = 0;
    int _listElementAllocPadding = 0;  // elements kept alive beyond each end of the window
    int _maskSoftness = 0;             // clip edges along the scroll axis, in pixels; 0 for hard ones
    bool _setElementAnchoring = true;  // whether the list anchors each view across the content
    // Made when left unset.
    Ref<RectTransform> _scrollRectTrans;
    Ref<RectTransform> _contentTrans;
    Ref<ScrollView> _scrollRect;

    virtual Axis _pScrollAxis() const = 0;

    void ManualRefresh() { FullRefresh(); }
    // Releases every view and rebuilds the window, so every visible element is filled again.
    void FullReset();
    // Resizes the content and moves the window; views that stay live are not filled again.
    void OnElementCountChanged();
    void ForEachActiveElement(const std::function<void(SceneObject&, int)>& action) const;
    // The offset of the element's leading edge from the content's start, along the content's own axis.
    float GetElementPosition(int elementIdx) const;

    ScrollView* _pScrollRect() const { return _scrollRect.Get(); }
    float _pListElementSize() const { return _listElementSize; }
    int _pActiveElementFirst() const { return _activeElementFirst; }
    int _pActiveElementCountTarget() const { return _activeElementCountTarget; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    bool IsVertical() const { return _pScrollAxis() == Axis::Vertical; }
    float Pitch() const { return _listElementSize + _listElementSpacing; }
    float LeadingPadding() const;
    float TrailingPadding() const;
    int ElementCount() const;

    void FindOwner();
    void CreateUIStructure();
    void CreateListElementPool();
    void InitialiseListElementPool();
    void InitialiseListElementSize();
    void InitialiseActiveElementUIs();

    void FullRefresh();
    void RefreshViewportSize();
    void RefreshContentSize();
    void RefreshActiveFirst();
    void RefreshActiveCountTarget();
    void RefreshActiveAllocation();
    void SetListElementSize(float newSize);
    void SetViewportSize(float newSize);
    void SetActiveFirst(int newActiveFirst);
    void SetActiveCountTarget(int newActiveCountTarget);

    void CreateActiveElementUI(int elementIdx);
    void DestroyActiveElementUI(size_t slot);
    void DestroyAllActiveElementUIs();
    void AddActiveElementUI(const ActiveElementUI& elementUI);
    void RemoveActiveElementUI(size_t slot);
    void CleanActiveElementUIs();
    void SetActiveElementUITransform(SceneObject& elementUI, int elementIdx) const;
    SceneObject* AllocateElementUI();
    void FreeElementUI(SceneObject& elementUI);
    static void ShowElementUI(SceneObject& elementUI);
    static void HideElementUI(SceneObject& elementUI);

    Ref<TemplatePool> _listElementUIPool;
    Ref<IOwner> _ownerInt;
    std::vector<ActiveElementUI> _activeElementUIs;
    bool _activeElementUIsReady = false;
    float _viewportSize = 0;
    float _listElementSize = 0;
    int _activeElementFirst = 0;
    int _activeElementCountTarget = 0;
};

class HorizontalScrollingPooledList : public ScrollingPooledListBase {
public:
    Axis _pScrollAxis() const override { return Axis::Horizontal; }
};

class VerticalScrollingPooledList : public ScrollingPooledListBase {
public:
    Axis _pScrollAxis() const override { return Axis::Vertical; }
};
