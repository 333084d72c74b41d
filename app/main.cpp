// The program's entry: the crash guard unless the command line turns it off, the SDL platform,
// then the main routine with the card shell and every game of the collection.
#include "app/cardgames.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/sdl/crashreport.h"
#include "kivlib/platform/sdl/sdlplatform.h"
#include "shell/appmain.h"

int main(int argc, char** argv) {
    if (WantsCrashGuard(argc, argv)) plat::InstallCrashGuard("main thread");
    std::unique_ptr<plat::Platform> platform = plat::CreateSdlPlatform();
    return AppMain(argc, argv, *platform, CreateCardGamesShell);
}
