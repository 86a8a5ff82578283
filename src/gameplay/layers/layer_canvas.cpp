/*
 * Each call adds a new Canvas component with its own sorting override, then returns it for further
 * setup.
 */
#include "gameplay/layers/layer_canvas.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"

namespace LayerCanvas {

Canvas& Add(SceneObject& object, int order) {
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(order);
    return canvas;
}

}  // namespace LayerCanvas
