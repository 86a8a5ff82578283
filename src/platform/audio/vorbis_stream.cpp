/*
 * Wraps libvorbisfile: Open checks the file and notes its rate, channels and length, and Read then
 * decodes onward from wherever the last Read or Seek left off. The object owns the open file until
 * it is destroyed.
 */
#include "platform/audio/vorbis_stream.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>

std::unique_ptr<VorbisStream> VorbisStream::Open(const std::filesystem::path& path, std::string* error) {
    std::unique_ptr<VorbisStream> stream(new VorbisStream());
    stream->_file = std::make_unique<OggVorbis_File>();
    if (ov_fopen(path.c_str(), stream->_file.get()) != 0) {
        // The destructor clears whatever _file holds, so a handle that never opened is dropped
        // first.
        stream->_file.reset();
        if (error) *error = "it is missing or not an Ogg Vorbis file";
        return nullptr;
    }
    const vorbis_info* info = ov_info(stream->_file.get(), -1);
    const ogg_int64_t frames = ov_pcm_total(stream->_file.get(), -1);
    if (!info || info->channels < 1 || info->channels > 2 || frames <= 0) {
        if (error) *error = "it holds no mono or stereo sound";
        return nullptr;
    }
    stream->_rate = int(info->rate);
    stream->_channels = info->channels;
    stream->_frames = frames;
    return stream;
}

VorbisStream::~VorbisStream() {
    if (_file) ov_clear(_file.get());
}

int VorbisStream::Read(float* out, int frames) {
    int done = 0;
    while (done < frames) {
        float** channels = nullptr;
        int section = 0;
        // The library may return fewer frames than asked for, hence the loop. It gives one array
        // per channel, which are interleaved below.
        const long got = ov_read_float(_file.get(), &channels, frames - done, &section);
        if (got == OV_HOLE) continue;  // a gap in the data is skipped, as a player would
        // Zero is the end and a negative value an error; either way the frames already decoded are
        // returned.
        if (got <= 0) break;
        for (long i = 0; i < got; ++i)
            for (int c = 0; c < _channels; ++c) out[(done + i) * _channels + c] = channels[c][i];
        done += int(got);
    }
    return done;
}

bool VorbisStream::Seek(std::int64_t frame) {
    return ov_pcm_seek(_file.get(), std::clamp<std::int64_t>(frame, 0, _frames)) == 0;
}
