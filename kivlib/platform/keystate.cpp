/*
 * Answers whether a key is down by asking the application platform's keyboard through one shared
 * helper; while there is no platform, keys read as up.
 */
#include "kivlib/platform/keystate.h"

#include "kivlib/platform/application.h"
#include "kivlib/platform/platform.h"

namespace {

bool KeyHeld(int virtualKey) {
    plat::Platform* platform = GetAppPlatform();
    return platform && platform->GetKeyboard().IsKeyDown(virtualKey);
}

}  // namespace

int IsControlKeyDown() {
    return KeyHeld(plat::VK_CONTROL) ? 0x8001 : 0;
}
int IsShiftKeyDown() {
    return KeyHeld(plat::VK_SHIFT) ? 0x8001 : 0;
}
int IsEscapeKeyDown() {
    return KeyHeld(plat::VK_ESCAPE) ? 0x8001 : 0;
}
int IsAltKeyDown() {
    return KeyHeld(plat::VK_MENU) ? 0x8001 : 0;
}
bool IsKeyDown(int virtualKey) {
    return KeyHeld(virtualKey);
}

// A fixed half second; no platform setting is read.
unsigned GetDoubleClickTimeMs() {
    return 500;
}
