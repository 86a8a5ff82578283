#pragma once
// The rotation of a scene transform seen through IRotation3D: reads give its world rotation and axes, writes set
// its world rotation, keeping as much of the current orientation as a new axis allows.
#include "core/maths/rotation3d.h"

template <typename T>
concept RotatableTransform = WorldRotated<T> && requires(T& transform, Quaternion q) { transform.SetRotation(q); };

template <RotatableTransform Transform>
class TransformRotationWrapper : public IRotation3D {
public:
    explicit TransformRotationWrapper(Transform& transform) : _transform(transform) {}

    Quaternion _pQuaternion() const override { return _transform.Rotation(); }
    void _pQuaternion(Quaternion value) override { _transform.SetRotation(value); }
    Vector3 _pRight() const override { return Axes()._pRight(); }
    void _pRight(Vector3 value) override { Write(&Rotation3d::_pRight, value); }
    Vector3 _pUp() const override { return Axes()._pUp(); }
    void _pUp(Vector3 value) override { Write(&Rotation3d::_pUp, value); }
    Vector3 _pForward() const override { return Axes()._pForward(); }
    void _pForward(Vector3 value) override { Write(&Rotation3d::_pForward, value); }

private:
    Rotation3d Axes() const { return Rotation3d(_transform.Rotation()); }
    void Write(void (Rotation3d::*setAxis)(Vector3), Vector3 value) {
        Rotation3d axes = Axes();
        (axes.*setAxis)(value);
        _transform.SetRotation(axes._pQuaternion());
    }

    Transform& _transform;
};
