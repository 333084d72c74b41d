// The SDL window: presentation through one streaming texture, full screen, and SDL events
// turned into window messages.
#pragma once

#include <memory>

#include "kivlib/platform/platform.h"

struct SDL_Keysym;

namespace plat {

std::unique_ptr<Display> CreateSdlWindowDisplay();

// Windows virtual-key code of an SDL key; 0 for keys the engine has no code for.
int VirtualKeyFromSdl(const SDL_Keysym& key);

}  // namespace plat
