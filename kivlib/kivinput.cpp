/*
 * Turns raw mouse, wheel and key input into kivEvent objects and passes them to the shell. Each
 * posting function asks the shell for a plane, gives up if there is none, and mouse positions are
 * shifted to that plane's origin. File-level variables remember the last move, the last left press
 * and a running Ctrl click, so calls must arrive in the order the input happened; ResetInputState
 * restores their starting values. Without a shell nothing is posted.
 */
#include "kivlib/kivinput.h"

#include <cstdlib>

#include "kivlib/kivevent.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivroom.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/keystate.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/window.h"

namespace {

constexpr int kDoubleClickSlop = 5;

// In plane coordinates, unlike the press position below, which is kept as it was passed in. -1000
// stands for no move yet.
int32_t g_nLastMoveX = -1000;
int32_t g_nLastMoveY = -1000;
uint32_t g_nLastPressTime = 0;
int32_t g_nLastPressX = 0;
int32_t g_nLastPressY = 0;
uint32_t g_nDoubleClickBlockUntil = 0;
bool g_bCtrlClickActive = false;

uint32_t NowMs() {
    plat::Platform* platform = GetAppPlatform();
    return platform ? static_cast<uint32_t>(platform->GetClock().Milliseconds()) : 0;
}

int32_t KeyboardModifiers() {
    int32_t mods = 0;
    if (IsControlKeyDown()) mods |= MOD_CTRL;
    if (IsShiftKeyDown()) mods |= MOD_SHIFT;
    if (IsAltKeyDown()) mods |= MOD_ALT;
    return mods;
}

kivPlane* GetEventPlane(int x, int y, VWindow* window) {
    return pShell->GetEventPlane(x, y, window);
}

// The flag is cleared on each pass because a double click sends the same object several times.
void HandOn(kivEvent& event) {
    event.m_bClaimed = false;
    pShell->HandleEvent(event);
}

}  // namespace

int32_t SpecialKeyCode(int virtualKey) {
    switch (virtualKey) {
        case plat::VK_BACK:
            return KEY_BACKSPACE;
        case plat::VK_PRIOR:
            return KEY_PAGE_UP;
        case plat::VK_NEXT:
            return KEY_PAGE_DOWN;
        case plat::VK_END:
            return KEY_END;
        case plat::VK_HOME:
            return KEY_HOME;
        case plat::VK_LEFT:
            return KEY_ARROW_LEFT;
        case plat::VK_UP:
            return KEY_ARROW_UP;
        case plat::VK_RIGHT:
            return KEY_ARROW_RIGHT;
        case plat::VK_DOWN:
            return KEY_ARROW_DOWN;
        case plat::VK_DELETE:
            return KEY_DELETE;
        default:
            return 0;
    }
}

void ResetInputState() {
    g_nLastMoveX = g_nLastMoveY = -1000;
    g_nLastPressTime = 0;
    g_nLastPressX = g_nLastPressY = 0;
    g_nDoubleClickBlockUntil = 0;
    g_bCtrlClickActive = false;
}

void PostMouseMoveEvent(int x, int y) {
    if (!pShell || !KIVroom) return;
    kivEvent event;
    event.m_nType = EVENT_MOUSE_MOVE;
    event.m_nModifiers = KeyboardModifiers();
    kivPlane* plane = GetEventPlane(x, y, nullptr);
    if (!plane) return;
    event.m_nX = x - plane->GetLeft();
    event.m_nY = y - plane->GetTop();
    // Repeats at the same spot are dropped. Since the comparison uses plane coordinates, a plane
    // that scrolls under a resting mouse still yields an event: x 120 gives 100 with the plane at
    // 20, but 110 with it at 10.
    if (event.m_nX == g_nLastMoveX && event.m_nY == g_nLastMoveY) return;
    g_nLastMoveX = event.m_nX;
    g_nLastMoveY = event.m_nY;
    event.m_pPlane = plane;
    HandOn(event);
}

// Treats Ctrl plus left button as a right click, and on a double click sends three further events
// after the press: its release, then a right press and a right release. The press is remembered
// before the plane is looked up, so one that hits no plane can still be the first half of a double
// click.
void PostMouseButtonEvent(VWindow* window, int x, int y, bool right, bool down) {
    if (!pShell) return;
    bool doubleClick = false;
    if (down && !right && pShell->IsDoubleClickDetectionOn()) {
        const uint32_t now = NowMs();
        const uint32_t limit = GetDoubleClickTimeMs();
        if (g_nDoubleClickBlockUntil != 0 && now > g_nDoubleClickBlockUntil) g_nDoubleClickBlockUntil = 0;
        // With a limit of 500 ms, presses at 1000 and 1300 make a double click and block until
        // 1300 + 250 = 1550. A third press at 1500 is then a plain one; at 1600 the block is over
        // and detection works again.
        if (g_nDoubleClickBlockUntil == 0 && now - g_nLastPressTime <= limit &&
            std::abs(x - g_nLastPressX) <= kDoubleClickSlop &&
            std::abs(y - g_nLastPressY) <= kDoubleClickSlop) {
            doubleClick = true;
            // A third quick press is no second double click.
            g_nDoubleClickBlockUntil = now + limit / 2;
        }
        g_nLastPressTime = now;
        g_nLastPressX = x;
        g_nLastPressY = y;
    }
    if (down) {
        // Decided at the press and kept for the release; a real right press clears it.
        g_bCtrlClickActive = !right && IsControlKeyDown() != 0;
        if (g_bCtrlClickActive) right = true;
    } else if (g_bCtrlClickActive) {
        // The release matches its press even when Ctrl was let go in between.
        right = true;
        g_bCtrlClickActive = false;
    }
    kivEvent event;
    event.m_nType = down ? EVENT_MOUSE_DOWN : EVENT_MOUSE_UP;
    event.m_nModifiers = (right ? MOD_RIGHT_BUTTON : MOD_LEFT_BUTTON) | KeyboardModifiers();
    kivPlane* plane = GetEventPlane(x, y, window);
    if (!plane) return;
    event.m_nX = x - plane->GetLeft();
    event.m_nY = y - plane->GetTop();
    event.m_pPlane = plane;
    if (doubleClick) event.m_nModifiers |= MOD_DOUBLE_CLICK;
    HandOn(event);
    if (!doubleClick) return;
    // What each event drew reaches the screen before the next one is handled.
    static const struct {
        int32_t type;
        int32_t modifiers;  // -1: unchanged
    } kFollowers[] = {{EVENT_MOUSE_UP, -1},
                      {EVENT_MOUSE_DOWN, MOD_RIGHT_BUTTON | MOD_DOUBLE_CLICK},
                      {EVENT_MOUSE_UP, MOD_RIGHT_BUTTON | MOD_DOUBLE_CLICK}};
    const int32_t pressModifiers = event.m_nModifiers;
    for (const auto& follower : kFollowers) {
        if (window) window->UpdateAll();
        event.m_nType = follower.type;
        event.m_nModifiers = follower.modifiers < 0 ? pressModifiers : follower.modifiers;
        // Worked out again for each follower, because handling the event before may have moved the
        // plane.
        event.m_nX = x - plane->GetLeft();
        event.m_nY = y - plane->GetTop();
        event.m_pPlane = plane;
        HandOn(event);
    }
}

void PostMouseWheelEvent(VWindow* window, int x, int y, int amount) {
    if (!pShell) return;
    kivEvent event;
    event.m_nType = EVENT_WHEEL;
    event.m_nWheel = amount;
    event.m_nModifiers = KeyboardModifiers();
    kivPlane* plane = GetEventPlane(x, y, window);
    // Here the plane must also belong to the window that was passed in, or nothing is sent.
    if (!plane || plane->GetWindow() != window) return;
    event.m_nX = x - plane->GetLeft();
    event.m_nY = y - plane->GetTop();
    event.m_pPlane = plane;
    HandOn(event);
}

void PostKeyEvent(VWindow* window, int character, bool keyDown, bool keyUp) {
    if (!pShell) return;
    kivEvent event;
    // Ctrl+letter arrives as the control characters 1 to 26.
    const int8_t code = static_cast<int8_t>(character);
    // Character 3 gets MOD_CTRL from its value alone, even if the keyboard state no longer shows
    // Ctrl. m_nKey keeps the 3.
    event.m_nModifiers = (code >= 0 && code <= 26 ? MOD_CTRL : 0) | KeyboardModifiers();
    event.m_nKey = character;
    // keyDown wins if both flags are set; with neither, the event is a plain EVENT_KEY.
    event.m_nType = keyDown ? EVENT_KEY_DOWN : keyUp ? EVENT_KEY_UP : EVENT_KEY;
    // Keys have no position, so the plane found at point 0, 0 receives them.
    kivPlane* plane = GetEventPlane(0, 0, window);
    if (!plane) return;
    event.m_pPlane = plane;
    HandOn(event);
}

// MOD_SPECIAL_KEY tells handlers that m_nKey holds a KEY_ code and not a character. Keys for which
// SpecialKeyCode returns 0 are dropped.
void PostSpecialKeyEvent(VWindow* window, int virtualKey, bool keyDown, bool keyUp) {
    if (!pShell) return;
    const int32_t special = SpecialKeyCode(virtualKey);
    if (special == 0) return;
    kivEvent event;
    const int8_t code = static_cast<int8_t>(virtualKey);
    event.m_nModifiers = (code >= 0 && code <= 26 ? MOD_CTRL : 0) | KeyboardModifiers() | MOD_SPECIAL_KEY;
    event.m_nKey = special;
    event.m_nType = keyDown ? EVENT_KEY_DOWN : keyUp ? EVENT_KEY_UP : EVENT_KEY;
    kivPlane* plane = GetEventPlane(0, 0, window);
    if (!plane) return;
    event.m_pPlane = plane;
    HandOn(event);
}

// False as well when there is no shell or no room.
bool IsRoomInteractive() {
    if (!pShell || !KIVroom) return false;
    return pShell->IsInteractiveRoom(pShell->GetCurrentRoomNum());
}

void NotifyFileDropped(const char* path) {
    // No shell of this program does anything with a dropped file.
    (void)path;
}

void ForceQuit() {
    if (pShell) pShell->Quit(true);
}

void StopAllShellSounds() {
    if (pShell) pShell->StopAllSounds(true);
}
