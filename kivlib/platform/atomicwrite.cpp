#include "kivlib/platform/atomicwrite.h"

#include <cstdio>
#include <string>

#include "kivlib/platform/paths.h"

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
    ok = std::fclose(file) == 0 && ok;
    if (ok) ok = std::rename(temp.c_str(), host.c_str()) == 0;
    if (!ok) std::remove(temp.c_str());
    return ok;
}
