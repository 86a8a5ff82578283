#pragma once
// The user interface as a whole: it lays out every canvas, lists what each draws in order, draws that list into
// the frame's sprite batch and answers hit tests. The app makes one and plugs it into the engine's layout and
// drawing phases; tests make one with no window and step layout alone.
//
//     UiSystem ui(pictures);
//     ui.SetFrame(CanvasFrame::Fit(1080, 1920, CanvasOrientation::Portrait));
//     ui.Layout();                             // rectangles, then the drawing order
//     ui.Draw(batch);                          // only when there is something to show
//     auto hits = ui.Raycast({0, 250});        // topmost first
#include "platform/base/ref.h"
#include "platform/graphics/canvas_frame.h"
#include "platform/graphics/pictures.h"
#include "platform/graphics/sprite_batch.h"
#include "platform/widgets/graphic.h"

#include <optional>
#include <vector>

class Canvas;
class Fonts;
class Graphic;
class SceneObject;

class UiSystem {
public:
    // Without fonts, labels cannot lay out: tests of pictures and layout alone may leave them out.
    explicit UiSystem(Pictures& pictures, Fonts* fonts = nullptr);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem& Current();
    static bool Exists();

    Pictures& PictureSet() { return _pictures; }
    Fonts& FontSet();
    bool HasFonts() const { return _fonts != nullptr; }
    const CanvasFrame& Frame() const { return _frame; }
    void SetFrame(const CanvasFrame& frame) { _frame = frame; }

    // Resolves every rectangle of every active canvas, lists the graphics in drawing order and has each graphic that
    // shows bring itself up to date (a label lays its text out), so that whatever follows a layout sees it this frame.
    void Layout();
    // Draws the list of the last layout.
    void Draw(SpriteBatch& batch);

    struct Hit {
        Ref<Graphic> graphic;
        Vector2 local;  // the point in the graphic's rectangle
    };
    // Every raycast target under a world point, topmost first, as of the last layout. Points outside a clip, and
    // graphics in groups that do not block raycasts, in fully transparent groups (but those told to take presses
    // while clear) or on canvases without a raycaster, are passed over.
    std::vector<Hit> Raycast(Vector2 world) const;
    // The same into a list the caller keeps, whose contents it replaces, so that a caller asking often makes none.
    void Raycast(Vector2 world, std::vector<Hit>& results) const;
    // The topmost raycast target under the point, or none.
    Graphic* TopGraphic(Vector2 world) const;
    // A world point where a press reaches the object (it or one of its children is the topmost target there), as
    // of the last layout: the centre of its rectangle when that serves, else the nearest point of the rectangle
    // that does, since a centre can fall in a see-through part of a silhouette (a ring, a turned crescent). The
    // centre when no point reaches it.
    Vector2 PressPoint(const SceneObject& target) const;
    // Whether the groups above an object let it be used (interactable).
    static bool GroupsAllowInteraction(const SceneObject& object);

    void CanvasesChanged() { _canvasesDirty = true; }
    int GraphicCount() const { return static_cast<int>(_drawList.size()); }

private:
    struct Entry {
        Ref<Graphic> graphic;
        float alpha;
        std::optional<SoftClip> clip;
        bool raycast;
    };
    void SortCanvases();
    void LayoutTree(SceneObject& object, const Rect& parentRect);
    // `hitAlpha` is `alpha` without the groups that take presses while clear: what it holds is hit only while it is
    // above 0.
    void Collect(SceneObject& object, const Canvas& sorting, float alpha, float hitAlpha, std::optional<SoftClip> clip,
                 bool raycast);

    Pictures& _pictures;
    Fonts* _fonts;
    CanvasFrame _frame;
    std::vector<Ref<Canvas>> _canvases;
    bool _canvasesDirty = true;
    std::vector<Entry> _drawList;
};
