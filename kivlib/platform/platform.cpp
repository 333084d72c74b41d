#include "kivlib/platform/platform.h"

#include "kivlib/platform/audio.h"

namespace {
plat::Platform* g_platform = nullptr;
}

plat::Platform* GetPlatform() { return g_platform; }
void SetPlatform(plat::Platform* platform) { g_platform = platform; }

plat::Audio& plat::Platform::GetAudio() {
    // No device: every open fails and the sound manager runs silent.
    static Audio none;
    return none;
}
