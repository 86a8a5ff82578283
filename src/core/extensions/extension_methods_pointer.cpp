// The pointer helpers of ExtensionMethods.
#include "core/extensions/extension_methods_scene.h"
#include "core/extensions/extensions_timing.h"

#include "platform/input/input.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/override_sorting.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"

namespace ExtensionMethods {

namespace {
// What lies under the point `IsTouchable` last asked about, topmost first; each question replaces it.
std::vector<UiSystem::Hit> _raycastResults;
}  // namespace

Vector2 LocalMousePos(const RectTransform& rect) {
    if (!UiSystem::Exists()) return {0, 0};
    const Vector2 world = UiSystem::Current().Frame().ToCanvas(Input::LastPointerPixels());
    return rect.WorldToLocal(world);
}

bool IsMouseOver(const RectTransform& rect) {
    // The interface is checked here as well because `LocalMousePos` answers (0, 0) without one,
    // and that point may lie inside the rectangle.
    return UiSystem::Exists() && rect.LocalRect().Contains(LocalMousePos(rect));
}

// Letting an object down only disables an existing `OverrideSorting`; it never adds one, and the
// component stays for the next lift.
void SetForceRenderInFront(SceneObject& obj, bool renderInFront) {
    if (renderInFront)
        Extensions::EnsureComponent<OverrideSorting>(obj).SetEnabled(true);
    else if (auto* sorting = obj.GetComponent<OverrideSorting>())
        sorting->SetEnabled(false);
}

void SetForceRenderInFront(Component& bhv, bool renderInFront) {
    SetForceRenderInFront(bhv.Object(), renderInFront);
}

bool IsTouchable(const RectTransform* rect) {
    if (!rect || !UiSystem::Exists()) return false;
    // The centre of the local rectangle is used, not the object's origin, which can lie elsewhere.
    const Vector2 centre = rect->LocalRect().Center();
    const Vector3 world = rect->Object().TransformPoint(Vector3(centre, 0));
    UiSystem::Current().Raycast(Vector2(world), _raycastResults);
    // Only the topmost hit decides. Nothing under the point, or a hit without a graphic, counts as
    // not touchable.
    if (_raycastResults.empty() || !_raycastResults.front().graphic) return false;
    const SceneObject& front = _raycastResults.front().graphic->Object();
    // A label inside a button still lets the button pass, while a parent or sibling drawn on top
    // does not.
    return &front == &rect->Object() || front.IsChildOf(rect->Object());
}

}  // namespace ExtensionMethods
