/*
 * Builds sine tones in memory at half of full scale, the same signal on every channel. OggTone
 * fills a stereo mix and leaves the compression to the encoder, while WaveTone writes the header
 * and samples itself, byte by byte. Both cut a fractional frame count down to a whole number.
 */
#include "tests/support/soundfiles.h"

#include <cmath>
#include <cstdint>

#include "tests/support/bytes.h"
#include "tools/soundsynth/encode.h"

namespace dravo_test {

std::string OggTone(double seconds, int channels, int rate, double hz, const char* title) {
    size_t frames = static_cast<size_t>(seconds * rate);
    synth::Mix mix;
    mix.Resize(frames);
    for (size_t i = 0; i < frames; ++i) {
        float v = static_cast<float>(0.5 * std::sin(2.0 * synth::kPi * hz * static_cast<double>(i) / rate));
        mix.left[i] = v;
        mix.right[i] = v;
    }
    return synth::EncodeOgg(mix, channels, rate, 0.3f, title);
}

std::string WaveTone(double seconds, int channels, int rate, double hz, int bits) {
    uint32_t frames = static_cast<uint32_t>(seconds * rate);
    uint32_t bytes = frames * static_cast<uint32_t>(channels * bits / 8);
    std::string out = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    AppendValue(out, 36 + bytes, 4);
    out += "WAVEfmt ";
    AppendValue(out, 16, 4);
    AppendValue(out, 1, 2);
    AppendValue(out, static_cast<uint32_t>(channels), 2);
    AppendValue(out, static_cast<uint32_t>(rate), 4);
    AppendValue(out, static_cast<uint32_t>(rate * channels * bits / 8), 4);
    AppendValue(out, static_cast<uint32_t>(channels * bits / 8), 2);
    AppendValue(out, static_cast<uint32_t>(bits), 2);
    out += "data";
    AppendValue(out, bytes, 4);
    for (uint32_t i = 0; i < frames; ++i) {
        double v = 0.5 * std::sin(2.0 * synth::kPi * hz * i / rate);
        for (int c = 0; c < channels; ++c) {
            // 16-bit samples are signed, 8-bit ones unsigned around 128, so a peak of 0.5 becomes
            // 16383 or 191.
            if (bits == 16)
                AppendValue(out, static_cast<uint32_t>(static_cast<int16_t>(v * 32767)) & 0xFFFF, 2);
            else
                out += static_cast<char>(static_cast<uint8_t>(128 + v * 127));
        }
    }
    return out;
}

}  // namespace dravo_test
