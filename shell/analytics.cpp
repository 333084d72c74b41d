/*
 * Accepts the start-up call with its product and version and discards both.
 */
#include "shell/analytics.h"

#include "kivlib/platform/debuglog.h"

void Analytics::Initialize(const char* productId, const char* version) {
    try {
        (void)productId;
        (void)version;
    } catch (...) {
        DebugLog("Exception thrown in Analytics::Initialize()\n");
    }
}
