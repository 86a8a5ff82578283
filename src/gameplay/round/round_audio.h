#pragma once
// The one place where the round, its cards and the mini-game play their sounds. Every sound is also raised as
// an event, so the round behaves and can be checked the same with no sound service at all.
#include "platform/base/event.h"

#include <string>
#include <string_view>

namespace RoundAudio {

// Raised with the sound id of every one-shot the round plays.
Event<std::string>& _OnPlayed();
void PlayOneShot(std::string_view id);
// The music fading out at the end of a round, over `seconds`.
void FadeMusicOut(float seconds);
// A sound that repeats until it is stopped, and whether the round has one playing.
void PlayLooping(std::string_view id);
void StopLooping(std::string_view id);
bool IsLooping(std::string_view id);
// Music that cross-fades in over `crossFade` seconds, in step with what plays, without restarting itself.
void PlayMusic(std::string_view id, float crossFade);

}  // namespace RoundAudio
