#include "tests/fuzz/fuzzsupport.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "kivlib/platform/application.h"
#include "kivlib/platform/headless/headlessplatform.h"

namespace dravo_fuzz {

namespace {

std::string g_program;

}  // namespace

void Setup() {
    static bool done = false;
    if (done) return;
    done = true;
    const auto root = std::filesystem::temp_directory_path() /
                      ("dravo-fuzz-" + std::to_string(static_cast<long>(getpid())));
    std::filesystem::create_directories(root / "user");
    std::filesystem::create_directories(root / "program");
    std::filesystem::current_path(root / "user");
    g_program = (root / "program").string() + "/";
    // Both live until the process ends: libFuzzer never returns from its loop.
    static plat::HeadlessPlatform platform;
    platform.m_folders.SetProgramFolder(g_program);
    platform.m_folders.SetAppDataFolder((root / "appdata").string());
    static VApplication app(platform);
    app.Init();
    if (FILE* ini = std::fopen("Zazoruvo.ini", "wb")) {
        std::fputs("[Settings]\n", ini);
        std::fclose(ini);
    }
    app.InitSettings("Zazoruvo.ini");
}

void WriteLocalFile(const std::string& name, const uint8_t* data, size_t size) {
    std::filesystem::path path(name);
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    FILE* file = std::fopen(name.c_str(), "wb");
    if (!file) return;
    if (size > 0) std::fwrite(data, 1, size, file);
    std::fclose(file);
}

const std::string& ProgramFolder() {
    return g_program;
}

}  // namespace dravo_fuzz
