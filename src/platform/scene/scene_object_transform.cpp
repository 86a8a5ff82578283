/*
 * Turns local position, rotation and scale into world values on demand. The local setters store a
 * value and mark the subtree dirty through TouchTransform; LocalToWorld later rebuilds just the
 * matrices that are read. The world setters convert through the parent, then use the local ones.
 */
#include "platform/scene/scene_object.h"

// A clean world matrix implies clean ones all the way up, so marking stops at the first dirty descendant.
void SceneObject::TouchTransform() {
    // Counted even when already dirty, so a change to this object always moves its version.
    ++_transformVersion;
    if (_worldDirty) return;
    _worldDirty = true;
    for (const auto& child : _children) child->TouchTransform();
}

void SceneObject::SetLocalPosition(Vector3 position) {
    // An equal value returns early, sparing the subtree a needless recomputation.
    if (position == _localPosition) return;
    _localPosition = position;
    TouchTransform();
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    if (rotation == _localRotation) return;
    _localRotation = rotation;
    TouchTransform();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    if (scale == _localScale) return;
    _localScale = scale;
    TouchTransform();
}

const Matrix4& SceneObject::LocalToWorld() const {
    if (_worldDirty) {
        // Translation times rotation times scale, written out: the rotation's columns scaled, the position last.
        Matrix4 local = glm::mat4_cast(_localRotation);
        local[0] *= _localScale.x;
        local[1] *= _localScale.y;
        local[2] *= _localScale.z;
        local[3] = Vector4(_localPosition, 1);
        // The recursion cleans every ancestor first, which keeps the rule TouchTransform relies
        // on. With a parent at x = 10 scaled by 2, local x = 5 becomes world x = 20.
        _world = _parent ? _parent->LocalToWorld() * local : local;
        _worldDirty = false;
    }
    return _world;
}

// Inverted anew on each call, unlike the cached forward matrix.
Matrix4 SceneObject::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

Vector3 SceneObject::Position() const {
    return Vector3(LocalToWorld()[3]);
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quaternion SceneObject::Rotation() const {
    // Multiplies the rotations up the chain instead of reading the matrix, so scale plays no part.
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

void SceneObject::SetRotation(Quaternion rotation) {
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

Vector3 SceneObject::LossyScale() const {
    const Matrix4& world = LocalToWorld();
    // Rotation keeps lengths, so each column's length is the scale along that axis.
    return {glm::length(Vector3(world[0])), glm::length(Vector3(world[1])), glm::length(Vector3(world[2]))};
}

Vector3 SceneObject::TransformPoint(Vector3 local) const {
    return Vector3(LocalToWorld() * Vector4(local, 1));
}

Vector3 SceneObject::InverseTransformPoint(Vector3 world) const {
    return Vector3(WorldToLocal() * Vector4(world, 1));
}
