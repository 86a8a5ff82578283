#pragma once
// One voice of the mixer: plays a clip once or in a loop, at a volume, pitch and pan, on a bus, and optionally placed
// in space around the listener. The mixer owns a fixed set of voices; callers keep a reference and reuse it.
//
//     Voice& voice = mixer.OneShotVoice(0);
//     voice.SetClip(click);
//     voice.SetBus("SFXGUIVolume");
//     voice.Play();             // from SamplePosition(), which a new clip and Stop() put back to 0
//     ...                       // IsPlaying() turns false when the clip has ended, on the mixer's clock
//
// A streamed clip is decoded as it plays, so each voice reads its own copy of the file. The voice lets the file go
// when it stops or comes to the end, and opens it again when it plays once more.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/math.h"

class AudioClip;
class Mixer;
class VorbisStream;

class Voice {
public:
    enum class Rolloff { Logarithmic, Linear };

    // How a placed voice fades and moves with its distance from the listener. With a blend of 0 the voice is flat:
    // only its volume and pan count; with 1 only its place does.
    struct Spatial {
        float blend = 0;
        float minDistance = 1, maxDistance = 500;
        Rolloff rolloff = Rolloff::Logarithmic;
    };

    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    // A new clip stops the voice and rewinds it. None leaves it with nothing to play.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }

    void Play();
    // Stops at once and rewinds; the sound itself is faded over a few milliseconds so that it does not click.
    void Stop();
    bool IsPlaying() const { return _playing; }

    void SetLoop(bool loop) { _loop = loop; }
    bool Loop() const { return _loop; }
    // Linear gain; 1 plays the clip as it is.
    void SetVolume(float volume);
    float Volume() const { return _volume; }
    // A speed factor that raises the pitch with it; 2 is an octave up.
    void SetPitch(float pitch);
    float Pitch() const { return _pitch; }
    // -1 is the left speaker alone, 1 the right.
    void SetPan(float pan);
    float Pan() const { return _pan; }
    // The bus must exist.
    void SetBus(std::string_view bus);
    const std::string& Bus() const;

    void SetSpatial(const Spatial& spatial) { _spatial = spatial; }
    const Spatial& SpatialSettings() const { return _spatial; }
    void SetPosition(Vector3 position) { _place = position; }
    Vector3 Position() const { return _place; }

    // The position in frames of the clip (in the clip's own rate).
    std::int64_t SamplePosition() const { return std::int64_t(_position); }
    void SetSamplePosition(std::int64_t frame);

private:
    friend class Mixer;
    Voice(Mixer& mixer);

    // Adds the next `frames` frames to interleaved stereo `out`, moving the gains from their last values to these.
    void Render(float* out, int frames, float left, float right);
    void RenderPlaying(float* out, int frames, float left, float right);
    // Moves on by `frames` output frames without a sound, as a voice does when nobody can hear it.
    void Skip(std::int64_t frames);
    double Step() const;
    float Sample(std::int64_t frame, int channel);
    float StreamedSample(std::int64_t frame, int channel);
    // Opens the streamed clip's file and reads its head; false, logged, when it cannot be read.
    bool OpenStream();
    void ReleaseStream();
    void Advance(double frames);
    void MixTail(float* out, int frames);

    Mixer& _mixer;
    std::shared_ptr<const AudioClip> _clip;
    double _position = 0;
    bool _playing = false, _loop = false;
    float _volume = 1, _pitch = 1, _pan = 0;
    int _bus = 0;
    Spatial _spatial;
    Vector3 _place{0, 0, 0};
    float _lastLeft = -1, _lastRight = -1;  // the gains of the last block, or -1 when it was silent

    // A streamed clip's decoded window, and the head of the file kept so that a loop wraps without a seek.
    std::unique_ptr<VorbisStream> _stream;
    std::vector<float> _window, _head;
    std::int64_t _windowStart = 0, _windowFrames = 0, _streamAt = 0;

    // The last milliseconds of a stopped sound, already at its gains, fading out.
    std::vector<float> _tail;
    std::size_t _tailAt = 0;
};
