/*
 * Finds the rectangle a graphic draws in, kept from creation when there is one, and works out the
 * world area of a clip.
 */
#include "platform/widgets/graphic.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"

#include <algorithm>

void Graphic::OnCreate() {
    _rect = GetComponent<RectTransform>();
}

RectTransform& Graphic::Rect() const {
    if (_rect) return *_rect;
    auto* rect = GetComponent<RectTransform>();
    Require(rect != nullptr, "a graphic needs a RectTransform on its object");
    return *rect;
}

::Rect RectClip::WorldArea(const RectTransform& rect) const {
    if (_paddingTop == 0) return rect.WorldBounds();
    ::Rect local = rect.LocalRect();
    // Local y runs upwards, so lowering the height moves only the top edge: 100 with a padding of
    // 20 leaves 80, with -20 it gives 120.
    local.height = std::max(0.0f, local.height - _paddingTop);
    const SceneObject& object = rect.Object();
    const Vector3 a = object.TransformPoint({local.x, local.y, 0});
    const Vector3 b = object.TransformPoint({local.x + local.width, local.y + local.height, 0});
    return ::Rect::FromMinMax(glm::min(Vector2(a), Vector2(b)), glm::max(Vector2(a), Vector2(b)));
}
