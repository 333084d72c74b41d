// Sound data for the tests, made with the sound tool's own synthesiser and encoder.
#pragma once

#include <string>

namespace dravo_test {

// A sine tone as Ogg Vorbis bytes; the title picks the stream's serial number.
std::string OggTone(double seconds, int channels, int rate, double hz, const char* title = "test tone");
// A RIFF WAVE image of a sine tone, 8- or 16-bit PCM.
std::string WaveTone(double seconds, int channels, int rate, double hz, int bits = 16);

}  // namespace dravo_test
