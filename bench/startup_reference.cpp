// The yardstick of the start-up and footprint benchmarks: the least a program that draws in
// software can do. It opens an 800x600 window, fills its surface and shows it, reports the time
// since DRAVO_FIRST_FRAME_REPORT (the nanosecond it was started at) and ends; with "--loop" it
// goes on as a trivial game loop with nothing to draw, waking 60 times a second until closed.
#include <SDL.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    const bool loop = argc > 1 && std::strcmp(argv[1], "--loop") == 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Start-up reference", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, 800, 600, SDL_WINDOW_SHOWN);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface) {
        std::fprintf(stderr, "no window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y)
        std::memset(static_cast<char*>(surface->pixels) + y * surface->pitch, 0x40, surface->w * 4);
    SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(window);
    if (const char* started = std::getenv("DRAVO_FIRST_FRAME_REPORT")) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        const long long nanoseconds = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
        std::fprintf(stderr, "first frame after %.1f ms\n", (nanoseconds - std::atoll(started)) / 1e6);
    }
    for (bool running = loop; running;) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, 16) && event.type == SDL_QUIT) running = false;
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
