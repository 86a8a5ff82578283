#include "platform/audio/audio_clip.h"

#include "platform/audio/vorbis_stream.h"
#include "platform/base/log.h"
#include "platform/base/programming_error.h"

namespace {

std::unique_ptr<VorbisStream> OpenLogged(const std::filesystem::path& path) {
    std::string error;
    auto stream = VorbisStream::Open(path, &error);
    if (!stream) Log::Error("[AudioClip] {} cannot be played: {}", path.string(), error);
    return stream;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& path) {
    auto stream = OpenLogged(path);
    if (!stream) return nullptr;
    std::vector<float> samples(std::size_t(stream->Frames()) * stream->Channels());
    const int read = stream->Read(samples.data(), int(stream->Frames()));
    samples.resize(std::size_t(read) * stream->Channels());
    if (read == 0) {
        Log::Error("[AudioClip] {} cannot be played: it decodes to nothing", path.string());
        return nullptr;
    }
    auto clip = FromSamples(path.stem().string(), stream->SampleRate(), stream->Channels(), std::move(samples));
    std::const_pointer_cast<AudioClip>(clip)->_path = path;
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Stream(const std::filesystem::path& path) {
    auto stream = OpenLogged(path);
    if (!stream) return nullptr;
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->_name = path.stem().string();
    clip->_path = path;
    clip->_rate = stream->SampleRate();
    clip->_channels = stream->Channels();
    clip->_frames = stream->Frames();
    clip->_streamed = true;
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, int sampleRate, int channels,
                                                        std::vector<float> samples) {
    Require(sampleRate > 0 && (channels == 1 || channels == 2), "a clip is mono or stereo at a positive rate");
    Require(samples.size() % std::size_t(channels) == 0, "a clip holds whole frames");
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->_name = std::move(name);
    clip->_rate = sampleRate;
    clip->_channels = channels;
    clip->_frames = std::int64_t(samples.size() / std::size_t(channels));
    clip->_samples = std::move(samples);
    return clip;
}
