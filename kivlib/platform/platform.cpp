#include "kivlib/platform/platform.h"

#include "kivlib/platform/audio.h"

plat::Audio& plat::Platform::GetAudio() {
    // No device: every open fails and the sound manager runs silent.
    static Audio none;
    return none;
}
