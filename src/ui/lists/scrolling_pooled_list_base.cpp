/*
 * Builds the scroll view and its pool of element views, then keeps a window of element indices in
 * step with scrolling. Set-up runs once in OnCreate; after that, OnUpdate reads the viewport's
 * size and the content's position. Viewport size, first index and count target each have a Refresh
 * method that derives the value and a setter that stops when nothing changed and otherwise passes
 * the change on, towards RefreshActiveAllocation, where views are taken and returned. The owner is
 * asked for the element count afresh at each use.
 */
#include "ui/lists/scrolling_pooled_list_base.h"

#include "platform/base/programming_error.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/scroll_view.h"
#include "ui/pools/template_pool.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

SceneObject& MakeChild(const char* name, SceneObject& parent) {
    SceneObject& child = SceneObject::Create(name, &parent);
    child.SetLocalPosition(Vector3(0));
    child.SetLocalRotation(Quaternion(1, 0, 0, 0));
    child.SetLocalScale(1.0f);
    return child;
}

// The size along one axis of the rectangle that holds `rect`, as of the last layout.
float ParentLength(const RectTransform& rect, int axis) {
    SceneObject* parent = rect.Object().Parent();
    RectTransform* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return parentRect ? parentRect->Size()[axis] : 0;
}

}  // namespace

// --- Set-up ---

void ScrollingPooledListBase::OnCreate() {
    // The order matters: the pool parents its views to the content, the element size is read off a
    // view the pool has built, and the ready flag comes last, so RefreshActiveAllocation does
    // nothing until then.
    FindOwner();
    CreateUIStructure();
    CreateListElementPool();
    InitialiseListElementPool();
    InitialiseListElementSize();
    InitialiseActiveElementUIs();
}

void ScrollingPooledListBase::FindOwner() {
    // With neither cast succeeding the owner stays null; the element count is then 0 and no view
    // is created.
    _ownerInt = nullptr;
    Tracked* owner = _owner.Get();
    if (auto* object = dynamic_cast<SceneObject*>(owner))
        _ownerInt = Ref<IOwner>(object->GetComponent<IOwner>());
    else if (auto* direct = dynamic_cast<IOwner*>(owner))
        _ownerInt = Ref<IOwner>(direct);
}

void ScrollingPooledListBase::CreateUIStructure() {
    const bool vertical = IsVertical();
    if (!_scrollRectTrans) {
        SceneObject& viewport = MakeChild("ScrollRect", Object());
        auto& rect = viewport.AddComponent<RectTransform>();
        rect.SetPivot(VECTOR2_CENTRE);
        rect.SetAnchors(VECTOR2_BOTTOM_LEFT, VECTOR2_TOP_RIGHT);
        rect.SetOffsetMin({0, 0});
        rect.SetOffsetMax({0, 0});
        _scrollRectTrans = Ref<RectTransform>(&rect);
    }
    if (!_contentTrans) {
        SceneObject& content = MakeChild("Content", _scrollRectTrans->Object());
        auto& rect = content.AddComponent<RectTransform>();
        // Pivot and anchors sit on the leading edge, so the content grows away from it: downwards
        // in a vertical list, to the right in a horizontal one.
        rect.SetPivot(vertical ? VECTOR2_TOP : VECTOR2_LEFT);
        rect.SetAnchors(vertical ? VECTOR2_TOP_LEFT : VECTOR2_BOTTOM_LEFT,
                        vertical ? VECTOR2_TOP_RIGHT : VECTOR2_TOP_LEFT);
        rect.SetOffsetMin({0, 0});
        rect.SetOffsetMax({0, 0});
        // An invisible face, so that a drag anywhere on the content moves it.
        content.AddComponent<Picture>().SetColor(Color(0, 0, 0, 0));
        _contentTrans = Ref<RectTransform>(&rect);
    }
    if (!_scrollRect) {
        auto& scroll = _scrollRectTrans->Object().AddComponent<ScrollView>();
        scroll.SetDirections(!vertical, vertical);
        _scrollRect = Ref<ScrollView>(&scroll);
    }
    _scrollRect->SetViewport(_scrollRectTrans.Get());
    _scrollRect->SetContent(_contentTrans.Get());
    SceneObject& viewport = _scrollRectTrans->Object();
    RectClip* clip = viewport.GetComponent<RectClip>();
    if (!clip) clip = &viewport.AddComponent<RectClip>();
    if (_maskSoftness >= 1) {
        const auto softness = static_cast<float>(_maskSoftness);
        clip->SetSoftness(vertical ? Vector2(0, softness) : Vector2(softness, 0));
    }
}

void ScrollingPooledListBase::CreateListElementPool() {
    if (_listElementUIPool) return;
    SceneObject& host = MakeChild("ElementPool", Object());
    auto& pool = host.AddComponent<TemplatePool>();
    pool._initType = EInitializeType::MANUAL;
    pool._templates = {{_listElementUITemplate, _listElementUIPoolSize}};
    pool._instanceName = "Element";
    if (!_contentTrans) throw ProgrammingError("Must create UI structure first");
    pool._instanceContainerOverride = Ref<SceneObject>(&_contentTrans->Object());
    pool._isEnableDefaultInstanceStateSetting = false;
    pool._OnSetInstanceStateAllocated().Subscribe(*this, [](SceneObject& view) { ShowElementUI(view); });
    pool._OnSetInstanceStateFree().Subscribe(*this, [](SceneObject& view) { HideElementUI(view); });
    pool._isShuffleInstances = false;
    pool._isCreateOffline = false;
    pool._onInstantiateFailed = TemplatePool::EInstantiateFailedPolicy::FAIL;
    _listElementUIPool = Ref<TemplatePool>(&pool);
}

void ScrollingPooledListBase::InitialiseListElementPool() {
    if (!_listElementUIPool->_pIsInitialised()) _listElementUIPool->Initialize();
}

void ScrollingPooledListBase::InitialiseListElementSize() {
    // Every view is built from the one template, so the first one built tells the template's size.
    SceneObject& container = _listElementUIPool->_pInstanceContainerTransform();
    // If the pool built no view of the template, the size stays 0, and RefreshContentSize and
    // RefreshActiveCountTarget then return early.
    for (size_t i = 0; i < container.ChildCount(); ++i) {
        SceneObject& child = container.Child(i);
        if (child.TemplateName() != _listElementUITemplate) continue;
        if (auto* rect = child.GetComponent<RectTransform>()) {
            SetListElementSize(rect->SizeDelta()[IsVertical() ? 1 : 0]);
            return;
        }
    }
}

void ScrollingPooledListBase::InitialiseActiveElementUIs() {
    _activeElementUIs.clear();
    _activeElementUIsReady = true;
}

// --- The window ---

void ScrollingPooledListBase::OnEnable() {
    FullRefresh();
}

void ScrollingPooledListBase::OnUpdate() {
    RefreshViewportSize();
    RefreshActiveFirst();
}

void ScrollingPooledListBase::FullReset() {
    DestroyAllActiveElementUIs();
    FullRefresh();
}

void ScrollingPooledListBase::OnElementCountChanged() {
    RefreshContentSize();
    RefreshActiveFirst();
    // Needed even though SetActiveFirst allocates: with elements added at the end the first index
    // stays put, that setter returns early, and new rows within the window would get no view.
    RefreshActiveAllocation();
}

void ScrollingPooledListBase::FullRefresh() {
    RefreshViewportSize();
    RefreshContentSize();
    RefreshActiveFirst();
    RefreshActiveCountTarget();
    RefreshActiveAllocation();
}

float ScrollingPooledListBase::LeadingPadding() const {
    return static_cast<float>(IsVertical() ? _listPadding._top : _listPadding._left);
}

float ScrollingPooledListBase::TrailingPadding() const {
    return static_cast<float>(IsVertical() ? _listPadding._bottom : _listPadding._right);
}

int ScrollingPooledListBase::ElementCount() const {
    IOwner* owner = _ownerInt.Get();
    return owner ? std::max(0, owner->_pElementCount()) : 0;
}

float ScrollingPooledListBase::GetElementPosition(int elementIdx) const {
    // With a leading padding of 10 and a pitch of 50, element 3 starts at 10 + 3 * 50 = 160, which
    // is -160 in a vertical list, where y grows upwards.
    const float position = LeadingPadding() + static_cast<float>(elementIdx) * Pitch();
    return IsVertical() ? -position : position;
}

void ScrollingPooledListBase::SetListElementSize(float newSize) {
    if (newSize == _listElementSize) return;
    _listElementSize = newSize;
    RefreshContentSize();
    RefreshActiveCountTarget();
}

void ScrollingPooledListBase::SetViewportSize(float newSize) {
    if (newSize == _viewportSize) return;
    _viewportSize = newSize;
    RefreshActiveCountTarget();
}

void ScrollingPooledListBase::RefreshViewportSize() {
    if (!_scrollRect) return;
    SetViewportSize(_scrollRect->Viewport().Size()[IsVertical() ? 1 : 0]);
}

void ScrollingPooledListBase::RefreshContentSize() {
    if (!_ownerInt || _listElementSize <= 0 || !_contentTrans) return;
    const int axis = IsVertical() ? 1 : 0;
    // Spacing lies only between elements, so the last one's is taken off: three elements of 40
    // with spacing 10 and 5 of padding at each end give 50 * 3 + 5 + 5 - 10 = 150.
    const float length =
        Pitch() * static_cast<float>(ElementCount()) + LeadingPadding() + TrailingPadding() - _listElementSpacing;
    RectTransform& content = *_contentTrans;
    // The length is kept with the content's anchors: the size delta is what the length adds to their span.
    Vector2 size = content.SizeDelta();
    size[axis] = length - ParentLength(content, axis) * (content.AnchorMax()[axis] - content.AnchorMin()[axis]);
    content.SetSizeDelta(size);
}

void ScrollingPooledListBase::RefreshActiveFirst() {
    if (!_ownerInt || !_contentTrans) return;
    const float pitch = Pitch();
    // Written this way round to reject NaN as well as zero and negative pitches, which a negative
    // spacing can produce.
    if (!(pitch > 0)) return;
    const Vector2 position = _contentTrans->AnchoredPosition();
    // Moving towards the end shifts vertical content up and horizontal content left, hence the
    // sign change: either way the offset grows from 0.
    const float offset = IsVertical() ? position.y : -position.x;
    const double first = std::ceil(static_cast<double>(offset) / pitch) - _listElementAllocPadding;
    if (std::isnan(first)) return;
    constexpr double kMost = std::numeric_limits<int>::max();
    // Clamped while still a double, because converting a value outside int's range is undefined
    // behaviour. NaN has to be caught before, since a clamp does not turn it into a number in
    // range.
    SetActiveFirst(static_cast<int>(std::clamp(first, -kMost, kMost)));
}

void ScrollingPooledListBase::SetActiveFirst(int newActiveFirst) {
    // Lower bound first, upper bound second: for an empty list the result is then -1, the value
    // RefreshActiveAllocation takes to mean no window. The other order would give 0.
    newActiveFirst = std::max(newActiveFirst, 0);
    newActiveFirst = std::min(newActiveFirst, ElementCount() - 1);
    if (newActiveFirst == _activeElementFirst) return;
    _activeElementFirst = newActiveFirst;
    RefreshActiveAllocation();
}

void ScrollingPooledListBase::RefreshActiveCountTarget() {
    if (_listElementSize <= 0 || _viewportSize <= 0) return;
    // A viewport of 400 with a pitch of 60 and an allocation padding of 1 gives ceil(6.67) + 1 + 2
    // = 10. The result may exceed the number of elements; RefreshActiveAllocation cuts it to what
    // is left after the first index.
    const double target = std::ceil(static_cast<double>(_viewportSize) / Pitch()) + 1 + 2.0 * _listElementAllocPadding;
    if (std::isnan(target)) return;
    constexpr double kMost = std::numeric_limits<int>::max();
    SetActiveCountTarget(static_cast<int>(std::clamp(target, -kMost, kMost)));
}

void ScrollingPooledListBase::SetActiveCountTarget(int newActiveCountTarget) {
    newActiveCountTarget = std::max(newActiveCountTarget, 0);
    if (newActiveCountTarget == _activeElementCountTarget) return;
    _activeElementCountTarget = newActiveCountTarget;
    RefreshActiveAllocation();
}
