#include "flow/map/map_decor_animation.h"

#include "platform/animation/clip.h"
#include "platform/base/random.h"
#include "platform/scene/time.h"

namespace {

// The props draw from a sequence of their own, so that how long the map shows never moves the game's other draws
// (the decks among them).
RandomGenerator& Waits() {
    static RandomGenerator generator(0x6D617073);
    return generator;
}

}  // namespace

void MapDecorAnimation::OnStart() {
    ResetTimer();
}

void MapDecorAnimation::ResetTimer() {
    _timer = Waits().Range(_minTime, _maxTime);
}

void MapDecorAnimation::OnUpdate() {
    if (!_anim || _anim->IsPlaying()) return;
    _timer -= static_cast<float>(Time::Delta());
    if (_timer > 0) return;
    _anim->Stop(true);
    _anim->Play(_clip);
    ResetTimer();
}
