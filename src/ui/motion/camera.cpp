/*
 * Derives the view's axes, proportions and picking rays from the object's pose and the canvas
 * frame; `ViewportPointToRay` builds on `Aspect`, so rays follow the frame's current pixel size.
 */
#include "ui/motion/camera.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/ui_system.h"

#include <cmath>

float Camera::Aspect() const {
    if (!UiSystem::Exists()) return 1;
    const CanvasFrame& frame = UiSystem::Current().Frame();
    return frame.pixelHeight > 0 ? static_cast<float>(frame.pixelWidth) / static_cast<float>(frame.pixelHeight) : 1;
}

Vector3 Camera::Right() const {
    return Object().Rotation() * Vector3(1, 0, 0);
}

Extensions::Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    const float halfHeight = std::tan(_fieldOfView * Mathf::kDegToRad / 2);
    const float halfWidth = halfHeight * Aspect();
    // At 60 degrees and aspect 2, halfHeight is about 0.577 and halfWidth 1.155, so viewport (1,
    // 0.5) gives (1.155, 0, 1).
    const Vector3 local{(viewport.x * 2 - 1) * halfWidth, (viewport.y * 2 - 1) * halfHeight, 1};
    const Quaternion rotation = Object().Rotation();
    Extensions::Ray ray;
    ray.direction = glm::normalize(rotation * local);
    // From the near plane, along the view.
    ray.origin = Object().Position() + ray.direction * (_nearClip / glm::length(local));
    return ray;
}
