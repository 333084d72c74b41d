/*
 * Finds the format and samples of a PCM sound by walking the chunks of a RIFF image, copying
 * nothing: the result points into the caller's bytes, which must outlive it. A separate helper
 * turns a byte count and format into a playing time.
 */
#include "kivlib/platform/wavefile.h"

#include <cstring>

#include "kivlib/platform/bytefields.h"

namespace {

bool Fail(const char** reason, const char* text) {
    if (reason) *reason = text;
    return false;
}

constexpr int kMaxFrequency = 192000;

}  // namespace

// After a failure out may still hold format fields read before the fault, so only a true result
// makes it usable.
bool ParseWave(const uint8_t* data, size_t size, WaveData& out, const char** reason) {
    out = WaveData{};
    if (!data || size < 12) return Fail(reason, "shorter than a RIFF header");
    if (std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return Fail(reason, "not a RIFF WAVE image");
    // The RIFF length may claim more than is there; the chunks are walked within the image.
    size_t at = 12;
    bool haveFormat = false;
    // at never exceeds size, so the unsigned difference cannot wrap.
    while (size - at >= 8) {
        const uint8_t* chunk = data + at;
        uint32_t length = LoadLE<uint32_t>(chunk + 4);
        size_t left = size - at - 8;
        if (length > left) return Fail(reason, "a chunk runs past the end");
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (length < 16) return Fail(reason, "format chunk too short");
            uint16_t tag = LoadLE<uint16_t>(chunk + 8);
            out.channels = LoadLE<uint16_t>(chunk + 10);
            uint32_t frequency = LoadLE<uint32_t>(chunk + 12);
            out.bits = LoadLE<uint16_t>(chunk + 22);
            if (tag != 1) return Fail(reason, "not PCM");
            if (out.channels != 1 && out.channels != 2) return Fail(reason, "not mono or stereo");
            if (out.bits != 8 && out.bits != 16) return Fail(reason, "not 8 or 16 bits");
            if (frequency == 0 || frequency > kMaxFrequency) return Fail(reason, "bad sample rate");
            out.frequency = static_cast<int>(frequency);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The frame size below comes from the format; without it the remainder would divide by
            // zero.
            if (!haveFormat) return Fail(reason, "data before the format chunk");
            if (length > 0x7FFFFFFFu) return Fail(reason, "data chunk too large");
            size_t frame = static_cast<size_t>(out.channels) * static_cast<size_t>(out.bits / 8);
            out.samples = chunk + 8;
            // A partial last frame is cut off: 1003 bytes of 16-bit stereo, 4 bytes a frame,
            // become 1000.
            out.bytes = static_cast<int>(length - length % frame);
            return true;
        }
        // Chunks are padded to an even length.
        size_t step = 8 + static_cast<size_t>(length) + (length & 1);
        // Only a missing pad byte after an odd last chunk can make the step too long here.
        if (step > size - at) break;
        at += step;
    }
    return Fail(reason, haveFormat ? "no data chunk" : "no format chunk");
}

int64_t SoundDurationMs(int64_t bytes, int channels, int bits, int frequency) {
    int64_t frameBytes = static_cast<int64_t>(channels) * (bits / 8);
    if (bytes <= 0 || frameBytes <= 0 || frequency <= 0) return 0;
    // Dividing by the frame size first drops a partial frame: 1003 bytes of 16-bit stereo at
    // 44,100 Hz are 250 frames, giving 5 ms.
    return bytes / frameBytes * 1000 / frequency;
}
