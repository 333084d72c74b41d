// Movies in the middle of the main window. No video decoder is among this platform's parts, so
// the movie device never opens and every movie is skipped, as callers already allow.
#pragma once

class VWindow;

// True when the video device is there.
bool OpenMovieDevice();
// Opens a movie file (found like every data file); false when it is missing or cannot play.
bool OpenMovie(VWindow* window, const char* fileName);
void CentreMovie(VWindow* window);
bool PlayMovie();
// True when no movie plays (or it has reached its end).
bool IsMovieFinished();
// Closes the open movie, if any, and repaints the window it covered.
void CloseMovie();
