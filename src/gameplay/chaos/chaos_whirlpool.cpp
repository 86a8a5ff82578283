/*
 * Two effects timed by their clips: Initialise starts the clip, and OnUpdate hides the effect once
 * it no longer plays. The clip therefore has to be started before the next update, and without a
 * player the effect ends on its first one.
 */
#include "gameplay/chaos/chaos_whirlpool.h"

#include "gameplay/cards/card.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/rect_transform.h"

#include <algorithm>

void ChaosWhirlpool::Initialise(Card* card) {
    Object().SetActive(true);
    if (ClipPlayer* anim = _anim.Get()) {
        anim->Stop(true);
        anim->Play(ANIM);
    }
    _pActive(true);
    if (card && _rectTransWhirlpool)
        if (SceneObject* parent = _rectTransWhirlpool->Object().Parent()) {
            // The card lives under another parent, so its world position is turned into the
            // whirlpool's parent's units.
            const Vector3 local = parent->InverseTransformPoint(card->Object().Position());
            _rectTransWhirlpool->SetAnchoredPosition({local.x, local.y});
        }
    PlayCastSounds("GAME_CHAOS_WHIRLPOOL_CLIENT");
    if (card) card->InitialiseWhirlpool();
}

void ChaosWhirlpool::Hide() {
    Object().SetActive(false);
    _pActive(false);
}

void ChaosWhirlpool::OnUpdate() {
    if (!_anim || !_anim->IsPlaying()) {
        Hide();
        return;
    }
    const float dt = Time::Delta();
    const float speeds[] = {-100, -300, -500};
    const Ref<RectTransform>* layers[] = {&_rectTransWhirlpool1, &_rectTransWhirlpool2, &_rectTransWhirlpool3};
    for (int i = 0; i < 3; ++i)
        if (RectTransform* layer = layers[i]->Get()) {
            SceneObject& object = layer->Object();
            // Scaled by the frame time, so the speeds are degrees a second at any frame rate.
            object.SetLocalRotation(object.LocalRotation() * EulerDegrees(0, 0, speeds[i] * dt));
        }
}

void ChaosWhoosh::Initialise() {
    Object().SetActive(true);
    if (ClipPlayer* anim = _anim.Get()) {
        anim->Stop(true);
        anim->Play(ANIM);
    }
    PlayCastSounds("GAME_CHAOS_WIND_CLIENT");
    _pActive(true);
}

void ChaosWhoosh::Hide() {
    Object().SetActive(false);
    _pActive(false);
}

void ChaosWhoosh::OnUpdate() {
    if (!_anim || !_anim->IsPlaying()) {
        Hide();
        return;
    }
    // Each gust crosses the screen in 1.3 s, 0.15 s after the one before.
    const float t = _anim->NormalizedTime() * 2.4f;
    for (size_t i = 0; i < _gusts.size(); ++i)
        if (RectTransform* gust = _gusts[i].Get()) {
            // At t = 0.95 the third gust (i = 2) is at (0.95 - 0.3) / 1.3 = 0.5, the middle of the
            // screen. The clamp holds a gust at -2200 before its turn and at 2200 after it.
            const float k = std::clamp((t - 0.15f * static_cast<float>(i)) / 1.3f, 0.0f, 1.0f);
            gust->SetAnchoredPosition({-2200 + 4400 * k, gust->AnchoredPosition().y});
        }
}
