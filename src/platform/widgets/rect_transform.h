#pragma once
// The rectangle of a user-interface object, placed against its parent's rectangle. Two anchors give the part of
// the parent that the rectangle follows (equal anchors pin a point, different ones stretch), the pivot is the
// point of the rectangle that sits at the anchored position, and the size delta is what the rectangle adds to
// the anchors' span:
//
//     auto& rect = object.AddComponent<RectTransform>();
//     rect.SetAnchors({0.5f, 1}, {0.5f, 1});     // top centre of the parent
//     rect.SetPivot({0.5f, 1});
//     rect.SetAnchoredPosition({0, -40});
//     rect.SetSizeDelta({600, 140});
//
// The layout pass of the user interface resolves every rectangle once a frame, top down, and moves its object
// there: an object with a RectTransform takes its local x and y from it, keeping its z, rotation and scale.
#include "platform/base/enum.h"
#include "platform/base/math.h"
#include "platform/graphics/sprite_batch.h"
#include "platform/scene/component.h"

#include <array>
#include <cstdint>
#include <vector>

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutGroup;
class RectClip;

// What the layout and drawing passes need of an object's other components.
struct UiParts {
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    RectClip* clip = nullptr;
    LayoutGroup* layout = nullptr;
    ContentSizeFitter* fitter = nullptr;
    std::vector<Graphic*> graphics;
};

class RectTransform : public Component {
public:
    QUIBBO_NESTED_ENUM(Axis, int, Horizontal = 0, Vertical = 1)

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    void SetAnchoredPosition(Vector2 position);
    // Moves the pivot to a point of the parent's own space, through the anchored position: the layout places the
    // object from its anchors, so a local position set on the object alone is undone at the next layout.
    void PlacePivotAt(Vector2 local);
    void SetSizeDelta(Vector2 size);
    // Stretches over the whole parent, inset by the given margins.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Pins the centre of the parent and takes a fixed size.
    void Centre(Vector2 size, Vector2 offset = {0, 0});

    // The offsets of the lower-left and upper-right corners from their anchors.
    Vector2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vector2 OffsetMax() const { return _anchoredPosition + _sizeDelta * (Vector2(1) - _pivot); }
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);

    // Sizes the rectangle to the whole window, whatever its parents are (backgrounds that must reach every edge).
    void SetFillsWindow(bool fills);
    bool FillsWindow() const { return _fillsWindow; }

    // The rectangle in the object's own space, as of the last layout: its pivot is at the origin.
    Rect LocalRect() const { return _rect; }
    Vector2 Size() const { return _rect.Size(); }
    // The rectangle's corners in the world (canvas units): bottom-left, top-left, top-right, bottom-right.
    Corners WorldCorners() const;
    Rect WorldBounds() const;
    // A point of the world in the rectangle's own space (its pivot at the origin).
    Vector2 WorldToLocal(Vector2 world) const;
    bool ContainsWorldPoint(Vector2 world) const;

    // Resolves the rectangle against its parent's and moves the object. The layout pass calls this; a caller
    // that needs a rectangle at once, in the middle of a frame, may too.
    void Resolve(const Rect& parentRect);
    // Places the object as a root whose rectangle is `rect` in the world.
    void ResolveAsRoot(const Rect& rect);
    // Bumped whenever a property changes, so that cached layouts know to run again.
    std::uint64_t Version() const { return _version; }
    // The object's user-interface components, looked up again only when its components change: the passes
    // ask for them thousands of times a frame.
    const UiParts& Parts() const;

private:
    void Changed() { ++_version; }

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{0, 0};
    Vector2 _sizeDelta{100, 100};
    bool _fillsWindow = false;
    Rect _rect{-50, -50, 100, 100};
    std::uint64_t _version = 1;
    mutable UiParts _parts;
    mutable std::uint64_t _partsVersion = ~std::uint64_t{0};
};
