/*
 * Moves its object each frame along the line from a drifting start point to a fixed end, then
 * calls the end function once. A new mover counts as done, so OnUpdate does nothing until
 * Initialise has set up a flight.
 */
#include "gameplay/round/ui_move_to_point.h"

#include "platform/base/random.h"
#include "platform/scene/time.h"

#include <cmath>

void UIMoveToPoint::Initialise(Vector2 srcPos, Vector2 dstPos, eInitialImpulse initialImpulse, float moveDuration,
                               std::function<void()> endFunc) {
    Object().SetLocalPosition(Vector3(srcPos, 0));
    Object().SetLocalScale(Vector3(1));
    _timeNormalized = 0;
    _srcPos = srcPos;
    _dstPos = dstPos;
    _endFunc = std::move(endFunc);
    _moveDuration = moveDuration;
    float kick = initialImpulse == eInitialImpulse::EXPLODE ? INIT_IMPULSE_VEL__EXPLODE
                 : initialImpulse == eInitialImpulse::SMALL ? INIT_IMPULSE_VEL__SMALL
                                                            : 0;
    _velocity = Random::InsideUnitCircle() * kick;
    _isDone = false;
}

void UIMoveToPoint::OnEnable() {
    if (!_doDebug) return;
    SceneObject* start = _startTrans.Get();
    SceneObject* dest = _destTrans.Get();
    if (start && dest)
        Initialise(Vector2(start->Position()), Vector2(dest->Position()), _initialImpulse, _timeDuration, {});
}

void UIMoveToPoint::OnUpdate() {
    if (_isDone) return;
    float dt = Time::UnscaledDelta();
    _srcPos += _velocity * dt;
    _velocity *= std::exp2(-dt / VELOCITY_DECAY_LAMBDA);
    // A duration of zero or less lands on the first update instead of dividing by zero.
    _timeNormalized = _moveDuration > 0 ? std::min(_timeNormalized + dt / _moveDuration, 1.0f) : 1.0f;
    // At progress 1 the start point cancels out, so the flight ends on _dstPos however far the
    // kick drifted.
    Vector2 at = _srcPos + (_dstPos - _srcPos) * Mathf::Clamp01(_timeNormalized);
    Object().SetLocalPosition(Vector3(at, 0));
    Object().SetLocalScale(Vector3(_scaleCurve.Evaluate(_timeNormalized)));
    if (_timeNormalized >= 1) {
        _isDone = true;
        // Moved out after _isDone is set, so the end function may itself call Initialise for
        // another flight.
        if (auto end = std::move(_endFunc)) end();
    }
}
