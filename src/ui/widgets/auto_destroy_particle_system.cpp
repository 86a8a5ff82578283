/*
 * Destroys its object in the first late update that finds no particle system or a stopped one.
 */
#include "ui/widgets/auto_destroy_particle_system.h"

#include "platform/animation/particles.h"
#include "platform/scene/scene_object.h"

void AutoDestroyParticleSystem::OnLateUpdate() {
    auto* system = Object().GetComponentInChildren<ParticleSystem>(true);
    if (!system || !system->IsPlaying()) Object().Destroy();
}
