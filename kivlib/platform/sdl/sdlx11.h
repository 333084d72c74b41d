// What the X server itself says about the SDL window. SDL reports the size it asked for: a
// full-screen request that no window manager carries out still reads as the desktop's size.
#pragma once

struct SDL_Window;

namespace plat::x11 {

// The window's place on the root window and its size; false when the window is not on X.
bool GetWindowGeometry(SDL_Window* window, int& x, int& y, int& width, int& height);

// True when the window is on X and a window manager runs there (one that says so).
bool HasWindowManager(SDL_Window* window);

// True when the window is on X (the answers above come from the server).
bool IsOnX(SDL_Window* window);

// Maps the window and waits up to timeoutMs for it to show, asking again every quarter second:
// a window manager that is starting can miss a request. True once the window shows.
bool MapWindow(SDL_Window* window, int timeoutMs);

// Sends what was drawn and sleeps until the X connection has input or ms milliseconds have
// passed (a signal ends it early), without a pass of SDL's event pump; false, without waiting,
// when the window is not on X.
bool WaitForInput(SDL_Window* window, int ms);

}  // namespace plat::x11
