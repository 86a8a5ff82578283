/*
 * Flies a beam between two points and freezes player 2's side when it lands. `Fire` stores the
 * target and freeze time and gives the mover a callback; `OnArrived` plays the burst and passes on
 * the time left. A 3 second freeze with a 0.6 second flight therefore arrives as about 2.4.
 */
#include "gameplay/round/fx_ice_beam.h"

#include "gameplay/round/controller_round.h"
#include "platform/animation/particles.h"
#include "platform/scene/time.h"

void FxIceBeam::Fire(Vector2 startPos, Vector2 destPos, float freezeTime) {
    _startPos = startPos;
    _destPos = destPos;
    _freezeTime = freezeTime;
    // The last flight's trail and burst are ended before the mover jumps to the new start.
    if (ParticleSystem* beam = _mainPfx.Get()) beam->Stop();
    if (ParticleSystem* burst = _hitExplosion.Get()) burst->Object().SetActive(false);
    if (UIMoveToPoint* mover = _moveToPoint.Get()) {
        mover->Initialise(startPos, destPos, _initialImpulse, _timeDuration, [this] { OnArrived(); });
        mover->Object().SetActive(true);
    }
    if (ParticleSystem* beam = _mainPfx.Get()) beam->Play();
}

void FxIceBeam::DebugFire() {
    SceneObject* start = _startTrans.Get();
    SceneObject* dest = _destTrans.Get();
    UIMoveToPoint* mover = _moveToPoint.Get();
    if (!start || !dest || !mover) return;
    mover->Object().SetActive(true);
    mover->Initialise(Vector2(start->Position()), Vector2(dest->Position()), _initialImpulse, _timeDuration,
                      [this] { OnArrived(); });
    if (ParticleSystem* burst = _hitExplosion.Get()) burst->Object().SetActive(false);
}

void FxIceBeam::OnEnable() {
    if (_isDebug) DebugFire();
}

void FxIceBeam::OnUpdate() {
    _freezeTime -= Time::Delta();
}

void FxIceBeam::OnArrived() {
    if (ParticleSystem* burst = _hitExplosion.Get()) {
        SceneObject& object = burst->Object();
        // Only x and y come from the target; the burst keeps its own depth.
        object.SetLocalPosition(Vector3(_destPos, object.LocalPosition().z));
        object.SetActive(true);
        burst->Play();
    }
    if (ControllerRound::_pExists()) ControllerRound::_pPlayer2FreezeTimer(_freezeTime);
}
