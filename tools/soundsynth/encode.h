// Ogg Vorbis files from the synthesiser's mixes.
#pragma once

#include <string>

#include "tools/soundsynth/synth.h"

namespace synth {

// The mix encoded at the given Vorbis quality (-0.1 .. 1.0): one channel (the left) or two,
// labelled with the given sample rate. Empty when the encoder refuses the settings.
std::string EncodeOgg(const Mix& mix, int channels, int rate, float quality, const std::string& title);
// A stereo file at kRate, written through a temporary file renamed over path.
bool WriteOgg(const std::string& path, const Mix& mix, float quality, const std::string& title);

}  // namespace synth
