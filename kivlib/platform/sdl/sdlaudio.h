// The program's sound output: OpenAL, and SDL's audio device for the wave-out mode.
#pragma once

#include <memory>

#include "kivlib/platform/audio.h"

namespace plat {

std::unique_ptr<Audio> CreateSdlAudio();

}  // namespace plat
