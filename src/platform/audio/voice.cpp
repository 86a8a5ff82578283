/*
 * Plays one clip at a fractional position, resampling it to the mixer's rate and adding it to a
 * stereo block. Render mixes the fading tail of a stopped sound, then the playing clip; Sample
 * fetches frames from the clip's memory or, for a streamed clip, through the kept head and a
 * sliding window. Advance moves the position, wraps a loop, and ends a voice that has run out. The
 * gains of the last block carry over to the next, so that level changes ramp.
 */
#include "platform/audio/voice.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/audio/vorbis_stream.h"
#include "platform/base/log.h"

namespace {

// The most frames held in the head and in the window, about 93 ms each at 44100 Hz.
constexpr int kWindowFrames = 4096;
constexpr double kTailSeconds = 0.005;

}  // namespace

Voice::Voice(Mixer& mixer) : _mixer(mixer) {}
Voice::~Voice() = default;

void Voice::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Stop comes before the swap because it renders the fading tail from the old clip and its
    // stream.
    Stop();
    _clip = std::move(clip);
    if (_clip && _clip->IsStreamed() && !OpenStream()) _clip.reset();
}

bool Voice::OpenStream() {
    std::string error;
    _stream = VorbisStream::Open(_clip->Path(), &error);
    if (!_stream) {
        Log::Error("[Voice] {} cannot be streamed: {}", _clip->Path().string(), error);
        return false;
    }
    const std::int64_t head = std::min<std::int64_t>(kWindowFrames, _clip->Frames());
    _head.resize(std::size_t(head * _clip->Channels()));
    _stream->Read(_head.data(), int(head));
    // The stream now stands just past the head, so the first window follows on without a seek.
    _streamAt = head;
    return true;
}

void Voice::ReleaseStream() {
    _stream.reset();
    _head = {};
    _window = {};
    // An empty window forces the next read past the head to refill it, whatever _windowStart still
    // says.
    _windowFrames = 0;
}

void Voice::Play() {
    if (!_clip) return;
    // A streamed clip that played to its end let its file go; it opens again to play once more.
    if (_clip->IsStreamed() && !_stream && !OpenStream()) return;
    _playing = true;
    // A negative gain means there is no earlier level, so the first block starts at its own gains
    // instead of ramping.
    _lastLeft = _lastRight = -1;
}

void Voice::Stop() {
    // A voice not heard since Play or Skip has nothing to fade, so it gets no tail.
    if (_playing && _lastLeft >= 0) {
        // The few milliseconds after the stop are rendered now, fading, so the voice is free at once.
        const int frames = int(kTailSeconds * _mixer.SampleRate());
        std::vector<float> tail(std::size_t(frames) * 2, 0.0f);
        // Copied because each RenderPlaying call below overwrites the last gains.
        const float left = _lastLeft, right = _lastRight;
        for (int i = 0; i < frames && _playing; ++i) {
            const float fade = 1 - float(i + 1) / frames;
            // A block of one frame has a ramp of 1, so these gains apply exactly. At 44100 Hz the
            // fade takes 220 frames, from 219/220 down to 0; a clip that ends sooner leaves the
            // rest silent.
            RenderPlaying(tail.data() + i * 2, 1, left * fade, right * fade);
        }
        _tail = std::move(tail);
        _tailAt = 0;
    }
    _playing = false;
    _position = 0;
    ReleaseStream();
}

void Voice::SetVolume(float volume) {
    _volume = std::isfinite(volume) ? std::max(volume, 0.0f) : 0.0f;
}

void Voice::SetPitch(float pitch) {
    _pitch = std::isfinite(pitch) ? std::clamp(pitch, 0.01f, 8.0f) : 1.0f;
}

void Voice::SetPan(float pan) {
    _pan = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
}

void Voice::SetBus(std::string_view bus) {
    _bus = _mixer.BusIndex(bus);
}

const std::string& Voice::Bus() const {
    return _mixer._buses[std::size_t(_bus)].name;
}

void Voice::SetSamplePosition(std::int64_t frame) {
    const std::int64_t frames = _clip ? _clip->Frames() : 0;
    _position = double(std::clamp<std::int64_t>(frame, 0, std::max<std::int64_t>(frames - 1, 0)));
}

double Voice::Step() const {
    // Clip frames per output frame: a 22050 Hz clip at pitch 2 in a 44100 Hz mixer steps by 1.
    return _clip ? _pitch * double(_clip->SampleRate()) / _mixer.SampleRate() : 0;
}

void Voice::Advance(double frames) {
    _position += frames;
    const double length = double(_clip->Frames());
    if (_position < length) return;
    if (_loop) {
        // A long Skip can pass the end several times, so the remainder is taken: 2500 in a clip of
        // 1000 frames lands on 500.
        _position = std::fmod(_position, length);
    } else {
        _playing = false;
        _position = 0;
        // Nothing reads the stream until the voice plays again, so its decoder and windows go now.
        ReleaseStream();
    }
}

void Voice::Skip(std::int64_t frames) {
    if (_playing) Advance(Step() * double(frames));
    _lastLeft = _lastRight = -1;
    _tail.clear();
}

float Voice::Sample(std::int64_t frame, int channel) {
    const std::int64_t frames = _clip->Frames();
    // Interpolation asks for one frame past the last: a loop gets its first frame there, a single
    // play gets silence.
    if (frame >= frames) {
        if (!_loop) return 0;
        frame %= frames;
    }
    const int channels = _clip->Channels();
    // A mono clip gives its one channel to both sides.
    const int c = std::min(channel, channels - 1);
    if (!_stream) return _clip->Sample(std::size_t(frame * channels + c));
    return StreamedSample(frame, c);
}

float Voice::StreamedSample(std::int64_t frame, int channel) {
    const int channels = _clip->Channels();
    if (frame < std::int64_t(_head.size()) / channels) return _head[std::size_t(frame * channels + channel)];
    if (frame < _windowStart || frame >= _windowStart + _windowFrames) {
        // Reading on from the window keeps its last frame, which the interpolation may still ask for.
        std::int64_t start = frame;
        int kept = 0;
        // Once frames 4096 to 8191 are used up, asking for 8192 moves 8191 to the front and reads
        // up to 4095 more behind it. Any other jump seeks, unless the stream already stands there.
        if (_windowFrames > 0 && frame == _windowStart + _windowFrames) {
            std::copy_n(_window.end() - channels, channels, _window.begin());
            start = frame - 1;
            kept = 1;
        } else if (_streamAt != frame && !_stream->Seek(frame)) {
            return 0;
        }
        _window.resize(std::size_t(kWindowFrames * channels));
        const int read = _stream->Read(_window.data() + kept * channels, kWindowFrames - kept);
        _windowStart = start;
        _windowFrames = kept + read;
        _streamAt = start + _windowFrames;
        if (frame >= _windowStart + _windowFrames) return 0;
    }
    return _window[std::size_t((frame - _windowStart) * channels + channel)];
}

void Voice::Render(float* out, int frames, float left, float right) {
    MixTail(out, frames);
    RenderPlaying(out, frames, left, right);
}

void Voice::RenderPlaying(float* out, int frames, float left, float right) {
    if (!_playing) return;
    // Gains ramp across the block and land on the target at its last frame, so a change does not
    // click: 0.2 to 0.6 over four frames gives 0.3, 0.4, 0.5, 0.6.
    const float fromLeft = _lastLeft < 0 ? left : _lastLeft, fromRight = _lastRight < 0 ? right : _lastRight;
    const double step = Step();
    for (int i = 0; i < frames && _playing; ++i) {
        const float ramp = float(i + 1) / frames;
        const std::int64_t at = std::int64_t(_position);
        // At position 10.25 the output is frame 10 plus a quarter of the way to frame 11.
        const float fraction = float(_position - double(at));
        float l = Sample(at, 0), r = Sample(at, 1);
        if (fraction > 0) {
            l += (Sample(at + 1, 0) - l) * fraction;
            r += (Sample(at + 1, 1) - r) * fraction;
        }
        out[i * 2] += l * (fromLeft + (left - fromLeft) * ramp);
        out[i * 2 + 1] += r * (fromRight + (right - fromRight) * ramp);
        // This may end the voice and release its stream, which is why the loop tests _playing
        // before each frame.
        Advance(step);
    }
    _lastLeft = left;
    _lastRight = right;
}

// The tail is kept apart from the clip, so a voice can play something new while its old sound
// fades. _tailAt counts samples, two a frame, and carries on across blocks.
void Voice::MixTail(float* out, int frames) {
    if (_tail.empty()) return;
    for (int i = 0; i < frames && _tailAt < _tail.size(); ++i, _tailAt += 2) {
        out[i * 2] += _tail[_tailAt];
        out[i * 2 + 1] += _tail[_tailAt + 1];
    }
    if (_tailAt >= _tail.size()) _tail.clear();
}
