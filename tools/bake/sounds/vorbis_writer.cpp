/*
 * Encodes a stereo signal chunk by chunk into a temporary file, which takes the final name only
 * once every write has succeeded. Samples pass from the analysis state to blocks, from blocks to
 * packets and from packets to Ogg pages, and each stage is drained before more samples go in. The
 * three header packets must enter the stream before any audio.
 */
#include "vorbis_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>

#include "source_file.h"

namespace bake {

void WriteVorbis(const Signal& signal, const std::filesystem::path& path, float quality) {
    const std::filesystem::path partial = path.string() + ".partial";
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(partial.c_str(), "wb"), &std::fclose);
    if (!file) throw BakeError(partial.string() + ": cannot be written");

    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 2, kSampleRate, quality) != 0)
        throw BakeError("the encoder refuses its settings");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x5157);  // any serial number will do, and a fixed one keeps bakes identical

    // Stays false after the first short write, so one check at the end covers every page.
    bool written = true;
    auto write = [&](const ogg_page& page) {
        written &= std::fwrite(page.header, 1, page.header_len, file.get()) == std::size_t(page.header_len);
        written &= std::fwrite(page.body, 1, page.body_len, file.get()) == std::size_t(page.body_len);
    };
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page)) write(page);

    // An empty submission marks the end of the stream.
    for (std::size_t at = 0;;) {
        // A signal of 10000 frames goes in as 4096, 4096 and 1808, then as 0, which ends the
        // stream; an empty signal submits the 0 at once.
        const int count = int(std::min<std::size_t>(4096, signal.Frames() - at));
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, count);
            std::copy_n(signal.left.data() + at, count, buffer[0]);
            std::copy_n(signal.right.data() + at, count, buffer[1]);
        }
        vorbis_analysis_wrote(&dsp, count);
        at += std::size_t(count);
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            // Analysis was given no packet to fill, so the packets come from the bitrate manager.
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) write(page);
            }
        }
        if (count == 0) break;
    }
    while (ogg_stream_flush(&stream, &page)) write(page);

    // Torn down in reverse order of set-up, since the block refers to the dsp state and that to
    // the info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // Buffered bytes may meet a full disk only here, so the flush counts as a write too.
    written &= std::fflush(file.get()) == 0;
    file.reset();
    if (!written) throw BakeError(partial.string() + ": the disk refused the sound");
    std::filesystem::rename(partial, path);
}

}  // namespace bake
