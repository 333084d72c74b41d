// The mouse cursor: screen position, mapping between screen and the window's picture, showing.
#pragma once

struct CursorPoint {
    int x = 0;
    int y = 0;
};
CursorPoint GetCursorScreenPos();
void SetCursorScreenPos(int x, int y);
void ScreenToClientPoint(CursorPoint& point);
void ClientToScreenPoint(CursorPoint& point);
void ShowCursorNow();
void HideCursorNow();
void RepostCursorPosition();
