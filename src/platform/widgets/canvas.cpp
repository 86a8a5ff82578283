/*
 * Keeps the list of enabled canvases and gives each the key by which it is ordered. Enabling,
 * disabling or changing a canvas's sorting tells the UI system, if one exists, that the canvases
 * changed. A nested canvas defers to the nearest ancestor that sorts for itself.
 */
#include "platform/widgets/canvas.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/ui_system.h"

#include <algorithm>

namespace {

std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}

std::vector<Ref<Canvas>>& EnabledCanvases() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}

std::uint64_t NextSerial() {
    static std::uint64_t serial = 0;
    return ++serial;
}

}  // namespace

void Canvas::SetSortingLayers(std::vector<std::string> names) {
    // The lookup below falls back to "Default", so it must be in the list: {"Back", "Front"}
    // becomes Default 0, Back 1, Front 2.
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    Layers() = std::move(names);
}

int Canvas::SortingLayerIndex(const std::string& name) {
    auto& layers = Layers();
    auto found = std::find(layers.begin(), layers.end(), name);
    if (found == layers.end()) found = std::find(layers.begin(), layers.end(), "Default");
    return static_cast<int>(found - layers.begin());
}

bool Canvas::IsRoot() const {
    SceneObject* parent = Object().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>(true);
}

const Canvas& Canvas::SortingCanvas() const {
    // The recursion ends at a root at the latest, and the lookup below can't be null because a
    // canvas that is not a root has one above it.
    if (IsRoot() || _overrideSorting) return *this;
    return Object().Parent()->GetComponentInParent<Canvas>(true)->SortingCanvas();
}

std::tuple<int, int, std::uint64_t> Canvas::SortKey() const {
    // Tuples compare left to right: layer 1 with order 0 comes after layer 0 with order 50, and
    // the serial settles ties.
    return {SortingLayerIndex(_sortingLayer), _sortingOrder, _serial};
}

const std::vector<Ref<Canvas>>& Canvas::Enabled() {
    // Drops references whose canvas is gone. The caller gets the live list, so enabling or
    // disabling a canvas while looping over it invalidates the loop.
    std::erase_if(EnabledCanvases(), [](const Ref<Canvas>& canvas) { return !canvas; });
    return EnabledCanvases();
}

void Canvas::OnEnable() {
    // Zero means no serial yet; keeping the first one lets a canvas hold its place among ties when
    // it is enabled again.
    if (_serial == 0) _serial = NextSerial();
    EnabledCanvases().emplace_back(this);
    if (UiSystem::Exists()) UiSystem::Current().CanvasesChanged();
}

void Canvas::OnDisable() {
    std::erase_if(EnabledCanvases(), [this](const Ref<Canvas>& canvas) { return !canvas || canvas.Get() == this; });
    if (UiSystem::Exists()) UiSystem::Current().CanvasesChanged();
}

void Canvas::SetSortingLayer(std::string layer) {
    if (layer == _sortingLayer) return;
    _sortingLayer = std::move(layer);
    if (UiSystem::Exists()) UiSystem::Current().CanvasesChanged();
}

void Canvas::SetSortingOrder(int order) {
    if (order == _sortingOrder) return;
    _sortingOrder = order;
    if (UiSystem::Exists()) UiSystem::Current().CanvasesChanged();
}

void Canvas::SetOverrideSorting(bool on) {
    if (on == _overrideSorting) return;
    _overrideSorting = on;
    if (UiSystem::Exists()) UiSystem::Current().CanvasesChanged();
}
