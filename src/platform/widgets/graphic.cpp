#include "platform/widgets/graphic.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"

void Graphic::OnCreate() {
    _rect = GetComponent<RectTransform>();
}

RectTransform& Graphic::Rect() const {
    if (_rect) return *_rect;
    auto* rect = GetComponent<RectTransform>();
    Require(rect != nullptr, "a graphic needs a RectTransform on its object");
    return *rect;
}
