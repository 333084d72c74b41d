/*
 * Encodes a mix as an Ogg Vorbis stream in memory and can put it on disk. Samples go through the
 * Vorbis analyser, come back as packets, are gathered into Ogg pages and appended to a string. The
 * file writer asks for two channels and treats an empty string as failure. It writes to a side
 * file and renames it, so the final path is touched only by that rename.
 */
#include "tools/soundsynth/encode.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <filesystem>
#include <functional>

namespace synth {

std::string EncodeOgg(const Mix& mix, int channels, int rate, float quality, const std::string& title) {
    std::string out;
    vorbis_info info;
    vorbis_info_init(&info);
    // On refused settings only the info struct has been set up, so it alone is cleared. The empty
    // string is how the caller learns of the failure.
    if (vorbis_encode_init_vbr(&info, channels, rate, quality) != 0) {
        vorbis_info_clear(&info);
        return out;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", title.c_str());
    vorbis_comment_add_tag(&comment, "ENCODER", "soundsynth");

    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // A serial number from the title keeps every build's files identical.
    ogg_stream_init(&stream, static_cast<int>(std::hash<std::string>{}(title)&0x7FFFFFFF));

    // A page only points into libogg's own memory, which later stream calls reuse, so both parts
    // are copied out at once.
    auto put = [&](const ogg_page& page) {
        out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
        out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
    };
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // Flushing forces the three header packets out now, because Vorbis requires the audio to begin
    // on a fresh page.
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) put(page);

    const size_t chunk = 4096;
    size_t at = 0;
    bool done = false;
    bool ended = false;
    while (!done) {
        // A mix of 10000 frames is fed as 4096, 4096 and 1808; the next count is 0 and signals the
        // end.
        size_t count = std::min(chunk, mix.Size() - at);
        if (count == 0) {
            // Everything is in: the encoder flushes its last blocks and marks the end.
            if (ended) break;
            vorbis_analysis_wrote(&dsp, 0);
            ended = true;
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (size_t i = 0; i < count; ++i) {
                buffer[0][i] = mix.left[at + i];
                if (channels > 1) buffer[1][i] = mix.right[at + i];
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            at += count;
        }
        // One write may complete no block or several, so each stage is drained before more samples
        // go in: blocks into packets, packets into pages.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    put(page);
                    if (ogg_page_eos(&page)) done = true;
                }
            }
        }
    }
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

bool WriteOgg(const std::string& path, const Mix& mix, float quality, const std::string& title) {
    std::string bytes = EncodeOgg(mix, 2, kRate, quality, title);
    if (bytes.empty()) return false;
    std::string temp = path + ".part";
    FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The call stands before "&& ok" so that it runs even after a failed write; likewise below,
    // where skipping fclose would leak the file.
    ok = std::fflush(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    std::error_code ec;
    if (ok) std::filesystem::rename(temp, path, ec);
    // A failed write or rename removes the side file, and what stood at path before stays.
    if (!ok || ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace synth
