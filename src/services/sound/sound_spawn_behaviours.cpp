/*
 * Keeps the table of spawn behaviours behind one function-local static that Register fills and Get
 * reads, so registration has to run before the first lookup.
 */
#include "services/sound/sound_spawn_behaviours.h"

#include "platform/audio/voice.h"
#include "platform/base/programming_error.h"

std::map<std::string, std::unique_ptr<SoundSpawnBehaviourBase>, std::less<>>& SoundSpawnBehaviourBase::All() {
    static std::map<std::string, std::unique_ptr<SoundSpawnBehaviourBase>, std::less<>> behaviours;
    return behaviours;
}

void SoundSpawnBehaviourBase::Add(std::unique_ptr<SoundSpawnBehaviourBase> behaviour) {
    std::string name = behaviour->_pBehaviourName();
    // The table owns the behaviour: registering a name again destroys the earlier object, and a
    // reference that Get gave out for it must no longer be used.
    All()[std::move(name)] = std::move(behaviour);
}

const SoundSpawnBehaviourBase& SoundSpawnBehaviourBase::Get(std::string_view name) {
    auto found = All().find(name);
    Require(found != All().end(), "no sound spawn behaviour is registered under this name");
    return *found->second;
}

void SoundSpawnBehaviourIncreaseExistingVolume::OnSoundContinue(Voice& source) const {
    // Added, not multiplied: a voice at 0.5 goes to 0.6 and then 0.7, with no upper bound applied
    // here.
    source.SetVolume(source.Volume() + 0.1f);
}

void SoundSpawnBehaviourIncreasePitch::OnSoundContinue(Voice& source) const {
    source.SetPitch(source.Pitch() + 0.1f);
}

void SoundSpawnBehaviourRegistrar::Register() {
    SoundSpawnBehaviourBase::Register();
    SoundSpawnBehaviourRetrigger::Register();
    SoundSpawnBehaviourIncreaseExistingVolume::Register();
    SoundSpawnBehaviourIncreasePitch::Register();
}
