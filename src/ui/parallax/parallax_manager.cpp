/*
 * Places a stack of layers every frame from three shared values: the drift offset, the zoom and
 * the focal distance. The tweens change only _zoom and the drift multiplier; Drift then passes the
 * result to the layers. Each layer computes its place from the position recorded at registration,
 * so nothing accumulates between frames.
 */
#include "ui/parallax/parallax_manager.h"

#include "platform/animation/tween.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/rect_transform.h"

#include <cmath>

void ParallaxLayer::OnRegisterScreen() {
    _initPos = Vector2(Object().LocalPosition());
}

void ParallaxLayer::ManualUpdate(Vector2 viewOffset, float zoom, float focalDist) {
    // With a layer at 1.75, a focal distance of 0.75 and a zoom of 1, d is 1 and the scale is 2; a
    // start x of 100 and a view x of 10 then give 2 * (100 - 10) = 180. The power of two keeps the
    // scale positive for negative d, and at zoom 0 it is 1 for every layer.
    const float d = _parallaxScale - focalDist;
    const float a = std::exp2(d * zoom);
    Object().SetLocalScale(Vector3(a));
    const Vector3 at{a * (_initPos.x - viewOffset.x * d), a * (_initPos.y - viewOffset.y * d), 0};
    // A layer with a rectangle is placed by the layout from its anchored position; others by their own.
    if (auto* rect = GetComponent<RectTransform>())
        rect->SetAnchoredPosition(Vector2(at) - (Vector2(Object().LocalPosition()) - rect->AnchoredPosition()));
    else
        Object().SetLocalPosition(at);
}

void ParallaxManager::OnRegisterScreen() {
    _layers.clear();
    for (ParallaxLayer* layer : Object().GetComponentsInChildren<ParallaxLayer>(false)) _layers.emplace_back(layer);
}

void ParallaxManager::OnScreenExitComplete() {
    Tweens::Kill(*this);
}

void ParallaxManager::Zoom(float from, float to, float duration, Ease ease, std::function<void()> onComplete) {
    _zoom = from;
    Zoom(to, duration, ease, std::move(onComplete));
}

void ParallaxManager::Zoom(float to, float duration, Ease ease, std::function<void()> onComplete) {
    Tweens::Kill(kZoomTween);
    auto& tween = Tweens::To([this] { return _zoom; }, [this](float zoom) { _zoom = zoom; }, to, duration);
    // The id lets a new zoom replace the running one; the target lets OnScreenExitComplete stop it
    // together with the drift tween.
    tween.SetEase(ease).SetId(kZoomTween).SetTarget(*this);
    if (onComplete) tween.OnComplete(std::move(onComplete));
}

void ParallaxManager::SetDriftEnabled(bool enabled, float tweenDuration) {
    Tweens::Kill(kDriftTween);
    Tweens::To([this] { return _driftMagnitureMulti; }, [this](float multi) { _driftMagnitureMulti = multi; },
               enabled ? 1.0f : 0.0f, tweenDuration)
        .SetEase(Ease::InOutQuad)
        .SetId(kDriftTween)
        .SetTarget(*this);
}

// Places the layers at once instead of waiting for the first update. Before registration the list
// is empty and this does nothing.
void ParallaxManager::OnEnable() {
    Drift();
}

void ParallaxManager::OnUpdate() {
    Drift();
}

void ParallaxManager::Drift() {
    constexpr float kTau = 2 * Mathf::kPi;
    const float t = static_cast<float>(Time::Elapsed());
    // Frequencies are in turns per second, so 0.1 takes ten seconds for a full turn. The clock
    // runs on while the multiplier is 0, so drift fades back in at the current phase, not where it
    // stopped.
    const Vector2 view{_driftMagnitureMulti * _driftMagnitude.x * std::sin(kTau * _driftFrequency.x * t),
                       _driftMagnitureMulti * _driftMagnitude.y * std::cos(kTau * _driftFrequency.y * t)};
    for (auto it = _layers.rbegin(); it != _layers.rend(); ++it)
        if (ParallaxLayer* layer = it->Get()) layer->ManualUpdate(view, _zoom, _focalDist);
}
