#pragma once
// Removes its object once the particle system on it (or below it) has finished playing: for one-off bursts.
#include "platform/scene/component.h"

class AutoDestroyParticleSystem : public Component {
protected:
    void OnLateUpdate() override;
};
