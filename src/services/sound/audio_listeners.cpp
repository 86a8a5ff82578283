/*
 * Keeps two registries, in creation order, from which the heard listener is picked. AudioListener
 * components enter and leave theirs as they are created and destroyed, and Hearing searches it on
 * demand. AudioListenerPriority components rerun one shared choice when one of them is enabled or
 * disabled, and switch the listeners beside them on or off, which changes what Hearing finds.
 */
#include "services/sound/audio_listeners.h"

#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "services/sound/sound_facade.h"

#include <algorithm>

std::vector<Ref<AudioListener>>& AudioListener::All() {
    static std::vector<Ref<AudioListener>> listeners;
    return listeners;
}

void AudioListener::OnCreate() {
    All().emplace_back(this);
}

void AudioListener::OnDestroy() {
    std::erase_if(All(), [this](const Ref<AudioListener>& listener) { return !listener || listener.Get() == this; });
}

AudioListener* AudioListener::Hearing() {
    for (const Ref<AudioListener>& listener : All())
        if (listener && listener->IsActiveAndEnabled()) return listener.Get();
    return nullptr;
}

std::vector<Ref<AudioListenerPriority>>& AudioListenerPriority::_instances() {
    static std::vector<Ref<AudioListenerPriority>> instances;
    return instances;
}

int& AudioListenerPriority::_noRefreshCounter() {
    static int counter = 0;
    return counter;
}

void AudioListenerPriority::OnCreate() {
    AudioListener* listener = GetComponent<AudioListener>();
    if (!listener) {
        Log::Error("[AudioListenerPriority] There is no audio listener on this object: {}", Object().Path());
        // With no listener to switch, the component removes itself before it is registered.
        Destroy();
        return;
    }
    _listener = Ref<AudioListener>(listener);
    auto& instances = _instances();
    if (std::none_of(instances.begin(), instances.end(), [this](const auto& entry) { return entry.Get() == this; }))
        instances.emplace_back(this);
}

void AudioListenerPriority::OnDestroy() {
    std::erase_if(_instances(),
                  [this](const Ref<AudioListenerPriority>& entry) { return !entry || entry.Get() == this; });
}

// With priorities 0, 5 and 5 the second entry is chosen. If no entry is active, `chosen` stays
// null and the registered listeners are all disabled. A changed `_priority` counts from the next
// refresh.
void AudioListenerPriority::Refresh() {
    if (_noRefreshCounter() > 0) return;
    AudioListenerPriority* chosen = nullptr;
    for (const Ref<AudioListenerPriority>& entry : _instances())
        if (entry && entry->IsActiveAndEnabled() && (!chosen || entry->_priority > chosen->_priority))
            chosen = entry.Get();
    // While the counter is above 0 a nested Refresh returns at once, so callbacks set off by
    // SetEnabled can't start a second choice in the middle of this loop.
    ++_noRefreshCounter();
    for (const Ref<AudioListenerPriority>& entry : _instances())
        if (entry && entry->_listener) entry->_listener->SetEnabled(entry.Get() == chosen);
    --_noRefreshCounter();
}

void MakeAudioListenerFollowThisOnCreate::OnCreate() {
    SoundFacade::MakeAudioListenerTrackTransform(&Object());
}
