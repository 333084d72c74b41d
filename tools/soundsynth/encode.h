// Ogg Vorbis files from the synthesiser's stereo mixes.
#pragma once

#include <string>

#include "tools/soundsynth/synth.h"

namespace synth {

// Encodes at the given Vorbis quality (-0.1 .. 1.0) through a temporary file renamed over path.
bool WriteOgg(const std::string& path, const Mix& mix, float quality, const std::string& title);

}  // namespace synth
