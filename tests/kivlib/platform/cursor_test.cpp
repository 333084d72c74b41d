// The cursor services over the headless display: screen and client points, showing and
// hiding, a mouse move posted for where the cursor is, and whether the window is in front.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "kivlib/kivevent.h"
#include "kivlib/kivinput.h"
#include "kivlib/kivroom.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/cursor.h"
#include "kivlib/platform/foreground.h"
#include "kivlib/platform/window.h"
#include "tests/support/apptestfixture.h"

namespace cursor_tests {

using dravo_test::Headless;

// Records the position of each mouse move that reaches the room, in order of arrival, and ignores
// other events.
class MoveRoom : public kivRoom {
public:
    void HandleEvent(kivEvent& event) override {
        if (event.m_nType == EVENT_MOUSE_MOVE) m_moves.push_back({event.m_nX, event.m_nY});
    }
    std::vector<std::pair<int, int>> m_moves;
};

class CursorTest : public dravo_test::AppSandboxTest {
protected:
    // The headless display and the input state outlive a single test, so they are reset both here
    // and in TearDown. The display reset has to come before Init, which opens the display again.
    void SetUp() override {
        AppSandboxTest::SetUp();
        Headless().m_display.Reset();
        ResetInputState();
        m_shell = new kivShell(800, 600);
        m_shell->Init();  // the main plane's window opens the display
        m_room = new MoveRoom;
    }
    void TearDown() override {
        // The shell goes first, while the display it opened has not yet been reset.
        delete m_shell;
        Headless().m_display.Reset();
        ResetInputState();
        AppSandboxTest::TearDown();
    }

    kivShell* m_shell = nullptr;
    MoveRoom* m_room = nullptr;
};

TEST_F(CursorTest, ScreenPositionAndVisibility) {
    auto& display = Headless().m_display;
    SetCursorScreenPos(640, 480);
    EXPECT_EQ(display.m_nCursorX, 640);
    EXPECT_EQ(display.m_nCursorY, 480);
    // Changing only x behind the service's back shows that the position is read from the display
    // and not remembered from the last set; y stays 480.
    display.m_nCursorX = 12;
    CursorPoint point = GetCursorScreenPos();
    EXPECT_EQ(point.x, 12);
    EXPECT_EQ(point.y, 480);
    HideCursorNow();
    EXPECT_FALSE(display.m_bCursorShown);
    ShowCursorNow();
    EXPECT_TRUE(display.m_bCursorShown);
}

// With the window at 100,50, the screen point 150,80 becomes 50,30 and maps back by adding the
// same offset. Without a main window or an open display, both conversions leave the point as it
// is.
TEST_F(CursorTest, PointsMapThroughTheMainWindowOnly) {
    struct Case {
        const char* name;
        bool mainWindow;
        bool displayOpen;
        CursorPoint client;  // what (150, 80) on the screen becomes
    };
    const Case cases[] = {
        {"window at 100,50", true, true, {50, 30}},
        {"no main window", false, true, {150, 80}},
        {"window closed", true, false, {150, 80}},
    };
    auto& display = Headless().m_display;
    VWindow* window = m_app.m_poWindow;
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        display.m_nWindowX = 100;
        display.m_nWindowY = 50;
        display.m_bOpen = c.displayOpen;
        m_app.m_poWindow = c.mainWindow ? window : nullptr;
        CursorPoint point{150, 80};
        ScreenToClientPoint(point);
        EXPECT_EQ(point.x, c.client.x);
        EXPECT_EQ(point.y, c.client.y);
        // Converts the result of the first call, so each row also checks the round trip.
        ClientToScreenPoint(point);
        EXPECT_EQ(point.x, 150);
        EXPECT_EQ(point.y, 80);
    }
    // The last row leaves the display closed, so the normal state is put back before TearDown
    // deletes the shell.
    m_app.m_poWindow = window;
    display.m_bOpen = true;
}

// Three things must hold together: the last focus message was an activation, the application has a
// main window, and the display is open. Each is taken away in turn.
TEST_F(CursorTest, TheWindowIsForegroundWhileItHasTheFocus) {
    auto& display = Headless().m_display;
    // Queues a focus message and pumps it at once, so the next check sees its effect.
    auto deliver = [&](plat::WindowMessage::Kind kind) {
        plat::WindowMessage message;
        message.kind = kind;
        display.QueueMessage(message);
        display.PumpEvents(nullptr);
    };
    // Set explicitly so that the first check can fail only for want of an activation.
    display.m_bOpen = true;
    EXPECT_FALSE(IsAppWindowForeground());  // never activated
    deliver(plat::WindowMessage::Activate);
    EXPECT_TRUE(IsAppWindowForeground());
    VWindow* window = m_app.m_poWindow;
    m_app.m_poWindow = nullptr;
    EXPECT_FALSE(IsAppWindowForeground());  // no main window
    m_app.m_poWindow = window;
    deliver(plat::WindowMessage::Deactivate);
    EXPECT_FALSE(IsAppWindowForeground());
    // Activated again first, so that closing the display is the only reason for the last result.
    deliver(plat::WindowMessage::Activate);
    display.Close();
    EXPECT_FALSE(IsAppWindowForeground());  // the window is gone
}

// The posted move is relative to the picture and not to the window: screen 150,80 is client 50,30,
// and a picture inset by 10,20 makes it 40,10. Without a main window or an open display no move is
// sent.
TEST_F(CursorTest, RepostSendsAMoveRelativeToTheFrameBufferArea) {
    struct Case {
        const char* name;
        bool mainWindow;
        bool displayOpen;
        int areaLeft, areaTop;  // where the window shows the frame buffer
        std::vector<std::pair<int, int>> moves;
    };
    const Case cases[] = {
        {"picture at the corner", true, true, 0, 0, {{50, 30}}},
        {"picture inset", true, true, 10, 20, {{40, 10}}},
        {"no main window", false, true, 0, 0, {}},
        {"window closed", true, false, 0, 0, {}},
    };
    auto& display = Headless().m_display;
    VWindow* window = m_app.m_poWindow;
    ASSERT_NE(window, nullptr);
    // A copy, because the loop overwrites the window's own rectangle.
    const Rect client = window->m_rcClient;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetInputState();
        // The same room serves all rows, so moves from the previous one must go.
        m_room->m_moves.clear();
        display.m_nWindowX = 100;
        display.m_nWindowY = 50;
        display.m_nCursorX = 150;
        display.m_nCursorY = 80;
        display.m_bOpen = c.displayOpen;
        m_app.m_poWindow = c.mainWindow ? window : nullptr;
        // Shifts the area but keeps its width and height, so only the offset differs between rows.
        window->m_rcClient =
            Rect(c.areaLeft, c.areaTop, c.areaLeft + client.Width(), c.areaTop + client.Height());
        RepostCursorPosition();
        // Nothing is pumped in between: the move must have reached the room by the time the call
        // returns.
        EXPECT_EQ(m_room->m_moves, c.moves);
    }
    window->m_rcClient = client;
    m_app.m_poWindow = window;
    display.m_bOpen = true;
}

}  // namespace cursor_tests
