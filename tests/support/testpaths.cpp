#include "testpaths.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace dravo_test {
namespace {

struct Folders {
    std::string source;
    std::string program;
    std::string tools;
};

// Every test and benchmark binary sits one folder below the build folder (bin/, bench/); the
// build's CMakeCache.txt names the checkout. Nothing here is compiled in, so a second clone of
// the same commit compiles nothing anew.
const Folders& Find() {
    static const Folders folders = [] {
        Folders found;
        std::error_code error;
        const fs::path build = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
        found.program = (build / "bin").string();
        found.tools = (build / "tools").string();
        std::ifstream cache(build / "CMakeCache.txt");
        const std::string key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
        for (std::string line; std::getline(cache, line);)
            if (line.compare(0, key.size(), key) == 0) found.source = line.substr(key.size());
        return found;
    }();
    return folders;
}

}  // namespace

const char* SourceDir() {
    return Find().source.c_str();
}
const char* ProgramDir() {
    return Find().program.c_str();
}
const char* ToolsDir() {
    return Find().tools.c_str();
}
}  // namespace dravo_test
