#pragma once
// The freeze power-up's ice beam: a picture carried by a `UIMoveToPoint` from the power-up button to the
// opponent (or the round timer), its particles trailing; on arrival a burst, and the opponent side is frozen for
// the freeze time still left, which counts down during the flight.
#include "gameplay/round/ui_move_to_point.h"

#include <functional>

class ParticleSystem;

class FxIceBeam : public Component {
public:
    Ref<ParticleSystem> _hitExplosion;
    Ref<ParticleSystem> _mainPfx;
    Ref<UIMoveToPoint> _moveToPoint;
    Ref<SceneObject> _startTrans;
    Ref<SceneObject> _destTrans;
    float _timeDuration = 0.6f;
    UIMoveToPoint::eInitialImpulse _initialImpulse = UIMoveToPoint::eInitialImpulse::SMALL;
    bool _isDebug = false;
    // Kept for whoever fires the beam; the beam itself does not call it.
    std::function<void()> _pOnComplete;

    void Fire(Vector2 startPos, Vector2 destPos, float freezeTime);
    void DebugFire();
    float FreezeTimeLeft() const { return _freezeTime; }

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void OnArrived();

    Vector2 _startPos{0, 0};
    Vector2 _destPos{0, 0};
    float _freezeTime = 0;
};
