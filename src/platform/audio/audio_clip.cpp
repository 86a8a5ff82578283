/*
 * Builds audio clips from Vorbis files or from samples in memory, and keeps a list of the living
 * ones for the asset report. A file is opened first, then either decoded whole into 16-bit samples
 * or kept as a streamed clip that holds only its format, length and path. `LoadOrStream` picks
 * between the two by decoded size. A clip that is built successfully passes through `Listed` on
 * its way out, while a file that fails is logged and gives null.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/vorbis_stream.h"
#include "platform/base/loaded_assets.h"
#include "platform/base/log.h"
#include "platform/base/programming_error.h"

#include <algorithm>
#include <cmath>

namespace {

// Every clip alive, for the asset report; a clip leaves when its last owner lets go of it.
std::vector<std::weak_ptr<const AudioClip>>& LiveClips() {
    // Weak pointers, so that being listed does not keep a clip in memory.
    static std::vector<std::weak_ptr<const AudioClip>> clips;
    // A static, so the lister is registered once, on the first call. The lister calls `LiveClips`
    // itself and so must not run before this initialisation has finished.
    static const int lister = LoadedAssets::AddLister([](std::vector<LoadedAsset>& out) {
        std::erase_if(LiveClips(), [](const auto& clip) { return clip.expired(); });
        for (const auto& weak : LiveClips()) {
            auto clip = weak.lock();
            if (!clip) continue;
            out.push_back({.kind = LoadedAssetKind::AudioClip,
                           .name = clip->Name(),
                           .memorySize = std::int64_t(clip->SampleBytes()),
                           .length = float(clip->Seconds()),
                           .channels = clip->Channels(),
                           .loadType = clip->IsStreamed() ? "Streaming" : "DecompressOnLoad"});
        }
    });
    (void)lister;
    return clips;
}

// Expired entries are dropped at each addition, so the list stays bounded by the clips in use even
// if no report is ever asked for.
std::shared_ptr<const AudioClip> Listed(std::shared_ptr<const AudioClip> clip) {
    std::erase_if(LiveClips(), [](const auto& held) { return held.expired(); });
    LiveClips().push_back(clip);
    return clip;
}

std::unique_ptr<VorbisStream> OpenLogged(const std::filesystem::path& path) {
    std::string error;
    auto stream = VorbisStream::Open(path, &error);
    if (!stream) Log::Error("[AudioClip] {} cannot be played: {}", path.string(), error);
    return stream;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& path) {
    auto stream = OpenLogged(path);
    return stream ? Decoded(*stream, path) : nullptr;
}

// The stream is opened only to read its format and length, and it closes on return.
std::shared_ptr<const AudioClip> AudioClip::Stream(const std::filesystem::path& path) {
    auto stream = OpenLogged(path);
    return stream ? Streamed(*stream, path) : nullptr;
}

std::shared_ptr<const AudioClip> AudioClip::LoadOrStream(const std::filesystem::path& path,
                                                         std::size_t largestDecodedBytes) {
    auto stream = OpenLogged(path);
    if (!stream) return nullptr;
    // The size as 16-bit samples, as `Append` stores them: 2 seconds of stereo at 44100 Hz is
    // 88200 * 2 * 2 = 352800 bytes. A clip exactly at the limit is still decoded.
    const std::size_t bytes = std::size_t(std::max<std::int64_t>(stream->Frames(), 0)) *
                              std::size_t(stream->Channels()) * sizeof(std::int16_t);
    return bytes <= largestDecodedBytes ? Decoded(*stream, path) : Streamed(*stream, path);
}

std::shared_ptr<const AudioClip> AudioClip::Decoded(VorbisStream& stream, const std::filesystem::path& path) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->_name = path.stem().string();
    clip->_path = path;
    clip->_rate = stream.SampleRate();
    clip->_channels = stream.Channels();
    // Decoded a piece at a time straight into the clip's own samples, so that the whole sound is never held as
    // floats too.
    const int channels = stream.Channels();
    clip->_samples.reserve(std::size_t(stream.Frames()) * std::size_t(channels));
    std::vector<float> piece(std::size_t(4096) * std::size_t(channels));
    // `Read` counts in frames, hence the factor of `channels` for both the buffer and the count
    // appended. A result of zero or less ends the loop, and what was decoded up to then is kept.
    for (int read; (read = stream.Read(piece.data(), 4096)) > 0;)
        clip->Append(piece.data(), std::size_t(read) * std::size_t(channels));
    // Counted from the samples that arrived rather than taken from the stream's stated length, so
    // the clip's length always matches its data.
    clip->_frames = std::int64_t(clip->_samples.size() / std::size_t(channels));
    if (clip->_frames == 0) {
        Log::Error("[AudioClip] {} cannot be played: it decodes to nothing", path.string());
        return nullptr;
    }
    return Listed(clip);
}

// Clamping comes before the conversion because decoded peaks can pass 1.0, and a value beyond the
// 16-bit range would wrap into a loud click. `lrint` rounds to the nearest step where a bare cast
// would cut towards zero.
void AudioClip::Append(const float* samples, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        _samples.push_back(static_cast<std::int16_t>(std::lrint(std::clamp(samples[i], -1.0f, 1.0f) * kFullScale)));
}

// `_samples` stays empty and the length is the one the stream states, as nothing is decoded to
// check it.
std::shared_ptr<const AudioClip> AudioClip::Streamed(const VorbisStream& stream, const std::filesystem::path& path) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->_name = path.stem().string();
    clip->_path = path;
    clip->_rate = stream.SampleRate();
    clip->_channels = stream.Channels();
    clip->_frames = stream.Frames();
    clip->_streamed = true;
    return Listed(clip);
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, int sampleRate, int channels,
                                                        std::vector<float> samples) {
    // Has to come before the next check, which divides by `channels`.
    Require(sampleRate > 0 && (channels == 1 || channels == 2), "a clip is mono or stereo at a positive rate");
    Require(samples.size() % std::size_t(channels) == 0, "a clip holds whole frames");
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->_name = std::move(name);
    clip->_rate = sampleRate;
    clip->_channels = channels;
    // A frame is one sample for each channel, so 4410 stereo samples make 2205 frames. An empty
    // vector passes the checks and gives a clip of no length, unlike a file that decodes to
    // nothing.
    clip->_frames = std::int64_t(samples.size() / std::size_t(channels));
    clip->_samples.reserve(samples.size());
    clip->Append(samples.data(), samples.size());
    return Listed(clip);
}
