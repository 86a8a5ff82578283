/*
 * Steps a phase angle each frame and sets the picture's alpha from its cosine; without a Picture
 * on the object no alpha is set.
 */
#include "ui/animatable/alpha_pulse.h"

#include "platform/scene/time.h"
#include "platform/widgets/picture.h"
#include "services/sound/sound_facade.h"

#include <algorithm>
#include <cmath>

void AlphaPulse::OnCreate() {
    _image = GetComponent<Picture>();
}

void AlphaPulse::OnEnable() {
    // The cosine of pi is -1, the low point.
    _pulseTimer = Mathf::kPi;
    Apply();
}

void AlphaPulse::OnUpdate() {
    constexpr float kTau = 2 * Mathf::kPi;
    const float timer = _pulseTimer + Time::Delta() * _speed;
    // Wraps the phase into one turn: 6.5 becomes about 0.22. The clamp takes up rounding at the
    // ends.
    _pulseTimer = std::clamp(timer - kTau * std::floor(timer / kTau), 0.0f, kTau);
    Apply();
}

void AlphaPulse::Apply() {
    if (!_image) return;
    const float alpha = std::clamp(std::cos(_pulseTimer) * _amount + _mid, 0.0f, 1.0f);
    if (alpha != _image->Alpha()) _image->SetAlpha(alpha);
}

void AnimationEventPlaySFX::PlaySoundEffect(const std::string& sfx) {
    SoundFacade::PlayOneShot(sfx);
}
