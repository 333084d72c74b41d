// Starts the real program under xvfb-run: it opens its window, keeps a second copy out,
// switches screen modes on Alt+Enter and ends with status 0 when asked to quit. Skips where no
// X server can be made. (Its idle CPU and peak memory are measured by bench/program_footprint.sh.)
#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "kivlib/platform/openal/openalaudio.h"
#include "tests/support/bytes.h"
#include "tests/support/testplatform.h"
#include "tests/support/xvfb.h"

extern char** environ;

namespace program_run_tests {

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

// The X server the program was started on: its DISPLAY and XAUTHORITY, for xdotool.
std::vector<std::string> XEnvironment(pid_t program) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("XAUTHORITY=", 0) != 0) env.push_back(entry);
    }
    std::string programEnv = ReadProcFile("/proc/" + std::to_string(program) + "/environ");
    for (size_t at = 0; at < programEnv.size();) {
        size_t end = programEnv.find('\0', at);
        if (end == std::string::npos) end = programEnv.size();
        std::string entry = programEnv.substr(at, end - at);
        if (entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("XAUTHORITY=", 0) == 0) env.push_back(entry);
        at = end + 1;
    }
    return env;
}

// Runs xdotool on the program's X server until it succeeds; false when it never does.
bool XdotoolUntilDone(pid_t program, std::vector<std::string> args, std::chrono::seconds patience) {
    args.insert(args.begin(), "xdotool");
    const std::vector<std::string> env = XEnvironment(program);
    for (auto end = Clock::now() + patience; Clock::now() < end;) {
        if (dravo_test::RunProgram(args, &env) == 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// How long a step may take: a loaded two-core machine runs the sanitizer build slowly.
const auto kPatience = std::chrono::seconds(180);
constexpr int kStepSeconds = 180;

const std::vector<std::string> kFindWindow = {"search", "--name", "Dravo Card Games"};

// The pixels that differ between two shots; all of them when their sizes differ.
size_t ChangedPixels(const dravo_test::XwdImage& a, const dravo_test::XwdImage& b) {
    if (a.rgb.size() != b.rgb.size()) return std::max(a.rgb.size(), b.rgb.size());
    size_t changed = 0;
    for (size_t i = 0; i < a.rgb.size(); ++i) changed += a.rgb[i] != b.rgb[i] ? 1 : 0;
    return changed;
}

// How far the program has read the open file of that name (the descriptor's position); -1 while
// it has no such file open.
long long ReadPosition(pid_t pid, const std::string& name) {
    const std::string proc = "/proc/" + std::to_string(pid);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(proc + "/fd", ec)) {
        std::error_code linkError;
        const fs::path target = fs::read_symlink(entry.path(), linkError);
        if (linkError || target.filename() != name) continue;
        const std::string info = ReadProcFile(proc + "/fdinfo/" + entry.path().filename().string());
        const size_t at = info.find("pos:");
        return at == std::string::npos ? -1 : std::atoll(info.c_str() + at + 4);
    }
    return -1;
}

// The program below its own X server, with its own data folder; ended and waited for at the end.
class RunningProgram {
public:
    // Further environment entries, the settings file to start with ("" for none), and whether a
    // window manager (openbox) runs on the X server before the program starts.
    explicit RunningProgram(const std::vector<std::string>& extraEnv = {}, const std::string& settings = "",
                            bool windowManager = false) {
        if (!settings.empty()) m_data.Write("Dravo Card Games Vol. 2/Zazoruvo.ini", settings);
        std::vector<std::string> env = Environment(m_data.Str(), false);
        env.insert(env.end(), extraEnv.begin(), extraEnv.end());
        std::vector<std::string> command = dravo_test::XvfbRunCommand();
        if (windowManager) {
            const std::string script = std::string("openbox --sm-disable & until xprop -root ") +
                                       dravo_test::kWindowManagerUpProperty +
                                       " | grep -q 'window id'; do sleep 0.1; done; exec \"$0\"";
            command.insert(command.end(), {"sh", "-c", script});
        }
        command.push_back(kProgram);
        m_xvfb = Spawn(command, env);
        if (m_xvfb <= 0) return;
        for (auto end = Clock::now() + kPatience; m_program < 0 && Clock::now() < end;) {
            m_program = FindProgram(m_data.Str());
            if (m_program < 0 && WaitExit(m_xvfb, std::chrono::milliseconds(100)) >= 0) {
                m_xvfb = -1;  // no X server could be started
                return;
            }
        }
    }
    ~RunningProgram() {
        if (m_program > 0) kill(m_program, SIGKILL);
        if (m_xvfb > 0 && WaitExit(m_xvfb, std::chrono::seconds(30)) < 0) kill(m_xvfb, SIGKILL);
    }
    bool Started() const { return m_program > 0; }
    pid_t Pid() const { return m_program; }
    const dravo_test::TempDir& Data() const { return m_data; }
    std::string Settings() const {
        return ReadProcFile((m_data.Path() / "Dravo Card Games Vol. 2" / "Zazoruvo.ini").string());
    }
    // Told to end, the program quits without asking (the quit question is on) and reports
    // success; the status of the run below xvfb-run.
    int Terminate() {
        if (kill(m_program, SIGTERM) != 0) return -1;
        m_program = -1;
        int status = WaitExit(m_xvfb, std::chrono::seconds(120));
        if (status >= 0) m_xvfb = -1;
        return status;
    }

private:
    dravo_test::TempDir m_data;
    pid_t m_xvfb = -1;
    pid_t m_program = -1;
};

std::vector<std::string> WithEntries(std::vector<std::string> env, const std::vector<std::string>& extra) {
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

// The program started on the X server this test runs below, with its own data folder; killed
// and waited for when the test ends.
class ChildProgram {
public:
    explicit ChildProgram(const std::string& dataHome, const std::vector<std::string>& extraEnv = {})
        : m_pid(Spawn({kProgram}, WithEntries(Environment(dataHome, true), extraEnv))) {}
    ~ChildProgram() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGKILL);
        WaitExit(m_pid, std::chrono::seconds(30));
    }
    pid_t Pid() const { return m_pid; }
    bool IsRunning() const { return m_pid > 0 && kill(m_pid, 0) == 0; }

private:
    pid_t m_pid;
};

// Asks every 200 ms until `done` holds or the seconds have passed.
bool Until(const std::function<bool()>& done, int seconds) {
    for (auto end = Clock::now() + std::chrono::seconds(seconds); Clock::now() < end;) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return false;
}

#define START_PROGRAM_WITH(program, ...)                                                             \
    if (!OnPath("xvfb-run") || !OnPath("xdotool")) GTEST_SKIP() << "xvfb-run or xdotool is missing"; \
    if (access(kProgram.c_str(), X_OK) != 0) GTEST_SKIP() << "the program is not built";             \
    RunningProgram program{__VA_ARGS__};                                                             \
    if (!program.Started()) GTEST_SKIP() << "the program could not be started below xvfb-run"
#define START_PROGRAM(program) START_PROGRAM_WITH(program, )

TEST(ProgramRun, OpensItsWindowKeepsOneCopyAndQuits) {
    START_PROGRAM(program);
    // Its window comes up and it keeps running.
    ASSERT_TRUE(XdotoolUntilDone(program.Pid(), kFindWindow, kPatience)) << "no window appeared";
    ASSERT_EQ(kill(program.Pid(), 0), 0) << "the program ended by itself";
    EXPECT_TRUE(fs::exists(program.Data().Path() / "Dravo Card Games Vol. 2" / "Dravo Card Games.pod.lock"));

    // A second copy ends at once, without a display, and leaves the first running.
    pid_t second = Spawn({kProgram}, Environment(program.Data().Str(), false));
    ASSERT_GT(second, 0);
    EXPECT_EQ(WaitExit(second, kPatience), 0);
    EXPECT_EQ(kill(program.Pid(), 0), 0) << "the first copy ended";

    EXPECT_EQ(program.Terminate(), 0);
}

// A new user starts full screen where a window manager grants it; Alt+Enter in the first room
// switches to the window and back, and the choice is saved each time.
TEST(ProgramRun, AltEnterSwitchesFullScreenAndBack) {
    if (!OnPath("openbox") || !OnPath("xprop")) GTEST_SKIP() << "openbox or xprop is missing";
    START_PROGRAM_WITH(program, {}, "", true);
    auto saved = [&](const char* value) {
        for (auto end = Clock::now() + kPatience; Clock::now() < end;) {
            if (program.Settings().find(std::string("FullScreen=") + value) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    };
    ASSERT_TRUE(XdotoolUntilDone(program.Pid(), kFindWindow, kPatience)) << "no window appeared";
    ASSERT_TRUE(saved("1")) << program.Settings();
    for (const char* expected : {"0", "1"}) {
        // The key goes to the window under the pointer.
        std::vector<std::string> press = kFindWindow;
        press.insert(press.end(), {"mousemove", "--window", "%1", "100", "100", "key", "alt+Return"});
        ASSERT_TRUE(XdotoolUntilDone(program.Pid(), press, kPatience));
        EXPECT_TRUE(saved(expected)) << "FullScreen=" << expected << " expected:\n" << program.Settings();
    }
    EXPECT_EQ(program.Terminate(), 0);
}

// A new user on an X server without a window manager (1024x768): the default full screen cannot
// be granted, so the program stays an 800x600 window (the saved choice untouched) that shows its
// whole picture unmagnified,
// and the sign-in's New Player dialog is answered with a click on its OK. Screenshots go to the
// build folder as nowm_signin_xvfb.tga and nowm_after_ok_xvfb.tga.
TEST(ProgramRun, DefaultStartWithoutAWindowManagerShowsTheWholePicture) {
    const auto where = dravo_test::RunCurrentTestBelowXvfb("DRAVO_NO_WM_CHILD", {"xdotool", "xwd"});
    if (where == dravo_test::XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xdotool or xwd is missing";
    if (where == dravo_test::XvfbWhere::Parent) return;
    ASSERT_EQ(access(kProgram.c_str(), X_OK), 0) << "the program is not built";

    dravo_test::TempDir data;
    ChildProgram program(data.Str());
    ASSERT_GT(program.Pid(), 0);
    const std::string title = "Dravo Card Games Vol. 2";
    const fs::path folder = data.Path() / "Dravo Card Games Vol. 2";
    const fs::path build = fs::path(DRAVO_TOOLS_DIR).parent_path();
    std::string windowId;
    ASSERT_TRUE(Until(
        [&] {
            std::string file = (data.Path() / "id.txt").string();
            dravo_test::RunProgram({"sh", "-c", "xdotool search --name '^" + title + "$' > '" + file + "'"});
            std::string id = ReadProcFile(file);
            windowId = id.substr(0, id.find('\n'));
            return !windowId.empty();
        },
        kStepSeconds))
        << "no main window; the program " << (program.IsRunning() ? "is still running" : "has ended");

    // The New Player dialog, centred: its brown title bar stands where the 800x600 picture puts
    // it (a magnified picture would move it down and right), and its OK takes the click.
    constexpr int kTitleBarY = 228, kTitleBarLeft = 300, kTitleBarRight = 500;
    constexpr int kOkX = 355, kOkY = 359;
    dravo_test::XwdImage shot;
    auto shoot = [&](const char* name) {
        if (!dravo_test::ReadWindowWithId(windowId, (data.Path() / "shot.xwd").string(), shot)) return false;
        dravo_test::WriteTga((build / name).string(), shot.width, shot.height, shot.rgb);
        return shot.width == 800 && shot.height == 600;
    };
    auto brown = [&](int x, int y) {
        const uint32_t rgb = shot.rgb[size_t(y) * 800 + x];
        const int r = int(rgb >> 16), g = int((rgb >> 8) & 0xFF), b = int(rgb & 0xFF);
        return r > 70 && r > g + 20 && g > b + 10;
    };
    auto dialogShown = [&] {
        return shoot("nowm_signin_xvfb.tga") && brown(kTitleBarLeft, kTitleBarY) &&
               brown(kTitleBarRight, kTitleBarY);
    };
    ASSERT_TRUE(Until(dialogShown, kStepSeconds)) << "the New Player dialog never showed whole";
    // Full screen was asked for and refused: the window stays, and the saved choice is left for a
    // start under a desktop that grants it.
    EXPECT_EQ(ReadProcFile((folder / "Zazoruvo.ini").string()).find("FullScreen="), std::string::npos)
        << ReadProcFile((folder / "Zazoruvo.ini").string());
    ASSERT_EQ(dravo_test::RunProgram({"xdotool", "mousemove", "--window", windowId, "400", "300", "sleep",
                                      "0.3", "type", "--delay", "60", "Tessa"}),
              0);
    ASSERT_EQ(dravo_test::RunProgram({"xdotool", "mousemove", "--window", windowId, std::to_string(kOkX),
                                      std::to_string(kOkY), "sleep", "0.3", "click", "1"}),
              0);
    EXPECT_TRUE(Until([&] { return fs::exists(folder / "user0.log"); }, kStepSeconds))
        << "the click on OK made no profile";
    Until([&] { return shoot("nowm_after_ok_xvfb.tga"); }, kStepSeconds);
}

// The start-up benchmark's clock stops at the first frame the program reports: held there, the
// program stops itself, and its window shows the drawn sign-in screen, never the black frame
// buffer. The frame is saved to the build folder as first_frame_xvfb.tga.
TEST(ProgramRun, TheReportedFirstFrameShowsTheSignInScreen) {
    const auto where = dravo_test::RunCurrentTestBelowXvfb("DRAVO_FIRST_FRAME_CHILD", {"xdotool", "xwd"});
    if (where == dravo_test::XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xdotool or xwd is missing";
    if (where == dravo_test::XvfbWhere::Parent) return;
    ASSERT_EQ(access(kProgram.c_str(), X_OK), 0) << "the program is not built";

    dravo_test::TempDir data;
    ChildProgram program(data.Str(), {"DRAVO_FIRST_FRAME_REPORT=1", "DRAVO_FIRST_FRAME_HOLD=1"});
    ASSERT_GT(program.Pid(), 0);
    auto stopped = [&] {
        const std::string stat = ReadProcFile("/proc/" + std::to_string(program.Pid()) + "/stat");
        const size_t close = stat.rfind(')');
        return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] == 'T';
    };
    ASSERT_TRUE(Until(stopped, kStepSeconds)) << "the program never stopped on a reported frame";
    const std::string file = (data.Path() / "id.txt").string();
    dravo_test::RunProgram(
        {"sh", "-c", "xdotool search --name '^Dravo Card Games Vol. 2$' > '" + file + "'"});
    const std::string id = ReadProcFile(file);
    dravo_test::XwdImage shot;
    ASSERT_TRUE(
        dravo_test::ReadWindowWithId(id.substr(0, id.find('\n')), (data.Path() / "shot.xwd").string(), shot));
    ASSERT_EQ(shot.width, 800);
    ASSERT_EQ(shot.height, 600);
    dravo_test::WriteTga((fs::path(DRAVO_TOOLS_DIR).parent_path() / "first_frame_xvfb.tga").string(),
                         shot.width, shot.height, shot.rgb);
    const size_t black = static_cast<size_t>(std::count(shot.rgb.begin(), shot.rgb.end(), 0u));
    EXPECT_LT(black, shot.rgb.size() / 10) << "the reported frame is mostly black";
    kill(program.Pid(), SIGCONT);
}

// A damaged install: with its main archive cut to half the program shows a system message box
// that names the file, ends once it is answered, and leaves the data folder empty. The box is
// saved to the build folder as damaged_archive_xvfb.tga.
TEST(ProgramRun, DamagedMainArchiveIsNamedInABoxAndTheRunEnds) {
    const auto where =
        dravo_test::RunCurrentTestBelowXvfb("DRAVO_DAMAGED_ARCHIVE_CHILD", {"xdotool", "xwd", "xwininfo"});
    if (where == dravo_test::XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xdotool, xwd or xwininfo is missing";
    if (where == dravo_test::XvfbWhere::Parent) return;
    ASSERT_EQ(access(kProgram.c_str(), X_OK), 0) << "the program is not built";

    // A program folder of its own: the program (a link, so that its folder is this one), the
    // built files beside it, and the main archive cut to half.
    dravo_test::TempDir folder;
    const fs::path program = folder.Path() / "program";
    fs::create_directories(program);
    const std::string archive = "Dravo Card Games.pod";
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(DRAVO_PROGRAM_DIR)) {
        const fs::path name = entry.path().filename();
        if (name == archive) continue;
        if (name == "dravo-cards") {
            fs::create_hard_link(entry.path(), program / name, ec);
            if (ec) fs::copy_file(entry.path(), program / name);
        } else {
            fs::create_symlink(entry.path(), program / name);
        }
    }
    const std::string whole = ReadProcFile((fs::path(DRAVO_PROGRAM_DIR) / archive).string());
    ASSERT_GT(whole.size(), 2u);
    folder.Write("program/" + archive, whole.substr(0, whole.size() / 2));

    const fs::path data = folder.Path() / "data";
    fs::create_directories(data);
    const pid_t pid = Spawn({(program / "dravo-cards").string()}, Environment(data.string(), true));
    ASSERT_GT(pid, 0);
    struct Reaper {
        pid_t pid;
        ~Reaper() {
            if (pid > 0 && kill(pid, SIGKILL) == 0) WaitExit(pid, std::chrono::seconds(30));
        }
    } reaper{pid};

    std::string boxId;
    ASSERT_TRUE(Until(
        [&] {
            const std::string out = dravo_test::CommandOutput("xwininfo -name 'Cannot start' 2>/dev/null");
            const size_t at = out.find("Window id: ");
            if (at != std::string::npos) boxId = out.substr(at + 11, out.find(' ', at + 11) - at - 11);
            return !boxId.empty() || kill(pid, 0) != 0;
        },
        kStepSeconds))
        << "no box came up";
    ASSERT_FALSE(boxId.empty()) << "the program ended without a box";
    // The box stands alone: no program window opened behind it.
    EXPECT_TRUE(dravo_test::CommandOutput("xwininfo -name 'Dravo Card Games Vol. 2' 2>/dev/null").empty());
    dravo_test::XwdImage box;
    ASSERT_TRUE(dravo_test::ReadWindowWithId(boxId, (folder.Path() / "box.xwd").string(), box));
    EXPECT_GT(box.width, 200);
    const fs::path build = fs::path(DRAVO_TOOLS_DIR).parent_path();
    dravo_test::WriteTga((build / "damaged_archive_xvfb.tga").string(), box.width, box.height, box.rgb);

    // Answered, the program ends at once with nothing written in the data folder.
    ASSERT_EQ(dravo_test::RunProgram({"xdotool", "windowfocus", boxId, "key", "Return"}), 0);
    EXPECT_EQ(WaitExit(pid, kPatience), 1) << "a run that could not start ends as failed";
    reaper.pid = -1;
    std::vector<std::string> written;
    for (const auto& entry : fs::recursive_directory_iterator(data))
        if (!entry.is_directory()) written.push_back(entry.path().string());
    EXPECT_TRUE(written.empty()) << written.front();
}

// The main menu plays its theme through a real device where one opens, else through OpenAL
// Soft's null back-end.
TEST(ProgramRun, PlaysTheMainMenuMusic) {
    ASSERT_TRUE(fs::exists(fs::path(DRAVO_PROGRAM_DIR) / "music" / "2405010.ogg"))
        << "the music is not built";
    plat::OpenALAudio probe;
    const bool device = probe.Open();
    probe.Close();
    std::vector<std::string> env;
    if (!device) env.push_back("ALSOFT_DRIVERS=null");
    if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is missing";
    if (access(kProgram.c_str(), X_OK) != 0) GTEST_SKIP() << "the program is not built";
    RunningProgram program(env, "[Settings]\nDebugStringToFile=1\n");
    if (!program.Started()) GTEST_SKIP() << "the program could not be started below xvfb-run";

    const fs::path log = program.Data().Path() / "Dravo Card Games Vol. 2" / "DEBUGLOG.TXT";
    std::string text;
    for (auto end = Clock::now() + kPatience; Clock::now() < end;) {
        text = ReadProcFile(log.string());
        if (text.find("2405010.ogg") != std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // The stream refills: the program reads on in the file after its first buffers.
    long long first = -1, now = -1;
    for (auto end = Clock::now() + kPatience; Clock::now() < end;
         std::this_thread::sleep_for(std::chrono::milliseconds(100))) {
        now = ReadPosition(program.Pid(), "2405010.ogg");
        if (first <= 0)
            first = now;
        else if (now > first)
            break;
    }
    EXPECT_GT(now, first) << "the music file was not read on";
    text = ReadProcFile(log.string());
    EXPECT_NE(text.find(">>> playing song 2405010"), std::string::npos) << text;
    EXPECT_NE(text.find(">>> opening streamed file: "), std::string::npos) << text;
    for (const char* failure : {"ogg_stream::open() Failed!", "No sound", "OpenAL error"})
        EXPECT_EQ(text.find(failure), std::string::npos) << failure << "\n" << text;
    ASSERT_EQ(kill(program.Pid(), 0), 0) << "the program ended by itself";
    EXPECT_EQ(program.Terminate(), 0);
}

// A fresh data folder: the sign-in dialog asks for a new player, a typed name makes the profile
// and signs in, and the program shows the main menu with every game's picture on the wheel; a
// click on the middle picture (Hearts) enters its room, where Getting Started greets the new
// player, and the run's log names nothing that failed to load. Screenshots go to the build
// folder as signin_new_player_xvfb.tga, signin_wizard_xvfb.tga, signin_xvfb.tga,
// main_menu_xvfb.tga, gettingstarted_xvfb.tga and hearts_room_xvfb.tga.
TEST(ProgramRun, FreshStartSignsInANewPlayerThenTheMenuAndAClickOnHeartsEntersItsRoom) {
    const auto where = dravo_test::RunCurrentTestBelowXvfb("DRAVO_MAIN_MENU_CHILD", {"xdotool", "xwd"});
    if (where == dravo_test::XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xdotool or xwd is missing";
    if (where == dravo_test::XvfbWhere::Parent) return;
    ASSERT_EQ(access(kProgram.c_str(), X_OK), 0) << "the program is not built";

    dravo_test::TempDir data;
    data.Write("Dravo Card Games Vol. 2/Zazoruvo.ini", "[Settings]\nFullScreen=0\nDebugStringToFile=1\n");
    ChildProgram program(data.Str());
    ASSERT_GT(program.Pid(), 0);
    const std::string title = "Dravo Card Games Vol. 2";
    ASSERT_TRUE(Until(
        [&] {
            return dravo_test::RunProgram({"xdotool", "search", "--name", "^" + title + "$"}) == 0;
        },
        kStepSeconds))
        << "no main window; the program " << (program.IsRunning() ? "is still running" : "has ended");
    const fs::path build = fs::path(DRAVO_TOOLS_DIR).parent_path();
    const fs::path log = data.Path() / "Dravo Card Games Vol. 2" / "DEBUGLOG.TXT";

    const std::string windowId = [&] {
        std::string file = (data.Path() / "id.txt").string();
        std::vector<std::string> args = {"sh", "-c",
                                         "xdotool search --name '^" + title + "$' > '" + file + "'"};
        dravo_test::RunProgram(args);
        std::string id = ReadProcFile(file);
        return id.substr(0, id.find('\n'));
    }();
    ASSERT_FALSE(windowId.empty());
    const fs::path folder = data.Path() / "Dravo Card Games Vol. 2";
    auto shoot = [&](const char* name, dravo_test::XwdImage& image) {
        if (!dravo_test::ReadWindowWithId(windowId, (data.Path() / "shot.xwd").string(), image)) return false;
        dravo_test::WriteTga((build / name).string(), image.width, image.height, image.rgb);
        return image.width == 800 && image.height == 600;
    };
    // Shoots until two shots in a row differ in under 1 % of their pixels (a blinking eye may
    // still move): the picture has settled.
    auto settle = [&](const char* name, dravo_test::XwdImage& image) {
        dravo_test::XwdImage last;
        return Until(
            [&] {
                if (!shoot(name, image)) return false;
                const size_t changed = ChangedPixels(image, last);
                last = image;
                return changed < image.rgb.size() / 100;
            },
            kStepSeconds);
    };
    // Lit pixels in the middle of the window: more than the black of an empty one.
    auto lit = [](const dravo_test::XwdImage& image) {
        int count = 0;
        for (int y = 240; y < 440; y += 4)
            for (int x = 240; x < 560; x += 4) count += (image.rgb[size_t(y) * 800 + x] & 0xF0F0F0) ? 1 : 0;
        return count;
    };

    // Nobody has signed in: the sign-in dialog opens over the menu with New Player on top. A
    // name typed there makes the first profile; Enter then signs in with it.
    dravo_test::XwdImage shot;
    ASSERT_TRUE(
        Until([&] { return shoot("signin_new_player_xvfb.tga", shot) && lit(shot) > 3000; }, kStepSeconds))
        << "the sign-in never appeared";
    ASSERT_TRUE(settle("signin_new_player_xvfb.tga", shot));
    ASSERT_EQ(dravo_test::RunProgram({"xdotool", "mousemove", "--window", windowId, "400", "300", "sleep",
                                      "0.3", "type", "--delay", "60", "Tessa"}),
              0);
    ASSERT_EQ(dravo_test::RunProgram({"xdotool", "key", "Return"}), 0);
    ASSERT_TRUE(Until([&] { return fs::exists(folder / "user0.log"); }, kStepSeconds))
        << "no profile was made";
    // A player made outside a game goes through the setup wizard; Done brings the sign-in back.
    const dravo_test::XwdImage typed = shot;
    ASSERT_TRUE(Until(
        [&] {
            return settle("signin_wizard_xvfb.tga", shot) &&
                   ChangedPixels(shot, typed) > shot.rgb.size() / 20;
        },
        kStepSeconds))
        << "the setup wizard never appeared";
    const dravo_test::XwdImage wizard = shot;
    ASSERT_EQ(dravo_test::RunProgram(
                  {"xdotool", "mousemove", "--window", windowId, "585", "485", "sleep", "0.3", "click", "1"}),
              0);
    ASSERT_TRUE(Until(
        [&] { return settle("signin_xvfb.tga", shot) && ChangedPixels(shot, wizard) > shot.rgb.size() / 20; },
        kStepSeconds))
        << "the sign-in did not come back";
    ASSERT_EQ(dravo_test::RunProgram({"xdotool", "key", "Return"}), 0);
    ASSERT_TRUE(Until(
        [&] {
            return ReadProcFile((folder / "Zazoruvo.ini").string()).find("LastLogin=Tessa") !=
                   std::string::npos;
        },
        kStepSeconds))
        << ReadProcFile((folder / "Zazoruvo.ini").string());

    // The menu as the window shows it, once its pictures are up.
    dravo_test::XwdImage menu;
    auto wheelShown = [&] {
        if (!dravo_test::ReadWindow(title, (data.Path() / "menu.xwd").string(), menu)) return false;
        if (menu.width != 800 || menu.height != 600) return false;
        return lit(menu) > 3000;
    };
    ASSERT_TRUE(Until(wheelShown, kStepSeconds)) << "the wheel never appeared";
    ASSERT_TRUE(settle("main_menu_xvfb.tga", menu));
    // Many colours across the screen: pictures, not flat fills.
    std::set<uint32_t> colours(menu.rgb.begin(), menu.rgb.end());
    EXPECT_GT(colours.size(), 2000u);
    EXPECT_EQ(ReadProcFile(log.string()).find("Could not find the first game"), std::string::npos);

    // The middle picture is Hearts; a click on it starts the game.
    ASSERT_EQ(dravo_test::RunProgram(
                  {"xdotool", "mousemove", "--window", windowId, "399", "330", "sleep", "0.3", "click", "1"}),
              0);
    EXPECT_TRUE(Until(
        [&] {
            return ReadProcFile(log.string()).find("In Shell::GoToGame(): gameNum = 0") != std::string::npos;
        },
        kStepSeconds))
        << ReadProcFile(log.string());
    // The room replaces the menu in the window; its title now names the game.
    dravo_test::XwdImage room;
    auto menuGone = [&] {
        if (!dravo_test::ReadWindowWithId(windowId, (data.Path() / "room.xwd").string(), room)) return false;
        return room.rgb.size() == menu.rgb.size() && ChangedPixels(room, menu) > room.rgb.size() / 2;
    };
    EXPECT_TRUE(Until(menuGone, kStepSeconds)) << "the window still shows the menu";

    // A new player is greeted by Getting Started (440x388, centred). Its check box cleared and
    // Play pressed, the profile keeps the choice and the table is uncovered.
    dravo_test::XwdImage greeting;
    ASSERT_TRUE(settle("gettingstarted_xvfb.tga", greeting));
    const fs::path profile = folder / "user0.log";
    // The profile's settings follow a 4-byte size; the flag of game 0 (Hearts) is at 640.
    auto hearts = [&] {
        const std::string bytes = ReadProcFile(profile.string());
        return bytes.size() > 644 ? int(uint8_t(bytes[644])) : -1;
    };
    EXPECT_EQ(hearts(), 1);
    auto click = [&](int x, int y) {
        return dravo_test::RunProgram({"xdotool", "mousemove", "--window", windowId, std::to_string(x),
                                       std::to_string(y), "sleep", "0.3", "click", "1"});
    };
    constexpr int kLeft = (800 - 440) / 2, kTop = (600 - 388) / 2;
    ASSERT_EQ(click(kLeft + 50 + 8, kTop + 307 + 8), 0);
    // The box shows its tick before Play is pressed.
    dravo_test::XwdImage ticked;
    ASSERT_TRUE(Until(
        [&] {
            return shoot("gettingstarted_cleared_xvfb.tga", ticked) && ChangedPixels(ticked, greeting) > 0;
        },
        kStepSeconds))
        << "the check box did not change";
    ASSERT_EQ(click(kLeft + 176 + 42, kTop + 345 + 15), 0);
    EXPECT_TRUE(Until([&] { return hearts() == 0; }, kStepSeconds)) << "the cleared box was not stored";
    // The dialog goes and the hand is dealt on the uncovered table.
    auto uncovered = [&] {
        size_t count = 0;
        for (int y = kTop; y < kTop + 388; y += 4)
            for (int x = kLeft; x < kLeft + 440; x += 4)
                count += room.rgb[size_t(y) * 800 + x] != greeting.rgb[size_t(y) * 800 + x] ? 1 : 0;
        return count;
    };
    // The felt has hardly a white pixel; a dealt hand of card faces has thousands.
    auto dealt = [&] {
        return std::count_if(room.rgb.begin(), room.rgb.end(),
                             [](uint32_t c) { return (c & 0xE0E0E0) == 0xE0E0E0; }) > 10000;
    };
    EXPECT_TRUE(Until(
        [&] {
            return settle("hearts_room_xvfb.tga", room) && uncovered() > 440u * 388u / 16u / 2u && dealt();
        },
        kStepSeconds))
        << "the dialog still covers the table or no hand was dealt";
    EXPECT_TRUE(program.IsRunning()) << "the program ended by itself";
    // Every picture, sound and text the run asked for was there.
    const std::string text = ReadProcFile(log.string());
    EXPECT_EQ(text.find("failed to load!"), std::string::npos) << text;
}

}  // namespace program_run_tests

#undef START_PROGRAM
#undef START_PROGRAM_WITH
