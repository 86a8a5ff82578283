#pragma once
// A background of picture layers that move at different rates to suggest depth. The manager drifts the view in a
// slow ellipse and zooms the stack: a layer whose depth equals the focal distance holds still, nearer and
// further ones grow, shrink and move apart with the zoom, and drift in proportion to their distance from it.
//
//     manager->_pFocalDist(0.75f);
//     manager->Zoom(0.5f, 0, 3, Ease::OutCubic, [] { ... });   // the home screen's first show
//     manager->SetDriftEnabled(true, 1);
//
// The manager collects its active layers when its screen registers, and stops its zoom and drift tweens when
// the screen has exited.
#include "platform/animation/ease.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"
#include "ui/screens/screen_base_project.h"

#include <functional>
#include <vector>

class ParallaxLayer : public Component, public IOnRegisterScreen {
public:
    float _parallaxScale = 1;

    void OnRegisterScreen() override;
    // Places the layer for a view offset, a zoom and the depth that holds still.
    void ManualUpdate(Vector2 viewOffset, float zoom, float focalDist);

private:
    Vector2 _initPos{0, 0};
};

class ParallaxManager : public Component, public IOnRegisterScreen, public IOnScreenExitComplete {
public:
    static constexpr const char* kZoomTween = "ZOOM";
    static constexpr const char* kDriftTween = "DRIFT_ENABLED";

    Vector2 _driftFrequency{1, 1};
    Vector2 _driftMagnitude{0, 0};

    float _pZoom() const { return _zoom; }
    void _pZoom(float zoom) { _zoom = zoom; }
    float _pFocalDist() const { return _focalDist; }
    void _pFocalDist(float focal) { _focalDist = focal; }
    float _pDriftMultiplier() const { return _driftMagnitureMulti; }
    const std::vector<Ref<ParallaxLayer>>& _pLayers() const { return _layers; }

    void Zoom(float from, float to, float duration, Ease ease, std::function<void()> onComplete = {});
    void Zoom(float to, float duration, Ease ease, std::function<void()> onComplete = {});
    void SetDriftEnabled(bool enabled, float tweenDuration);

    void OnRegisterScreen() override;
    void OnScreenExitComplete() override;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Drift();

    std::vector<Ref<ParallaxLayer>> _layers;
    float _zoom = 0;
    float _focalDist = 0;
    float _driftMagnitureMulti = 1;
};
