/*
 * Gives each test a fresh headless platform and, for those that need files, a temporary directory
 * of its own. The listener replaces the one global platform around each test, and Headless hands
 * it out, making it on demand. SandboxTest points that platform's folders into its directory and
 * works from the user folder there until TearDown.
 */
#include "tests/support/testplatform.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "kivlib/platform/debuglog.h"

namespace dravo_test {
namespace {
plat::HeadlessPlatform* g_headless = nullptr;
}

void FreshPlatformListener::OnTestStart(const testing::TestInfo&) {
    delete g_headless;
    g_headless = new plat::HeadlessPlatform;
}

void FreshPlatformListener::OnTestEnd(const testing::TestInfo&) {
    delete g_headless;
    g_headless = nullptr;
}

plat::HeadlessPlatform& Headless() {
    // Outside a test (a suite's set-up), one lasts until the next test starts.
    if (!g_headless) g_headless = new plat::HeadlessPlatform;
    return *g_headless;
}

TempDir::TempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto candidate = base / ("dravo-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::error_code ec;
        // A name already taken returns false and draws new numbers, so the directory always starts
        // out as this object's own.
        if (std::filesystem::create_directory(candidate, ec)) {
            m_path = candidate;
            break;
        }
    }
}

TempDir::~TempDir() {
    // With an error code the removal reports failure without throwing, which a destructor must not
    // do.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

std::string TempDir::Write(const std::string& relative, const std::string& bytes) const {
    auto full = m_path / relative;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return full.string();
}

std::string TempDir::Read(const std::string& relative) const {
    // The diagnostic log is written in blocks: a test reading it sees every line logged so far.
    FlushDebugLog();
    std::ifstream in(m_path / relative, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void TempDir::Empty() const {
    for (const auto& entry : std::filesystem::directory_iterator(m_path))
        std::filesystem::remove_all(entry.path());
}

void SandboxTest::StartAgain() {
    // TearDown comes first: it leaves the user folder before that is deleted, and lets SetUp
    // record the original working directory again instead of one inside the sandbox.
    TearDown();
    m_root.Empty();
    SetUp();
}

void SandboxTest::SetUp() {
    m_oldCwd = std::filesystem::current_path();
    // The closing slash lets a file name be appended directly.
    m_user = (m_root.Path() / "user").string() + "/";
    m_program = (m_root.Path() / "program").string() + "/";
    std::filesystem::create_directories(m_user);
    std::filesystem::create_directories(m_program);
    std::filesystem::current_path(m_user);
    Headless().m_folders.SetProgramFolder(m_program);
    Headless().m_folders.SetAppDataFolder((m_root.Path() / "appdata").string());
    Headless().m_boxes.Clear();
}

void SandboxTest::TearDown() {
    std::filesystem::current_path(m_oldCwd);
    Headless().m_boxes.Clear();
}

}  // namespace dravo_test
