// The SDL display's cursor services on a real X server: the cursor moves where it is put, and
// a screen point maps into the window the same way SDL maps the mouse events.
#include <gtest/gtest.h>

#include <signal.h>

#include <memory>

#include "kivlib/platform/sdl/sdlplatform.h"
#include "tests/support/testplatform.h"
#include "tests/support/xvfb.h"

namespace sdl_cursor_tests {

using plat::WindowMessage;

class LastMove : public plat::WindowMessageSink {
public:
    void OnWindowMessage(const WindowMessage& message) override {
        if (message.kind != WindowMessage::MouseMove) return;
        m_bSeen = true;
        m_nX = message.x;
        m_nY = message.y;
    }
    bool m_bSeen = false;
    int m_nX = 0;
    int m_nY = 0;
};

TEST(SdlCursorXvfb, ScreenPointsMapLikeMouseEvents) {
    auto where = dravo_test::RunCurrentTestBelowXvfb("DRAVO_SDL_CURSOR_XVFB_CHILD", {});
    if (where == dravo_test::XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run is missing";
    if (where == dravo_test::XvfbWhere::Parent) return;

    std::unique_ptr<plat::Platform> platform = plat::CreateSdlPlatform();
    signal(SIGCHLD, SIG_DFL);
    plat::Display& display = platform->GetDisplay();
    int x = 1, y = 2;
    EXPECT_FALSE(display.ScreenToClient(x, y));  // no window yet
    EXPECT_EQ(x, 1);
    ASSERT_TRUE(display.Open(800, 600, "Cursor probe"));
    LastMove sink;
    display.SetMessageSink(&sink);
    dravo_test::PumpFor(display, 300);

    display.SetCursorScreenPos(612, 484);
    dravo_test::PumpFor(display, 300);
    int sx = 0, sy = 0;
    ASSERT_TRUE(display.GetCursorScreenPos(sx, sy));
    EXPECT_EQ(sx, 612);
    EXPECT_EQ(sy, 484);
    int cx = sx, cy = sy;
    ASSERT_TRUE(display.ScreenToClient(cx, cy));
    ASSERT_TRUE(sink.m_bSeen);
    EXPECT_EQ(cx, sink.m_nX);
    EXPECT_EQ(cy, sink.m_nY);
    ASSERT_TRUE(display.ClientToScreen(cx, cy));
    EXPECT_EQ(cx, 612);
    EXPECT_EQ(cy, 484);

    display.SetMessageSink(nullptr);
    display.Close();
}

}  // namespace sdl_cursor_tests
