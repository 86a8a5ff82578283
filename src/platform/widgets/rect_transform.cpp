/*
 * Works out a rectangle from its anchors, pivot, anchored position and size delta, and moves its
 * object to match. The setters store these inputs and raise the version, while the rectangle and
 * the object's position stay as they were until Resolve or ResolveAsRoot runs. Resolve takes the
 * parent's rectangle as given, so parents have to be resolved before their children. The corner,
 * bounds and hit queries combine the last resolved rectangle with the object's world transform.
 */
#include "platform/widgets/rect_transform.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/ui_system.h"

void RectTransform::SetAnchorMin(Vector2 anchor) {
    _anchorMin = anchor;
    Changed();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    _anchorMax = anchor;
    Changed();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Changed();
}

void RectTransform::SetPivot(Vector2 pivot) {
    _pivot = pivot;
    Changed();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    _anchoredPosition = position;
    Changed();
}

// Solves Resolve's position formula for the anchored position, using the parent's last resolved
// rectangle. With both anchors at a parent's upper-right corner (100, 50), the point (90, 40)
// gives (-10, -10). Without a parent rectangle the anchors fall on the origin and the point is
// stored as it is.
void RectTransform::PlacePivotAt(Vector2 local) {
    Rect parentRect{};
    if (SceneObject* parent = Object().Parent())
        if (auto* rect = parent->GetComponent<RectTransform>()) parentRect = rect->LocalRect();
    const Vector2 anchorLow = parentRect.Min() + parentRect.Size() * _anchorMin;
    const Vector2 anchorHigh = parentRect.Min() + parentRect.Size() * _anchorMax;
    SetAnchoredPosition(local - (anchorLow + (anchorHigh - anchorLow) * _pivot));
}

void RectTransform::SetSizeDelta(Vector2 size) {
    _sizeDelta = size;
    Changed();
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    // With the anchors at the corners, the offsets alone decide the margins.
    SetOffsetMin({left, bottom});
    // Margins count inwards but offsets count right and up, hence the signs: left 10 and right 20
    // in a parent 200 wide give a size delta of -30, so a width of 170.
    SetOffsetMax({-right, -top});
}

void RectTransform::Centre(Vector2 size, Vector2 offset) {
    _anchorMin = _anchorMax = {0.5f, 0.5f};
    _sizeDelta = size;
    _anchoredPosition = offset;
    Changed();
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    // Moves the lower-left corner and leaves the upper-right where it is. With pivot 0.5, size 100
    // and position 0, going from -50 to -30 makes the size 80 and the position 10, so the other
    // offset is still 50.
    Vector2 change = offset - OffsetMin();
    _sizeDelta -= change;
    _anchoredPosition += change * (Vector2(1) - _pivot);
    Changed();
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    // The mirror case: the size grows by the change and the pivot moves by its share of it, which
    // keeps the lower-left offset.
    Vector2 change = offset - OffsetMax();
    _sizeDelta += change;
    _anchoredPosition += change * _pivot;
    Changed();
}

void RectTransform::SetFillsWindow(bool fills) {
    _fillsWindow = fills;
    Changed();
}

void RectTransform::Resolve(const Rect& parentRect) {
    SceneObject& object = Object();
    if (_fillsWindow && UiSystem::Exists()) {
        // The window's rectangle, seen from the parent: exact while no parent rotates or scales it.
        Rect visible = UiSystem::Current().Frame().visible;
        Vector3 parentOrigin = object.Parent() ? object.Parent()->Position() : Vector3(0);
        Vector2 min = visible.Min() - Vector2(parentOrigin);
        Vector2 size = visible.Size();
        // The pivot is the origin of local space, so a width of 200 with pivot 0.5 starts at x =
        // -100.
        _rect = {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
        Vector2 at = min + size * _pivot;
        Vector3 position = object.LocalPosition();
        if (position.x != at.x || position.y != at.y) object.SetLocalPosition({at.x, at.y, position.z});
        return;
    }
    Vector2 anchorLow = parentRect.Min() + parentRect.Size() * _anchorMin;
    Vector2 anchorHigh = parentRect.Min() + parentRect.Size() * _anchorMax;
    // For a parent spanning -200 to 200, anchors 0 and 1 with a size delta of -40 give a width of
    // 360; pivot 0.5 and position 10 then put the object at x = 10.
    Vector2 size = anchorHigh - anchorLow + _sizeDelta;
    Vector2 at = anchorLow + (anchorHigh - anchorLow) * _pivot + _anchoredPosition;
    _rect = {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
    Vector3 position = object.LocalPosition();
    // Writes the position only when x or y differs, and passes z through untouched.
    if (position.x != at.x || position.y != at.y) object.SetLocalPosition({at.x, at.y, position.z});
}

// Anchors, anchored position and size delta play no part here; the pivot alone decides where
// inside `rect` the object stands.
void RectTransform::ResolveAsRoot(const Rect& rect) {
    Vector2 size = rect.Size();
    _rect = {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
    Vector2 at = rect.Min() + size * _pivot;
    SceneObject& object = Object();
    Vector3 position = object.LocalPosition();
    if (position.x != at.x || position.y != at.y) object.SetLocalPosition({at.x, at.y, position.z});
}

Corners RectTransform::WorldCorners() const {
    const Matrix4& world = Object().LocalToWorld();
    auto point = [&](float x, float y) { return Vector2(world * Vector4(x, y, 0, 1)); };
    Vector2 min = _rect.Min(), max = _rect.Max();
    return {point(min.x, min.y), point(min.x, max.y), point(max.x, max.y), point(max.x, min.y)};
}

Rect RectTransform::WorldBounds() const {
    Corners corners = WorldCorners();
    // Starting from a real corner keeps the origin out of the bounds; a rotated rectangle gets the
    // upright box around it.
    Vector2 low = corners[0], high = corners[0];
    for (const Vector2& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return Rect::FromMinMax(low, high);
}

Vector2 RectTransform::WorldToLocal(Vector2 world) const {
    return Vector2(Object().InverseTransformPoint({world.x, world.y, 0}));
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    // Testing in local space keeps the answer right for rotated and scaled objects.
    return _rect.Contains(WorldToLocal(world));
}

const UiParts& RectTransform::Parts() const {
    SceneObject& object = Object();
    // The stored version starts at the largest value, which makes the first call look everything
    // up.
    if (_partsVersion != object.ComponentsVersion()) {
        _partsVersion = object.ComponentsVersion();
        _parts.canvas = object.GetComponent<Canvas>();
        _parts.group = object.GetComponent<CanvasGroup>();
        _parts.clip = object.GetComponent<RectClip>();
        _parts.layout = object.GetComponent<LayoutGroup>();
        _parts.fitter = object.GetComponent<ContentSizeFitter>();
        _parts.graphics.clear();
        object.GetComponents(_parts.graphics);
    }
    return _parts;
}
