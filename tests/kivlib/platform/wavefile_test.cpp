// RIFF WAVE images in memory: the good ones read back, every damaged header is refused, and
// lengths come from whole frames without dividing by zero.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kivlib/platform/wavefile.h"
#include "tests/support/soundfiles.h"

namespace wavefile_tests {

// The parsed wave points into the image instead of holding a copy, so the string must outlive any
// use of wave.samples.
bool Parse(const std::string& image, WaveData& wave, const char** reason) {
    return ParseWave(reinterpret_cast<const uint8_t*>(image.data()), image.size(), wave, reason);
}

// Stores the value low byte first, as RIFF does, whatever the host's byte order. The four bytes
// must already exist, since nothing grows the string.
void Set32(std::string& image, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) image[at + i] = static_cast<char>(value >> (8 * i));
}

void Set16(std::string& image, size_t at, uint32_t value) {
    image[at] = static_cast<char>(value);
    image[at + 1] = static_cast<char>(value >> 8);
}

TEST(WaveFile, GoodImagesReadBack) {
    WaveData wave;
    const char* reason = nullptr;
    std::string mono = dravo_test::WaveTone(0.5, 1, 22050, 440.0, 16);
    ASSERT_TRUE(Parse(mono, wave, &reason));
    EXPECT_EQ(wave.channels, 1);
    EXPECT_EQ(wave.bits, 16);
    EXPECT_EQ(wave.frequency, 22050);
    // Half a second at 22050 frames of 2 bytes each is 22050 bytes.
    EXPECT_EQ(wave.bytes, 22050);
    // The samples start after 12 bytes of RIFF header, 24 of format chunk and 8 of data chunk
    // header.
    EXPECT_EQ(wave.samples, reinterpret_cast<const uint8_t*>(mono.data()) + 44);

    // Another chunk (odd-sized, so padded) before the data, and a stereo 8-bit format.
    std::string stereo = dravo_test::WaveTone(0.25, 2, 8000, 440.0, 8);
    // The chunk size says 3, and the zero after "abc" is the pad byte the size leaves out. A
    // parser that skipped just 3 bytes would miss the data chunk.
    std::string extra = "LIST";
    extra += std::string("\x03\x00\x00\x00", 4) + "abc" + std::string(1, '\0');
    stereo.insert(36, extra);
    ASSERT_TRUE(Parse(stereo, wave, &reason)) << reason;
    EXPECT_EQ(wave.channels, 2);
    EXPECT_EQ(wave.bits, 8);
    EXPECT_EQ(wave.bytes, 4000);
    // A data chunk that ends in half a frame keeps the whole frames.
    std::string ragged = dravo_test::WaveTone(0.01, 2, 8000, 440.0, 16);
    // 80 frames of 4 bytes make 320. With the size cut to 319, 79 whole frames remain, which is
    // 316 bytes.
    Set32(ragged, 40, 319);
    ASSERT_TRUE(Parse(ragged, wave, &reason));
    EXPECT_EQ(wave.bytes, 316);
}

TEST(WaveFile, DamagedHeadersAreRefused) {
    const std::string good = dravo_test::WaveTone(0.1, 1, 22050, 440.0, 16);
    struct Case {
        const char* name;
        std::string image;
    };
    // Each change is made to a fresh copy of the good image, so a refusal can come from that one
    // damage alone.
    auto with = [&](auto change) {
        std::string image = good;
        change(image);
        return image;
    };
    // Offsets in the good image: 16 format size, 20 format tag, 22 channels, 24 rate, 34 bits, 36
    // data chunk name, 40 data size.
    const Case cases[] = {
        {"empty", ""},
        {"RIFF alone", "RIFF"},
        {"not WAVE", with([](std::string& s) { s.replace(8, 4, "AVI "); })},
        {"format chunk too short", with([](std::string& s) { Set32(s, 16, 12); })},
        {"not PCM", with([](std::string& s) { Set16(s, 20, 3); })},
        {"three channels", with([](std::string& s) { Set16(s, 22, 3); })},
        {"no channels", with([](std::string& s) { Set16(s, 22, 0); })},
        {"24 bits", with([](std::string& s) { Set16(s, 34, 24); })},
        {"0 Hz", with([](std::string& s) { Set32(s, 24, 0); })},
        {"absurd rate", with([](std::string& s) { Set32(s, 24, 4000000000u); })},
        {"data longer than the image", with([](std::string& s) { Set32(s, 40, 0xFFFFFFF0u); })},
        {"format longer than the image", with([](std::string& s) { Set32(s, 16, 0x7FFFFFFFu); })},
        {"data before format",
         with([](std::string& s) { std::swap_ranges(s.begin() + 12, s.begin() + 16, s.begin() + 36); })},
        {"no data chunk", good.substr(0, 36)},
        {"cut inside a chunk header", good.substr(0, 40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WaveData wave;
        // Reset for each case, so a message left by the case before cannot pass for this one's.
        const char* reason = nullptr;
        EXPECT_FALSE(Parse(c.image, wave, &reason));
        ASSERT_NE(reason, nullptr);
        EXPECT_GT(std::strlen(reason), 0u);
    }
}

// Fractions are dropped: 4000000000 bytes at 176400 a second is 22675736.96 ms, expected as
// 22675736. A zero rate, no channels, 4 bits or a negative size gives 0.
TEST(WaveFile, LengthsComeFromWholeFramesIn64Bits) {
    struct Case {
        int64_t bytes;
        int channels, bits, frequency;
        int64_t ms;
    } cases[] = {
        {176400, 2, 16, 44100, 1000},
        {22050, 1, 16, 22050, 500},
        {11025, 1, 8, 11025, 1000},
        // Rates below 100 Hz would divide by zero in hundredths.
        {100, 1, 16, 50, 1000},
        {176400, 2, 16, 0, 0},
        {176400, 0, 16, 44100, 0},
        {176400, 2, 4, 44100, 0},
        {-4, 2, 16, 44100, 0},
        // Far beyond 32 bits of milliseconds times the rate.
        {int64_t{4000000000}, 2, 16, 44100, 22675736},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SoundDurationMs(c.bytes, c.channels, c.bits, c.frequency), c.ms)
            << c.bytes << " bytes, " << c.channels << " x " << c.bits << " at " << c.frequency;
}

}  // namespace wavefile_tests
