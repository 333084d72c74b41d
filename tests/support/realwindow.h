// The steps every real-window test makes in its child below xvfb-run, around the drawing it
// checks: the SDL platform's set-up, a top-level plane with its real window, the screenshot's
// place in the build folder, and the planes' removal before the platform goes. Only the tests
// that link the SDL platform include it.
#pragma once

#include <signal.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/syswindow.h"

namespace dravo_test {

// The platform reaps its children by itself; the test waits for its own (xwd, xdotool). The
// window goes full screen only when asked and carries the title the tools find it by.
inline void PrepareRealWindow(const char* title, bool fullScreen = false) {
    signal(SIGCHLD, SIG_DFL);
    g_bFullScreenSwitch = fullScreen;
    g_sAppTitle = title;
}

// A shown top-level plane with the SDL stand-in's window and a plain background.
inline kivPlane* NewRealWindowPlane(int width, int height, uint8_t red, uint8_t green, uint8_t blue) {
    SetPlaneWindowFactory([]() -> VWindow* { return new Window; });
    auto* plane = new kivPlane(false, nullptr, width, height);
    SetPlaneWindowFactory(nullptr);
    plane->SetBackgroundColor(red, green, blue);
    plane->Show();
    return plane;
}

// Where a screenshot is kept: the build folder.
inline std::string BuildFolderFile(const std::string& name) {
    return (std::filesystem::path(DRAVO_TOOLS_DIR).parent_path() / name).string();
}

// Every plane, and with the last its window, the top one first.
inline void DeleteAllPlanes(kivShell& shell) {
    kivList& planes = shell.GetPlanes();
    while (planes.Size() > 0) delete planes.At(planes.Size() - 1);
}

}  // namespace dravo_test
