#include "kivlib/platform/atomicwrite.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "kivlib/platform/paths.h"

namespace atomicwrite_stale {

namespace fs = std::filesystem;

// Taken before main: a temporary file older than this was not written by this process.
const fs::file_time_type g_programStart = fs::file_time_type::clock::now();
// A live process's temporary file counts as left behind only this long before this program
// started, so that a second copy of the program saving right now keeps its file.
constexpr std::chrono::minutes kLiveWriterGrace{1};

bool IsLowerHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// The writing process of a name of this writer's exact pattern, "<file>.<pid>.<16 hex
// digits>.tmp" with a non-empty file name; 0 for any other name.
pid_t WriterOfTemporary(std::string_view name) {
    constexpr std::string_view kTail = ".tmp";
    constexpr size_t kHexDigits = 16;
    if (name.size() < kTail.size() || name.substr(name.size() - kTail.size()) != kTail) return 0;
    name.remove_suffix(kTail.size());
    if (name.size() < kHexDigits + 1) return 0;
    for (char c : name.substr(name.size() - kHexDigits))
        if (!IsLowerHex(c)) return 0;
    name.remove_suffix(kHexDigits);
    if (name.back() != '.') return 0;
    name.remove_suffix(1);
    size_t digits = 0;
    while (digits < name.size() && name[name.size() - 1 - digits] >= '0' &&
           name[name.size() - 1 - digits] <= '9')
        ++digits;
    // A process id is written without leading zeros and fits in ten digits.
    if (digits == 0 || digits > 10 || name[name.size() - digits] == '0') return 0;
    const std::string_view number = name.substr(name.size() - digits);
    name.remove_suffix(digits);
    if (name.size() < 2 || name.back() != '.') return 0;
    uint64_t pid = 0;
    for (char c : number) pid = pid * 10 + uint64_t(c - '0');
    if (pid > uint64_t(std::numeric_limits<pid_t>::max())) return 0;
    return pid_t(pid);
}

bool IsProcessAlive(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

bool IsLeftBehind(pid_t writer, fs::file_time_type written) {
    if (writer == ::getpid()) return written < g_programStart;
    if (!IsProcessAlive(writer)) return true;
    // The id may be taken by another process since; an old enough file is no live save's.
    return written < g_programStart - kLiveWriterGrace;
}

std::string FolderOf(const std::string& host) {
    const size_t slash = host.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : host.substr(0, slash);
}

}  // namespace atomicwrite_stale

namespace {

WriteFailureHandler g_failureHandler = nullptr;

// The folder's entry for the renamed file is made durable too.
void SyncFolderOf(const std::string& host) {
    const std::string folder = atomicwrite_stale::FolderOf(host);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A name nobody else picks: the process, a per-process random start and a counter.
std::string TemporaryNameFor(const std::string& host) {
    static const uint64_t start = [] {
        std::random_device device;
        return (uint64_t(device()) << 32) ^ device();
    }();
    static std::atomic<uint64_t> counter{0};
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, ".%ld.%016llx.tmp", static_cast<long>(::getpid()),
                  static_cast<unsigned long long>(start + counter.fetch_add(1)));
    return host + suffix;
}

// Created here and now: an existing name, a link among them, is never opened.
int CreateTemporary(const std::string& host, std::string& temp) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        temp = TemporaryNameFor(host);
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= size_t(written);
    }
    return true;
}

bool Fail(const std::string& host) {
    if (g_failureHandler) g_failureHandler(host.c_str());
    return false;
}

}  // namespace

WriteFailureHandler SetWriteFailureHandler(WriteFailureHandler handler) {
    const WriteFailureHandler previous = g_failureHandler;
    g_failureHandler = handler;
    return previous;
}

void RemoveStaleTemporaries(const char* hostFolder) {
    using namespace atomicwrite_stale;
    if (!hostFolder || !hostFolder[0]) return;
    std::error_code error;
    for (fs::directory_iterator it(hostFolder, error), end; !error && it != end; it.increment(error)) {
        const pid_t writer = WriterOfTemporary(it->path().filename().native());
        if (writer <= 0) continue;
        std::error_code fileError;
        // Only a plain file: a link or a folder of that name is not the writer's.
        if (it->symlink_status(fileError).type() != fs::file_type::regular || fileError) continue;
        const fs::file_time_type written = it->last_write_time(fileError);
        if (!fileError && IsLeftBehind(writer, written)) fs::remove(it->path(), fileError);
    }
}

bool WriteFileAtomically(const char* name, const void* data, size_t size) {
    if (!name || (!data && size > 0)) return false;
    std::string path = name;
    NormalizePath(path);
    if (path.empty()) return false;
    std::string host = ToHostPath(path);
    // What an earlier writer stopped mid-save left here goes first, and frees its room.
    RemoveStaleTemporaries(atomicwrite_stale::FolderOf(host).c_str());
    std::string temp;
    int fd = CreateTemporary(host, temp);
    if (fd < 0) return Fail(host);
    bool ok = WriteAll(fd, static_cast<const uint8_t*>(data), size);
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = std::rename(temp.c_str(), host.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return Fail(host);
    }
    SyncFolderOf(host);
    return true;
}
