#pragma once
// Flies its object from one point to another over a set time, along a scale curve, optionally kicked off in a
// random direction first: the kick carries the start point away and fades, halving every 0.3 s, so the path
// bends back onto the straight line as the flight goes on. It runs on unscaled time, so a slowed game does not
// slow the flight. The points are local positions: the mover sits under a parent without offset or scale.
#include "platform/animation/curve.h"
#include "platform/base/enum.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"

#include <functional>

class Picture;

class UIMoveToPoint : public Component {
public:
    QUIBBO_NESTED_ENUM(eInitialImpulse, int, NONE = 0, SMALL = 1, EXPLODE = 2)

    static constexpr float VELOCITY_DECAY_LAMBDA = 0.3f;
    static constexpr float INIT_IMPULSE_VEL__SMALL = 2000;
    static constexpr float INIT_IMPULSE_VEL__EXPLODE = 5000;

    Curve _scaleCurve = Curve::Constant(1);
    Ref<Picture> _imgIcon;
    // A flight between these two, whenever the mover is enabled with `_doDebug`.
    Ref<SceneObject> _startTrans;
    Ref<SceneObject> _destTrans;
    float _timeDuration = 0.5f;
    eInitialImpulse _initialImpulse = eInitialImpulse::NONE;
    bool _doDebug = false;

    void Initialise(Vector2 srcPos, Vector2 dstPos, eInitialImpulse initialImpulse, float moveDuration,
                    std::function<void()> endFunc);
    bool IsDone() const { return _isDone; }
    float Progress() const { return _timeNormalized; }

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    float _timeNormalized = 0;
    float _moveDuration = 0.5f;
    Vector2 _srcPos{0, 0};
    Vector2 _dstPos{0, 0};
    Vector2 _velocity{0, 0};
    std::function<void()> _endFunc;
    bool _isDone = true;
};
