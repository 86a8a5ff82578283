/*
 * Runs the cover through its states around one number, _intensity, from 0 (clear) to 1 (full).
 * Once the cover is full, OnUpdate thins it by a positive _velocity and thickens it by a negative
 * one, then draws clouds, veil and prompt to match. The drag handlers act on it through _velocity
 * and _swiping. OnCreate has to run before UpdateClouds, which reads the resting places, scales
 * and noise seeds stored there.
 */
#include "gameplay/chaos/chaos_clouds.h"

#include "platform/animation/noise.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace {

float MoveTowards(float value, float target, float step) {
    // Lands exactly on the target once it is within a step, so it cannot overshoot; a step of 0
    // leaves the value as it is.
    return std::abs(target - value) <= step ? target : value + (target > value ? step : -step);
}

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

void ChaosClouds::OnCreate() {
    // The three lists run parallel to _imgClouds, so a missing cloud still gets an entry to keep
    // the indices in line. The seeds stand 100 apart so that the clouds do not sway together.
    for (size_t i = 0; i < _imgClouds.size(); ++i) {
        Picture* cloud = _imgClouds[i].Get();
        RectTransform* rect = cloud ? cloud->GetComponent<RectTransform>() : nullptr;
        _positionClouds.push_back(rect ? rect->AnchoredPosition() : Vector2(0, 0));
        _scaleClouds.push_back(cloud ? cloud->Object().LocalScale() : Vector3(1, 1, 1));
        _perlinClouds.push_back(100.0f * static_cast<float>(i));
    }
    _pActive(false);
}

void ChaosClouds::Initialise() {
    Object().SetActive(true);
    _intensity = _velocity = 0;
    _swiping = false;
    _pActive(true);
    if (CanvasGroup* prompt = _canvasGroupSwipe.Get()) prompt->SetAlpha(0);
    _state = eState::IN;
    PlayCastSounds("GAME_CHAOS_CLOUDS_CLIENT");
    // Draws the cover at intensity 0 at once, so the look left from the last cast does not show.
    // The state is set before this, as the veil's raycast flag depends on it.
    UpdateClouds(static_cast<float>(Time::Elapsed()));
    UpdateSwipePrompt(0);
}

void ChaosClouds::Hide() {
    Object().SetActive(false);
    _pActive(false);
}

void ChaosClouds::OnUpdate() {
    const float dt = Time::Delta();
    switch (_state) {
        case eState::IN:
            _intensity += dt;
            if (_intensity >= 1) {
                _intensity = 1;
                _lightningValue = 1.3f;
                _state = eState::SWIPING;
            }
            break;
        case eState::SWIPING: {
            // Without a drag the velocity eases to -0.2, which thickens the cover by 0.2 a second;
            // from 0.5 it takes one second to reach 0 and 0.4 s more to reach -0.2. During a drag
            // it is at least 0.1, so the cover thins at once.
            if (!_swiping)
                _velocity = MoveTowards(_velocity, -0.2f, 0.5f * dt);
            else
                _velocity = std::max(_velocity, 0.1f);
            const float next = _intensity - dt * _velocity;
            if (next < 0) {
                _intensity = 0;
                _state = eState::OUT;
            } else if (next > 1) {
                _intensity = 1;
            } else {
                _intensity = next;
                if (_intensity <= 0.6f) _state = eState::OUT;
            }
            break;
        }
        case eState::OUT: {
            // The pull towards 1 also turns round a negative velocity: dismissed at -0.2, the
            // cover starts thinning after about 0.67 s.
            _velocity = MoveTowards(_velocity, 1, 0.3f * dt);
            _intensity = Clamp01(_intensity - dt * _velocity);
            CanvasGroup* prompt = _canvasGroupSwipe.Get();
            // Waits for the prompt to fade as well, or it would vanish half shown with the object.
            if (_intensity <= 0 && (!prompt || prompt->Alpha() <= 0)) {
                Hide();
                _state = eState::END;
                return;
            }
            break;
        }
        default: break;
    }
    UpdateClouds(static_cast<float>(Time::Elapsed()));
    // The flash fades fast; while the cover is thick it strikes again now and then.
    _lightningValue = std::max(_lightningValue - 12 * dt, 0.0f);
    // A value of 1.3 is drawn as 1 until it falls below that, which holds the flash at full for
    // about 0.025 s; it is gone after about 0.11 s.
    if (_intensity > 0.9f && Random::Range(0.0f, 100.0f) < 2) _lightningValue = 1.3f;
    const float flash = Clamp01(_lightningValue);
    for (const Ref<Picture>& image : {_imgLightning, _imgTopHighlight, _imgBottomHighlight})
        if (Picture* picture = image.Get()) picture->SetAlpha(flash);
    UpdateSwipePrompt(dt);
}

void ChaosClouds::UpdateClouds(float t) {
    if (Picture* background = _imgBackground.Get()) {
        // The veil takes the pointer only until the cover starts to clear, so in OUT it no longer
        // stands between the player and the cards.
        background->SetRaycastTarget(_state == eState::IN || _state == eState::SWIPING);
        background->SetAlpha(0.75f * _intensity);
    }
    const float k = _swiping ? 3.0f : 1.0f;
    const float d = _swiping ? 120.0f : 100.0f;
    for (size_t i = 0; i < _imgClouds.size(); ++i) {
        Picture* cloud = _imgClouds[i].Get();
        if (!cloud) continue;
        // Clouds stay opaque down to an intensity of 0.2 and fade only below it.
        cloud->SetAlpha(Clamp01(5 * _intensity));
        const float seed = _perlinClouds[i];
        // The clouds spread outwards and shrink as the cover thins.
        Vector2 at{_positionClouds[i].x * (1 + 3 * (1 - _intensity)) + (Noise::Perlin(seed + k * t, 0) - 0.5f) * d,
                   _positionClouds[i].y + (Noise::Perlin(seed + t, 40) - 0.5f) * 30};
        if (auto* rect = cloud->GetComponent<RectTransform>()) rect->SetAnchoredPosition(at);
        // At an intensity of 0.6 a cloud is at 0.88 of its size and 2.2 times its resting distance
        // sideways, sway aside.
        cloud->Object().SetLocalScale(_scaleClouds[i] * (1 - 0.3f * (1 - _intensity)));
    }
}

void ChaosClouds::UpdateSwipePrompt(float dt) {
    if (CanvasGroup* prompt = _canvasGroupSwipe.Get())
        prompt->SetAlpha(MoveTowards(prompt->Alpha(), _state == eState::SWIPING ? 1.0f : 0.0f, 3 * dt));
}

void ChaosClouds::OnBeginDrag(PointerEvent& event) {
    _swiping = _state == eState::SWIPING;
    if (_swiping) _lastPosition = event.position;
}

// Distance counts in both directions. With the pointer 600 units from the start and a frame of
// 1/60 s, each event adds 0.01 to the velocity.
void ChaosClouds::OnDrag(PointerEvent& event) {
    if (_state != eState::SWIPING) {
        _swiping = false;
        return;
    }
    _swiping = true;
    // Measured from where the drag began: a long swipe pushes harder.
    _velocity = Clamp01(_velocity + std::abs((_lastPosition.x - event.position.x) * Time::Delta() * 0.001f));
}

void ChaosClouds::OnEndDrag(PointerEvent&) {
    _swiping = false;
}
