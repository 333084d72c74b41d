// The help file, opened from the rooms' help commands.
#pragma once

// Opens the help file with the desktop's viewer. A full-screen window goes windowed first,
// without saving the choice, so the next activation brings full screen back.
void OpenHelpFile();
