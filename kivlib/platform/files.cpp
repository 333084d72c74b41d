/*
 * Opens, copies, lists and deletes files by engine path, normalizing each name and mapping it to a
 * host path before the system sees it. Relative reads through OpenStreamResolved try the name as
 * given and then the program folder; ResolvePath, FileExists, ReadWholeFile and the source of a
 * copy inherit that search. Writes, folder creation, the modified time and the functions with
 * Local in their names look in one place only. Streams opened here go back through CloseStream,
 * which also frees a tracked file's slot.
 */
#include "kivlib/platform/files.h"

#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/paths.h"

namespace fs = std::filesystem;

namespace {

constexpr int kTrackedSlots = 32;
// A non-null entry is a stream still open. The table serves the log alone: with all 32 slots
// taken, a file still opens, just without its log lines.
FILE* g_tracked[kTrackedSlots] = {};

int HandleValue(FILE* file) {
    return static_cast<int>(reinterpret_cast<intptr_t>(file));
}

// "r+" counts as a read, since it cannot create a file; "w+" and "ab" count as writes.
bool IsWriteMode(const char* mode) {
    return mode[0] != 'r' || std::strchr(mode, 'w') != nullptr;
}

bool IsTrackedName(const char* name) {
    return std::strstr(name, "rchk") || std::strstr(name, "rled") || std::strstr(name, "rspc");
}

void Track(const char* name, FILE* file) {
    for (int slot = 0; slot < kTrackedSlots; ++slot) {
        if (!g_tracked[slot]) {
            g_tracked[slot] = file;
            DebugLog("Opening(slot%d): %s [%d]\n", slot, name, HandleValue(file));
            return;
        }
    }
}

// Only regular files open (through links): a folder does not, as on the system the engine was
// written for, and a pipe or device would block the open or never end.
FILE* OpenHost(const std::string& enginePath, const char* mode) {
    HostEntry entry;
    std::string host = ToHostPath(enginePath, &entry);
    // The folder's names answer without asking the system again.
    if (entry == HostEntry::Folder || (entry == HostEntry::Missing && !IsWriteMode(mode))) return nullptr;
    std::error_code ec;
    // A name that does not exist yet passes this test, so that fopen can create it in a write
    // mode.
    const fs::file_status status = fs::status(host, ec);
    if (!ec && fs::exists(status) && !fs::is_regular_file(status)) return nullptr;
    return std::fopen(host.c_str(), mode);
}

}  // namespace

FILE* OpenStreamResolved(const char* name, const char* mode, std::string* triedPath) {
    if (!name || !mode) return nullptr;
    std::string path = name;
    NormalizePath(path);
    std::string tried = path;
    FILE* file = nullptr;
    // A write gets one attempt, so a new file lands at the place named and is not looked for
    // elsewhere.
    if (IsWriteMode(mode) || IsAbsoluteHostPath(path)) {
        file = OpenHost(path, mode);
    } else {
        file = OpenHost(path, mode);
        if (file) {
            if (triedPath) *triedPath = tried;
            return file;
        }
        // The path reported keeps the plain join: for "./a.dat" the folder plus "a.dat" is opened,
        // but the folder plus "./a.dat" is returned in triedPath.
        tried = GetProgramFolder() + path;
        // "program/.\x" is "program/x": the folder is asked about under one name.
        const bool here = path.size() > 2 && path[0] == '.' && IsPathSeparator(path[1]);
        file = OpenHost(here ? GetProgramFolder() + path.substr(2) : tried, mode);
    }
    if (file && IsTrackedName(name)) Track(name, file);
    if (triedPath) *triedPath = tried;
    return file;
}

FILE* OpenStream(const char* name, const char* mode) {
    return OpenStreamResolved(name, mode, nullptr);
}

int CloseStream(FILE* file) {
    if (!file) return EOF;
    for (int slot = 0; slot < kTrackedSlots; ++slot) {
        if (g_tracked[slot] == file) {
            // Cleared before fclose, because a later fopen may return the same pointer and would
            // match a stale slot.
            g_tracked[slot] = nullptr;
            DebugLog("Closing(slot%d): [%d]\n", slot, HandleValue(file));
            break;
        }
    }
    return std::fclose(file);
}

void ResolvePath(std::string& path) {
    // Found by really opening the file. When nothing opens, a relative path still changes: it
    // becomes the program-folder name, the last one tried.
    std::string tried;
    FILE* file = OpenStreamResolved(path.c_str(), "rb", &tried);
    if (file) CloseStream(file);
    path = tried;
}

int GetFileLength(FILE* file) {
    if (!file) return -1;
    // The position is put back afterwards, so a stream can be measured in the middle of reading.
    long here = std::ftell(file);
    if (std::fseek(file, 0, SEEK_END) != 0) return -1;
    long length = std::ftell(file);
    std::fseek(file, here, SEEK_SET);
    return static_cast<int>(length);
}

int GetFileSizeByPath(const char* path) {
    FILE* file = OpenStream(path, "rb");
    if (!file) return -1;
    int length = GetFileLength(file);
    CloseStream(file);
    return length;
}

bool CopyFileTo(const char* source, const char* destination, bool failIfExists) {
    if (!source || !destination) return false;
    std::string from = source;
    // Only the source is searched for; the destination is used as named.
    ResolvePath(from);
    std::string to = destination;
    NormalizePath(to);
    std::error_code ec;
    auto options = failIfExists ? fs::copy_options::none : fs::copy_options::overwrite_existing;
    return fs::copy_file(ToHostPath(from), ToHostPath(to), options, ec) && !ec;
}

bool FileExists(const char* path) {
    if (!path) return false;
    std::string resolved = path;
    ResolvePath(resolved);
    std::error_code ec;
    // Folders count here too, but ResolvePath cannot open one, so a relative folder name is
    // checked under the program folder.
    return fs::exists(ToHostPath(resolved), ec);
}

bool CreateFolders(const char* path) {
    if (!path || !*path) return false;
    std::string folder = path;
    NormalizePath(folder);
    std::error_code ec;
    const std::string host = ToHostPath(folder);
    fs::create_directories(host, ec);
    // Asked separately because create_directories returns false for a folder that is already
    // there, which is a success here.
    return fs::is_directory(host, ec);
}

bool ReadWholeFile(const std::string& name, std::vector<uint8_t>& out, size_t limit) {
    FILE* file = OpenStream(name.c_str(), "rb");
    if (!file) return false;
    out.clear();
    uint8_t buffer[4096];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        // Anything longer than the limit is wrong anyway; stop reading it.
        if (got > limit - out.size()) {
            // Keeps one byte past the limit so the caller can tell by size: with limit 5000, the
            // second block adds 905 bytes and out ends at 5001. The result is still true.
            out.insert(out.end(), buffer, buffer + (limit - out.size()) + 1);
            break;
        }
        out.insert(out.end(), buffer, buffer + got);
    }
    const bool ok = !std::ferror(file);
    CloseStream(file);
    return ok;
}

namespace {
std::string LocalHostPath(const char* name) {
    std::string path = name;
    NormalizePath(path);
    return ToHostPath(path);
}
}  // namespace

bool LocalFileExists(const char* name) {
    if (!name || !name[0]) return false;
    std::error_code ec;
    return fs::exists(LocalHostPath(name), ec);
}

bool DeleteLocalFile(const char* name) {
    if (!name || !name[0]) return false;
    std::error_code ec;
    const std::string host = LocalHostPath(name);
    // Success means the name is gone afterwards, so a file that was missing all along gives true.
    fs::remove(host, ec);
    return !fs::exists(host, ec);
}

std::vector<std::string> ListLocalFiles(const char* folder, const char* extension) {
    std::vector<std::string> names;
    if (!folder || !folder[0]) return names;
    std::error_code ec;
    const fs::path host = LocalHostPath(folder);
    // The link itself is examined, so a link to a folder yields an empty list; links among the
    // entries are left out too.
    const fs::file_status status = fs::symlink_status(host, ec);
    if (ec || !fs::is_directory(status)) return names;
    const std::string wanted = extension ? extension : "";
    for (fs::directory_iterator it(host, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::file_status entry = it->symlink_status(ec);
        // The increment sets ec anew, so one unreadable entry is skipped without ending the
        // listing.
        if (ec || !fs::is_regular_file(entry)) continue;
        const std::string name = it->path().filename().string();
        // Compares the name's tail without regard to case, so ".sav" matches "A.SAV". Shorter
        // names must go first, or the index below would wrap.
        if (name.size() < wanted.size()) continue;
        bool matches = true;
        for (size_t i = 0; i < wanted.size() && matches; ++i)
            matches = std::tolower(static_cast<unsigned char>(name[name.size() - wanted.size() + i])) ==
                      std::tolower(static_cast<unsigned char>(wanted[i]));
        if (matches) names.push_back(name);
    }
    return names;
}

bool RemoveLocalFolderIfEmpty(const char* folder) {
    if (!folder || !folder[0]) return false;
    std::error_code ec;
    const fs::path host = LocalHostPath(folder);
    // The folder check comes first because remove would also delete a plain file or a link.
    if (!fs::is_directory(fs::symlink_status(host, ec)) || !fs::is_empty(host, ec) || ec) return false;
    return fs::remove(host, ec) && !ec;
}

bool GetFileModifiedTime(const char* name, int64_t& seconds) {
    if (!name || !name[0]) return false;
    std::error_code ec;
    const fs::file_time_type stamp = fs::last_write_time(LocalHostPath(name), ec);
    if (ec) return false;
    // The file clock's epoch is the library's own choice; to_sys turns it into time since 1970.
    const auto system = fs::file_time_type::clock::to_sys(stamp);
    seconds = std::chrono::duration_cast<std::chrono::seconds>(system.time_since_epoch()).count();
    return true;
}
