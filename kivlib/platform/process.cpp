/*
 * Starts companion programs that were registered beforehand. RegisterProgram stores a normalised
 * key, and RunProgram builds the same kind of key from its argument, then checks the form of the
 * path and hands the host path and the split arguments to the platform. Registration must
 * therefore come before the run; the list is shared by all callers until ClearRegisteredPrograms
 * empties it.
 */
#include "kivlib/platform/process.h"

#include <algorithm>

#include "kivlib/platform/application.h"
#include "kivlib/platform/initext.h"
#include "kivlib/platform/paths.h"
#include "kivlib/platform/platform.h"

std::vector<std::string> SplitCommandLine(const char* commandLine) {
    std::vector<std::string> args;
    if (!commandLine) return args;
    std::string current;
    // Records that an argument has begun even while it is empty, so "" yields an empty argument.
    // Quotes may also open inside a word: a"b c"d gives ab cd.
    bool inArg = false;
    bool quoted = false;
    for (const char* p = commandLine; *p; ++p) {
        char c = *p;
        if (c == '"') {
            quoted = !quoted;
            inArg = true;
        } else if (!quoted && (c == ' ' || c == '\t' || c == '\r' || c == '\n')) {
            if (inArg) args.push_back(current);
            current.clear();
            inArg = false;
        } else {
            current += c;
            inArg = true;
        }
    }
    // The last argument has no blank after it to store it; an unclosed quote ends here too.
    if (inArg) args.push_back(current);
    return args;
}

namespace {

std::vector<std::string> g_registeredPrograms;

// The name as RunProgram compares it: cleaned, one kind of separator.
std::string ProgramKey(const char* programPath) {
    std::string name = programPath ? programPath : "";
    NormalizePath(name);
    std::replace(name.begin(), name.end(), '/', '\\');
    return name;
}

bool IsRegisteredProgram(const std::string& key) {
    return std::any_of(g_registeredPrograms.begin(), g_registeredPrograms.end(),
                       [&](const std::string& known) { return initext::EqualNoCase(known, key); });
}

}  // namespace

void RegisterProgram(const char* programPath) {
    std::string key = ProgramKey(programPath);
    if (!key.empty() && !IsRegisteredProgram(key)) g_registeredPrograms.push_back(key);
}

void ClearRegisteredPrograms() {
    g_registeredPrograms.clear();
}

bool RunProgram(const char* programPath, const char* commandLine) {
    if (!IsRegisteredProgram(ProgramKey(programPath))) return false;
    if (!programPath || !*programPath) return false;
    std::string name = programPath;
    NormalizePath(name);
    // Only programs below the program folder: no absolute paths, drive letters or "..".
    if (name.empty() || IsPathSeparator(name[0]) || name.find(':') != std::string::npos) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("\\/", start);
        if (end == std::string::npos) end = name.size();
        // Whole components are compared, so a name such as a..b is not taken for a step upwards.
        std::string part = name.substr(start, end - start);
        if (part == "..") return false;
        start = end + 1;
    }
    if (IsPathSeparator(name.back())) return false;
    plat::Platform* platform = GetAppPlatform();
    if (!platform) return false;
    std::string host = ToHostPath(GetProgramFolder() + name);
    // Without a slash, npos + 1 wraps to 0 and the folder is empty. /opt/app/tool gives /opt/app,
    // while /tool keeps its single slash.
    std::string folder = host.substr(0, host.find_last_of('/') + 1);
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return platform->GetProcess().Spawn(host, SplitCommandLine(commandLine), folder);
}
