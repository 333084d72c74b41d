/*
 * Gives a fuzzing process a private folder to work in and a headless application that reads and
 * writes there. Setup clears folders left by dead processes, creates one named after its own
 * process id, makes its "user" part the working folder, and only then builds the platform and
 * application. The two globals carry the folder paths to the exit handler and to ProgramFolder,
 * which returns an empty string until Setup has run. WriteLocalFile resolves relative names
 * against the working folder, so Setup has to come first.
 */
#include "tests/fuzz/fuzzsupport.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "kivlib/platform/application.h"
#include "kivlib/platform/headless/headlessplatform.h"

namespace dravo_fuzz {

namespace {

std::string g_program;
std::filesystem::path g_root;

constexpr const char kSandboxPrefix[] = "dravo-fuzz-";

// Sandboxes of processes that are gone: a harness that stops on a finding leaves without its
// exit handlers.
void RemoveDeadSandboxes(const std::filesystem::path& temp) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(temp, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(kSandboxPrefix, 0) != 0) continue;
        char* end = nullptr;
        // The size of the prefix counts its terminator, hence the minus one: "dravo-fuzz-4711" is
        // read from its twelfth character and gives 4711.
        const long pid = std::strtol(name.c_str() + sizeof kSandboxPrefix - 1, &end, 10);
        // A missing or non-positive number is skipped because kill would take zero or a negative
        // value as a process group.
        if (pid <= 0 || *end != '\0') continue;
        // Signal 0 delivers nothing and just asks whether the process exists. Only ESRCH means it
        // is gone; a refusal for lack of permission means it lives, so its folder stays.
        if (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        std::filesystem::remove_all(entry.path(), error);
    }
}

void RemoveSandbox() {
    std::error_code error;
    std::filesystem::remove_all(g_root, error);
}

}  // namespace

void Setup() {
    static bool done = false;
    if (done) return;
    done = true;
    const auto temp = std::filesystem::temp_directory_path();
    RemoveDeadSandboxes(temp);
    const auto root = temp / (kSandboxPrefix + std::to_string(static_cast<long>(getpid())));
    g_root = root;
    // Registered before the platform and application below, so it runs after they are gone.
    std::atexit(RemoveSandbox);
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
    // An empty input still creates or truncates the file, without reading from data.
    if (size > 0) std::fwrite(data, 1, size, file);
    std::fclose(file);
}

const std::string& ProgramFolder() {
    return g_program;
}

}  // namespace dravo_fuzz
