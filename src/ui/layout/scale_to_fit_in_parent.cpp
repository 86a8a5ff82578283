/*
 * Gives the element one uniform local scale, computed from the parent's and its own rectangle
 * size, on enable and again in each late update while the component stays enabled.
 */
#include "ui/layout/scale_to_fit_in_parent.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/rect_transform.h"

#include <algorithm>

bool ScaleToFitInParent::IsScreenRoot() const {
    const Canvas* canvas = GetComponent<Canvas>();
    return canvas && canvas->IsRoot();
}

void ScaleToFitInParent::OnEnable() {
    m_DoesParentExist = Object().Parent() != nullptr;
    UpdateScale();
}

void ScaleToFitInParent::OnStart() {
    if (IsScreenRoot()) SetEnabled(false);
}

void ScaleToFitInParent::OnLateUpdate() {
    m_DoesParentExist = Object().Parent() != nullptr;
    UpdateScale();
}

void ScaleToFitInParent::UpdateScale() {
    if (!IsActiveAndEnabled() || IsScreenRoot() || !m_DoesParentExist) return;
    SceneObject* parent = Object().Parent();
    if (!parent) return;
    const RectTransform* own = GetComponent<RectTransform>();
    if (!own) return;
    const RectTransform* parentRect = parent->GetComponent<RectTransform>();
    const Vector2 room = parentRect ? parentRect->Size() : Vector2{0, 0};
    const Vector2 size = own->Size();
    if (size.x <= 0 || size.y <= 0) return;
    // The tighter axis decides, which keeps the proportions: a 200 by 100 element with 100 by 80
    // of room gets min(0.5, 0.8) = 0.5.
    float scale = std::min(room.x / size.x, room.y / size.y);
    if (_limitTo1) scale = std::min(scale, 1.0f);
    const Vector3 current = Object().LocalScale();
    // Written only on a difference, so a settled element is not touched every frame.
    if (scale != current.x || scale != current.y) Object().SetLocalScale({scale, scale, 1});
}
