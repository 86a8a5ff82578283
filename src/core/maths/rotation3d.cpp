/*
 * Turns a quaternion into its three axes and back. Each axis setter builds a full orientation from
 * the new axis and the axes held at the time, through LookRotation, and hands it to the quaternion
 * setter, which recomputes the axes. Setting one axis can therefore move the others.
 */
#include "core/maths/rotation3d.h"

#include "platform/base/number_text.h"
#include "platform/base/programming_error.h"

#include <fmt/format.h>

void Rotation3d::AxesOf(const Quaternion& q, Vector3& right, Vector3& up, Vector3& forward) {
    const float a = 2 * q.x;
    const float b = 2 * q.w;
    const float c = 2 * q.y;
    // These are pure rotation axes only for a unit quaternion, as no length is divided out.
    right = {1 - q.y * c - 2 * q.z * q.z, q.y * a + q.z * b, q.z * a - q.y * b};
    up = {q.y * a - q.z * b, 1 - q.x * a - 2 * q.z * q.z, c * q.z + q.x * b};
    forward = {q.z * a + q.y * b, c * q.z - q.x * b, 1 - q.x * a - q.y * c};
}

Quaternion Rotation3d::LookRotation(Vector3 forward, Vector3 up) {
    const float length = glm::length(forward);
    // Written negated so that a NaN length also ends in the identity.
    if (!(length > 1e-6f)) return Quaternion(1, 0, 0, 0);
    const Vector3 f = forward / length;
    Vector3 right = glm::cross(up, f);
    if (!(glm::length(right) > 1e-6f)) {
        // Up runs along forward: any up across it will do, so take the world axis that lies most across it.
        const Vector3 other = std::abs(f.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(0, 0, 1);
        right = glm::cross(other, f);
    }
    right = glm::normalize(right);
    // The given up is only a hint; this one is square to both other axes.
    const Vector3 u = glm::cross(f, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, u, f)));
}

void Rotation3d::_pForward(Vector3 forward) {
    _pQuaternion(LookRotation(forward, _up));
}

void Rotation3d::_pUp(Vector3 up) {
    // Right cross up is forward here. It is square to the new up, so LookRotation keeps that up's
    // direction.
    _pQuaternion(LookRotation(glm::cross(_right, up), up));
}

void Rotation3d::_pRight(Vector3 right) {
    const Vector3 forward = glm::cross(right, _up);
    // Both cross products are square to the new right, so its direction survives.
    _pQuaternion(LookRotation(forward, glm::cross(forward, right)));
}

Vector3 Rotation3d::operator[](int axis) const {
    switch (axis) {
        case 0: return _right;
        case 1: return _up;
        case 2: return _forward;
        default: return Vector3(0);
    }
}

float Rotation3d::operator()(int axis, int component) const {
    Require(component >= 0 && component <= 2, "Rotation3d: component index out of range");
    return (*this)[axis][component];
}

void Rotation3d::SetIdentity() {
    _pQuaternion(Quaternion(1, 0, 0, 0));
}

std::string Rotation3d::ToString() const {
    return fmt::format("[{},{},{}]", VectorText(_right), VectorText(_up), VectorText(_forward));
}

std::string VectorText(Vector3 v) {
    return fmt::format("({}, {}, {})", NumberText::Format(v.x), NumberText::Format(v.y), NumberText::Format(v.z));
}
