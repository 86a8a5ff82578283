#pragma once
// The fixed pools of effect sources. Each element is a component on a child object of the sound service and plays
// through one voice of the mixer; free elements wait on a stack of indices and elements in use are listed in the
// order they were taken, so taking and returning one only moves numbers.
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/time.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class SoundSpawnBehaviourBase;
class Voice;
struct SoundFacadeSoundEffectInfo;

class SoundFacadePooledElement : public Component {
public:
    using DOnCompleted = std::function<void(SoundFacadePooledElement&)>;
    using DOnCompletedBespoke = std::function<void(const SoundFacadeSoundEffectInfo&)>;

    struct LoadRequest {
        const SoundFacadeSoundEffectInfo* info = nullptr;
        DOnCompleted onCompleted;
        DOnCompletedBespoke onCompletedBespoke;
        std::optional<std::string> tag;
        const SoundSpawnBehaviourBase* behaviour = nullptr;
        SceneObject* followTarget = nullptr;
        bool isModification = false;
        float delay = 0;
        Vector3 position{0, 0, 0};
        bool loop = false;
    };

    // Gives the element its voice; once, when the pool is built.
    void Setup(Voice& voice, int poolIndex);
    void Load(LoadRequest request);
    // Once a frame while in use: starts a delayed sound when due, and hands the element back once it has ended.
    void UpdateElement(double now);
    // Stops the sound; one that had not started never will. The next update hands the element back.
    void Stop();
    // Taken over by a sound of higher priority: stopped, its caller's callback dropped, not started.
    void TakeOver();
    // Moves the voice to the transform it follows, if any.
    void FollowTarget();

    Voice* _pAudioSource() const { return _audioSource; }
    const std::optional<std::string>& _pTag() const { return _tag; }
    void _pTag(std::optional<std::string> tag) { _tag = std::move(tag); }
    int _pPriority() const;
    const SoundFacadeSoundEffectInfo* _pSoundEffectInfo() const { return _soundEffectInfo; }
    SceneObject* _pTrackableTransform() const { return _trackableTransform.Get(); }
    int _pPoolIndex() const { return _poolIndex; }

private:
    void ApplySettings();
    void StartPlaying();
    // Calls the caller's callback, then the one that hands the element back.
    void Finish();

    Voice* _audioSource = nullptr;
    const SoundFacadeSoundEffectInfo* _soundEffectInfo = nullptr;
    DOnCompleted _onCompleted;
    DOnCompletedBespoke _onCompletedBespoke;
    std::optional<std::string> _tag;
    double _startTime = 0;
    bool _startedPlaying = false;
    Ref<SceneObject> _trackableTransform;
    const SoundSpawnBehaviourBase* _spawnBehaviour = nullptr;
    int _poolIndex = -1;
};

class SoundFacadePool {
public:
    // Makes `size` child objects of `parent` named name + "SFXPool" + index, each with an element on `voiceAt(i)`.
    void Build(SceneObject& parent, const std::string& name, int size, const std::function<Voice&(int)>& voiceAt);

    // A free element, else one in use of the lowest priority below `priority` taken over; none when neither.
    SoundFacadePooledElement* TakeFree(int priority);
    // The first element in use that plays this group.
    SoundFacadePooledElement* FindInUse(const std::string& soundGroupName) const;
    SoundFacadePooledElement* FindActiveAudioElementByTransform(const SceneObject* tf) const;
    // Back to the free stack; an element not in use is ignored.
    void Return(SoundFacadePooledElement& element);
    // Updates every element in use, in the order they were taken.
    void UpdateInUse(double now);
    void ForEachInUse(const std::function<void(SoundFacadePooledElement&)>& each) const;

    int _pPoolSize() const { return _poolSize; }
    int _pInUseCount() const { return _usedElementHead + 1; }
    // "Unused Elements\n", a line per free element, "\n\nUsed Elements\n", a line per element in use.
    const std::string& StatusReport();

private:
    SoundFacadePooledElement& At(int index) const { return *_poolElements[static_cast<size_t>(index)]; }

    std::vector<Ref<SoundFacadePooledElement>> _poolElements;
    std::vector<int> _unusedElements;
    int _unusedElementHead = -1;
    std::vector<int> _usedElements;
    int _usedElementHead = -1;
    int _poolSize = 0;
    std::string _report;
};
