#include "kivlib/platform/sleep.h"

#include "kivlib/platform/platform.h"

void SleepMilliseconds(int ms) {
    if (plat::Platform* platform = GetPlatform()) platform->GetClock().Sleep(ms);
}
