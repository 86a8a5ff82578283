/*
 * Turns elapsed time into frames, sums the voices into a stereo block and hands it to the device.
 * Update measures the time and Advance splits it into frames to skip and frames to play; Mix
 * renders the latter, asking Gains for each voice's left and right level from its volume, bus, pan
 * and place. With no device every frame is skipped, so voices still move on and end. A device
 * opened on another thread reaches the mixer through a future, which Advance polls and
 * WaitForDevice waits on.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/audio/audio_device.h"
#include "platform/base/clock.h"
#include "platform/base/programming_error.h"

namespace {

// The device is kept this far ahead of what it plays, enough to ride out an uneven frame.
constexpr double kLeadSeconds = 0.05;
// More than this waiting means the game's clock ran ahead of the device; the surplus is not played.
constexpr double kMostQueuedSeconds = 0.2;

}  // namespace

Mixer::Mixer(MixerOptions options) : _options(options) {
    Require(_options.sampleRate >= 8000 && _options.sampleRate <= 192000, "the mixer's rate is 8 to 192 kHz");
    _buses.push_back({"Master", -1, 0});
    auto make = [this](std::vector<std::unique_ptr<Voice>>& voices, int count) {
        Require(count >= 0, "a voice count is not negative");
        for (int i = 0; i < count; ++i) voices.push_back(std::unique_ptr<Voice>(new Voice(*this)));
    };
    make(_music, _options.musicVoices);
    make(_oneShots, _options.oneShotVoices);
    make(_looping, _options.loopingVoices);
    if (_options.openDevice) {
        _deviceTried = true;
        _device = AudioDevice::Open(_options.sampleRate);
    }
}

void Mixer::OpenDevice() {
    if (_deviceTried) return;
    _deviceTried = true;
    // The rate is copied into the task, so the other thread touches nothing of the mixer; the main
    // thread alone sets _device.
    _opening = std::async(std::launch::async, [rate = _options.sampleRate] { return AudioDevice::Open(rate); });
}

void Mixer::WaitForDevice() {
    // Taking the result leaves the future invalid, so a second call, or the destructor's, does
    // nothing.
    if (_opening.valid()) _device = _opening.get();
}

Mixer::~Mixer() {
    // A device still opening is let go once it has opened, before the voices it would play go.
    WaitForDevice();
}

void Mixer::AddBus(std::string name, std::string_view parent) {
    Require(!HasBus(name), "the bus " + name + " is added twice");
    // The parent is looked up before the new bus joins the list, so a parent's index is lower than
    // its child's. No cycle can form, and BusGain's walk ends at Master's -1.
    _buses.push_back({std::move(name), BusIndex(parent), 0});
}

bool Mixer::HasBus(std::string_view name) const {
    return std::any_of(_buses.begin(), _buses.end(), [&](const BusState& bus) { return bus.name == name; });
}

int Mixer::BusIndex(std::string_view name) const {
    for (std::size_t i = 0; i < _buses.size(); ++i)
        if (_buses[i].name == name) return int(i);
    throw ProgrammingError("the mixer has no bus " + std::string(name));
}

void Mixer::SetBusVolumeDb(std::string_view bus, float db) {
    // NaN counts as silence, and the cap of 20 dB is a gain of 10.
    _buses[std::size_t(BusIndex(bus))].db = std::isnan(db) ? kSilentDb : std::min(db, 20.0f);
}

float Mixer::BusVolumeDb(std::string_view bus) const {
    return _buses[std::size_t(BusIndex(bus))].db;
}

// Multiplies the gains from the bus up to Master: -6 dB under -6 dB is about 0.5 * 0.5 = 0.25. One
// silent bus on the way mutes all below it.
float Mixer::BusGain(int bus) const {
    float gain = 1;
    for (int at = bus; at >= 0; at = _buses[std::size_t(at)].parent) {
        const float db = _buses[std::size_t(at)].db;
        if (db <= kSilentDb) return 0;
        gain *= std::pow(10.0f, db / 20);
    }
    return gain;
}

void Mixer::SetListener(Vector3 position, Quaternion rotation) {
    _listenerPosition = position;
    // Gains needs only left against right, so this axis is enough: a sound straight ahead, behind
    // or overhead has a side of 0.
    _listenerRight = rotation * Vector3(1, 0, 0);
}

void Mixer::Gains(const Voice& voice, float& left, float& right) const {
    float gain = voice._volume * BusGain(voice._bus), pan = voice._pan;
    const Voice::Spatial& spatial = voice._spatial;
    if (spatial.blend > 0) {
        const Vector3 offset = voice._place - _listenerPosition;
        const float distance = glm::length(offset);
        const float near = std::max(spatial.minDistance, 1e-3f), far = std::max(spatial.maxDistance, near);
        // With distances 1 to 500, a logarithmic voice 4 away fades to 1/4, and past 500 it stays
        // at 1/500 and never reaches 0. A linear one from 1 to 5 is also at 1/4 when 4 away, but
        // is silent from 5 on.
        const float fade = spatial.rolloff == Voice::Rolloff::Logarithmic
                               ? near / std::clamp(distance, near, far)
                               : (far > near ? std::clamp(1 - (distance - near) / (far - near), 0.0f, 1.0f) : 1.0f);
        const float side = distance > 1e-6f ? std::clamp(glm::dot(offset, _listenerRight) / distance, -1.0f, 1.0f) : 0;
        const float blend = std::min(spatial.blend, 1.0f);
        // Blend moves from flat to placed: a fade of 0.25 at blend 0.5 gives 1 - 0.75 * 0.5 =
        // 0.625.
        gain *= 1 + (fade - 1) * blend;
        pan += (side - pan) * blend;
    }
    // Pan is a balance: the middle leaves both sides as they are, and each end silences the other side.
    left = gain * std::min(1.0f, 1 - pan);
    right = gain * std::min(1.0f, 1 + pan);
}

template <typename Each>
void Mixer::ForEachVoice(Each each) {
    for (auto* voices : {&_music, &_oneShots, &_looping})
        for (auto& voice : *voices) each(*voice);
}

void Mixer::Update() {
    const Clock& clock = _options.clock ? *_options.clock : Clock::Current();
    const double now = clock.RealSeconds();
    if (_lastClock) Advance(now - *_lastClock);
    _lastClock = now;
}

void Mixer::Advance(double seconds) {
    // A wait of zero only polls, so a frame is not held up by a device still opening.
    if (_opening.valid() && _opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        _device = _opening.get();
    // Written this way round, the test turns away NaN as well as zero and negative times.
    if (!(seconds > 0)) return;
    _pendingFrames += seconds * _options.sampleRate;
    const std::int64_t frames = std::int64_t(_pendingFrames);
    // The fraction of a frame is carried over, or the voices would fall behind the clock: 0.0167 s
    // at 44100 Hz is 736.47 frames, so 736 go now and 0.47 waits.
    _pendingFrames -= double(frames);
    std::int64_t heard = 0;
    if (_device) {
        const std::int64_t rate = _options.sampleRate;
        std::int64_t queued = _device->QueuedFrames();
        const std::int64_t lead = std::int64_t(kLeadSeconds * double(rate));
        // At 44100 Hz the lead is 2205 frames and the refill starts below 551; with 300 queued,
        // 1905 silent frames are added.
        if (queued < lead / 4) {
            // The device ran dry (a long frame, or the start): a little silence puts the lead back.
            _block.assign(std::size_t(lead - queued) * 2, 0.0f);
            _device->Queue(_block.data(), lead - queued);
            queued = lead;
        }
        // Only what fits under the queue's limit is played. At 44100 Hz the limit is 8820 frames,
        // so with 8500 queued and 735 due, 320 are heard and 415 skipped.
        heard = std::clamp<std::int64_t>(std::int64_t(kMostQueuedSeconds * double(rate)) - queued, 0, frames);
    }
    // The part that nobody will hear goes first, so that what is played is the latest.
    if (frames > heard) ForEachVoice([&](Voice& voice) { voice.Skip(frames - heard); });
    if (heard > 0) {
        _block.assign(std::size_t(heard) * 2, 0.0f);
        Mix(_block);
        _device->Queue(_block.data(), heard);
    }
}

void Mixer::Mix(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    const int frames = int(out.size() / 2);
    // An empty block must not reach the voices, which would note its gains as already reached
    // without a ramp.
    if (frames == 0) return;
    ForEachVoice([&](Voice& voice) {
        float left = 0, right = 0;
        Gains(voice, left, right);
        voice.Render(out.data(), frames, left, right);
    });
    // Clamped only after the sum, since voices that are each in range can exceed it together.
    for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
}
