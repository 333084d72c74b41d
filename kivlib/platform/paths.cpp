#include "kivlib/platform/paths.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "kivlib/platform/application.h"
#include "kivlib/platform/initext.h"
#include "kivlib/platform/platform.h"

namespace fs = std::filesystem;

namespace {
std::string g_programFolder;
}  // namespace

bool IsPathSeparator(char c) {
    return c == '\\' || c == '/';
}

bool IsAbsoluteHostPath(const std::string& path) {
    return !path.empty() && path[0] == '/';
}

std::string& NormalizePath(std::string& path) {
    if (path.empty()) return path;
    size_t i = 0;
    if (path.size() >= 2 && path[0] == '\\' && path[1] == '\\') i = 2;
    std::string out = path.substr(0, i);
    while (i < path.size()) {
        char c = path[i];
        out += c;
        if (c == '\\' && i + 1 < path.size() && path[i + 1] == '\\')
            i += 2;  // the second of a pair goes; scanning resumes after it
        else
            ++i;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    path = out;
    return path;
}

std::string ToHostPath(const std::string& path) {
    std::string host = path;
    for (char& c : host)
        if (c == '\\') c = '/';
    if (host.empty()) return host;
    std::error_code ec;
    if (fs::exists(fs::path(host), ec)) return host;

    // Walk the parts, matching each one without regard to case where the exact name is missing.
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= host.size()) {
        size_t end = host.find('/', start);
        if (end == std::string::npos) end = host.size();
        parts.push_back(host.substr(start, end - start));
        start = end + 1;
    }
    bool absolute = IsAbsoluteHostPath(host);
    std::string built = absolute ? "/" : "";
    bool matching = true;
    for (size_t n = absolute ? 1 : 0; n < parts.size(); ++n) {
        const std::string& part = parts[n];
        std::string name = part;
        if (matching && !part.empty() && part != "." && part != "..") {
            fs::path folder = built.empty() ? fs::path(".") : fs::path(built);
            if (!fs::exists(folder / part, ec)) {
                bool found = false;
                for (fs::directory_iterator it(folder, ec), last; !ec && it != last; it.increment(ec)) {
                    std::string candidate = it->path().filename().string();
                    if (initext::EqualNoCase(candidate, part)) {
                        name = candidate;
                        found = true;
                        break;
                    }
                }
                if (!found) matching = false;
            }
        }
        built += name;
        if (n + 1 < parts.size()) built += '/';
    }
    return built;
}

std::string& AddTrailingBackslash(std::string& path) {
    if (path.empty()) return path;
    NormalizePath(path);
    if (path.empty())
        path = "\\";
    else if (!IsPathSeparator(path.back()))
        path += '\\';
    return path;
}

std::string& MakeProgramPath(std::string& path) {
    NormalizePath(path);
    path = GetProgramFolder() + path;
    return path;
}

std::string GetProgramFolder() {
    if (!g_programFolder.empty()) return g_programFolder;
    plat::Platform* platform = GetAppPlatform();
    return platform ? platform->GetFolders().ProgramFolder() : std::string();
}

void SetProgramFolder(const std::string& folder) {
    g_programFolder = folder;
    if (!g_programFolder.empty() && !IsPathSeparator(g_programFolder.back())) g_programFolder += '/';
}
