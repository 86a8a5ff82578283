// The recycling half of the pooled list: which element views live, where they sit, and how they go back.
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "ui/lists/scrolling_pooled_list_base.h"
#include "ui/pools/template_pool.h"

#include <algorithm>

// Releases the views outside the window first, then creates the missing ones, so a view just
// returned to the pool can serve an entering element. Kept indices are tracked only as a lowest
// and a highest, which relies on live views forming one unbroken run: an index between the two is
// taken to have a view.
void ScrollingPooledListBase::RefreshActiveAllocation() {
    IOwner* owner = _ownerInt.Get();
    if (!owner || !_activeElementUIsReady) return;
    const int count = ElementCount();
    const int first = _activeElementFirst;
    // An empty list has no window at all (its first index is -1): no element may be asked to fill a view.
    const int last = first < 0 ? -1 : first + std::min(_activeElementCountTarget, count - first) - 1;

    // With views 3 to 8 alive and a window of 5 to 10, views 3 and 4 are released, 5 to 8 are
    // kept, and 9 and 10 are created.
    int lowestKept = -1;
    int highestKept = -1;
    for (size_t slot = 0; slot < _activeElementUIs.size(); ++slot) {
        const ActiveElementUI& view = _activeElementUIs[slot];
        if (view._idx < 0) continue;
        if (view._idx < first || view._idx > last) {
            // This only marks the slot empty, so the loop's slot numbers stay valid;
            // CleanActiveElementUIs erases the leftovers at the end.
            DestroyActiveElementUI(slot);
            continue;
        }
        lowestKept = lowestKept < 0 ? view._idx : std::min(lowestKept, view._idx);
        highestKept = std::max(highestKept, view._idx);
    }
    for (int index = std::max(first, 0); index <= last; ++index)
        if (lowestKept < 0 || index < lowestKept || index > highestKept) CreateActiveElementUI(index);
    CleanActiveElementUIs();
}

void ScrollingPooledListBase::ForEachActiveElement(const std::function<void(SceneObject&, int)>& action) const {
    // The action runs inside a loop over the vector, so it must not cause views to be created or
    // released.
    for (const ActiveElementUI& view : _activeElementUIs)
        if (SceneObject* object = view._go.Get()) action(*object, view._idx);
}

void ScrollingPooledListBase::CreateActiveElementUI(int elementIdx) {
    SceneObject* view = AllocateElementUI();
    if (!view) return;
    // Placed before the owner fills it, and recorded only afterwards, so ForEachActiveElement does
    // not reach a view during its own InitialiseElementUI.
    SetActiveElementUITransform(*view, elementIdx);
    if (IOwner* owner = _ownerInt.Get()) owner->InitialiseElementUI(*view, elementIdx);
    AddActiveElementUI({Ref<SceneObject>(view), elementIdx});
}

void ScrollingPooledListBase::DestroyActiveElementUI(size_t slot) {
    const ActiveElementUI view = _activeElementUIs[slot];
    SceneObject* object = view._go.Get();
    if (object)
        if (IOwner* owner = _ownerInt.Get()) owner->UninitialiseElementUI(*object, view._idx);
    // The slot is emptied before the view returns to the pool, so the list holds no record of a
    // view the pool may hand out again.
    RemoveActiveElementUI(slot);
    if (object) FreeElementUI(*object);
}

void ScrollingPooledListBase::DestroyAllActiveElementUIs() {
    for (size_t slot = 0; slot < _activeElementUIs.size(); ++slot)
        if (_activeElementUIs[slot]._idx >= 0) DestroyActiveElementUI(slot);
    CleanActiveElementUIs();
}

void ScrollingPooledListBase::AddActiveElementUI(const ActiveElementUI& elementUI) {
    // Emptied slots are reused first, so the vector's order need not follow the element indices.
    for (ActiveElementUI& slot : _activeElementUIs)
        if (slot._idx < 0) {
            slot = elementUI;
            return;
        }
    _activeElementUIs.push_back(elementUI);
}

void ScrollingPooledListBase::RemoveActiveElementUI(size_t slot) {
    _activeElementUIs[slot] = NULL_ACTIVE_ELEMENT_UI;
}

void ScrollingPooledListBase::CleanActiveElementUIs() {
    // Walks backwards, because an erase shifts only the slots after it, which have been checked
    // already.
    for (size_t slot = _activeElementUIs.size(); slot-- > 0;)
        if (_activeElementUIs[slot]._idx < 0) _activeElementUIs.erase(_activeElementUIs.begin() + long(slot));
}

void ScrollingPooledListBase::SetActiveElementUITransform(SceneObject& elementUI, int elementIdx) const {
    auto* rect = elementUI.GetComponent<RectTransform>();
    if (!rect) return;
    const float inset = LeadingPadding() + static_cast<float>(elementIdx) * Pitch();
    const float size = _listElementSize;
    if (IsVertical()) {
        // With anchoring on, the view spans the content's width less its side paddings; with it
        // off, the view's own horizontal layout stays, since the lines after this change only y
        // values.
        if (_setElementAnchoring) {
            rect->SetAnchors(VECTOR2_TOP_LEFT, VECTOR2_TOP_RIGHT);
            rect->SetOffsetMin({static_cast<float>(_listPadding._left), 0});
            rect->SetOffsetMax({-static_cast<float>(_listPadding._right), 0});
        }
        // Hung from the content's top edge, `inset` down, `size` tall.
        rect->SetAnchorMin({rect->AnchorMin().x, 1});
        rect->SetAnchorMax({rect->AnchorMax().x, 1});
        rect->SetSizeDelta({rect->SizeDelta().x, size});
        // The pivot, not the top edge, is what gets positioned: with an inset of 160, a size of 40
        // and a pivot y of 0.5, it lies at -(160 + 20) = -180.
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, -(inset + size * (1 - rect->Pivot().y))});
    } else {
        if (_setElementAnchoring) {
            rect->SetAnchors(VECTOR2_BOTTOM_LEFT, VECTOR2_TOP_LEFT);
            rect->SetOffsetMin({0, static_cast<float>(_listPadding._bottom)});
            rect->SetOffsetMax({0, -static_cast<float>(_listPadding._top)});
        }
        // From the content's left edge, `inset` across, `size` wide.
        rect->SetAnchorMin({0, rect->AnchorMin().y});
        rect->SetAnchorMax({0, rect->AnchorMax().y});
        rect->SetSizeDelta({size, rect->SizeDelta().y});
        // Pivot x is already measured from the leading edge, so it is used directly, where the
        // vertical case needs one minus pivot y.
        rect->SetAnchoredPosition({inset + size * rect->Pivot().x, rect->AnchoredPosition().y});
    }
}

SceneObject* ScrollingPooledListBase::AllocateElementUI() {
    return _listElementUIPool ? _listElementUIPool->AllocateFromPool({}, {}, nullptr) : nullptr;
}

void ScrollingPooledListBase::FreeElementUI(SceneObject& elementUI) {
    if (_listElementUIPool) _listElementUIPool->ReturnToPool(elementUI);
}

// A view with a canvas of its own is shown and hidden by that canvas, which spares the object's hooks.
// The pool builds its views inactive, so such a view is activated once, when it is first hidden.
void ScrollingPooledListBase::ShowElementUI(SceneObject& elementUI) {
    if (auto* canvas = elementUI.GetComponent<Canvas>()) canvas->SetEnabled(true);
    elementUI.SetActive(true);
}

void ScrollingPooledListBase::HideElementUI(SceneObject& elementUI) {
    if (auto* canvas = elementUI.GetComponent<Canvas>()) {
        canvas->SetEnabled(false);
        elementUI.SetActive(true);
    } else {
        elementUI.SetActive(false);
    }
}
