/*
 * Pauses through the application's platform, or returns at once when there is none.
 */
#include "kivlib/platform/sleep.h"

#include "kivlib/platform/application.h"
#include "kivlib/platform/platform.h"

void SleepMilliseconds(int ms) {
    if (plat::Platform* platform = GetAppPlatform()) platform->GetClock().Sleep(ms);
}
