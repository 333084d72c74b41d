// What the help frame of every game's settings page does alike: the restart note after the help
// of an option whose change starts a new game.
#pragma once

class kivText;

// The help text's font, with the restart note (in the note's font) joined to it when `restart`.
void ShowSettingsRestartNote(kivText& help, bool restart);
// Whether the room on show has no game under way (also when there is no room).
bool IsShownRoomGameOver();
