#include "kivlib/platform/atomicwrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "kivlib/platform/paths.h"

namespace {

// The folder's entry for the renamed file is made durable too.
void SyncFolderOf(const std::string& host) {
    size_t slash = host.find_last_of('/');
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : host.substr(0, slash);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const char* name, const void* data, size_t size) {
    if (!name || (!data && size > 0)) return false;
    std::string path = name;
    NormalizePath(path);
    if (path.empty()) return false;
    std::string host = ToHostPath(path);
    std::string temp = host + ".tmp";
    FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) return false;
    bool ok = size == 0 || std::fwrite(data, 1, size, file) == size;
    ok = std::fflush(file) == 0 && ok;
    ok = ok && ::fsync(::fileno(file)) == 0;
    ok = std::fclose(file) == 0 && ok;
    if (ok) ok = std::rename(temp.c_str(), host.c_str()) == 0;
    if (!ok) {
        std::remove(temp.c_str());
        return false;
    }
    SyncFolderOf(host);
    return true;
}
