// The program's entry: the SDL platform, then the main routine.
#include "kivlib/platform/platform.h"
#include "kivlib/platform/sdl/sdlplatform.h"
#include "shell/appmain.h"

int main(int argc, char** argv) {
    std::unique_ptr<plat::Platform> platform = plat::CreateSdlPlatform();
    SetPlatform(platform.get());
    int result = AppMain(argc, argv);
    SetPlatform(nullptr);
    return result;
}
