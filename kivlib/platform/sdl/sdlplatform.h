// The Linux stand-in: SDL2 for the window, input, message boxes and the program folder;
// POSIX for processes.
#pragma once

#include <memory>

#include "kivlib/platform/platform.h"

namespace plat {

// Builds the SDL platform. SDL's video is started by the window when it opens;
// message boxes work before that.
std::unique_ptr<Platform> CreateSdlPlatform();

}  // namespace plat
