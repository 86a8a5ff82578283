/*
 * Keeps a fixed set of elements, each bound to one voice, and moves their indices between a stack
 * of free ones and an ordered list of those in use. A sound gets its element from TakeFree or
 * FindInUse, and Load starts it or notes when it is due. UpdateInUse starts the delayed sounds and
 * notices the ended ones, whose callbacks lead back to Return. Build must come first, since the
 * rest relies on the voices and index arrays it sets up.
 */
#include "services/sound/sound_facade_pool.h"

#include "platform/audio/voice.h"
#include "platform/scene/scene_object.h"
#include "services/sound/sound_groups.h"
#include "services/sound/sound_spawn_behaviours.h"

void SoundFacadePooledElement::Setup(Voice& voice, int poolIndex) {
    _audioSource = &voice;
    _poolIndex = poolIndex;
}

int SoundFacadePooledElement::_pPriority() const {
    return _soundEffectInfo ? _soundEffectInfo->poolPriority : 0;
}

// A reused sound that is not retriggered takes the new bus, loop flag, tag, callbacks and
// position, but keeps its clip, volume, pitch and start time, so a delay in such a request has no
// effect. Everything else starts afresh.
void SoundFacadePooledElement::Load(LoadRequest request) {
    Voice& voice = *_audioSource;
    const SoundFacadeSoundEffectInfo& info = *request.info;
    const bool restart = !request.isModification || request.behaviour->_pRetrigger();
    // A new clip rewinds the voice; a reused sound that carries on keeps its place.
    if (restart) voice.SetClip(info.GetClip());
    voice.SetBus(info.mixer);
    voice.SetLoop(request.loop);
    _spawnBehaviour = request.behaviour;
    _tag = std::move(request.tag);
    _onCompleted = std::move(request.onCompleted);
    _onCompletedBespoke = std::move(request.onCompletedBespoke);
    _soundEffectInfo = &info;

    voice.SetPosition(request.position);
    _trackableTransform = Ref<SceneObject>(request.followTarget);
    // The target's position replaces the requested one at once, so the sound does not begin
    // elsewhere and wait for FollowTarget to move it.
    if (request.followTarget) voice.SetPosition(request.followTarget->Position());

    if (restart) {
        _startTime = Time::Realtime() + request.delay;
        _startedPlaying = false;
    }
    if (request.delay != 0) {
        if (!restart) _spawnBehaviour->OnSoundContinue(voice);
        return;
    }
    if (!restart) return _spawnBehaviour->OnSoundContinue(voice);
    ApplySettings();
    voice.SetSamplePosition(0);
    StartPlaying();
}

void SoundFacadePooledElement::ApplySettings() {
    Voice& voice = *_audioSource;
    const SoundFacadeSoundEffectInfo& info = *_soundEffectInfo;
    voice.SetVolume(info.volume);
    voice.SetPan(info.pan);
    voice.SetSpatial({.blend = info.space,
                      .minDistance = info.minDistance,
                      .maxDistance = info.maxDistance,
                      .rolloff = info.rolloffMode});
    voice.SetPitch(info.pitch);
}

// The behaviour's hook comes after ApplySettings and Play, so the group's settings do not
// overwrite what it does to the voice.
void SoundFacadePooledElement::StartPlaying() {
    _audioSource->Play();
    _startedPlaying = true;
    _spawnBehaviour->OnSoundPlay(*_audioSource);
}

// The time passed in must be on the clock of Time::Realtime(), which Load uses. Loaded at 10 with
// a delay of 0.5, a sound waits at 10.4 and starts at the first update from 10.5 on. A negative
// start time is the mark Stop leaves on a waiting sound, which then finishes without having
// played.
void SoundFacadePooledElement::UpdateElement(double now) {
    if (!_startedPlaying) {
        if (_startTime < 0) return Finish();
        if (now < _startTime) return;
        ApplySettings();
        return StartPlaying();
    }
    if (_audioSource->IsPlaying()) return;
    Finish();
}

void SoundFacadePooledElement::Finish() {
    // Taken before the calls, which may load this very element again.
    DOnCompletedBespoke bespoke = std::move(_onCompletedBespoke);
    DOnCompleted completed = std::move(_onCompleted);
    // A moved-from std::function has an unspecified value, so both members are emptied explicitly.
    _onCompletedBespoke = nullptr;
    _onCompleted = nullptr;
    if (bespoke && _soundEffectInfo) bespoke(*_soundEffectInfo);
    if (completed) completed(*this);
}

void SoundFacadePooledElement::Stop() {
    _audioSource->Stop();
    if (!_startedPlaying) _startTime = -1;
}

// The element stays in the used list and is not handed back, so Load must follow to give it its
// new sound and callbacks.
void SoundFacadePooledElement::TakeOver() {
    _audioSource->Stop();
    _onCompletedBespoke = nullptr;
    _startedPlaying = false;
}

void SoundFacadePooledElement::FollowTarget() {
    if (SceneObject* target = _trackableTransform.Get()) _audioSource->SetPosition(target->Position());
}

// Indices are stacked in rising order, so the highest is taken first: a pool of 3 gives out 2,
// then 1, then 0. The free and used counts add up to the size, so neither array can overflow.
void SoundFacadePool::Build(SceneObject& parent, const std::string& name, int size,
                            const std::function<Voice&(int)>& voiceAt) {
    _poolSize = size;
    _poolElements.clear();
    _unusedElements.assign(static_cast<size_t>(size), -1);
    _usedElements.assign(static_cast<size_t>(size), -1);
    for (int index = 0; index < size; ++index) {
        SceneObject& child = parent.AddChild(name + "SFXPool" + std::to_string(index));
        auto& element = child.AddComponent<SoundFacadePooledElement>();
        element.Setup(voiceAt(index), index);
        _poolElements.emplace_back(&element);
        _unusedElements[static_cast<size_t>(index)] = index;
    }
    _unusedElementHead = size - 1;
    _usedElementHead = -1;
}

SoundFacadePooledElement* SoundFacadePool::TakeFree(int priority) {
    if (_unusedElementHead >= 0) {
        int index = _unusedElements[static_cast<size_t>(_unusedElementHead--)];
        _usedElements[static_cast<size_t>(++_usedElementHead)] = index;
        return &At(index);
    }
    SoundFacadePooledElement* lowest = nullptr;
    for (int i = 0; i <= _usedElementHead; ++i) {
        SoundFacadePooledElement& element = At(_usedElements[static_cast<size_t>(i)]);
        // Both comparisons are strict. A sound never displaces one of equal priority, and among
        // equals the one listed first goes: with 1, 3 and 1 in use, a request of 2 takes over the
        // first 1.
        if (element._pPriority() < priority && (!lowest || element._pPriority() < lowest->_pPriority()))
            lowest = &element;
    }
    if (lowest) lowest->TakeOver();
    return lowest;
}

SoundFacadePooledElement* SoundFacadePool::FindInUse(const std::string& soundGroupName) const {
    for (int i = 0; i <= _usedElementHead; ++i) {
        SoundFacadePooledElement& element = At(_usedElements[static_cast<size_t>(i)]);
        if (element._pSoundEffectInfo() && element._pSoundEffectInfo()->soundGroupName == soundGroupName)
            return &element;
    }
    return nullptr;
}

// Null is refused because elements that follow nothing would match it.
SoundFacadePooledElement* SoundFacadePool::FindActiveAudioElementByTransform(const SceneObject* tf) const {
    if (!tf) return nullptr;
    for (int i = 0; i <= _usedElementHead; ++i) {
        SoundFacadePooledElement& element = At(_usedElements[static_cast<size_t>(i)]);
        if (element._pTrackableTransform() == tf) return &element;
    }
    return nullptr;
}

// Later entries move down to keep the list in order: with 2, 1, 0 in use, returning 1 leaves 2, 0,
// and index 1 is the next to be taken. A second return finds no entry and changes nothing.
void SoundFacadePool::Return(SoundFacadePooledElement& element) {
    const int index = element._pPoolIndex();
    for (int i = 0; i <= _usedElementHead; ++i) {
        if (_usedElements[static_cast<size_t>(i)] != index) continue;
        for (int j = i; j < _usedElementHead; ++j)
            _usedElements[static_cast<size_t>(j)] = _usedElements[static_cast<size_t>(j + 1)];
        _usedElements[static_cast<size_t>(_usedElementHead--)] = -1;
        _unusedElements[static_cast<size_t>(++_unusedElementHead)] = index;
        return;
    }
}

// The head is read afresh at each step, so an element taken by a callback during the pass is
// appended and reached in the same pass.
void SoundFacadePool::UpdateInUse(double now) {
    // An element handed back moves the later ones down a place; the one that takes its place waits a frame.
    for (int i = 0; i <= _usedElementHead; ++i) At(_usedElements[static_cast<size_t>(i)]).UpdateElement(now);
}

// The callback must not return elements to the pool, since the shift would make the walk miss the
// next one.
void SoundFacadePool::ForEachInUse(const std::function<void(SoundFacadePooledElement&)>& each) const {
    for (int i = 0; i <= _usedElementHead; ++i) each(At(_usedElements[static_cast<size_t>(i)]));
}

// The text lives in a member, so the next call overwrites what an earlier reference shows. The
// last free element listed is the next to be taken.
const std::string& SoundFacadePool::StatusReport() {
    _report.clear();
    _report += "Unused Elements\n";
    for (int i = 0; i <= _unusedElementHead; ++i)
        _report += At(_unusedElements[static_cast<size_t>(i)]).Object().Name() + "\n";
    _report += "\n\nUsed Elements\n";
    for (int i = 0; i <= _usedElementHead; ++i)
        _report += At(_usedElements[static_cast<size_t>(i)]).Object().Name() + "\n";
    return _report;
}
