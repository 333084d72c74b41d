#include "kivlib/platform/platform.h"

namespace {
plat::Platform* g_platform = nullptr;
}

plat::Platform* GetPlatform() { return g_platform; }
void SetPlatform(plat::Platform* platform) { g_platform = platform; }
