#include "kivlib/platform/atomicwrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "kivlib/platform/paths.h"

namespace {

WriteFailureHandler g_failureHandler = nullptr;

// The folder's entry for the renamed file is made durable too.
void SyncFolderOf(const std::string& host) {
    size_t slash = host.find_last_of('/');
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : host.substr(0, slash);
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

void SetWriteFailureHandler(WriteFailureHandler handler) {
    g_failureHandler = handler;
}

bool WriteFileAtomically(const char* name, const void* data, size_t size) {
    if (!name || (!data && size > 0)) return false;
    std::string path = name;
    NormalizePath(path);
    if (path.empty()) return false;
    std::string host = ToHostPath(path);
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
