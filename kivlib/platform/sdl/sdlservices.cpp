#include "kivlib/platform/sdl/sdlservices.h"

#include <SDL.h>
#include <fcntl.h>
#include <malloc.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <sys/sysinfo.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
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
    // The C library keeps freed blocks for later allocations and returns only the top of its
    // heap: the free pages within it go back too.
    void ReleaseFreeMemory() override { malloc_trim(0); }
};

}  // namespace

std::unique_ptr<InstanceLock> CreateFlockInstanceLock() {
    return std::make_unique<FlockInstanceLock>();
}
std::unique_ptr<SystemInfo> CreateSdlSystemInfo() {
    return std::make_unique<SdlSystemInfo>();
}

namespace {

// Spawned programs still running; 0 marks a free slot. Read by the SIGCHLD handler.
constexpr int kMaxSpawned = 64;
std::atomic<int> g_spawned[kMaxSpawned];
struct sigaction g_oldChildAction;
bool g_watchingChildren = false;

bool IsSpawned(int pid) {
    for (auto& slot : g_spawned)
        if (slot.load() == pid) return true;
    return false;
}

// Async-signal-safe: waitpid on the known pids only.
void ReapSpawned() {
    const int savedErrno = errno;
    for (auto& slot : g_spawned) {
        int pid = slot.load();
        if (pid <= 0) continue;
        pid_t done = waitpid(pid, nullptr, WNOHANG);
        if (done == pid || (done < 0 && errno == ECHILD)) slot.compare_exchange_strong(pid, 0);
    }
    errno = savedErrno;
}

void OnChildExit(int) {
    ReapSpawned();
}

constexpr int kTerminationSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kSignalCount = sizeof kTerminationSignals / sizeof kTerminationSignals[0];
struct sigaction g_oldTermination[kSignalCount];
bool g_terminationInstalled = false;
volatile sig_atomic_t g_terminate = 0;
volatile sig_atomic_t g_boxShowing = 0;
pid_t g_mainPid = 0;
// "/proc/self/task/<main thread>/children", made before any signal can arrive.
char g_childrenPath[64] = {};

// Async-signal-safe: kills every child of the main thread that is not a spawned program,
// which is the message box's helper.
void EndMessageBoxHelpers() {
    int fd = open(g_childrenPath, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    char text[512];
    ssize_t length = read(fd, text, sizeof text - 1);
    close(fd);
    if (length <= 0) return;
    int pid = 0;
    for (ssize_t i = 0; i <= length; ++i) {
        if (i < length && text[i] >= '0' && text[i] <= '9') {
            pid = pid * 10 + (text[i] - '0');
            continue;
        }
        if (pid > 0 && !IsSpawned(pid)) kill(pid, SIGKILL);
        pid = 0;
    }
}

void OnTerminationSignal(int) {
    // A forked helper inherits this handler; there the signal just ends it.
    if (getpid() != g_mainPid) _exit(1);
    const int savedErrno = errno;
    g_terminate = 1;
    if (g_boxShowing) EndMessageBoxHelpers();
    errno = savedErrno;
}

// Writes n in decimal at out; returns the end.
char* AppendNumber(char* out, long n) {
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0);
    while (count > 0) *out++ = digits[--count];
    return out;
}

}  // namespace

void WatchChildExits() {
    if (g_watchingChildren) return;
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = OnChildExit;
    action.sa_flags = SA_RESTART | SA_NOCLDSTOP;
    sigemptyset(&action.sa_mask);
    g_watchingChildren = sigaction(SIGCHLD, &action, &g_oldChildAction) == 0;
}

void StopWatchingChildExits() {
    if (!g_watchingChildren) return;
    sigaction(SIGCHLD, &g_oldChildAction, nullptr);
    g_watchingChildren = false;
}

void AddSpawnedChild(int pid) {
    if (pid <= 0) return;
    for (auto& slot : g_spawned) {
        int free = 0;
        if (slot.compare_exchange_strong(free, pid)) break;
    }
    // It may have ended before it was listed.
    ReapSpawned();
}

void InstallTerminationHandlers() {
    if (g_terminationInstalled) return;
    g_terminate = 0;
    g_boxShowing = 0;
    g_mainPid = getpid();
    char* end = g_childrenPath;
    for (const char* p = "/proc/self/task/"; *p; ++p) *end++ = *p;
    end = AppendNumber(end, static_cast<long>(syscall(SYS_gettid)));
    for (const char* p = "/children"; *p; ++p) *end++ = *p;
    *end = '\0';
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = OnTerminationSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < kSignalCount; ++i) sigaction(kTerminationSignals[i], &action, &g_oldTermination[i]);
    g_terminationInstalled = true;
}

void RemoveTerminationHandlers() {
    if (!g_terminationInstalled) return;
    for (int i = 0; i < kSignalCount; ++i) sigaction(kTerminationSignals[i], &g_oldTermination[i], nullptr);
    g_terminationInstalled = false;
}

bool TerminationRequested() {
    return g_terminate != 0;
}

void SetMessageBoxShowing(bool showing) {
    g_boxShowing = showing ? 1 : 0;
}

}  // namespace plat
