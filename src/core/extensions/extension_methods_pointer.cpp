// The pointer helpers of ExtensionMethods.
#include "core/extensions/extension_methods_scene.h"

#include "platform/input/input.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"

namespace ExtensionMethods {

Vector2 LocalMousePos(const RectTransform& rect) {
    if (!UiSystem::Exists()) return {0, 0};
    const Vector2 world = UiSystem::Current().Frame().ToCanvas(Input::LastPointerPixels());
    return rect.WorldToLocal(world);
}

bool IsMouseOver(const RectTransform& rect) {
    return UiSystem::Exists() && rect.LocalRect().Contains(LocalMousePos(rect));
}

bool IsTouchable(const RectTransform* rect) {
    if (!rect || !UiSystem::Exists()) return false;
    const Vector2 centre = rect->LocalRect().Center();
    const Vector3 world = rect->Object().TransformPoint(Vector3(centre, 0));
    const std::vector<UiSystem::Hit> hits = UiSystem::Current().Raycast(Vector2(world));
    if (hits.empty() || !hits.front().graphic) return false;
    const SceneObject& front = hits.front().graphic->Object();
    return &front == &rect->Object() || front.IsChildOf(rect->Object());
}

}  // namespace ExtensionMethods
