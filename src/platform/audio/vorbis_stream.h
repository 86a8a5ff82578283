#pragma once
// Reads an Ogg Vorbis file a piece at a time, as floats in the file's own rate and channel count. A clip that is
// decoded whole uses it once; a streamed clip gives each voice that plays it a stream of its own.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

struct OggVorbis_File;

class VorbisStream {
public:
    // None, with the reason in `error`, when the file cannot be opened or is no Vorbis stream.
    static std::unique_ptr<VorbisStream> Open(const std::filesystem::path& path, std::string* error = nullptr);
    ~VorbisStream();
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    int SampleRate() const { return _rate; }
    int Channels() const { return _channels; }
    std::int64_t Frames() const { return _frames; }

    // Decodes up to `frames` frames, interleaved, into `out`; fewer only at the end of the stream (0 there).
    int Read(float* out, int frames);
    // Moves to a frame, counted from the start; false when the stream refuses.
    bool Seek(std::int64_t frame);

private:
    VorbisStream() = default;
    std::unique_ptr<OggVorbis_File> _file;
    int _rate = 0, _channels = 0;
    std::int64_t _frames = 0;
};
