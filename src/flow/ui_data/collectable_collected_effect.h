#pragma once
// The flight of a collected season collectable to its counter: it bursts away from where it was collected, curls
// round under a growing pull towards the counter while it spins, and bursts as it lands. It calls back once on
// arrival and goes a second later.
//
//     effect->ConfigureAndGo("noto/snowflake", start, counter, [](CollectableCollectedEffect&) { Jiggle(); });
#include "platform/base/math.h"
#include "platform/scene/component.h"

#include <functional>
#include <string>

class Picture;
class SceneObject;

class CollectableCollectedEffect : public Component {
public:
    static constexpr const char* kTemplate = "CollectableCollectedEffect";
    static void BuildTemplate(SceneObject& root);

    void ConfigureAndGo(const std::string& sprite, Vector3 start, Vector3 destination,
                        std::function<void(CollectableCollectedEffect&)> onComplete);
    bool _pIsComplete() const { return _isComplete; }

    // Set by the template.
    Picture* _imgCollectable = nullptr;
    Picture* _imgGlow = nullptr;
    SceneObject* _psBurst = nullptr;
    float _acceleration = 9000;
    float _damping = 1.5f;
    float _initVelX = 2200;
    float _initVelY = 2600;
    float _initAngVel = 540;
    float _angVelDamping = 1;
    float _distFromDestinationForHit = 90;

protected:
    void OnUpdate() override;

private:
    void Place(Vector2 local);

    Vector3 _destination{0};
    Vector2 _velocity{0, 0};
    float _angVel = 0;
    bool _isComplete = true;
    std::function<void(CollectableCollectedEffect&)> _OnComplete;
};
