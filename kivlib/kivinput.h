// Input from the window turned into engine events: each call builds a kivEvent, finds the
// plane that receives it and hands it to the shell at once. Coordinates are window pixels.
#pragma once

#include <cstdint>

class VWindow;

void PostMouseMoveEvent(int x, int y);
void PostMouseButtonEvent(VWindow* window, int x, int y, bool right, bool down);
// amount: 120 per notch.
void PostMouseWheelEvent(VWindow* window, int x, int y, int amount);
// A typed character (neither flag), or a key going down or up.
void PostKeyEvent(VWindow* window, int character, bool keyDown, bool keyUp);
// Only the virtual keys with a special-key code give an event.
void PostSpecialKeyEvent(VWindow* window, int virtualKey, bool keyDown, bool keyUp);
// True when a room other than the intro movie and the leaving room is current.
bool IsRoomInteractive();
void NotifyFileDropped(const char* path);
// kivShell::Quit with force set.
void ForceQuit();
// Stops every playing effect and cues the scripts waiting on them.
void StopAllShellSounds();

// The special-key code of a virtual key; 0 when it has none.
int32_t SpecialKeyCode(int virtualKey);

// Forgets the last move, press and Ctrl-click, as at program start.
void ResetInputState();
