#pragma once
// An image's opacity pulsing between `_mid` - `_amount` and `_mid` + `_amount` (held within 0 to 1), starting at
// its low point; and a hook by which a keyframe animation plays a sound effect from one of its events.
#include "platform/scene/component.h"

#include <string>

class Picture;

class AlphaPulse : public Component {
public:
    float _speed = 3;
    float _amount = 0.5f;
    float _mid = 0.5f;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Apply();
    float _pulseTimer = 0;
    Picture* _image = nullptr;
};

class AnimationEventPlaySFX : public Component {
public:
    void PlaySoundEffect(const std::string& sfx);
};
