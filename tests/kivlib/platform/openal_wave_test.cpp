// A stream recorded through OpenAL Soft's wave-file back-end is really sound. OpenAL reads its
// configuration once per process, so the recording runs in a copy of this test with its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/kivlib/platform/soundfixture.h"
#include "tests/support/xvfb.h"

extern char** environ;

namespace openal_wave_tests {

// Its mere presence in the environment selects the recording branch of the test; without it the
// process is the parent that starts that run.
constexpr const char* kChildMarker = "DRAVO_WAVE_RECORDING";

// The 16-bit samples of the recording's data chunk.
std::vector<int16_t> Samples(const std::string& file) {
    std::vector<int16_t> samples;
    // A RIFF file opens with a 12-byte header, so the first chunk starts at offset 12.
    size_t at = 12;
    while (at + 8 <= file.size()) {
        // The length is little-endian. The top byte is widened to uint32_t before its shift, since
        // 0x80 << 24 does not fit in an int.
        uint32_t length = static_cast<uint8_t>(file[at + 4]) | static_cast<uint8_t>(file[at + 5]) << 8 |
                          static_cast<uint8_t>(file[at + 6]) << 16 |
                          static_cast<uint32_t>(static_cast<uint8_t>(file[at + 7])) << 24;
        if (file.compare(at, 4, "data") == 0) {
            // A length beyond the file is cut to what is there, and i + 1 < end drops a lone last
            // byte.
            size_t end = std::min(file.size(), at + 8 + static_cast<size_t>(length));
            for (size_t i = at + 8; i + 1 < end; i += 2)
                samples.push_back(static_cast<int16_t>(static_cast<uint8_t>(file[i]) |
                                                       static_cast<uint8_t>(file[i + 1]) << 8));
            break;
        }
        // Chunks are padded to an even length: one of 5 bytes advances by 8 + 5 + 1 = 14.
        at += 8 + static_cast<size_t>(length) + (length & 1);
    }
    return samples;
}

class WaveRecordingTest : public dravo_test::SoundFixture {};

TEST_F(WaveRecordingTest, AStreamedSongIsRecordedAndIsNotSilence) {
    if (std::getenv(kChildMarker)) {
        SetUpSound(dravo_test::SoundBackend::OpenAL);
        ASSERT_FALSE(Sounds().IsSoundUnavailable()) << "the wave-file back-end did not open";
        AddMusic(2405010, 0.5, 330.0);
        ASSERT_EQ(Sounds().PlaySong(2405010, nullptr, false, 1.0f, 0.5f), 0);
        UpdateFor(1200);
        EXPECT_TRUE(Sounds().IsStreamPlaying(0));
        return;  // closing the device finishes the file
    }
    dravo_test::TempDir dir;
    const std::string recording = dir.Str() + "/recording.wav";
    const std::string config = dir.Write("alsoft.conf",
                                         "[general]\nsample-type = int16\nchannels = stereo\n"
                                         "frequency = 44100\n[wave]\nfile = " +
                                             recording + "\n");
    std::vector<std::string> env;
    // Inherited ALSOFT_ variables are left out, so that the two added below are the only ones of
    // that prefix in the child.
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "ALSOFT_", 7) != 0) env.emplace_back(*e);
    env.push_back("ALSOFT_DRIVERS=wave");
    env.push_back("ALSOFT_CONF=" + config);
    env.push_back(std::string(kChildMarker) + "=1");
    char self[4096] = {};
    // readlink writes no terminating NUL; the zeroed buffer and the size less one supply it.
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    // The child runs this one test again, and the marker sends it into the branch above.
    std::string filter = std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();
    ASSERT_EQ(dravo_test::RunProgram({self, filter}, &env), 0) << "the recording run failed";

    std::vector<int16_t> samples = Samples(dir.Read("recording.wav"));
    // Left and right samples are interleaved, so 44100 values are 22050 frames, half a second.
    ASSERT_GT(samples.size(), 2u * 44100 / 2) << "less than half a second recorded";
    // The sounding part: from the first loud left sample to the last.
    size_t first = samples.size(), last = 0;
    // Steps of two stay on the left channel. If nothing is loud, first stays at samples.size() and
    // last at 0, which the next assertion catches.
    for (size_t i = 0; i < samples.size(); i += 2)
        if (std::abs(samples[i]) > 1000) {
            first = std::min(first, i);
            last = i;
        }
    ASSERT_LT(first, last) << "the recording is silence";
    double sum = 0.0;
    int crossings = 0;
    for (size_t i = first; i <= last; i += 2) {
        sum += static_cast<double>(samples[i]) * samples[i];
        if (i >= first + 2 && (samples[i - 2] < 0) != (samples[i] < 0)) ++crossings;
    }
    // Halving the index distance gives frames: 88200 / 2 / 44100 is one second, in which 330 Hz
    // crosses zero about 660 times.
    double seconds = static_cast<double>(last - first) / 2 / 44100;
    EXPECT_GT(seconds, 0.5);
    EXPECT_GT(std::sqrt(sum / ((last - first) / 2 + 1)), 4000.0) << "too quiet for the tone played";
    // Two crossings a cycle: the 330 Hz tone that was streamed.
    EXPECT_NEAR(crossings / 2.0 / seconds, 330.0, 20.0);
}

}  // namespace openal_wave_tests
