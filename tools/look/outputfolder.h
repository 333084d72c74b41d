// Emptying an asset tool's output folder before it draws, so a picture that moved to another
// tool does not linger from an older build.
#pragma once

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>
#include <vector>

namespace look {

// True for "<digits>.<extension>" with one of the extensions, or the same name with the
// ".tmp" (perhaps after a unique part, ".<unique>.tmp") an interrupted atomic write leaves behind.
inline bool IsToolOutputName(const std::string& name, std::initializer_list<const char*> extensions) {
    std::string base = name;
    const std::string tmp = ".tmp";
    const bool temporary =
        base.size() > tmp.size() && base.compare(base.size() - tmp.size(), tmp.size(), tmp) == 0;
    if (temporary) base.resize(base.size() - tmp.size());
    const size_t dot = base.find('.');
    if (dot == 0 || dot == std::string::npos) return false;
    for (size_t i = 0; i < dot; ++i)
        if (!std::isdigit(static_cast<unsigned char>(base[i]))) return false;
    std::string extension = base.substr(dot + 1);
    if (temporary) extension = extension.substr(0, extension.find('.'));
    for (const char* allowed : extensions)
        if (extension == allowed) return true;
    return false;
}

// Removes the regular files directly inside the folder that the tool could have written (see
// IsToolOutputName); links, sub-folders and every other file stay. A folder that is a link is
// left alone. A missing folder is created. False, with a message, when the folder cannot be
// read or a file cannot be removed.
inline bool EmptyOutputFolder(const std::filesystem::path& folder,
                              std::initializer_list<const char*> extensions, const char* tool) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(folder, ec);
    if (fs::is_symlink(status)) {
        std::fprintf(stderr, "%s: %s is a link; not emptying it\n", tool, folder.string().c_str());
        return true;
    }
    if (!fs::exists(status)) {
        if (fs::create_directories(folder, ec) || !ec) return true;
        std::fprintf(stderr, "%s: cannot create %s\n", tool, folder.string().c_str());
        return false;
    }
    if (!fs::is_directory(status)) {
        std::fprintf(stderr, "%s: %s is not a folder\n", tool, folder.string().c_str());
        return false;
    }
    fs::directory_iterator it(folder, ec);
    if (ec) {
        std::fprintf(stderr, "%s: cannot read %s\n", tool, folder.string().c_str());
        return false;
    }
    // Listed first, removed after: the listing does not see its own removals.
    std::vector<fs::path> stale;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code statusError;
        if (!it->is_symlink(statusError) && it->is_regular_file(statusError) &&
            IsToolOutputName(it->path().filename().string(), extensions))
            stale.push_back(it->path());
    }
    if (ec) {
        std::fprintf(stderr, "%s: cannot read %s\n", tool, folder.string().c_str());
        return false;
    }
    bool ok = true;
    for (const fs::path& path : stale) {
        std::error_code removeError;
        if (!fs::remove(path, removeError) && removeError) {
            std::fprintf(stderr, "%s: cannot remove %s\n", tool, path.string().c_str());
            ok = false;
        }
    }
    return ok;
}

}  // namespace look
