#pragma once
// A rotation kept both as a quaternion and as the three axes it turns (1,0,0), (0,1,0) and (0,0,1) into, so that
// rotating a vector into or out of the rotated frame costs a few dot products. The axes are recomputed after every
// change of the quaternion and always agree with it.
//
//     Rotation3d rotation(EulerDegrees(0, 90, 0));
//     Vector3 world = rotation.RotateVector(local);
//     rotation._pUp({0, 0, 1});           // tilt it, keeping as much of the old orientation as the new axis allows
//
// Coordinates are the scene's: x right, y up, z forward, left-handed. A default-made record is all zero, not the
// identity; call SetIdentity() for that.
#include "platform/base/math.h"

#include <concepts>
#include <string>

// Anything whose rotation can be read and written as a quaternion or as single axes.
class IRotation3D {
public:
    virtual ~IRotation3D() = default;
    virtual Quaternion _pQuaternion() const = 0;
    virtual void _pQuaternion(Quaternion value) = 0;
    virtual Vector3 _pRight() const = 0;
    virtual void _pRight(Vector3 value) = 0;
    virtual Vector3 _pUp() const = 0;
    virtual void _pUp(Vector3 value) = 0;
    virtual Vector3 _pForward() const = 0;
    virtual void _pForward(Vector3 value) = 0;
};

// A scene transform, as far as a rotation needs one: its world rotation.
template <typename T>
concept WorldRotated = requires(const T& transform) {
    { transform.Rotation() } -> std::convertible_to<Quaternion>;
};

struct Rotation3d {
    Vector3 _right{0};
    Vector3 _up{0};
    Vector3 _forward{0};
    Quaternion _quat{0, 0, 0, 0};

    Rotation3d() = default;
    explicit Rotation3d(Quaternion rotation) { _pQuaternion(rotation); }
    template <WorldRotated Transform>
    explicit Rotation3d(const Transform& transform) : Rotation3d(Quaternion(transform.Rotation())) {}

    Quaternion _pQuaternion() const { return _quat; }
    // Stored as given, unnormalised.
    void _pQuaternion(Quaternion value) {
        _quat = value;
        UpdateAxes();
    }
    Vector3 _pRight() const { return _right; }
    void _pRight(Vector3 right);
    Vector3 _pUp() const { return _up; }
    void _pUp(Vector3 up);
    Vector3 _pForward() const { return _forward; }
    void _pForward(Vector3 forward);

    // Axis 0 right, 1 up, 2 forward; any other index the zero vector.
    Vector3 operator[](int axis) const;
    // Component `component` (0 x, 1 y, 2 z) of an axis; any other component is a programming error.
    float operator()(int axis, int component) const;

    void SetIdentity();
    Vector3 RotateVector(Vector3 v) const { return _right * v.x + _up * v.y + _forward * v.z; }
    Vector3 InverseRotateVector(Vector3 v) const {
        return {glm::dot(v, _right), glm::dot(v, _up), glm::dot(v, _forward)};
    }
    std::string ToString() const;

    // The columns of a quaternion's rotation matrix: what it turns the three unit axes into.
    static void AxesOf(const Quaternion& q, Vector3& right, Vector3& up, Vector3& forward);
    // The rotation whose forward axis points along `forward` and whose up axis is as near `up` as that allows.
    static Quaternion LookRotation(Vector3 forward, Vector3 up);

private:
    void UpdateAxes() { AxesOf(_quat, _right, _up, _forward); }
    // The rows of the axis matrix.
    Vector3 _pTransposedRight() const { return {_right.x, _up.x, _forward.x}; }
    Vector3 _pTransposedUp() const { return {_right.y, _up.y, _forward.y}; }
    Vector3 _pTransposedForward() const { return {_right.z, _up.z, _forward.z}; }
};

// "(x, y, z)", in the locale-free number form.
std::string VectorText(Vector3 v);
