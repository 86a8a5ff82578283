/*
 * Flies a picture from one world point to another by integrating a velocity every frame, then
 * swaps it for a burst and calls back. ConfigureAndGo has to run first: until it clears the
 * completion flag, the update returns at once. Motion is worked out in the parent's space, while
 * the destination is kept in world space and converted again each frame, so the aim holds when the
 * parent moves.
 */
#include "flow/ui_data/collectable_collected_effect.h"

#include "platform/animation/tweens.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/sound/sound_facade.h"
#include "ui/theme/palette.h"

#include <algorithm>
#include <cmath>

void CollectableCollectedEffect::BuildTemplate(SceneObject& root) {
    root.AddComponent<RectTransform>().SetSizeDelta({220, 220});
    auto& effect = root.AddComponent<CollectableCollectedEffect>();
    SceneObject& glow = root.AddChild("Glow");
    glow.AddComponent<RectTransform>().SetSizeDelta({300, 300});
    effect._imgGlow = &glow.AddComponent<Picture>("art/ui/circle");
    effect._imgGlow->SetColor(theme::kSun.face.WithAlpha(0.45f));
    effect._imgGlow->SetRaycastTarget(false);
    SceneObject& picture = root.AddChild("Collectable");
    picture.AddComponent<RectTransform>().SetSizeDelta({200, 200});
    effect._imgCollectable = &picture.AddComponent<Picture>("noto/sparkles");
    effect._imgCollectable->SetRaycastTarget(false);
    SceneObject& burst = root.AddChild("Burst");
    burst.AddComponent<RectTransform>().SetSizeDelta({360, 360});
    burst.AddComponent<Picture>("noto/sparkles").SetRaycastTarget(false);
    burst.SetActive(false);
    effect._psBurst = &burst;
}

void CollectableCollectedEffect::ConfigureAndGo(const std::string& sprite, Vector3 start, Vector3 destination,
                                                std::function<void(CollectableCollectedEffect&)> onComplete) {
    SoundFacade::PlayOneShot("GUI_FTUE_CHARACTER_LAND");
    SoundFacade::PlayOneShot("GAME_BUBBLEPOP");
    SoundFacade::PlayOneShot("GUI_EGG_TRAIL", 0.2f);
    SceneObject* parent = Object().Parent();
    const Vector3 startLocal =
        parent ? parent->InverseTransformPoint({start.x, start.y, 0}) : Vector3(start.x, start.y, 0);
    Place({startLocal.x, startLocal.y});
    _destination = destination;
    _OnComplete = std::move(onComplete);
    // An empty name keeps the picture already set, which at first is the template's.
    if (_imgCollectable && !sprite.empty()) _imgCollectable->SetPicture(sprite);
    _angVel = _initAngVel * (Random::Value() < 0.5f ? -1.0f : 1.0f);
    // Away from the screen's middle, and upwards the more the lower it starts.
    Vector2 local{0, 0};
    // Stands in when the parent has no rectangle: the start then counts as the origin, so k is 500
    // / 500 = 1 and the launch gets its full upward speed.
    Rect area{-500, -500, 1000, 1000};
    if (parent)
        if (auto* rect = parent->GetComponent<RectTransform>()) {
            const Vector3 at = parent->InverseTransformPoint({start.x, start.y, 0});
            local = {at.x, at.y};
            area = rect->LocalRect();
        }
    const float centreX = area.x + area.width / 2, centreY = area.y + area.height / 2, top = area.y + area.height;
    // 1 at centre height or below, falling to 0 at the top edge: in the fallback rectangle a start
    // at y = 250 gives 250 / 500 = 0.5, so 1300 of the default 2600. The floor of 1 keeps a flat
    // rectangle from dividing by zero.
    const float k = std::clamp((top - local.y) / std::max(top - centreY, 1.0f), 0.0f, 1.0f);
    _velocity = {local.x >= centreX ? -_initVelX : _initVelX, _initVelY * k};
    _isComplete = false;
}

// Where the flight stands in its parent's space; the layout keeps it there.
void CollectableCollectedEffect::Place(Vector2 local) {
    Object().SetLocalPosition({local.x, local.y, 0});
    if (auto* rect = Object().GetComponent<RectTransform>()) rect->PlacePivotAt(local);
}

void CollectableCollectedEffect::OnUpdate() {
    if (_isComplete) return;
    const float dt = Time::Delta();
    SceneObject* parent = Object().Parent();
    const Vector3 here3 = Object().LocalPosition();
    const Vector3 target3 = parent ? parent->InverseTransformPoint(_destination) : _destination;
    const Vector2 here{here3.x, here3.y}, target{target3.x, target3.y};
    const float distance = glm::length(target - here);
    const float span = _distFromDestinationForHit - 1000;
    // 0 from 1000 units outwards, 1 at the hit distance: with the default 90, a distance of 545
    // gives -455 / -910 = 0.5, which doubles the pull and triples the damping below.
    const float t = span == 0 ? 0 : std::clamp((distance - 1000) / span, 0.0f, 1.0f);
    if (distance > 0.0001f) _velocity += (1 + 2 * t) * ((target - here) / distance) * _acceleration * dt;
    // An exponential decay loses the same share of speed over a given time at any frame rate.
    _velocity *= std::exp2(-((1 + 4 * t) * dt * _damping));
    const Vector2 next = here + _velocity * dt;
    Place(next);
    _angVel *= std::exp2(-(dt * _angVelDamping));
    if (_imgCollectable) {
        SceneObject& picture = _imgCollectable->Object();
        const Quaternion turn = Quaternion(glm::radians(Vector3(0, 0, -_angVel * dt)));
        picture.SetLocalRotation(picture.LocalRotation() * turn);
    }
    // Tests the distance from before this frame's step, so the landing registers on the update
    // after the picture comes within range.
    if (distance >= _distFromDestinationForHit) return;
    _isComplete = true;
    SoundFacade::PlayOneShot("GAME_STARHIT");
    if (_psBurst) {
        _psBurst->SetActive(true);
        _psBurst->SetLocalScale(0.3f);
        Tweens::Scale(*_psBurst, 1.4f, 0.4).SetEase(Ease::OutCubic);
        if (auto* burst = _psBurst->GetComponent<Picture>()) Tweens::Fade(*burst, 0, 0.5);
    }
    if (_imgCollectable) _imgCollectable->Object().SetActive(false);
    if (_imgGlow) _imgGlow->Object().SetActive(false);
    // One second outlasts the burst's 0.4 s swell and 0.5 s fade.
    Object().Destroy(1);
    // Runs from a copy, so the callback may configure this effect again without replacing the
    // function being executed.
    if (auto onComplete = _OnComplete) onComplete(*this);
}
