#pragma once
// The game's audio mixer: a fixed set of voices (two for music, a pool for one-shot effects and one for looping
// effects) summed through a tree of named buses whose volumes are set in decibels, and played on the sound device.
//
//     Mixer mixer;                                   // opens the device; silent, and still on time, without one
//     mixer.AddBus("SFXMaster");                     // under "Master"
//     mixer.AddBus("SFXGUIVolume", "SFXMaster");
//     mixer.SetBusVolumeDb("SFXMaster", -6);
//     ...
//     mixer.Update();                                // once a frame
//
// The mixer keeps time by the clock it is given, never by the device: each update moves every voice on by the real
// time that passed, so a one-shot ends when it would have even with no device, on a virtual clock, or with the
// device behind. All calls come from the main thread; the device is fed from here too. Only a device opened later
// (OpenDevice) is opened on a thread of its own, which the main thread never waits for.
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/voice.h"
#include "platform/base/math.h"

class AudioDevice;
class Clock;

struct MixerOptions {
    int sampleRate = 44100;
    int musicVoices = 2, oneShotVoices = 32, loopingVoices = 16;
    bool openDevice = true;  // at once; or later, with OpenDevice
    // The clock whose real time the mixer follows; the current clock at each update when none.
    const Clock* clock = nullptr;
};

class Mixer {
public:
    static constexpr float kSilentDb = -80;  // a bus at or below this is silent

    explicit Mixer(MixerOptions options = {});
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Whether a sound device was opened; without one the mixer runs silent.
    bool HasDevice() const { return _device != nullptr; }
    // Starts opening the sound device, for a mixer made without it, and returns at once: opening one can take a
    // tenth of a second, which no frame need wait for. The first update after the device has opened plays on it;
    // what plays until then runs on in silence. Once only.
    void OpenDevice();
    // Waits for a device still being opened and takes it up, so that nothing else of SDL goes while it opens.
    void WaitForDevice();
    int SampleRate() const { return _options.sampleRate; }

    // Buses. "Master" always exists; a new bus starts at 0 dB. A name is added once.
    void AddBus(std::string name, std::string_view parent = "Master");
    bool HasBus(std::string_view name) const;
    void SetBusVolumeDb(std::string_view bus, float db);
    float BusVolumeDb(std::string_view bus) const;

    Voice& MusicVoice(int index) { return *_music.at(std::size_t(index)); }
    Voice& OneShotVoice(int index) { return *_oneShots.at(std::size_t(index)); }
    Voice& LoopingVoice(int index) { return *_looping.at(std::size_t(index)); }
    int MusicVoiceCount() const { return int(_music.size()); }
    int OneShotVoiceCount() const { return int(_oneShots.size()); }
    int LoopingVoiceCount() const { return int(_looping.size()); }

    // Where the voices are heard from; the rotation turns the listener's right-hand side, +x.
    void SetListener(Vector3 position, Quaternion rotation);

    // Moves on by the clock's real time since the last update (the first update only notes the time).
    void Update();
    // Moves on by this many seconds, playing them on the device when there is one.
    void Advance(double seconds);
    // Renders the next frames into interleaved stereo `out` and moves every voice on by them.
    void Mix(std::span<float> out);

private:
    friend class Voice;
    struct BusState {
        std::string name;
        int parent;
        float db;
    };

    int BusIndex(std::string_view name) const;
    float BusGain(int bus) const;
    void Gains(const Voice& voice, float& left, float& right) const;
    template <typename Each>
    void ForEachVoice(Each each);

    MixerOptions _options;
    std::vector<BusState> _buses;
    std::vector<std::unique_ptr<Voice>> _music, _oneShots, _looping;
    Vector3 _listenerPosition{0, 0, 0};
    Vector3 _listenerRight{1, 0, 0};
    std::unique_ptr<AudioDevice> _device;
    bool _deviceTried = false;
    std::future<std::unique_ptr<AudioDevice>> _opening;  // the device being opened, until it is taken
    std::optional<double> _lastClock;
    double _pendingFrames = 0;
    std::vector<float> _block;
};
