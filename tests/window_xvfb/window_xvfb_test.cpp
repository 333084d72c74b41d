// The SDL window on a real X server: each test runs itself again below xvfb-run, then reads
// the window back from the server with xwd and drives it with xdotool. Skips where the tools
// or the X server are missing.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "kivlib/kivroom.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/sdl/sdlplatform.h"
#include "kivlib/platform/syswindow.h"
#include "tests/support/testplatform.h"

extern char** environ;

namespace {

using plat::WindowMessage;
using SteadyClock = std::chrono::steady_clock;

const char* kChildMarker = "DRAVO_WINDOW_XVFB_CHILD";
const char* kTitle = "Window probe";

bool OnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':'))
        if (!folder.empty() && access((folder + "/" + name).c_str(), X_OK) == 0) return true;
    return false;
}

// Runs a program with an argument vector and returns its exit status (-1 when it could not run).
int RunProgram(const std::vector<std::string>& args, const std::vector<std::string>* env = nullptr) {
    std::vector<char*> argv, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (env) {
        for (const auto& e : *env) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
    }
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), env ? envp.data() : environ) != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

enum class Where { Child, Parent, Skip };

// In the parent: runs the current test again below a fresh X server of 1024x768.
Where InChildOrRun() {
    if (std::getenv(kChildMarker)) return Where::Child;
    if (!OnPath("xvfb-run") || !OnPath("xwd") || !OnPath("xdotool")) return Where::Skip;
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string filter = std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        if (entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("LSAN_OPTIONS=", 0) == 0) continue;
        env.push_back(entry);
    }
    env.push_back(std::string(kChildMarker) + "=1");
    // The X, D-Bus and driver libraries keep blocks of their own until exit.
    env.push_back("LSAN_OPTIONS=suppressions=" + std::string(DRAVO_SOURCE_DIR) +
                  "/tests/app_xvfb/lsan.supp:print_suppressions=0");
    env.push_back("SDL_AUDIODRIVER=dummy");
    // The software renderer on a plain window surface: no GL driver in the way of the
    // read-back or the leak check.
    env.push_back("SDL_RENDER_DRIVER=software");
    env.push_back("SDL_FRAMEBUFFER_ACCELERATION=0");
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) return Where::Skip;
    int status = RunProgram({"xvfb-run", "-a", "-s", "-screen 0 1024x768x24", self, filter}, &env);
    EXPECT_EQ(status, 0) << "the test below xvfb-run failed (see its output above)";
    return Where::Parent;
}

// The test body runs only in the child.
#define RUN_BELOW_XVFB()                                                                 \
    do {                                                                                 \
        Where where = InChildOrRun();                                                    \
        if (where == Where::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing"; \
        if (where == Where::Parent) return;                                              \
    } while (0)

// The SDL platform for the child's test body; the headless one comes back afterwards.
class SdlPlatformScope {
public:
    SdlPlatformScope() : m_platform(plat::CreateSdlPlatform()) {
        SetPlatform(m_platform.get());
        // The platform lets the system reap its children; the test waits for its own.
        signal(SIGCHLD, SIG_DFL);
    }
    ~SdlPlatformScope() { SetPlatform(&dravo_test::Headless()); }
    plat::Display& Display() { return m_platform->GetDisplay(); }

private:
    std::unique_ptr<plat::Platform> m_platform;
};

// Pumps the display until the condition holds or the time is up.
bool PumpUntil(plat::Display& display, const std::function<bool()>& done, int ms = 4000) {
    auto end = SteadyClock::now() + std::chrono::milliseconds(ms);
    while (SteadyClock::now() < end) {
        display.PumpEvents(nullptr);
        if (done()) return true;
        display.WaitForEvent(20);
    }
    display.PumpEvents(nullptr);
    return done();
}

void Settle(plat::Display& display, int ms) {
    PumpUntil(
        display, [] { return false; }, ms);
}

struct XwdImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> rgb;  // 0xRRGGBB
};

uint32_t BigEndian32(const std::string& bytes, size_t at) {
    return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
           uint32_t(uint8_t(bytes[at + 2])) << 8 | uint32_t(uint8_t(bytes[at + 3]));
}

// The named window as the X server holds it, through xwd (32-bit TrueColor images only).
bool ReadWindow(const std::string& folder, XwdImage& image) {
    std::string file = folder + "/window.xwd";
    if (RunProgram({"xwd", "-silent", "-name", kTitle, "-out", file}) != 0) return false;
    std::ifstream in(file, std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (data.size() < 100) return false;
    uint32_t field[25];
    for (int i = 0; i < 25; ++i) field[i] = BigEndian32(data, 4 * i);
    const uint32_t headerSize = field[0], width = field[4], height = field[5], byteOrder = field[7];
    const uint32_t bitsPerPixel = field[11], bytesPerLine = field[12], redMask = field[14],
                   ncolors = field[19];
    if (bitsPerPixel != 32 || redMask != 0xFF0000) return false;
    const size_t start = size_t(headerSize) + size_t(ncolors) * 12;
    if (data.size() < start || (data.size() - start) / bytesPerLine < height) return false;
    image.width = int(width);
    image.height = int(height);
    image.rgb.resize(size_t(width) * height);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            size_t at = start + size_t(y) * bytesPerLine + 4 * size_t(x);
            uint32_t v = byteOrder == 0 ? uint32_t(uint8_t(data[at])) | uint32_t(uint8_t(data[at + 1])) << 8 |
                                              uint32_t(uint8_t(data[at + 2])) << 16
                                        : BigEndian32(data, at);
            image.rgb[size_t(y) * width + x] = v & 0xFFFFFF;
        }
    return true;
}

uint32_t Pattern(int x, int y) {
    return uint32_t((x * 3) & 0xFF) << 16 | uint32_t((y * 5) & 0xFF) << 8 | uint32_t((x ^ y) & 0xFF);
}

class WindowXvfb : public testing::Test {
protected:
    void SetUp() override {
        m_bSwitch = g_bFullScreenSwitch;
        g_bFullScreenSwitch = false;
        g_sAppTitle = kTitle;
    }
    void TearDown() override {
        g_bFullScreenSwitch = m_bSwitch;
        g_sAppTitle.clear();
    }
    bool m_bSwitch = true;
};

TEST_F(WindowXvfb, TheWindowShowsExactlyTheFrameBuffer) {
    RUN_BELOW_XVFB();
    SdlPlatformScope scope;
    dravo_test::TempDir folder;
    Window window;
    window.Create(800, 600);
    ASSERT_TRUE(scope.Display().IsOpen());
    FrameBuffer& fb = *window.GetFrameBuffer();
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) fb.GetPixelRow(y)[x] = 0xFF000000u | Pattern(x, y);
    Settle(scope.Display(), 300);
    // Two dirty rectangles that cover the window between them, presented the normal way.
    window.AddDirtyRect(Rect(0, 0, 800, 250));
    window.AddDirtyRect(Rect(0, 250, 800, 600));
    window.FlushDirtyRects();
    Settle(scope.Display(), 300);

    XwdImage image;
    ASSERT_TRUE(ReadWindow(folder.Str(), image));
    ASSERT_EQ(image.width, 800);
    ASSERT_EQ(image.height, 600);
    int wrong = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            if (image.rgb[size_t(y) * 800 + x] != Pattern(x, y) && ++wrong <= 5)
                ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex
                              << image.rgb[size_t(y) * 800 + x] << ", frame buffer " << Pattern(x, y);
    EXPECT_EQ(wrong, 0);
}

class ToggleRoom : public kivRoom {
public:
    explicit ToggleRoom(Window& window) : m_window(window) {}
    void DoMenuCommand(int32_t command, int32_t menu) override {
        if (command == -100) m_window.ToggleFullScreen();
    }

private:
    Window& m_window;
};

TEST_F(WindowXvfb, AltEnterSwitchesFullScreenAndBack) {
    RUN_BELOW_XVFB();
    SdlPlatformScope scope;
    dravo_test::TempDir folder;
    kivShell shell;
    Window window;
    window.Create(800, 600);
    new ToggleRoom(window);  // the shell deletes the current room
    Settle(scope.Display(), 300);
    ASSERT_EQ(RunProgram({"xdotool", "mousemove", "512", "384"}), 0);
    Settle(scope.Display(), 200);

    ASSERT_EQ(RunProgram({"xdotool", "key", "alt+Return"}), 0);
    ASSERT_TRUE(PumpUntil(scope.Display(), [&] { return window.IsFullScreen(); }));
    // Without a window manager the X server keeps the window's size, so only SDL's side shows.
    EXPECT_TRUE(scope.Display().IsFullScreen());
    ASSERT_EQ(RunProgram({"xdotool", "key", "alt+Return"}), 0);
    ASSERT_TRUE(PumpUntil(scope.Display(), [&] { return !window.IsFullScreen(); }));
    EXPECT_FALSE(scope.Display().IsFullScreen());
    // The windowed picture is still the frame buffer's size.
    Settle(scope.Display(), 300);
    XwdImage image;
    ASSERT_TRUE(ReadWindow(folder.Str(), image));
    EXPECT_EQ(image.width, 800);
    EXPECT_EQ(image.height, 600);
}

class Recorder : public plat::WindowMessageSink {
public:
    void OnWindowMessage(const WindowMessage& message) override {
        if (message.kind != WindowMessage::MouseMove && message.kind != WindowMessage::Activate &&
            message.kind != WindowMessage::Deactivate)
            m_messages.push_back(message);
    }
    std::vector<WindowMessage> m_messages;
};

std::string Describe(const std::vector<WindowMessage>& messages) {
    static const char* kNames[] = {"MouseDown",  "MouseUp",    "MouseMove", "MouseWheel", "KeyDown",
                                   "KeyUp",      "SysKeyDown", "SysKeyUp",  "Char",       "Activate",
                                   "Deactivate", "Close",      "DropFile"};
    std::ostringstream out;
    for (const auto& m : messages) {
        out << kNames[m.kind] << "(";
        if (m.kind <= WindowMessage::MouseWheel)
            out << m.x << "," << m.y << (m.right ? ",right" : "")
                << (m.wheel ? "," + std::to_string(m.wheel) : "");
        else
            out << m.key;
        out << ") ";
    }
    return out.str();
}

TEST_F(WindowXvfb, XInputBecomesWindowMessages) {
    RUN_BELOW_XVFB();
    SdlPlatformScope scope;
    plat::Display& display = scope.Display();
    ASSERT_TRUE(display.Open(800, 600, kTitle));
    Recorder recorder;
    display.SetMessageSink(&recorder);
    Settle(display, 300);
    // The window sits in the middle of the 1024x768 screen.
    ASSERT_EQ(RunProgram({"xdotool", "mousemove", "612", "484"}), 0);
    Settle(display, 200);
    recorder.m_messages.clear();

    ASSERT_EQ(RunProgram({"xdotool", "key", "Left", "a", "Return", "ctrl+b"}), 0);
    ASSERT_EQ(RunProgram({"xdotool", "click", "3"}), 0);
    ASSERT_EQ(RunProgram({"xdotool", "click", "5"}), 0);
    auto seen = [&](WindowMessage::Kind kind) {
        for (const auto& m : recorder.m_messages)
            if (m.kind == kind) return true;
        return false;
    };
    ASSERT_TRUE(PumpUntil(display, [&] { return seen(WindowMessage::MouseWheel); }))
        << Describe(recorder.m_messages);
    EXPECT_EQ(
        Describe(recorder.m_messages),
        "KeyDown(37) KeyUp(37) KeyDown(65) Char(97) KeyUp(65) KeyDown(13) Char(13) KeyUp(13) KeyDown(17) "
        "KeyDown(66) Char(2) KeyUp(17) KeyUp(66) MouseDown(500,400,right) MouseUp(500,400,right) "
        "MouseWheel(500,400,-120) ");

    display.SetMessageSink(nullptr);
}

}  // namespace
