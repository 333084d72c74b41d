// Full screen on a real X server, with and without a window manager: the window shows the whole
// frame buffer at every step (unscaled in a window, scaled to the screen it really covers), a
// refused switch leaves the window as it was, and the window carries the program's icon and
// owns its message boxes. Each test runs itself again below xvfb-run.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "kivlib/kivroom.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/sdl/sdldisplay.h"
#include "kivlib/platform/sdl/sdlplatform.h"
#include "kivlib/platform/syswindow.h"
#include "tests/support/bytes.h"
#include "tests/support/testpaths.h"
#include "tests/support/testplatform.h"
#include "tests/support/xvfb.h"

extern char** environ;

namespace fullscreen_fit_tests {

using namespace dravo_test;
using SteadyClock = std::chrono::steady_clock;

const char* kChildMarker = "DRAVO_FULLSCREEN_XVFB_CHILD";
const char* kTitle = "Fit probe";

#define RUN_BELOW_XVFB(...)                                                                                \
    do {                                                                                                   \
        XvfbWhere where =                                                                                  \
            RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool", "xprop"} __VA_OPT__(, ) __VA_ARGS__); \
        if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd, xdotool or xprop is missing";        \
        if (where == XvfbWhere::Parent) return;                                                            \
    } while (0)

bool WaitFor(const std::function<bool()>& done, plat::Display* display = nullptr, int ms = 8000) {
    auto end = SteadyClock::now() + std::chrono::milliseconds(ms);
    while (SteadyClock::now() < end) {
        if (display) display->PumpEvents(nullptr);
        if (done()) return true;
        if (display)
            display->WaitForEvent(20);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (display) display->PumpEvents(nullptr);
    return done();
}

// A window manager for the length of a test: openbox, up once it lists its clients on the root
// window.
class WindowManager {
public:
    WindowManager() {
        std::vector<char*> argv = {const_cast<char*>("openbox"), const_cast<char*>("--sm-disable"), nullptr};
        if (posix_spawnp(&m_pid, "openbox", nullptr, nullptr, argv.data(), environ) != 0) m_pid = -1;
        m_bUp = m_pid > 0 && WaitFor([] {
                    return CommandOutput(std::string("xprop -root ") + dravo_test::kWindowManagerUpProperty +
                                         " 2>/dev/null")
                               .find("window id") != std::string::npos;
                });
    }
    ~WindowManager() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
    }
    bool IsUp() const { return m_bUp; }

private:
    pid_t m_pid = -1;
    bool m_bUp = false;
};

// The SDL platform for the child's test body, handed to an application object.
class SdlPlatformScope {
public:
    SdlPlatformScope()
        : m_platform(plat::CreateSdlPlatform()), m_app(std::make_unique<VApplication>(*m_platform)) {
        signal(SIGCHLD, SIG_DFL);
    }
    plat::Platform& Platform() { return *m_platform; }
    plat::Display& Display() { return m_platform->GetDisplay(); }

private:
    std::unique_ptr<plat::Platform> m_platform;
    std::unique_ptr<VApplication> m_app;
};

// Blocks of 50 x 50 pixels, each its own colour, so a scaled picture can be checked at the
// blocks' middles.
uint32_t Block(int x, int y) {
    const int bx = x / 50, by = y / 50;
    return uint32_t((bx * 37 + 20) & 0xFF) << 16 | uint32_t((by * 53 + 10) & 0xFF) << 8 |
           uint32_t(((bx + by) * 29 + 40) & 0xFF);
}

void FillFrameBuffer(Window& window) {
    FrameBuffer& fb = *window.GetFrameBuffer();
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) fb.GetPixelRow(y)[x] = 0xFF000000u | Block(x, y);
    window.AddDirtyRect(Rect(0, 0, 800, 600));
    window.FlushDirtyRects();
}

// Where the picture should be in a window of that size, and whether the window shows it there:
// every block's middle, and black around the picture.
std::string CompareWithFrameBuffer(const XwdImage& image) {
    const plat::PictureRect place = plat::FitPicture(image.width, image.height, 800, 600);
    if (place.width <= 0) return "no picture area";
    int wrong = 0;
    std::string first;
    auto check = [&](int wx, int wy, uint32_t expected) {
        const uint32_t shown = image.rgb[size_t(wy) * size_t(image.width) + size_t(wx)];
        if (shown == expected) return;
        if (wrong++ == 0) {
            char text[160];
            std::snprintf(text, sizeof text, "window pixel %d,%d is %06x, expected %06x", wx, wy, shown,
                          expected);
            first = text;
        }
    };
    for (int by = 0; by < 12; ++by)
        for (int bx = 0; bx < 16; ++bx) {
            const int px = bx * 50 + 25, py = by * 50 + 25;
            const int wx = place.x + int((2 * int64_t(px) + 1) * place.width / 1600);
            const int wy = place.y + int((2 * int64_t(py) + 1) * place.height / 1200);
            check(wx, wy, Block(px, py));
        }
    if (place.x > 0) check(place.x / 2, image.height / 2, 0);
    if (place.y > 0) check(image.width / 2, place.y / 2, 0);
    if (wrong == 0) return {};
    return std::to_string(wrong) + " samples wrong in a " + std::to_string(image.width) + "x" +
           std::to_string(image.height) + " window; " + first;
}

// Exactly the frame buffer, pixel for pixel.
std::string CompareUnscaled(const XwdImage& image) {
    if (image.width != 800 || image.height != 600)
        return "the window is " + std::to_string(image.width) + "x" + std::to_string(image.height);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            if (image.rgb[size_t(y) * 800 + x] != Block(x, y))
                return "pixel " + std::to_string(x) + "," + std::to_string(y) + " differs";
    return {};
}

// Reads the window until it shows what the check wants (empty text), pumping meanwhile; the
// last reading is kept as a screenshot in the build's screenshot folder.
std::string WaitForPicture(plat::Display& display, const std::string& shot,
                           const std::function<std::string(const XwdImage&)>& compare, XwdImage& image) {
    TempDir folder;
    std::string problem = "the window could not be read";
    WaitFor(
        [&] {
            if (!ReadWindow(kTitle, folder.Str() + "/w.xwd", image)) return false;
            problem = compare(image);
            return problem.empty();
        },
        &display);
    // Kept beside the build's tools, to be looked at.
    if (image.width > 0)
        WriteTga((std::filesystem::path(DRAVO_TOOLS_DIR).parent_path() / (shot + ".tga")).string(),
                 image.width, image.height, image.rgb);
    return problem;
}

class ToggleRoom : public kivRoom {
public:
    explicit ToggleRoom(Window& window) : m_window(window) {}
    void DoMenuCommand(int32_t command, int32_t) override {
        if (command == -100) m_window.ToggleFullScreen();
    }

private:
    Window& m_window;
};

class FullScreenFit : public testing::Test {
protected:
    void SetUp() override {
        m_bSwitch = g_bFullScreenSwitch;
        g_sAppTitle = kTitle;
    }
    void TearDown() override {
        g_bFullScreenSwitch = m_bSwitch;
        g_sAppTitle.clear();
    }
    void PressAltEnter(plat::Display& display) {
        ASSERT_EQ(RunProgram({"sh", "-c",
                              std::string("xdotool search --name '") + kTitle +
                                  "' windowfocus --sync %1 key alt+Return"}),
                  0);
        display.PumpEvents(nullptr);
    }
    bool m_bSwitch = true;
};

// The default start asks for full screen; with no window manager to grant it, the program
// stays a window showing the whole picture, and Alt+Enter changes nothing it cannot carry out.
TEST_F(FullScreenFit, WithoutAWindowManagerTheWholePictureStaysInTheWindow) {
    RUN_BELOW_XVFB();
    SdlPlatformScope scope;
    kivShell shell;
    g_bFullScreenSwitch = true;
    Window window;
    window.Create(800, 600);
    new ToggleRoom(window);  // the shell deletes the current room
    ASSERT_TRUE(scope.Display().IsOpen());
    EXPECT_FALSE(window.IsFullScreen()) << "full screen was refused, so the program is windowed";
    EXPECT_FALSE(scope.Display().IsFullScreen());
    FillFrameBuffer(window);
    XwdImage image;
    EXPECT_EQ(WaitForPicture(scope.Display(), "fit-nowm-start", CompareUnscaled, image), "");
    for (int press = 1; press <= 2; ++press) {
        PressAltEnter(scope.Display());
        EXPECT_EQ(WaitForPicture(scope.Display(), "fit-nowm-altenter-" + std::to_string(press),
                                 CompareUnscaled, image),
                  "")
            << "after Alt+Enter " << press;
        EXPECT_FALSE(window.IsFullScreen());
    }
    // A click lands on the picture's own pixels: the window is not magnified.
    plat::Display& display = scope.Display();
    int x = 700, y = 500;
    ASSERT_TRUE(display.ClientToScreen(x, y));
    int back_x = x, back_y = y;
    ASSERT_TRUE(display.ScreenToClient(back_x, back_y));
    EXPECT_EQ(back_x, 700);
    EXPECT_EQ(back_y, 500);
}

// With a window manager full screen is granted: the picture is scaled to the whole screen, and
// Alt+Enter goes back to the unscaled window and into full screen again.
TEST_F(FullScreenFit, WithAWindowManagerFullScreenScalesToTheScreenAndBack) {
    RUN_BELOW_XVFB("1280x1024");
    if (!OnPath("openbox")) GTEST_SKIP() << "openbox is missing";
    WindowManager manager;
    ASSERT_TRUE(manager.IsUp()) << "openbox did not start";
    SdlPlatformScope scope;
    kivShell shell;
    g_bFullScreenSwitch = true;
    Window window;
    window.Create(800, 600);
    new ToggleRoom(window);
    ASSERT_TRUE(scope.Display().IsOpen());
    EXPECT_TRUE(window.IsFullScreen());
    FillFrameBuffer(window);
    XwdImage image;
    auto fullScreen = [](const XwdImage& shown) -> std::string {
        if (shown.width != 1280 || shown.height != 1024)
            return "the window is " + std::to_string(shown.width) + "x" + std::to_string(shown.height);
        return CompareWithFrameBuffer(shown);
    };
    EXPECT_EQ(WaitForPicture(scope.Display(), "fit-wm-fullscreen", fullScreen, image), "");

    PressAltEnter(scope.Display());
    EXPECT_EQ(WaitForPicture(scope.Display(), "fit-wm-window", CompareUnscaled, image), "");
    EXPECT_FALSE(window.IsFullScreen());
    EXPECT_FALSE(scope.Display().IsFullScreen());

    PressAltEnter(scope.Display());
    EXPECT_EQ(WaitForPicture(scope.Display(), "fit-wm-fullscreen-again", fullScreen, image), "");
    EXPECT_TRUE(window.IsFullScreen());
    // The mapping of points follows the scale both ways: 1280x960, 32 rows of black above.
    int x = 400, y = 300;
    ASSERT_TRUE(scope.Display().ClientToScreen(x, y));
    EXPECT_EQ(x, 640);
    EXPECT_EQ(y, 32 + 480);
    ASSERT_TRUE(scope.Display().ScreenToClient(x, y));
    EXPECT_EQ(x, 400);
    EXPECT_EQ(y, 300);
}

// The window carries the program's icon, and a system message box belongs to it, so a window
// manager keeps the box above the game.
TEST_F(FullScreenFit, TheWindowHasItsIconAndOwnsItsMessageBoxes) {
    RUN_BELOW_XVFB();
    if (!OnPath("openbox")) GTEST_SKIP() << "openbox is missing";
    WindowManager manager;
    ASSERT_TRUE(manager.IsUp()) << "openbox did not start";
    SdlPlatformScope scope;
    g_bFullScreenSwitch = false;
    Window window;
    window.Create(800, 600);
    ASSERT_TRUE(scope.Display().IsOpen());
    std::string gameId;
    ASSERT_TRUE(WaitFor(
        [&] {
            gameId = CommandOutput(std::string("xdotool search --name '^") + kTitle + "$' 2>/dev/null");
            return !gameId.empty();
        },
        &scope.Display()));
    gameId = std::to_string(std::stoul(gameId));
    const std::string icon = CommandOutput("xprop -id " + gameId + " _NET_WM_ICON");
    EXPECT_NE(icon.find("Icon (64 x 64)"), std::string::npos)
        << "no 64 x 64 icon on the window: " << icon.substr(0, 200);

    std::atomic<bool> done{false};
    std::string owner;
    std::thread answer([&] {
        // The box's window, by its title in the window tree (its name is UTF-8 only).
        std::string boxId;
        WaitFor(
            [&] {
                boxId = CommandOutput("xwininfo -root -tree | awk '/\"Box probe\"/ {print $1; exit}'");
                while (!boxId.empty() && (boxId.back() == '\n' || boxId.back() == ' ')) boxId.pop_back();
                return !boxId.empty() || done;
            },
            nullptr, 120000);
        if (boxId.empty()) return;
        owner = CommandOutput("xprop -id " + boxId + " WM_TRANSIENT_FOR");
        RunProgram({"xdotool", "key", "--window", boxId, "Return"});
        // Should the key not reach it, the box is ended the way a termination ends it.
        if (!WaitFor([&] { return done.load(); }, nullptr, 5000)) kill(getpid(), SIGTERM);
    });
    scope.Platform().GetMessageBoxes().Show("Over the game?", "Box probe", plat::MB_OK);
    done = true;
    answer.join();
    char hex[32];
    std::snprintf(hex, sizeof hex, "0x%lx", std::stoul(gameId));
    EXPECT_NE(owner.find(hex), std::string::npos) << "the box belongs to " << owner << ", not " << hex;
}

}  // namespace fullscreen_fit_tests

#undef RUN_BELOW_XVFB
