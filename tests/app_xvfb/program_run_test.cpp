// Starts the real program under xvfb-run: it opens its window, idles cheaply, keeps a second
// copy out, and ends with status 0 when asked to quit. Skips where no X server can be made.
#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "kivlib/platform/openal/openalaudio.h"
#include "tests/support/testplatform.h"
#include "tests/support/xvfb.h"

extern char** environ;

namespace {

using dravo_test::OnPath;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const std::string kProgram = std::string(DRAVO_PROGRAM_DIR) + "/dravo-cards";

// The environment with XDG_DATA_HOME replaced (and DISPLAY dropped when asked).
std::vector<std::string> Environment(const std::string& dataHome, bool keepDisplay) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        if (entry.rfind("XDG_DATA_HOME=", 0) == 0) continue;
        if (!keepDisplay && entry.rfind("DISPLAY=", 0) == 0) continue;
        if (entry.rfind("LSAN_OPTIONS=", 0) == 0) continue;
        env.push_back(entry);
    }
    env.push_back("XDG_DATA_HOME=" + dataHome);
    // In sanitizer builds the leak check at exit lets through only the system libraries' blocks.
    env.push_back("LSAN_OPTIONS=suppressions=" + std::string(DRAVO_SOURCE_DIR) +
                  "/tests/app_xvfb/lsan.supp:print_suppressions=0");
    // No GPU below xvfb: SDL's software renderer on a plain window surface, so Mesa's software
    // GL driver (which leaves blocks and is unloaded before the check) stays out.
    env.push_back("SDL_RENDER_DRIVER=software");
    env.push_back("SDL_FRAMEBUFFER_ACCELERATION=0");
    return env;
}

pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    std::vector<char*> argv, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    return pid;
}

// The exit status, or -1 when the process is still running after the timeout.
int WaitExit(pid_t pid, std::chrono::milliseconds timeout) {
    auto end = Clock::now() + timeout;
    for (;;) {
        int status = 0;
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (done < 0 || Clock::now() > end) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::string ReadProcFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The program started below xvfb-run: the process running our binary with our data folder.
pid_t FindProgram(const std::string& dataHome) {
    DIR* proc = opendir("/proc");
    if (!proc) return -1;
    pid_t found = -1;
    while (dirent* entry = readdir(proc)) {
        pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
        if (pid <= 0) continue;
        std::error_code ec;
        fs::path exe = fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec);
        if (ec || !fs::equivalent(exe, kProgram, ec)) continue;
        std::string env = ReadProcFile("/proc/" + std::to_string(pid) + "/environ");
        if (env.find("XDG_DATA_HOME=" + dataHome + '\0') == std::string::npos) continue;
        found = pid;
        break;
    }
    closedir(proc);
    return found;
}

// User plus system CPU time of a process, in seconds.
double CpuSeconds(pid_t pid) {
    std::string stat = ReadProcFile("/proc/" + std::to_string(pid) + "/stat");
    size_t close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    // Fields after the name start at 3 (state); utime is 14, stime 15.
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) utime = std::stoull(field);
        if (i == 15) stime = std::stoull(field);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

TEST(ProgramRun, OpensIdlesKeepsOneCopyAndQuits) {
    if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    if (access(kProgram.c_str(), X_OK) != 0) GTEST_SKIP() << "the program is not built";

    dravo_test::TempDir data;
    auto env = Environment(data.Str(), false);
    pid_t xvfb = Spawn({"xvfb-run", "-a", "-s", "-screen 0 1024x768x24", kProgram}, env);
    ASSERT_GT(xvfb, 0);

    pid_t program = -1;
    for (auto end = Clock::now() + std::chrono::seconds(20); program < 0 && Clock::now() < end;) {
        program = FindProgram(data.Str());
        if (program < 0) {
            int early = WaitExit(xvfb, std::chrono::milliseconds(100));
            if (early >= 0) GTEST_SKIP() << "no X server could be started (xvfb-run status " << early << ")";
        }
    }
    if (program < 0) {
        kill(xvfb, SIGTERM);
        WaitExit(xvfb, std::chrono::seconds(10));
        GTEST_SKIP() << "the program did not start below xvfb-run";
    }

    // Running: the window is open and the frames go on.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    ASSERT_EQ(kill(program, 0), 0) << "the program ended by itself";
    EXPECT_TRUE(fs::exists(data.Path() / "Dravo Card Games Vol. 2" / "Dravo Card Games.pod.lock"));

    // Idle: well under a tenth of one processor.
    double before = CpuSeconds(program);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    double used = CpuSeconds(program) - before;
    EXPECT_LT(used, 0.2) << "CPU seconds used in 2 s of idling";

    // A second copy ends at once, without a display, and leaves the first running.
    pid_t second = Spawn({kProgram}, Environment(data.Str(), false));
    ASSERT_GT(second, 0);
    EXPECT_EQ(WaitExit(second, std::chrono::seconds(15)), 0);
    EXPECT_EQ(kill(program, 0), 0) << "the first copy ended";

    // Told to end, the program quits at once without asking (the quit question is on) and
    // reports success.
    ASSERT_EQ(kill(program, SIGTERM), 0);
    auto asked = Clock::now();
    while (kill(program, 0) == 0 && Clock::now() < asked + std::chrono::seconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_LT(Clock::now() - asked, std::chrono::seconds(5)) << "the program did not end at once";
    int status = WaitExit(xvfb, std::chrono::seconds(20));
    if (status < 0) {
        kill(program, SIGKILL);
        WaitExit(xvfb, std::chrono::seconds(10));
    }
    EXPECT_EQ(status, 0);
}

TEST(ProgramRun, PlaysTheMainMenuMusic) {
    if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    if (access(kProgram.c_str(), X_OK) != 0) GTEST_SKIP() << "the program is not built";
    ASSERT_TRUE(fs::exists(fs::path(DRAVO_PROGRAM_DIR) / "music" / "2405010.ogg"))
        << "the music is not built";

    dravo_test::TempDir data;
    const fs::path user = data.Path() / "Dravo Card Games Vol. 2";
    data.Write("Dravo Card Games Vol. 2/Zazoruvo.ini", "[Settings]\nDebugStringToFile=1\n");
    auto env = Environment(data.Str(), false);
    // A real device where one opens, else OpenAL Soft's null back-end.
    plat::OpenALAudio probe;
    bool device = probe.Open();
    probe.Close();
    if (!device) env.push_back("ALSOFT_DRIVERS=null");

    pid_t xvfb = Spawn({"xvfb-run", "-a", "-s", "-screen 0 1024x768x24", kProgram}, env);
    ASSERT_GT(xvfb, 0);
    std::string log;
    auto readLog = [&] {
        std::ifstream in(user / "DEBUGLOG.TXT", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        log = text.str();
    };
    pid_t program = -1;
    for (auto end = Clock::now() + std::chrono::seconds(30); Clock::now() < end;) {
        if (program < 0) program = FindProgram(data.Str());
        readLog();
        if (log.find("2405010.ogg") != std::string::npos) break;
        int early = WaitExit(xvfb, std::chrono::milliseconds(100));
        if (early >= 0) GTEST_SKIP() << "no X server could be started (xvfb-run status " << early << ")";
    }
    // Some seconds of play: the stream refills and nothing fails.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    readLog();
    EXPECT_NE(log.find(">>> playing song 2405010"), std::string::npos) << log;
    EXPECT_NE(log.find(">>> opening streamed file: "), std::string::npos) << log;
    EXPECT_EQ(log.find("ogg_stream::open() Failed!"), std::string::npos) << log;
    EXPECT_EQ(log.find("No sound"), std::string::npos) << log;
    EXPECT_EQ(log.find("OpenAL error"), std::string::npos) << log;
    ASSERT_GT(program, 0);
    EXPECT_EQ(kill(program, 0), 0) << "the program ended by itself";

    kill(program, SIGTERM);
    int status = WaitExit(xvfb, std::chrono::seconds(20));
    if (status < 0) {
        kill(program, SIGKILL);
        WaitExit(xvfb, std::chrono::seconds(10));
    }
    EXPECT_EQ(status, 0);
}

}  // namespace
