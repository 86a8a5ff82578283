#pragma once
// A sound that voices play: decoded whole into memory (short effects, which start at once and often overlap), or
// streamed from its file by each voice that plays it (music and long effects, whose decoded length would stay in
// memory for the rest of the run).
// Clips are shared and never change once made. A decoded clip keeps 16-bit samples, half the memory of floats,
// which is all the precision the files carry.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class VorbisStream;

class AudioClip {
public:
    // Decodes an Ogg Vorbis file. None, logged as an error, when it cannot be read.
    static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& path);
    // Opens an Ogg Vorbis file to be streamed; reads only its header now. None, logged, when it cannot be read.
    static std::shared_ptr<const AudioClip> Stream(const std::filesystem::path& path);
    // Decodes a file whole, as Load does, when its samples take at most `largestDecodedBytes`, and otherwise opens it
    // to be streamed, as Stream does. None, logged, when it cannot be read.
    static std::shared_ptr<const AudioClip> LoadOrStream(const std::filesystem::path& path,
                                                         std::size_t largestDecodedBytes);
    // A clip from interleaved samples in memory, each within [-1, 1] (one outside is clamped).
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, int sampleRate, int channels,
                                                        std::vector<float> samples);

    // The file's name without its extension ("GUI_CLICK"), or the name given.
    const std::string& Name() const { return _name; }
    int SampleRate() const { return _rate; }
    int Channels() const { return _channels; }
    std::int64_t Frames() const { return _frames; }
    double Seconds() const { return double(_frames) / _rate; }
    bool IsStreamed() const { return _streamed; }

    // The decoded samples, interleaved, as many as frames times channels; none for a streamed clip.
    std::size_t SampleCount() const { return _samples.size(); }
    // The sample at an index below SampleCount(), within [-1, 1].
    float Sample(std::size_t index) const { return float(_samples[index]) * (1.0f / kFullScale); }
    // The memory the decoded samples take.
    std::size_t SampleBytes() const { return _samples.size() * sizeof(std::int16_t); }
    const std::filesystem::path& Path() const { return _path; }

private:
    static constexpr float kFullScale = 32767;
    AudioClip() = default;
    static std::shared_ptr<const AudioClip> Decoded(VorbisStream& stream, const std::filesystem::path& path);
    static std::shared_ptr<const AudioClip> Streamed(const VorbisStream& stream, const std::filesystem::path& path);
    // Adds interleaved samples, each clamped to [-1, 1] and rounded to 16 bits.
    void Append(const float* samples, std::size_t count);
    std::string _name;
    std::filesystem::path _path;
    int _rate = 0, _channels = 0;
    std::int64_t _frames = 0;
    bool _streamed = false;
    std::vector<std::int16_t> _samples;
};
