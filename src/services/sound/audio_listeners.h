#pragma once
// Where the game is heard from. `AudioListener` marks the object whose place and turn the mixer hears from; only
// the first enabled one on an active object is heard. `AudioListenerPriority` keeps exactly one of several
// listeners enabled: the one of highest priority (the first registered on a tie). `MakeAudioListenerFollowThisOnCreate`
// makes the sound service's own listener follow the object that carries it.
#include "platform/scene/component.h"

#include <vector>

class AudioListener : public Component {
public:
    // The listener the mixer hears from, or none.
    static AudioListener* Hearing();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static std::vector<Ref<AudioListener>>& All();
};

class AudioListenerPriority : public Component {
public:
    int _priority = 0;

protected:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }
    void OnDestroy() override;

private:
    static void Refresh();
    static std::vector<Ref<AudioListenerPriority>>& _instances();
    static int& _noRefreshCounter();

    Ref<AudioListener> _listener;
};

class MakeAudioListenerFollowThisOnCreate : public Component {
protected:
    void OnCreate() override;
};
