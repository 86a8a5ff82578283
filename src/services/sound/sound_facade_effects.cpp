// Playing, finding and stopping the sound service's effects.
#include "platform/audio/audio_clip.h"
#include "platform/audio/voice.h"
#include "platform/base/log.h"
#include "services/sound/sound_facade.h"
#include "services/sound/sound_spawn_behaviours.h"

using Creation = SoundSpawnBehaviourBase::CREATION_BEHAVIOUR;

// Looks the group up, finds or takes an element and loads it with the request. The result is that
// element's voice, or null when the group is unknown or no element can be had. The voice stays
// with its element and is used again for later sounds, so a pointer kept after the sound has ended
// may by then play a different one.
Voice* SoundFacade::PlaySFX(bool looping, const std::string& soundGroupID, std::optional<Vector3> location,
                            SceneObject* followTarget, float delay, DOnCompleted onCompletedAction,
                            std::optional<std::string> tagName, std::string_view spawnBehaviour) {
    auto found = _sfxLookup.find(soundGroupID);
    if (found == _sfxLookup.end()) {
        Log::Warning("No SFX with Group ID Key: {}", soundGroupID);
        return nullptr;
    }
    const SoundFacadeSoundEffectInfo& group = *found->second;
    const SoundSpawnBehaviourBase& behaviour = SoundSpawnBehaviourBase::Get(spawnBehaviour);
    // Loops and one-shots draw on separate pools, so a burst of one-shots cannot take over a
    // loop's element, and the stop methods below reach loops alone.
    SoundFacadePool& pool = looping ? _loopingPool : _oneShotPool;

    SoundFacadePooledElement* element = nullptr;
    bool isModification = false;
    // CREATE_NEW skips the search and goes straight to the pool. ALWAYS_MODIFY searches but never
    // takes an element, so it ends in null when the group has nothing in use. Any other value
    // searches first and takes an element only if that fails. Only an element found by the search
    // counts as a modification.
    if (behaviour._pCreationBehaviour() != Creation::CREATE_NEW) {
        element = pool.FindInUse(group.soundGroupName);
        isModification = element != nullptr;
    }
    if (!element && behaviour._pCreationBehaviour() != Creation::ALWAYS_MODIFY)
        element = pool.TakeFree(group.poolPriority);
    if (!element) {
        if (looping) Log::Warning("No free elements!");
        return nullptr;
    }
    // The callback captures the pool chosen above, so the element goes back to the one it came
    // from. On a modification the new callbacks and tag replace the old ones, and the earlier
    // caller's callback is not called.
    element->Load({.info = &group,
                   .onCompleted = [&pool](SoundFacadePooledElement& done) { pool.Return(done); },
                   .onCompletedBespoke = std::move(onCompletedAction),
                   .tag = std::move(tagName),
                   .behaviour = &behaviour,
                   .followTarget = followTarget,
                   .isModification = isModification,
                   .delay = delay,
                   .position = location.value_or(Vector3{0, 0, 0}),
                   .loop = looping});
    return element->_pAudioSource();
}

// With neither a place nor an object to follow, the voice is put at (0, 0, 0).
Voice* SoundFacade::PlayOneShotSFX(const std::string& soundGroupID, float delay, DOnCompleted onCompletedAction,
                                   std::optional<std::string> tagName, std::string_view spawnBehaviour) {
    return PlaySFX(false, soundGroupID, std::nullopt, nullptr, delay, std::move(onCompletedAction), std::move(tagName),
                   spawnBehaviour);
}

Voice* SoundFacade::PlayOneShotSFX(const std::string& soundGroupID, Vector3 location, float delay,
                                   DOnCompleted onCompletedAction, std::optional<std::string> tagName,
                                   std::string_view spawnBehaviour) {
    return PlaySFX(false, soundGroupID, location, nullptr, delay, std::move(onCompletedAction), std::move(tagName),
                   spawnBehaviour);
}

// No location is passed, because Load takes the first position from the followed object.
Voice* SoundFacade::PlayOneShotSFX(const std::string& soundGroupID, SceneObject& followTarget, float delay,
                                   DOnCompleted onCompletedAction, std::optional<std::string> tagName,
                                   std::string_view spawnBehaviour) {
    return PlaySFX(false, soundGroupID, std::nullopt, &followTarget, delay, std::move(onCompletedAction),
                   std::move(tagName), spawnBehaviour);
}

Voice* SoundFacade::PlayLoopingSFX(const std::string& soundGroupID, float delay, DOnCompleted onCompletedAction,
                                   std::optional<std::string> tagName, std::string_view spawnBehaviour) {
    return PlaySFX(true, soundGroupID, std::nullopt, nullptr, delay, std::move(onCompletedAction), std::move(tagName),
                   spawnBehaviour);
}

Voice* SoundFacade::PlayLoopingSFX(const std::string& soundGroupID, Vector3 location, float delay,
                                   DOnCompleted onCompletedAction, std::optional<std::string> tagName,
                                   std::string_view spawnBehaviour) {
    return PlaySFX(true, soundGroupID, location, nullptr, delay, std::move(onCompletedAction), std::move(tagName),
                   spawnBehaviour);
}

Voice* SoundFacade::PlayLoopingSFX(const std::string& soundGroupID, SceneObject& followTarget, float delay,
                                   DOnCompleted onCompletedAction, std::optional<std::string> tagName,
                                   std::string_view spawnBehaviour) {
    return PlaySFX(true, soundGroupID, std::nullopt, &followTarget, delay, std::move(onCompletedAction),
                   std::move(tagName), spawnBehaviour);
}

// The pointer leads into the clip the voice holds, so compare it at once rather than keep it. Null
// means the voice has no clip, as when its group had none to draw from.
const std::string* SoundFacade::ClipName(const Voice& voice) {
    return voice.Clip() ? &voice.Clip()->Name() : nullptr;
}

// One-shots are gathered before loops, so a tagged one-shot wins over a loop with the same tag;
// within a pool the element listed first wins.
Voice* SoundFacade::GetPlayingAudioSourceByTag(const std::string& tagName) const {
    std::vector<Voice*> found;
    GetAllPlayingAudioSourcesByTag(tagName, found);
    return found.empty() ? nullptr : found.front();
}

// Elements in use include delayed sounds that have not started yet. An element without a tag
// matches no name, not even an empty one, since an empty optional never equals a string.
void SoundFacade::GetAllPlayingAudioSourcesByTag(const std::string& tagName, std::vector<Voice*>& list) const {
    list.clear();
    auto add = [&](SoundFacadePooledElement& element) {
        if (element._pTag() == tagName) list.push_back(element._pAudioSource());
    };
    _oneShotPool.ForEachInUse(add);
    _loopingPool.ForEachInUse(add);
}

Voice* SoundFacade::GetPlayingAudioSourceByClipName(const std::string& clipName) const {
    std::vector<Voice*> found;
    GetAllPlayingAudioSourcesByClipName(clipName, found);
    return found.empty() ? nullptr : found.front();
}

void SoundFacade::GetAllPlayingAudioSourcesByClipName(const std::string& clipName, std::vector<Voice*>& list) const {
    list.clear();
    auto add = [&](SoundFacadePooledElement& element) {
        const std::string* name = ClipName(*element._pAudioSource());
        if (name && *name == clipName) list.push_back(element._pAudioSource());
    };
    _oneShotPool.ForEachInUse(add);
    _loopingPool.ForEachInUse(add);
}

// Stop leaves the pool's used list alone, so the walk skips no element. Elements are handed back
// by the next update, and that is also when the callers' completion callbacks run, not during this
// call.
void SoundFacade::StopLoopingWhere(const std::function<bool(SoundFacadePooledElement&)>& matches) {
    _loopingPool.ForEachInUse([&](SoundFacadePooledElement& element) {
        if (matches(element)) element.Stop();
    });
}

void SoundFacade::StopAllLoopingAudio() {
    StopLoopingWhere([](SoundFacadePooledElement&) { return true; });
}

void SoundFacade::StopAllLoopingAudioByGroupName(const std::string& soundGroupID) {
    StopLoopingWhere([&](SoundFacadePooledElement& element) {
        return element._pSoundEffectInfo() && element._pSoundEffectInfo()->soundGroupName == soundGroupID;
    });
}

// A group may hold several clips and draws one per start, so loops of the same group that drew
// another clip play on.
void SoundFacade::StopAllLoopingAudioByClipName(const std::string& clipName) {
    StopLoopingWhere([&](SoundFacadePooledElement& element) {
        const std::string* name = ClipName(*element._pAudioSource());
        return name && *name == clipName;
    });
}

void SoundFacade::StopAllLoopingAudioByTag(const std::string& tagName) {
    StopLoopingWhere([&](SoundFacadePooledElement& element) { return element._pTag() == tagName; });
}

// Null is turned away because loops that follow nothing also report a null transform and would all
// be stopped.
void SoundFacade::StopAllLoopingAudioByTrackedTransform(const SceneObject* followTarget) {
    if (!followTarget) return;
    StopLoopingWhere([&](SoundFacadePooledElement& element) { return element._pTrackableTransform() == followTarget; });
}

// The match is by address and only among loops, so passing a one-shot's voice stops nothing.
void SoundFacade::StopLoopingAudioByAudioSource(Voice* source) {
    if (!source) return;
    StopLoopingWhere([&](SoundFacadePooledElement& element) { return element._pAudioSource() == source; });
}
