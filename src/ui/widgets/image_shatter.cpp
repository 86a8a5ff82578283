/*
 * Collects the pictures switched on under the object, with their resting places and outward
 * directions, then moves them as free projectiles. `Initialise` lays the pieces back whole, draws
 * new speeds and times and takes the first step; `OnUpdate` goes on stepping until `Step` finds no
 * piece still showing. The vectors run in parallel, so index i means the same piece in all of
 * them.
 */
#include "ui/widgets/image_shatter.h"

#include "platform/animation/noise.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"

#include <algorithm>

void ImageShatter::OnCreate() {
    // The children are not yet active in the scene while this is made: take the pieces switched on below it.
    for (Picture* image : Object().GetComponentsInChildren<Picture>(true)) {
        bool on = image->IsEnabled();
        // A piece counts only if each object from it up to, but not including, this one is
        // switched on; this one may itself be off.
        for (const SceneObject* at = &image->Object(); on && at && at != &Object(); at = at->Parent())
            on = at->IsActiveSelf();
        if (on) _images.push_back(image);
    }
    for (Picture* image : _images) {
        const Vector2 at = image->Rect().AnchoredPosition();
        _originalPositions.push_back(at);
        const float length = glm::length(at);
        // A piece at the centre would divide by zero; with no direction it simply falls.
        _direction.push_back(length <= 0.00001f ? Vector2{0, 0} : at / length);
    }
    _velocity.assign(_images.size(), Vector2{0, 0});
    _time.assign(_images.size(), 0);
    _active = false;
}

void ImageShatter::Initialise() {
    Object().SetActive(true);
    _active = true;
    _finished = false;
    _perlinRot = Random::Range(0.0f, 1000.0f);
    for (size_t i = 0; i < _images.size(); ++i) {
        _images[i]->Rect().SetAnchoredPosition(_originalPositions[i]);
        _images[i]->Object().SetLocalRotation(Quaternion{1, 0, 0, 0});
        _velocity[i] = _direction[i] * Random::Range(200.0f, 1200.0f);
        _time[i] = Random::Range(0.6f, 1.2f);
    }
    // This step also sets the alphas, which an earlier run may have left at zero.
    Step(Time::Delta());
}

void ImageShatter::Hide() {
    Object().SetActive(false);
}

void ImageShatter::OnUpdate() {
    if (_active) Step(Time::Delta());
}

void ImageShatter::Step(float seconds) {
    bool anyShowing = false;
    for (size_t i = 0; i < _images.size(); ++i) {
        RectTransform& rect = _images[i]->Rect();
        rect.SetAnchoredPosition(rect.AnchoredPosition() + _velocity[i] * seconds);
        // The sample stays the same through a run, so a piece spins at a steady rate: n = 0.7
        // gives 200 degrees a second.
        const float n = Noise::Perlin(static_cast<float>(i), _perlinRot);
        SceneObject& piece = _images[i]->Object();
        const float degrees = (n - 0.5f) * 1000 * seconds;
        piece.SetLocalRotation(piece.LocalRotation() * glm::angleAxis(degrees * Mathf::kDegToRad, Vector3(0, 0, 1)));
        _velocity[i].y -= 1500 * seconds;
        _time[i] = std::max(0.0f, _time[i] - seconds);
        // Opaque until half a second is left, then fading evenly: 0.25 s left gives 0.5.
        const float alpha = std::clamp(_time[i] * 2, 0.0f, 1.0f);
        _images[i]->SetAlpha(alpha);
        anyShowing = anyShowing || alpha > 0;
    }
    if (!anyShowing) {
        Object().SetActive(false);
        _active = false;
        _finished = true;
    }
}
