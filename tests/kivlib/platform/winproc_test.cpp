// Input through the headless display into the window procedure and on to the shell: key and
// character translation, mouse capture, activation, double clicks, Ctrl-click, Alt+Enter.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "kivlib/kivevent.h"
#include "kivlib/kivinput.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivroom.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/syswindow.h"
#include "tests/support/apptestfixture.h"

namespace winproc_tests {

using dravo_test::Headless;
using plat::WindowMessage;

// Plain copies of the event's fields, so the checks do not depend on how long the event lives.
// Expected entries that give three values leave the position and wheel at zero.
struct Seen {
    int32_t type;
    int32_t key;
    int32_t modifiers;
    int32_t x;
    int32_t y;
    int32_t wheel;
};

// Rooms 1001 and 1100 stand for a shell's intro movie and leaving room.
class RecordingShell : public kivShell {
public:
    int32_t GetLeavingRoom() const override { return 1100; }
    // Alt+Enter is refused in rooms for which this returns false, which the toggle test relies on.
    bool IsInteractiveRoom(int32_t room) const override { return room != 1001 && room != 1100; }
    // Records without passing the event on, so the list holds what reached the shell, in order of
    // arrival.
    void HandleEvent(kivEvent& event) override {
        m_seen.push_back(
            {event.m_nType, event.m_nKey, event.m_nModifiers, event.m_nX, event.m_nY, event.m_nWheel});
    }
    std::vector<Seen> m_seen;
};

class CommandRoom : public kivRoom {
public:
    void DoMenuCommand(int32_t command, int32_t menu) override { m_commands.push_back(command); }
    std::vector<int32_t> m_commands;
};

// Factory for the plane's window. It returns a Window, which makes the fixture's downcast valid.
VWindow* MakeWindow() {
    return new Window;
}

// Leaves all other fields of the message at their defaults. For Char messages the key is the
// character code, for key messages the key code.
WindowMessage Msg(WindowMessage::Kind kind, int key = 0) {
    WindowMessage m;
    m.kind = kind;
    m.key = key;
    return m;
}

WindowMessage Mouse(WindowMessage::Kind kind, int x, int y, bool right = false) {
    WindowMessage m;
    m.kind = kind;
    m.x = x;
    m.y = y;
    m.right = right;
    return m;
}

// Builds a shell, a room and a shown plane over the headless display for each test. Input is
// queued on the display and pumped through the window procedure, and the tests then read what the
// shell or the room recorded. The display, keyboard and several flags are global, so TearDown has
// to put them back.
class WindowInputTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        Headless().m_display.Reset();
        // A fixed start time, so the gaps between clicks come from the tests' own calls to
        // Advance.
        Headless().m_clock.SetMilliseconds(10000);
        g_bFullScreenSwitch = false;
        WriteSettings("FullScreen=0\n");
        ResetInputState();
        m_shell = new RecordingShell;
        m_room = new CommandRoom;
        // Must come before the plane is made, since the static_cast below relies on the plane's
        // window being a Window.
        SetPlaneWindowFactory(MakeWindow);
        m_plane = new kivPlane(false, nullptr, 800, 600);
        m_plane->Show();
        m_window = static_cast<Window*>(m_plane->GetWindow());
        // Cleared after the plane is shown, so nothing done during set-up counts as the first
        // activation.
        g_bWindowHasBeenActive = false;
    }
    void TearDown() override {
        // The headless keyboard outlives the test. A Ctrl left down would turn the next test's
        // left clicks into right clicks.
        for (int vk : {plat::VK_CONTROL, plat::VK_SHIFT, plat::VK_MENU})
            Headless().m_keyboard.SetKeyDown(vk, false);
        // The plane goes while the shell is still there, in the reverse order of SetUp.
        delete m_plane;
        delete m_shell;  // takes the room with it
        SetPlaneWindowFactory(nullptr);
        g_bWindowHasBeenActive = false;
        g_bFullScreenSwitch = true;
        Headless().m_display.Reset();
        AppSandboxTest::TearDown();
    }

    // Queues the whole batch before pumping it, and the events are ready to read on return. Held
    // keys set on the keyboard apply to the whole batch, so a change of modifier between two
    // messages needs two calls.
    void Send(const std::vector<WindowMessage>& messages) {
        for (const auto& m : messages) Headless().m_display.QueueMessage(m);
        Headless().m_display.PumpEvents(nullptr);
    }
    // Gets past the first activation, before which moves and wheel turns are dropped, then empties
    // the list so that a test counts from its own input.
    void Activate() {
        Send({Msg(WindowMessage::Activate)});
        m_shell->m_seen.clear();
    }
    std::vector<Seen>& Events() { return m_shell->m_seen; }

    RecordingShell* m_shell = nullptr;
    CommandRoom* m_room = nullptr;
    kivPlane* m_plane = nullptr;
    Window* m_window = nullptr;
};

// Compares type, key and modifiers only. Position and wheel are checked separately where they
// matter.
MATCHER_P3(IsEvent, type, key, modifiers, "") {
    return arg.type == type && arg.key == key && arg.modifiers == modifiers;
}

// A press of a key with a special code posts a key event and a key down event, while its release
// carries the raw code, 37 for Left, without the special flag. Keys that type a character post
// nothing for the press and one event for the character. Backspace does both, one event for each
// message.
TEST_F(WindowInputTest, KeysAndCharactersBecomeTheEventsOfTheKeyTable) {
    constexpr int S = MOD_SPECIAL_KEY;
    struct Case {
        const char* name;
        std::vector<WindowMessage> input;
        std::vector<Seen> expected;  // type, key, modifiers
    } cases[] = {
        {"Left down, up",
         {Msg(WindowMessage::KeyDown, 37), Msg(WindowMessage::KeyUp, 37)},
         {{EVENT_KEY, KEY_ARROW_LEFT, S}, {EVENT_KEY_DOWN, KEY_ARROW_LEFT, S}, {EVENT_KEY_UP, 37, 0}}},
        {"Delete",
         {Msg(WindowMessage::KeyDown, 46)},
         {{EVENT_KEY, KEY_DELETE, S}, {EVENT_KEY_DOWN, KEY_DELETE, S}}},
        {"typing a", {Msg(WindowMessage::KeyDown, 'A'), Msg(WindowMessage::Char, 'a')}, {{EVENT_KEY, 97, 0}}},
        // Codes 0 to 26 carry Ctrl: they are what Ctrl+letter types.
        {"Enter",
         {Msg(WindowMessage::KeyDown, 13), Msg(WindowMessage::Char, 13)},
         {{EVENT_KEY, 13, MOD_CTRL}}},
        {"Backspace",
         {Msg(WindowMessage::KeyDown, 8), Msg(WindowMessage::Char, 8)},
         {{EVENT_KEY_DOWN, KEY_BACKSPACE, S | MOD_CTRL}, {EVENT_KEY, KEY_BACKSPACE, S | MOD_CTRL}}},
        {"Insert has no special code", {Msg(WindowMessage::KeyDown, 45)}, {}},
        {"Space gives only its character",
         {Msg(WindowMessage::KeyDown, 32), Msg(WindowMessage::Char, ' ')},
         {{EVENT_KEY, 32, 0}}},
        {"Ctrl+A", {Msg(WindowMessage::Char, 1)}, {{EVENT_KEY, 1, MOD_CTRL}}},
        {"Windows-1252 e acute", {Msg(WindowMessage::Char, 0xE9)}, {{EVENT_KEY, 0xE9, 0}}},
        {"Alt+Enter is no key", {Msg(WindowMessage::SysKeyDown, 13), Msg(WindowMessage::SysKeyUp, 13)}, {}},
    };
    // The extended flag marks keys of the keypad. Enter is still taken as a character, while the
    // slash posts nothing from its Char message.
    WindowMessage keypadEnter = Msg(WindowMessage::Char, 13);
    keypadEnter.extended = true;
    WindowMessage keypadSlash = Msg(WindowMessage::Char, '/');
    keypadSlash.extended = true;
    for (const auto& c : cases) {
        Events().clear();
        Send(c.input);
        // An assertion, because the loop below indexes the recorded events by the expected count.
        ASSERT_EQ(Events().size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_THAT(Events()[i], IsEvent(c.expected[i].type, c.expected[i].key, c.expected[i].modifiers))
                << c.name << " event " << i;
    }
    Events().clear();
    Send({keypadEnter, keypadSlash});
    ASSERT_EQ(Events().size(), 1u) << "keypad Enter types 13; other extended characters go by key code";
    EXPECT_THAT(Events()[0], IsEvent(EVENT_KEY, 13, MOD_CTRL));
}

// Shift comes from the keyboard state, not from the messages. The arrow gives events 0 and 1, and
// the character is event 2.
TEST_F(WindowInputTest, HeldModifiersAreAdded) {
    Headless().m_keyboard.SetKeyDown(plat::VK_SHIFT, true);
    Send({Msg(WindowMessage::KeyDown, 39), Msg(WindowMessage::Char, 'B')});
    ASSERT_EQ(Events().size(), 3u);
    EXPECT_THAT(Events()[1], IsEvent(EVENT_KEY_DOWN, KEY_ARROW_RIGHT, MOD_SPECIAL_KEY | MOD_SHIFT));
    EXPECT_THAT(Events()[2], IsEvent(EVENT_KEY, 'B', MOD_SHIFT));
}

TEST_F(WindowInputTest, NoMoveOrWheelReachesTheShellBeforeTheFirstActivation) {
    WindowMessage wheel = Mouse(WindowMessage::MouseWheel, 10, 10);
    wheel.wheel = -120;
    Send({Mouse(WindowMessage::MouseMove, 10, 10), wheel});
    EXPECT_TRUE(Events().empty());
    Send({Msg(WindowMessage::Activate)});
    EXPECT_TRUE(g_bWindowHasBeenActive);
    // The same two messages that were dropped before now arrive, so it is the activation that
    // makes the difference.
    Send({Mouse(WindowMessage::MouseMove, 10, 10), wheel});
    ASSERT_EQ(Events().size(), 2u);
    EXPECT_EQ(Events()[0].type, EVENT_MOUSE_MOVE);
    EXPECT_EQ(Events()[1].type, EVENT_WHEEL);
    EXPECT_EQ(Events()[1].wheel, -120);
}

// The second move to 5, 6 is dropped, so three messages give two events.
TEST_F(WindowInputTest, MovesToTheSamePlacePostOnce) {
    Activate();
    Send({Mouse(WindowMessage::MouseMove, 5, 6), Mouse(WindowMessage::MouseMove, 5, 6),
          Mouse(WindowMessage::MouseMove, 7, 6)});
    ASSERT_EQ(Events().size(), 2u);
    EXPECT_EQ(Events()[0].x, 5);
    EXPECT_EQ(Events()[1].x, 7);
}

// The press that comes with the activation is turned into a move to 30, 40 and takes no capture.
// The flag is used up by it: the same press sent again is a real left button down.
TEST_F(WindowInputTest, TheClickThatActivatesTheWindowOnlyMovesThePointer) {
    WindowMessage activate = Msg(WindowMessage::Activate);
    activate.clickActivation = true;
    Send({activate, Mouse(WindowMessage::MouseDown, 30, 40)});
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].type, EVENT_MOUSE_MOVE);
    EXPECT_EQ(Events()[0].x, 30);
    EXPECT_FALSE(m_window->IsMouseCaptured());
    Send({Mouse(WindowMessage::MouseDown, 30, 40)});
    ASSERT_EQ(Events().size(), 2u);
    EXPECT_THAT(Events()[1], IsEvent(EVENT_MOUSE_DOWN, 0, MOD_LEFT_BUTTON));
}

// The left button goes down first and up first. Capture must survive that release because the
// right button is still held.
TEST_F(WindowInputTest, CaptureLastsUntilTheLastButtonIsReleased) {
    Activate();
    Send({Mouse(WindowMessage::MouseDown, 1, 1), Mouse(WindowMessage::MouseDown, 1, 1, true)});
    EXPECT_TRUE(Headless().m_display.m_bCaptured);
    Send({Mouse(WindowMessage::MouseUp, 1, 1)});
    EXPECT_TRUE(Headless().m_display.m_bCaptured);
    Send({Mouse(WindowMessage::MouseUp, 1, 1, true)});
    EXPECT_FALSE(Headless().m_display.m_bCaptured);
    ASSERT_EQ(Events().size(), 4u);
    EXPECT_THAT(Events()[1], IsEvent(EVENT_MOUSE_DOWN, 0, MOD_RIGHT_BUTTON));
    EXPECT_THAT(Events()[3], IsEvent(EVENT_MOUSE_UP, 0, MOD_RIGHT_BUTTON));
}

// The press decides which button it counts as, and the release follows it. Reading Ctrl afresh on
// release would give the shell a right button down with no matching up.
TEST_F(WindowInputTest, CtrlClickIsARightClickEvenWhenCtrlIsLetGoFirst) {
    Activate();
    Headless().m_keyboard.SetKeyDown(plat::VK_CONTROL, true);
    Send({Mouse(WindowMessage::MouseDown, 3, 3)});
    Headless().m_keyboard.SetKeyDown(plat::VK_CONTROL, false);
    Send({Mouse(WindowMessage::MouseUp, 3, 3)});
    ASSERT_EQ(Events().size(), 2u);
    EXPECT_THAT(Events()[0], IsEvent(EVENT_MOUSE_DOWN, 0, MOD_RIGHT_BUTTON | MOD_CTRL));
    EXPECT_THAT(Events()[1], IsEvent(EVENT_MOUSE_UP, 0, MOD_RIGHT_BUTTON));
    // The next plain click is left again.
    Send({Mouse(WindowMessage::MouseDown, 300, 3), Mouse(WindowMessage::MouseUp, 300, 3)});
    EXPECT_THAT(Events()[3], IsEvent(EVENT_MOUSE_UP, 0, MOD_LEFT_BUTTON));
}

TEST_F(WindowInputTest, DoubleClickNeedsTimeAndDistanceAndAddsThreeEvents) {
    Activate();
    constexpr int L = MOD_LEFT_BUTTON, DC = MOD_DOUBLE_CLICK;
    Send({Mouse(WindowMessage::MouseDown, 100, 100), Mouse(WindowMessage::MouseUp, 100, 100)});
    Headless().m_clock.Advance(200);
    // 200 ms later and 5 pixels off in both directions still counts. The press gives a flagged
    // down, then a flagged up and another down and up pair, all four from one message.
    Send({Mouse(WindowMessage::MouseDown, 105, 95)});
    ASSERT_EQ(Events().size(), 6u);
    EXPECT_THAT(Events()[2], IsEvent(EVENT_MOUSE_DOWN, 0, L | DC));
    EXPECT_THAT(Events()[3], IsEvent(EVENT_MOUSE_UP, 0, L | DC));
    EXPECT_THAT(Events()[4], IsEvent(EVENT_MOUSE_DOWN, 0, 0x30));
    EXPECT_THAT(Events()[5], IsEvent(EVENT_MOUSE_UP, 0, 0x30));
    EXPECT_EQ(Events()[5].x, 105);

    // A third quick press falls in the block time; later, 6 pixels away is too far.
    struct Case {
        uint64_t after;
        int x;
        bool doubleClick;
    } presses[] = {
        {100, 105, false}, {600, 105, false}, {100, 111, false}, {100, 111, true}, {600, 111, false}};
    // Times run on from the double click at 10200. The press at 10300 is too soon after it, and
    // the one at 10900 comes 600 ms after the last. At 11000 the pointer is 6 pixels away, but
    // that press is remembered, so the one at 11100 in the same place is a double click. The last
    // is 600 ms late.
    for (const auto& p : presses) {
        Events().clear();
        Headless().m_clock.Advance(p.after);
        Send({Mouse(WindowMessage::MouseUp, p.x, 95), Mouse(WindowMessage::MouseDown, p.x, 95)});
        ASSERT_GE(Events().size(), 2u);
        // Event 0 is the release of the press before, so event 1 is the press being judged.
        EXPECT_EQ((Events()[1].modifiers & DC) != 0, p.doubleClick)
            << "press at +" << p.after << " x " << p.x;
    }
}

// The clock stands still and all three presses share one place, so the last would be a double
// click if a press made while detection was off had been remembered.
TEST_F(WindowInputTest, WithDoubleClicksOffNoPressCarriesTheFlagOrIsRemembered) {
    Activate();
    m_shell->SetDoubleClickDetection(false);
    Send({Mouse(WindowMessage::MouseDown, 10, 10), Mouse(WindowMessage::MouseDown, 10, 10)});
    m_shell->SetDoubleClickDetection(true);
    Send({Mouse(WindowMessage::MouseDown, 10, 10)});
    ASSERT_EQ(Events().size(), 3u);
    for (const auto& s : Events()) EXPECT_EQ(s.modifiers & MOD_DOUBLE_CLICK, 0);
}

// Alt+X sends nothing, so the single command comes from Alt+Enter. It goes to the room's menu
// handler and not to the shell as an event.
TEST_F(WindowInputTest, AltEnterSendsTheToggleCommandOnlyWhenTheRoomAndWindowAllowIt) {
    Send({Msg(WindowMessage::SysKeyDown, 13), Msg(WindowMessage::SysKeyDown, 'X')});
    EXPECT_EQ(m_room->m_commands, std::vector<int32_t>{-100});
    for (int room : {1001, 1100}) {
        m_shell->SetCurrentRoomNum(room);
        Send({Msg(WindowMessage::SysKeyDown, 13)});
    }
    // The count stays at one after two more tries, since both rooms are reported as not
    // interactive.
    EXPECT_EQ(m_room->m_commands.size(), 1u);
}

// One message box is shown, and the shell then heads for 1100, the number its GetLeavingRoom
// returns.
TEST_F(WindowInputTest, ClosingTheWindowAsksToQuit) {
    Send({Msg(WindowMessage::Close)});
    ASSERT_EQ(Headless().m_boxes.GetShown().size(), 1u);
    EXPECT_EQ(m_shell->GetNewRoomNum(), 1100);
}

// The window opens and is activated before any plane has drawn: nothing black is presented; the
// first drawing goes whole, the rectangles held back with it.
TEST_F(WindowInputTest, NothingIsPresentedBeforeAPlaneHasDrawn) {
    // Counted from here, so presents made during set-up do not matter.
    Headless().m_display.m_nPresents = 0;
    Activate();
    m_window->AddDirtyRect(Rect(10, 10, 50, 50));
    m_window->FlushDirtyRects();
    m_window->UpdateAll();
    EXPECT_EQ(Headless().m_display.m_nPresents, 0);

    m_plane->SetBackgroundColor(0, 128, 0);
    m_window->AddDirtyRect(Rect(10, 10, 50, 50));
    m_window->FlushDirtyRects();
    // The queued rectangle is 40 x 40, yet one present carries the whole window.
    EXPECT_EQ(Headless().m_display.m_nPresents, 1);
    const auto& screen = Headless().m_display.m_screen;
    ASSERT_EQ(screen.size(), 800u * 600u);
    // The bottom right pixel lies far outside the queued rectangle, so its green shows that the
    // full window was sent. The mask leaves the top byte out of the comparison.
    EXPECT_EQ(screen[599 * 800 + 799] & 0xFFFFFFu, 0x008000u);

    // After the first drawing a flush presents at once, with one present for its one rectangle.
    m_window->AddDirtyRect(Rect(10, 10, 50, 50));
    m_window->FlushDirtyRects();
    EXPECT_EQ(Headless().m_display.m_nPresents, 2);
}

}  // namespace winproc_tests
