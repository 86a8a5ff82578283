/*
 * Adds a canvas sorted by the given depth, which overrides the order it would take from its
 * parent.
 */
#include "ui/frame/screen_canvas.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"

namespace ScreenDepth {

Canvas& AddCanvas(SceneObject& screen, int depth) {
    auto& canvas = screen.AddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(depth);
    return canvas;
}

}  // namespace ScreenDepth
