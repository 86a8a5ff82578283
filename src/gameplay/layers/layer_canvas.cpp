#include "gameplay/layers/layer_canvas.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/rect_transform.h"

namespace LayerCanvas {

SceneObject& Make(const char* name, int order, SceneObject* parent) {
    SceneObject& object = SceneObject::Create(name, parent);
    object.AddComponent<RectTransform>().Stretch();
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(order);
    return object;
}

}  // namespace LayerCanvas
