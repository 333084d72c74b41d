// The program's entry: the SDL platform, then the main routine.
#include "kivlib/kivplane.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/sdl/sdlplatform.h"
#include "kivlib/platform/syswindow.h"
#include "shell/appmain.h"

int main(int argc, char** argv) {
    std::unique_ptr<plat::Platform> platform = plat::CreateSdlPlatform();
    SetPlatform(platform.get());
    // The main plane's window is the system window.
    SetPlaneWindowFactory([]() -> VWindow* { return new Window; });
    int result = AppMain(argc, argv);
    SetPlatform(nullptr);
    return result;
}
