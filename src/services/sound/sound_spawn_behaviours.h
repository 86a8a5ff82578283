#pragma once
// What happens when a sound effect is asked for while the same sound may already be playing. Each behaviour is a
// stateless object registered once by name; the sound service is handed the name with every request.
//
//   "SoundSpawnBehaviourBase"                    a new copy each time: overlapping sounds
//   "SoundSpawnBehaviourRetrigger"               one copy, restarted by each request
//   "SoundSpawnBehaviourIncreaseExistingVolume"  one copy, 0.1 louder at each request while it plays
//   "SoundSpawnBehaviourIncreasePitch"           one copy, 0.1 higher at each request while it plays
#include "platform/base/enum.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

class Voice;

class SoundSpawnBehaviourBase {
public:
    QUIBBO_NESTED_ENUM(CREATION_BEHAVIOUR, int, CREATE_NEW = 0, MODIFY_THEN_CREATE_IF_NONE_EXIST = 1, ALWAYS_MODIFY = 2)

    virtual ~SoundSpawnBehaviourBase() = default;

    virtual std::string _pBehaviourName() const { return "SoundSpawnBehaviourBase"; }
    virtual CREATION_BEHAVIOUR _pCreationBehaviour() const { return CREATION_BEHAVIOUR::CREATE_NEW; }
    // Whether a reused element starts its sound again.
    virtual bool _pRetrigger() const { return true; }
    // When the sound starts playing.
    virtual void OnSoundPlay(Voice& /*source*/) const {}
    // When a playing element is reused without a restart.
    virtual void OnSoundContinue(Voice& /*source*/) const {}

    static void Register() { Add(std::make_unique<SoundSpawnBehaviourBase>()); }
    // The behaviour of that name; an unknown name is a programming error.
    static const SoundSpawnBehaviourBase& Get(std::string_view name);
    static const std::map<std::string, std::unique_ptr<SoundSpawnBehaviourBase>, std::less<>>& _allBehaviours() {
        return All();
    }

protected:
    // Stores the behaviour under its name, replacing one of the same name.
    static void Add(std::unique_ptr<SoundSpawnBehaviourBase> behaviour);

private:
    static std::map<std::string, std::unique_ptr<SoundSpawnBehaviourBase>, std::less<>>& All();
};

class SoundSpawnBehaviourRetrigger : public SoundSpawnBehaviourBase {
public:
    std::string _pBehaviourName() const override { return "SoundSpawnBehaviourRetrigger"; }
    CREATION_BEHAVIOUR _pCreationBehaviour() const override {
        return CREATION_BEHAVIOUR::MODIFY_THEN_CREATE_IF_NONE_EXIST;
    }
    static void Register() { Add(std::make_unique<SoundSpawnBehaviourRetrigger>()); }
};

class SoundSpawnBehaviourIncreaseExistingVolume : public SoundSpawnBehaviourBase {
public:
    std::string _pBehaviourName() const override { return "SoundSpawnBehaviourIncreaseExistingVolume"; }
    CREATION_BEHAVIOUR _pCreationBehaviour() const override {
        return CREATION_BEHAVIOUR::MODIFY_THEN_CREATE_IF_NONE_EXIST;
    }
    bool _pRetrigger() const override { return false; }
    void OnSoundContinue(Voice& source) const override;
    static void Register() { Add(std::make_unique<SoundSpawnBehaviourIncreaseExistingVolume>()); }
};

class SoundSpawnBehaviourIncreasePitch : public SoundSpawnBehaviourBase {
public:
    std::string _pBehaviourName() const override { return "SoundSpawnBehaviourIncreasePitch"; }
    CREATION_BEHAVIOUR _pCreationBehaviour() const override {
        return CREATION_BEHAVIOUR::MODIFY_THEN_CREATE_IF_NONE_EXIST;
    }
    bool _pRetrigger() const override { return false; }
    void OnSoundContinue(Voice& source) const override;
    static void Register() { Add(std::make_unique<SoundSpawnBehaviourIncreasePitch>()); }
};

class SoundSpawnBehaviourRegistrar {
public:
    // The four behaviours, in the order base, retrigger, louder, higher.
    static void Register();
};
