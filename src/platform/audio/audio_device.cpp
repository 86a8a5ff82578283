/*
 * Opens SDL's default sound output as a queue of float stereo and pushes rendered frames onto it.
 * SDL's audio subsystem starts first and the device second; the destructor lets them go in
 * reverse. SDL_GetError gives the reason whenever a step fails.
 */
#include "platform/audio/audio_device.h"

#include <SDL.h>

#include "platform/base/log.h"

std::unique_ptr<AudioDevice> AudioDevice::Open(int sampleRate) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("[AudioDevice] no sound: {}", SDL_GetError());
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 512;
    SDL_AudioSpec got{};
    // SDL converts to whatever the hardware takes, so the mixer always renders the format it asked for.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (id == 0) {
        Log::Warning("[AudioDevice] no sound: {}", SDL_GetError());
        // No AudioDevice exists yet whose destructor would balance the start above.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens a device paused, so without this the queue would fill and nothing would sound.
    SDL_PauseAudioDevice(id, 0);
    Log::Info("[AudioDevice] playing on {} at {} Hz", SDL_GetCurrentAudioDriver(), sampleRate);
    return std::unique_ptr<AudioDevice>(new AudioDevice(id));
}

AudioDevice::~AudioDevice() {
    SDL_CloseAudioDevice(_id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::int64_t AudioDevice::QueuedFrames() const {
    // A stereo float frame is 8 bytes, so 4096 bytes waiting are 512 frames.
    return std::int64_t(SDL_GetQueuedAudioSize(_id) / (2 * sizeof(float)));
}

void AudioDevice::Queue(const float* interleavedStereo, std::int64_t frames) {
    if (frames <= 0) return;
    if (SDL_QueueAudio(_id, interleavedStereo, Uint32(frames * 2 * sizeof(float))) != 0)
        Log::Warning("[AudioDevice] the device refused sound: {}", SDL_GetError());
}
