/*
 * Passes cursor requests to the platform's display, which is looked up afresh on each call. With
 * no platform these calls quietly do nothing, so they may run before the application exists or
 * after it is gone. The mapping functions also want a main window and otherwise leave the point as
 * it was.
 */
#include "kivlib/platform/cursor.h"

#include "kivlib/kivinput.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/window.h"

namespace {

plat::Display* CursorDisplay() {
    plat::Platform* platform = GetAppPlatform();
    return platform ? &platform->GetDisplay() : nullptr;
}

VWindow* MainWindow() {
    return pApp ? pApp->m_poWindow : nullptr;
}

}  // namespace

CursorPoint GetCursorScreenPos() {
    CursorPoint point;
    // A failed query resets the point, so callers get (0, 0) and not a half-written position.
    if (plat::Display* display = CursorDisplay())
        if (!display->GetCursorScreenPos(point.x, point.y)) point = CursorPoint{};
    return point;
}

void SetCursorScreenPos(int x, int y) {
    if (plat::Display* display = CursorDisplay()) display->SetCursorScreenPos(x, y);
}

void ScreenToClientPoint(CursorPoint& point) {
    plat::Display* display = CursorDisplay();
    if (MainWindow() && display) display->ScreenToClient(point.x, point.y);
}

void ClientToScreenPoint(CursorPoint& point) {
    plat::Display* display = CursorDisplay();
    if (MainWindow() && display) display->ClientToScreen(point.x, point.y);
}

void ShowCursorNow() {
    if (plat::Display* display = CursorDisplay()) display->ShowCursor(true);
}

void HideCursorNow() {
    if (plat::Display* display = CursorDisplay()) display->ShowCursor(false);
}

void RepostCursorPosition() {
    VWindow* window = MainWindow();
    plat::Display* display = CursorDisplay();
    if (!window || !display) return;
    // With the picture starting at left 100, a client x of 250 is posted as 150.
    CursorPoint point = GetCursorScreenPos();
    // Without a window to map into, a screen point would pass for a client one.
    if (!display->ScreenToClient(point.x, point.y)) return;
    // Relative to the area where the window shows the frame buffer.
    PostMouseMoveEvent(point.x - window->m_rcClient.left, point.y - window->m_rcClient.top);
}
