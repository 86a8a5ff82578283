#pragma once
// A canvas is a tree of user-interface objects drawn and hit-tested together. A root canvas (one with no canvas
// above it) fills the layout area of the window; a nested canvas with its own sorting draws apart from its
// parent's, as popups above screens do. Canvases draw in the order of their sorting layer, then their order
// within it, then the order in which they were made; within a canvas, in the order of the tree.
//
// A `CanvasGroup` fades a whole subtree and can make it ignore the pointer.
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

class Canvas : public Component {
public:
    // The sorting layers, lowest first. A layer not named here sorts as "Default".
    static void SetSortingLayers(std::vector<std::string> names);
    static int SortingLayerIndex(const std::string& name);

    const std::string& SortingLayer() const { return _sortingLayer; }
    // A change of sorting takes effect in the next frame's drawing, for a canvas already drawn as well.
    void SetSortingLayer(std::string layer);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);
    // A nested canvas sorts on its own only when it overrides; otherwise it draws as part of its parent.
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool on);
    // A canvas without a raycaster is drawn but never hit by the pointer.
    bool Raycasts() const { return _raycasts; }
    void SetRaycasts(bool on) { _raycasts = on; }

    bool IsRoot() const;
    // The canvas that sorts this one's objects: itself when root or overriding, else the one above.
    const Canvas& SortingCanvas() const;
    // Layer index, order and creation, for sorting.
    std::tuple<int, int, std::uint64_t> SortKey() const;

    // Every canvas that is enabled on an active object, in the order they became so.
    static const std::vector<Ref<Canvas>>& Enabled();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _sortingLayer = "Default";
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    bool _raycasts = true;
    std::uint64_t _serial = 0;
};

class CanvasGroup : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool on) { _blocksRaycasts = on; }
    // A fully transparent group takes no presses, unless it is told to take them while clear: then its own alpha
    // does not count towards whether what it holds is hit (a popup that fades up from clear takes presses from its
    // first frame). Groups below it and the groups above it still count theirs.
    bool BlocksRaycastsWhenClear() const { return _blocksRaycastsWhenClear; }
    void SetBlocksRaycastsWhenClear(bool on) { _blocksRaycastsWhenClear = on; }
    // A group that ignores the groups above it starts their product afresh.
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool on) { _ignoreParentGroups = on; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _blocksRaycastsWhenClear = false;
    bool _ignoreParentGroups = false;
};
