// The system window on the headless display: what reaches the screen, and the switches
// between windowed and full screen with the "FullScreen" setting.
#include <gtest/gtest.h>

#include <memory>

#include "kivlib/platform/application.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/syswindow.h"
#include "tests/support/windowtestfixture.h"

namespace syswindow_tests {

using dravo_test::Headless;

// Adds nothing to the sandbox fixture; it gives these tests a suite name of their own.
class SysWindowTest : public dravo_test::WindowSandboxTest {};

TEST_F(SysWindowTest, TheScreenShowsExactlyTheFrameBuffer) {
    Window& window = Make("FullScreen=0\n");
    ASSERT_TRUE(window.IsVisible());
    FrameBuffer& fb = *window.GetFrameBuffer();
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            fb.GetPixelRow(y)[x] = 0xFF000000u | uint32_t(x * 7 + y * 13) * 2654435761u >> 8;
    // Both rectangles reach past the 800 by 600 picture and have to be clipped. Together they
    // cover the top left and bottom right quarters, so the other two must stay unpresented after
    // the flush.
    window.AddDirtyRect(Rect(-20, -20, 400, 300));
    window.AddDirtyRect(Rect(400, 300, 900, 700));
    window.FlushDirtyRects();
    // Bound by reference, so the comparison after UpdateAll sees the new screen contents and not a
    // copy taken here.
    const auto& screen = Headless().m_display.m_screen;
    ASSERT_EQ(screen.size(), 800u * 600u);
    // The sample points lie on the outer edges and on both sides of the seams at 400 and 300. A
    // rectangle that is off by one shows up there: (399, 300), for example, belongs to neither
    // rectangle and must be 0.
    for (int y : {0, 1, 299, 300, 599})
        for (int x : {0, 399, 400, 799}) {
            const bool presented = (x < 400 && y < 300) || (x >= 400 && y >= 300);
            EXPECT_EQ(screen[y * 800 + x], presented ? fb.GetPixelRow(y)[x] : 0u) << x << "," << y;
        }
    // Presents the whole picture without a dirty rectangle, which fills in the two quarters left
    // out before.
    window.UpdateAll();
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) ASSERT_EQ(screen[y * 800 + x], fb.GetPixelRow(y)[x]) << x << "," << y;
}

TEST_F(SysWindowTest, StartsAsTheSettingSaysAndFallsBackToWindowedWhenRefused) {
    Window& full = Make("FullScreen=1\n");
    EXPECT_TRUE(full.IsFullScreen());
    EXPECT_TRUE(Headless().m_display.m_bFullScreen);
    EXPECT_TRUE(g_bWindowHasBeenActive) << "a full-screen window counts as activated";
    EXPECT_TRUE(SavedFullScreen());
    // Destroys the first window before the display is told to refuse, so the refusal meets a fresh
    // start.
    m_window.reset();

    Headless().m_display.m_bRefuseFullScreen = true;
    Window& refused = Make("FullScreen=1\n");
    EXPECT_FALSE(refused.IsFullScreen());
    EXPECT_TRUE(refused.IsVisible());
    // The running state and the saved choice part here: the switch turns off while the setting
    // still says full screen.
    EXPECT_FALSE(g_bFullScreenSwitch);
    EXPECT_TRUE(SavedFullScreen()) << "the choice stays for a start that can have it";
    EXPECT_FALSE(g_bReenterFullScreen) << "an activation does not ask again";
}

// A display that refuses full screen (X without a window manager): the player starts and stays in
// a window, the saved choice is left as it was, and the next start where full screen can be had
// has it.
TEST_F(SysWindowTest, WhereFullScreenIsRefusedTheSavedChoiceIsLeftAsItWas) {
    Headless().m_display.m_bRefuseFullScreen = true;
    Window& window = Make("");
    EXPECT_FALSE(window.IsFullScreen());
    // Two presses, because a refused first press must not leave the window believing that it is
    // full screen; the second would then take the way back and might save it.
    for (int press = 1; press <= 2; ++press) {
        window.ToggleFullScreen();
        EXPECT_FALSE(window.IsFullScreen()) << "press " << press;
        EXPECT_TRUE(window.IsVisible()) << "press " << press;
        char saved[8] = "";
        // The default "none" comes back just when the key is absent, so this tells an unwritten
        // setting from a saved 0 or 1.
        m_app.GetSettings()->GetString("FullScreen", "none", saved, sizeof(saved));
        EXPECT_STREQ(saved, "none") << "press " << press;
    }
    m_window.reset();
    // The next run, under a desktop that grants it, starts from the engine's default.
    Headless().m_display.m_bRefuseFullScreen = false;
    // The switch is global and outlives the window, so it is set by hand to imitate a new process.
    g_bFullScreenSwitch = true;
    m_window = std::make_unique<Window>();
    m_window->Create(800, 600);
    EXPECT_TRUE(m_window->IsFullScreen());
    EXPECT_TRUE(SavedFullScreen());
}

TEST_F(SysWindowTest, ToggleSwitchesAndSavesBothWays) {
    Window& window = Make("FullScreen=0\n");
    ASSERT_FALSE(window.IsFullScreen());
    window.ToggleFullScreen();
    EXPECT_TRUE(Headless().m_display.m_bFullScreen);
    EXPECT_TRUE(SavedFullScreen());
    window.ToggleFullScreen();
    EXPECT_FALSE(Headless().m_display.m_bFullScreen);
    EXPECT_FALSE(window.IsFullScreen());
    EXPECT_FALSE(SavedFullScreen());
    // Where the mode can be switched, the toggle must not minimize the window.
    EXPECT_EQ(Headless().m_display.m_nMinimizes, 0);
}

TEST_F(SysWindowTest, LeavingWithoutSavingComesBackOnTheNextActivation) {
    Window& window = Make("FullScreen=1\n");
    // With false, the setting is left alone and the exit counts as temporary, so the next
    // activation undoes it.
    window.LeaveFullScreen(false);
    EXPECT_FALSE(window.IsFullScreen());
    EXPECT_TRUE(SavedFullScreen()) << "the choice is not saved";
    plat::WindowMessage activate;
    activate.kind = plat::WindowMessage::Activate;
    Headless().m_display.QueueMessage(activate);
    // A queued message has no effect until the events are pumped, so the two calls belong
    // together.
    Headless().m_display.PumpEvents(nullptr);
    EXPECT_TRUE(window.IsFullScreen());
    // The request is used up by returning to full screen, so a later activation does not repeat
    // it.
    EXPECT_FALSE(g_bReenterFullScreen);
}

TEST_F(SysWindowTest, AScreenNoTallerThanTheWindowForcesFullScreenAndToggleMinimizes) {
    // 600 equals the picture height, the limiting case of a screen that is no taller than the
    // window.
    Headless().m_system.m_nHeight = 600;
    Headless().m_display.m_bRefuseFullScreen = true;
    Window& window = Make("FullScreen=0\n");
    EXPECT_TRUE(window.IsForcedFullScreen());
    EXPECT_TRUE(window.IsFullScreen()) << "forced full screen holds even when the display refuses";
    EXPECT_FALSE(window.CanSwitchScreenMode());
    window.ToggleFullScreen();
    // With no other mode to go to, the toggle minimizes instead and the window stays full screen.
    EXPECT_EQ(Headless().m_display.m_nMinimizes, 1);
    EXPECT_TRUE(window.IsFullScreen());
}

TEST_F(SysWindowTest, MaximizedWindowIsRememberedAndReopensMaximized) {
    Window& window = Make("FullScreen=0\n");
    EXPECT_FALSE(Headless().m_display.m_bMaximized);
    plat::WindowMessage size;
    size.kind = plat::WindowMessage::Size;
    size.sizeKind = plat::WindowMessage::Maximized;
    Headless().m_display.QueueMessage(size);
    Headless().m_display.PumpEvents(nullptr);
    // The default is the opposite of the expected value, here and in the check for false at the
    // end, so a missing key cannot pass for a saved one.
    EXPECT_TRUE(m_app.GetSettings()->GetBool("MaximizeWindow", false));
    // Minimising says nothing about the choice; restoring clears it.
    size.sizeKind = plat::WindowMessage::Minimized;
    Headless().m_display.QueueMessage(size);
    Headless().m_display.PumpEvents(nullptr);
    EXPECT_TRUE(m_app.GetSettings()->GetBool("MaximizeWindow", false));
    m_window.reset();

    // Starts from the saved setting, so the display must be maximized without a Size message.
    Window& again = Make("FullScreen=0\nMaximizeWindow=1\n");
    EXPECT_TRUE(Headless().m_display.m_bMaximized);
    size.sizeKind = plat::WindowMessage::Restored;
    Headless().m_display.QueueMessage(size);
    Headless().m_display.PumpEvents(nullptr);
    EXPECT_FALSE(m_app.GetSettings()->GetBool("MaximizeWindow", true));
    (void)window;
    (void)again;
}

TEST_F(SysWindowTest, PictureCentredInALargerClientAreaAndOuterSizeAddsTheFrame) {
    Window& window = Make("FullScreen=0\n");
    // The frame adds 3 on the left and right, 22 at the top and 3 at the bottom, giving 806 by
    // 625.
    EXPECT_EQ(window.GetOuterWidth(), 800 + 3 + 3);
    EXPECT_EQ(window.GetOuterHeight(), 600 + 22 + 3);
    Headless().m_display.m_nClientAreaWidth = 1000;
    Headless().m_display.m_nClientAreaHeight = 700;
    plat::WindowMessage move;
    // The message carries no size: the window reads the new client area from the display when it
    // handles the move.
    move.kind = plat::WindowMessage::Move;
    Headless().m_display.QueueMessage(move);
    Headless().m_display.PumpEvents(nullptr);
    EXPECT_EQ(window.m_rcClientArea, Rect(0, 0, 1000, 700));
    // Half of the spare room goes on each side: (1000 - 800) / 2 = 100 and (700 - 600) / 2 = 50.
    EXPECT_EQ(window.m_rcClient, Rect(100, 50, 900, 650));
    // A client area smaller than the picture keeps it at the corner.
    Headless().m_display.m_nClientAreaWidth = 640;
    Headless().m_display.m_nClientAreaHeight = 480;
    window.OnMoveOrSize();
    // Plain centring would give (640 - 800) / 2 = -80, so the offset has to stop at 0 while the
    // picture keeps its full size.
    EXPECT_EQ(window.m_rcClient, Rect(0, 0, 800, 600));

    window.ToggleFullScreen();
    // Full screen has no frame, so the outer size equals the picture size.
    EXPECT_EQ(window.GetOuterWidth(), 800);
    EXPECT_EQ(window.GetOuterHeight(), 600);
}

TEST_F(SysWindowTest, DisplayChangeRecordsTheDepthAndRedraws) {
    Window& window = Make("FullScreen=0\n");
    // Set to a value other than the one in the message, so that 16 can come from nowhere else.
    DesktopColorDepth = 32;
    const int presents = Headless().m_display.m_nPresents;
    plat::WindowMessage change;
    change.kind = plat::WindowMessage::DisplayChange;
    change.bitsPerPixel = 16;
    Headless().m_display.QueueMessage(change);
    Headless().m_display.PumpEvents(nullptr);
    EXPECT_EQ(DesktopColorDepth, 16);
    // The redraw happens while the message is handled: the present count has already risen and no
    // dirty rectangle is left waiting for a later flush.
    EXPECT_GT(Headless().m_display.m_nPresents, presents);
    EXPECT_EQ(window.GetDirtyRectCount(), 0);
}

}  // namespace syswindow_tests
