#include "kivlib/platform/movie.h"

#include <string>

#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/files.h"

bool OpenMovieDevice() {
    return false;
}

bool OpenMovie(VWindow* window, const char* fileName) {
    std::string name = fileName ? fileName : "";
    if (name.empty() || !FileExists(name.c_str())) {
        DebugLog("Could not find movie %s\r\n", name.c_str());
        return false;
    }
    // Without a video device the file cannot be played.
    return false;
}

void CentreMovie(VWindow* window) {}

bool PlayMovie() {
    return true;
}

bool IsMovieFinished() {
    return true;
}

// No movie is ever open, so nothing covers the window.
void CloseMovie() {}
