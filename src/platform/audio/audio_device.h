#pragma once
// The sound device, fed by pushing rendered frames onto its queue from the main thread, so that no audio callback
// runs beside the game and nothing needs a lock.
#include <cstdint>
#include <memory>

class AudioDevice {
public:
    // None, with a note in the log, when the system has no sound device that plays float stereo at this rate.
    static std::unique_ptr<AudioDevice> Open(int sampleRate);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Frames handed over that the device has yet to play.
    std::int64_t QueuedFrames() const;
    void Queue(const float* interleavedStereo, std::int64_t frames);

private:
    explicit AudioDevice(std::uint32_t id) : _id(id) {}
    std::uint32_t _id;
};
