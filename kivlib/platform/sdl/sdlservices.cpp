#include "kivlib/platform/sdl/sdlservices.h"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <cstring>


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

}  // namespace

std::unique_ptr<InstanceLock> CreateFlockInstanceLock() {
    return std::make_unique<FlockInstanceLock>();
}
std::unique_ptr<SystemInfo> CreateSdlSystemInfo() {
    return std::make_unique<SdlSystemInfo>();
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
