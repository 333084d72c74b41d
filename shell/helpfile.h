// The help file, opened from the rooms' help commands.
#pragma once

// Opens the help file with the desktop's viewer. A full-screen window goes windowed first,
// without saving the choice, so the next activation brings full screen back. A topic above 0
// opens the section of that number.
void OpenHelpFile(int topic = 0);
