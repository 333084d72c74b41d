// The SDL window on a real X server: each test runs itself again below xvfb-run, then reads
// the window back from the server with xwd and drives it with xdotool. Skips where the tools
// or the X server are missing.
#include <gtest/gtest.h>

#include <signal.h>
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

#include "kivlib/kivshell.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/sdl/sdlplatform.h"
#include "kivlib/platform/syswindow.h"
#include "tests/support/testplatform.h"
#include "tests/support/xvfb.h"

namespace window_xvfb_tests {

using namespace dravo_test;
using plat::WindowMessage;
using SteadyClock = std::chrono::steady_clock;

const char* kChildMarker = "DRAVO_WINDOW_XVFB_CHILD";
const char* kTitle = "Window probe";

// The test body runs only in the child, below a screen of 1024x768 unless given.
#define RUN_BELOW_XVFB(...)                                                                       \
    do {                                                                                          \
        XvfbWhere where =                                                                         \
            RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"} __VA_OPT__(, ) __VA_ARGS__); \
        if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";      \
        if (where == XvfbWhere::Parent) return;                                                   \
    } while (0)

// The SDL platform for the child's test body, handed to an application object.
class SdlPlatformScope {
public:
    SdlPlatformScope()
        : m_platform(plat::CreateSdlPlatform()), m_app(std::make_unique<VApplication>(*m_platform)) {
        // The platform lets the system reap its children; the test waits for its own.
        signal(SIGCHLD, SIG_DFL);
    }
    plat::Display& Display() { return m_platform->GetDisplay(); }

private:
    std::unique_ptr<plat::Platform> m_platform;
    std::unique_ptr<VApplication> m_app;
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
    PumpFor(display, ms);
}

// The probe window as the X server holds it.
bool ReadWindow(const std::string& folder, XwdImage& image) {
    return dravo_test::ReadWindow(kTitle, folder + "/window.xwd", image);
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

// The X server's copy of the window, read back, holds the pattern in every pixel of 800x600;
// the first few that differ are reported.
void ExpectWindowHoldsThePattern() {
    dravo_test::TempDir folder;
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

// Fills the frame buffer with the pattern, presents it in two dirty rectangles the normal way
// and expects the X server's copy of the window to hold exactly that.
void ExpectWindowShowsTheFrameBuffer(Window& window, plat::Display& display) {
    FrameBuffer& fb = *window.GetFrameBuffer();
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) fb.GetPixelRow(y)[x] = 0xFF000000u | Pattern(x, y);
    Settle(display, 300);
    window.AddDirtyRect(Rect(0, 0, 800, 250));
    window.AddDirtyRect(Rect(0, 250, 800, 600));
    window.FlushDirtyRects();
    Settle(display, 300);
    ExpectWindowHoldsThePattern();
}

TEST_F(WindowXvfb, TheWindowShowsExactlyTheFrameBuffer) {
    RUN_BELOW_XVFB();
    SdlPlatformScope scope;
    Window window;
    window.Create(800, 600);
    ASSERT_TRUE(scope.Display().IsOpen());
    ASSERT_FALSE(window.IsFullScreen());
    ExpectWindowShowsTheFrameBuffer(window, scope.Display());
}

// The display shows the frame buffer's own rows; a frame buffer made again, at another size,
// leaves it a copy of the last picture, which a repaint still shows whole.
TEST_F(WindowXvfb, AFrameBufferMadeAgainLeavesTheWindowItsLastPicture) {
    RUN_BELOW_XVFB();
    SdlPlatformScope scope;
    Window window;
    window.Create(800, 600);
    ASSERT_TRUE(scope.Display().IsOpen());
    ExpectWindowShowsTheFrameBuffer(window, scope.Display());
    // The old rows are freed here; the repaint that showing the window again asks for reads the copy.
    window.Create(640, 480);
    ASSERT_TRUE(scope.Display().IsOpen());
    ASSERT_EQ(window.GetFrameBuffer()->GetWidth(), 640);
    // A repaint of the whole picture.
    scope.Display().SetFullScreen(false);
    Settle(scope.Display(), 300);
    ExpectWindowHoldsThePattern();
}

// A screen no taller than the window holds the program full screen; the picture then fills the
// screen unscaled.
TEST_F(WindowXvfb, FullScreenOnAScreenOfThePicturesSizeShowsExactlyTheFrameBuffer) {
    RUN_BELOW_XVFB("800x600");
    SdlPlatformScope scope;
    Window window;
    window.Create(800, 600);
    ASSERT_TRUE(scope.Display().IsOpen());
    ASSERT_TRUE(window.IsFullScreen());
    EXPECT_TRUE(window.IsForcedFullScreen());
    EXPECT_TRUE(scope.Display().IsFullScreen());
    ExpectWindowShowsTheFrameBuffer(window, scope.Display());
}

TEST_F(WindowXvfb, TheWindowHasTheFocusOnceTheServerGivesItThere) {
    RUN_BELOW_XVFB();
    SdlPlatformScope scope;
    plat::Display& display = scope.Display();
    ASSERT_TRUE(display.Open(800, 600, kTitle));
    Settle(display, 300);
    ASSERT_EQ(RunProgram({"xdotool", "search", "--name", kTitle, "windowfocus", "--sync", "%1"}), 0);
    EXPECT_TRUE(PumpUntil(display, [&] { return display.HasFocus(); }));
    // Focus on the root window: nothing of ours is in front.
    ASSERT_EQ(
        RunProgram({"sh", "-c", "xdotool windowfocus $(xwininfo -root | awk '/Window id/ {print $4}')"}), 0);
    EXPECT_TRUE(PumpUntil(display, [&] { return !display.HasFocus(); }));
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

}  // namespace window_xvfb_tests

#undef RUN_BELOW_XVFB
