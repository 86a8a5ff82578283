#pragma once
// A sound that voices play: decoded whole into memory (effects, which start at once and often overlap), or
// streamed from its file by each voice that plays it (music, which is long and plays on one voice at a time).
// Clips are shared and never change once made.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class AudioClip {
public:
    // Decodes an Ogg Vorbis file. None, logged as an error, when it cannot be read.
    static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& path);
    // Opens an Ogg Vorbis file to be streamed; reads only its header now. None, logged, when it cannot be read.
    static std::shared_ptr<const AudioClip> Stream(const std::filesystem::path& path);
    // A clip from interleaved samples in memory.
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, int sampleRate, int channels,
                                                        std::vector<float> samples);

    // The file's name without its extension ("GUI_CLICK"), or the name given.
    const std::string& Name() const { return _name; }
    int SampleRate() const { return _rate; }
    int Channels() const { return _channels; }
    std::int64_t Frames() const { return _frames; }
    double Seconds() const { return double(_frames) / _rate; }
    bool IsStreamed() const { return _streamed; }

    // The decoded samples, interleaved; empty for a streamed clip.
    const std::vector<float>& Samples() const { return _samples; }
    const std::filesystem::path& Path() const { return _path; }

private:
    AudioClip() = default;
    std::string _name;
    std::filesystem::path _path;
    int _rate = 0, _channels = 0;
    std::int64_t _frames = 0;
    bool _streamed = false;
    std::vector<float> _samples;
};
