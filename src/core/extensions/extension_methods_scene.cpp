/*
 * Applies partial changes to scene objects and widgets, measures rectangles across spaces and
 * defers actions. The partial setters read the current value, replace the given components through
 * `Set` and write the result back. Deferred actions run as routines started on the caller's
 * component, and an inactive object makes them run immediately instead.
 */
#include "core/extensions/extension_methods_scene.h"

#include "core/extensions/extension_methods.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"

#include <limits>

namespace {

// Coroutines take their arguments by value: the action lives in the routine's frame.
Routine RunAfter(std::function<void()> action, double seconds) {
    co_await Seconds(seconds);
    // No check for an empty action is needed here because `DoWithDelay`, which starts this
    // routine, turns one away.
    action();
}

Routine RunAtEndOfFrame(std::function<void()> action) {
    co_await EndOfFrame();
    if (action) action();
}

}  // namespace

namespace ExtensionMethods {

void SetLocalPosition(SceneObject& transform, std::optional<float> x, std::optional<float> y, std::optional<float> z) {
    transform.SetLocalPosition(Set(transform.LocalPosition(), x, y, z));
}

void SetLocalScale(SceneObject& transform, std::optional<float> x, std::optional<float> y, std::optional<float> z) {
    transform.SetLocalScale(Set(transform.LocalScale(), x, y, z));
}

void SetAnchoredPosition(RectTransform& rect, std::optional<float> x, std::optional<float> y) {
    rect.SetAnchoredPosition(Set(rect.AnchoredPosition(), x, y));
}

void SetTextAndRebuildParentLayout(Label& text, std::string value) {
    text.SetText(std::move(value));
    const SceneObject* parent = text.Object().Parent();
    // The layout pass covers the whole interface, so it is skipped when the parent has no
    // rectangle.
    if (parent && parent->GetComponent<RectTransform>() && UiSystem::Exists()) UiSystem::Current().Layout();
}

void SetAlpha(Graphic& image, float alpha) {
    const Color current = image.GetColor();
    const Color wanted = current.WithAlpha(alpha);
    const Vector4 difference = wanted.ToVector() - current.ToVector();
    // Only alpha can differ, so this is its squared change, and changes below about 0.00001 are
    // dropped: a step of 0.000001 squares to 1e-12 and writes nothing.
    if (glm::dot(difference, difference) >= 9.9999994e-11f) image.SetColor(wanted);
}

Bounds TransformBoundsTo(const RectTransform* source, const SceneObject& target) {
    if (!source) return {};
    const Matrix4 toTarget = target.WorldToLocal();
    // The extremes start reversed so that the first corner replaces both.
    Vector3 min(std::numeric_limits<float>::max());
    Vector3 max(-std::numeric_limits<float>::max());
    // The corners are flat, so the source's own depth completes them before the transform.
    const float z = source->Object().Position().z;
    for (const Vector2& corner : source->WorldCorners()) {
        const Vector3 local(toTarget * Vector4(corner, z, 1));
        min = glm::min(min, local);
        max = glm::max(max, local);
    }
    // Stored as centre and half size: x from 100 to 300 becomes centre 200, extent 100.
    return {(min + max) * 0.5f, (max - min) * 0.5f};
}

RoutineHandle DoWithDelay(Component& targ, std::function<void()> action, float delay) {
    if (!action) return {};
    // Tested before the active check, so a zero delay on an inactive object runs without logging
    // an error.
    if (delay == 0) {
        action();
        return {};
    }
    if (!targ.Object().IsActiveInHierarchy()) {
        Log::Error("DoWithDelay() - target component is not active - invoking action immediately");
        action();
        return {};
    }
    return targ.StartRoutine(RunAfter(std::move(action), delay));
}

void DoAtEndOfFrame(Component& targ, std::function<void()> action) {
    if (!targ.Object().IsActiveInHierarchy()) {
        Log::Error("DoAtEndOfFrame() - target component is not active - invoking action immediately");
        if (action) action();
        return;
    }
    // An empty action is still handed over here; the routine itself checks for it after waiting.
    targ.StartRoutine(RunAtEndOfFrame(std::move(action)));
}

}  // namespace ExtensionMethods
