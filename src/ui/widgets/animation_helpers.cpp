#include "ui/widgets/animation_helpers.h"

#include "platform/animation/clip.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"

void AnimationOffsetter::OnEnable() {
    auto* player = GetComponent<ClipPlayer>();
    if (!player) return;
    // The default clip is the one the player is playing: a player that plays nothing has nothing to offset.
    if (!player->IsPlaying()) return;
    const Clip* clip = player->Find(player->Current());
    if (!clip) return;
    if (_randomOffset) return player->SetTime(Random::Value() * clip->length);
    if (_offsetType == eOffsetType::TIME)
        return player->SetTime(_timeOffset > 0 ? _timeOffset : clip->length + _timeOffset);
    player->SetTime(_normOffset * clip->length);
}

void DisableOnAnimationEnd::OnStart() {
    _anim = GetComponent<ClipPlayer>();
    Object().SetActive(_enableAtStart);
}

void DisableOnAnimationEnd::OnUpdate() {
    if (_anim && !_anim->IsPlaying()) Object().SetActive(false);
}

void DoubleSided::OnLateUpdate() {
    // Turned by y about the y axis, the element faces forward while cos y >= 0: up to 90 degrees either way.
    const Vector3 facing = Object().LocalRotation() * Vector3(0, 0, 1);
    const bool front = facing.z >= -1e-5f;
    if (_sceneObjectFront && _sceneObjectFront->IsActiveSelf() != front) _sceneObjectFront->SetActive(front);
    if (_sceneObjectBack && _sceneObjectBack->IsActiveSelf() == front) _sceneObjectBack->SetActive(!front);
}
