#pragma once
// A light position-and-rotation value with no scale, for maths that wants a frame without a scene object. Points
// and directions are carried with the rotation's precomputed axes.
//
//     SimpleTransform frame(position, rotation);
//     Vector3 world = frame.TransformPoint(local);
//
// A default-made record is all zero, not the identity; call SetIdentity() for that.
#include "core/maths/rotation3d.h"

#include <string>

// A scene transform, as far as this needs one: its world position and rotation.
template <typename T>
concept WorldPlaced = WorldRotated<T> && requires(const T& transform) {
    { transform.Position() } -> std::convertible_to<Vector3>;
};

struct SimpleTransform {
    Vector3 _position{0};
    Rotation3d _rotation;

    SimpleTransform() = default;
    SimpleTransform(Vector3 position, Quaternion rotation) : _position(position), _rotation(rotation) {}
    template <WorldPlaced Transform>
    SimpleTransform(const Transform& transform) : SimpleTransform(transform.Position(), transform.Rotation()) {}

    Vector3 position() const { return _position; }
    void position(Vector3 value) { _position = value; }
    Quaternion rotation() const { return _rotation._pQuaternion(); }
    void rotation(Quaternion value) { _rotation._pQuaternion(value); }
    Vector3 right() const { return _rotation._pRight(); }
    Vector3 up() const { return _rotation._pUp(); }
    Vector3 forward() const { return _rotation._pForward(); }
    Vector3 operator[](int axis) const { return _rotation[axis]; }
    float operator()(int axis, int component) const { return _rotation(axis, component); }

    void SetIdentity() {
        _position = Vector3(0);
        _rotation.SetIdentity();
    }
    Vector3 TransformPoint(Vector3 p) const { return _position + _rotation.RotateVector(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return _rotation.InverseRotateVector(p - _position); }
    Vector3 TransformDirection(Vector3 d) const { return _rotation.RotateVector(d); }
    Vector3 InverseTransformDirection(Vector3 d) const { return _rotation.InverseRotateVector(d); }
    // "[right,up,forward,position]".
    std::string ToString() const;
};
