// Texts that must fit their box whole: a line shortened with an ellipsis, never a cut glyph.
#pragma once

class kivText;

// The text whole when its one-line width is below `room` (the box width when -1); else
// shortened from the end, spaces before the cut dropped, with an ellipsis.
void SetTextFitted(kivText& text, const char* string, int room = -1);
// The format with the name in it (FormatText's one argument), the name shortened with an
// ellipsis until the whole line is below `room` (the box width when -1).
void SetNameFitted(kivText& text, const char* format, const char* name, int room = -1);
