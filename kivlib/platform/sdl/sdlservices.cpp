#include "kivlib/platform/sdl/sdlservices.h"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <cstring>

#include "kivlib/platform/textcodec.h"

namespace plat {
namespace {

// flock on an open descriptor: the kernel drops the lock when the process dies.
class FlockInstanceLock : public InstanceLock {
public:
    ~FlockInstanceLock() override { Release(); }
    bool Acquire(const std::string& lockFile) override {
        Release();
        int fd = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) return true;  // no lock file possible: do not stop the only copy
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            close(fd);
            return false;
        }
        m_fd = fd;
        return true;
    }
    void Release() override {
        if (m_fd < 0) return;
        flock(m_fd, LOCK_UN);
        close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

bool StartVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return true;
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

class SdlSystemInfo : public SystemInfo {
public:
    bool GetDesktopMode(int& width, int& height, int& bitsPerPixel) override {
        if (!StartVideo()) return false;
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return false;
        width = mode.w;
        height = mode.h;
        bitsPerPixel = static_cast<int>(SDL_BITSPERPIXEL(mode.format));
        return true;
    }
    uint64_t GetPhysicalMemory() override {
        struct sysinfo info;
        if (sysinfo(&info) != 0) return 0;
        return static_cast<uint64_t>(info.totalram) * info.mem_unit;
    }
};

class SdlDisplay : public Display {
public:
    ~SdlDisplay() override { Close(); }
    bool Open(int width, int height, const std::string& title) override {
        if (m_window) return true;
        if (!StartVideo()) return false;
        std::string utf = Cp1252ToUtf8(title);
        m_window = SDL_CreateWindow(utf.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                    height, SDL_WINDOW_SHOWN);
        if (!m_window) return false;
        Clear();
        return true;
    }
    void Close() override {
        if (!m_window) return;
        SDL_DestroyWindow(m_window);
        m_window = nullptr;
    }
    bool IsOpen() const override { return m_window != nullptr; }
    void SetTitle(const std::string& title) override {
        if (m_window) SDL_SetWindowTitle(m_window, Cp1252ToUtf8(title).c_str());
    }
    void PumpEvents(DisplayListener* listener) override {
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) {
                if (listener) listener->OnQuitRequested();
            } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                Clear();
            }
        }
    }
    void WaitForEvent(int ms) override {
        if (ms <= 0) return;
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
            SDL_Delay(static_cast<Uint32>(ms));
            return;
        }
        SDL_WaitEventTimeout(nullptr, ms);
    }

private:
    // Until frames are presented the window shows black.
    void Clear() {
        SDL_Surface* surface = SDL_GetWindowSurface(m_window);
        if (!surface) return;
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        SDL_UpdateWindowSurface(m_window);
    }

    SDL_Window* m_window = nullptr;
};

}  // namespace

std::unique_ptr<InstanceLock> CreateFlockInstanceLock() {
    return std::make_unique<FlockInstanceLock>();
}
std::unique_ptr<SystemInfo> CreateSdlSystemInfo() {
    return std::make_unique<SdlSystemInfo>();
}
std::unique_ptr<Display> CreateSdlDisplay() {
    return std::make_unique<SdlDisplay>();
}

void IgnoreChildExits() {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = SIG_DFL;
    action.sa_flags = SA_NOCLDWAIT;
    sigemptyset(&action.sa_mask);
    sigaction(SIGCHLD, &action, nullptr);
}

}  // namespace plat
