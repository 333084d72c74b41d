// The SDL window: presentation through the window surface, full screen, and SDL events turned
// into window messages.
#pragma once

#include <memory>

#include "kivlib/platform/platform.h"

struct SDL_Keysym;
struct SDL_Window;

namespace plat {

std::unique_ptr<Display> CreateSdlWindowDisplay();
// The SDL window of a display made above, while it is open; null otherwise.
SDL_Window* SdlWindowOf(Display& display);

// Where a picture shows in a window: as it is when the sizes match, else scaled to fit with its
// shape kept, centred (the rest of the window is black).
struct PictureRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
PictureRect FitPicture(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight);

// Windows virtual-key code of an SDL key; 0 for keys the engine has no code for.
int VirtualKeyFromSdl(const SDL_Keysym& key);

}  // namespace plat
