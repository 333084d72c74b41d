#include "tests/support/soundfiles.h"

#include <cmath>
#include <cstdint>

#include "tools/soundsynth/encode.h"

namespace dravo_test {

namespace {

void Put16(std::string& out, uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

}  // namespace

std::string OggTone(double seconds, int channels, int rate, double hz) {
    size_t frames = static_cast<size_t>(seconds * rate);
    synth::Mix mix;
    mix.Resize(frames);
    for (size_t i = 0; i < frames; ++i) {
        float v = static_cast<float>(0.5 * std::sin(2.0 * synth::kPi * hz * static_cast<double>(i) / rate));
        mix.left[i] = v;
        mix.right[i] = v;
    }
    return synth::EncodeOgg(mix, channels, rate, 0.3f, "test tone");
}

std::string WaveTone(double seconds, int channels, int rate, double hz, int bits) {
    uint32_t frames = static_cast<uint32_t>(seconds * rate);
    uint32_t bytes = frames * static_cast<uint32_t>(channels * bits / 8);
    std::string out = "RIFF";
    Put32(out, 36 + bytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, static_cast<uint32_t>(channels));
    Put32(out, static_cast<uint32_t>(rate));
    Put32(out, static_cast<uint32_t>(rate * channels * bits / 8));
    Put16(out, static_cast<uint32_t>(channels * bits / 8));
    Put16(out, static_cast<uint32_t>(bits));
    out += "data";
    Put32(out, bytes);
    for (uint32_t i = 0; i < frames; ++i) {
        double v = 0.5 * std::sin(2.0 * synth::kPi * hz * i / rate);
        for (int c = 0; c < channels; ++c) {
            if (bits == 16)
                Put16(out, static_cast<uint32_t>(static_cast<int16_t>(v * 32767)) & 0xFFFF);
            else
                out += static_cast<char>(static_cast<uint8_t>(128 + v * 127));
        }
    }
    return out;
}

}  // namespace dravo_test
