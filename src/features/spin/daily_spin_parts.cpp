/*
 * Gives a rim light its opacity from its state and writes it to the picture on the same object.
 */
#include "features/spin/daily_spin_parts.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/picture.h"

#include <algorithm>

void DailySpinLight::SetState(eState state) {
    _state = state;
    _alpha = state == eState::OFF ? 0.3f : 1.0f;
    // Before `OnStart` there is no picture yet; the stored alpha is applied there.
    if (_image) _image->SetAlpha(_alpha);
}

void DailySpinLight::OnStart() {
    _image = Object().GetComponent<Picture>();
    if (_image) _image->SetAlpha(_alpha);
}

void DailySpinLight::OnUpdate() {
    // Falling by 5 a second, a pulse drops from 1 to its floor of 0.2 in 0.16 seconds; setting
    // PULSE again relights it.
    if (_state == eState::PULSE) _alpha = std::max(0.2f, _alpha - 5 * static_cast<float>(Time::Delta()));
    if (_image) _image->SetAlpha(_alpha);
}
