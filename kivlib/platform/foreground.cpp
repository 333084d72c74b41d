/*
 * Reports focus only when the platform, application object and main window exist and the display
 * is open.
 */
#include "kivlib/platform/foreground.h"

#include "kivlib/platform/application.h"
#include "kivlib/platform/platform.h"

bool IsAppWindowForeground() {
    plat::Platform* platform = GetAppPlatform();
    if (!platform || !pApp || !pApp->m_poWindow) return false;
    plat::Display& display = platform->GetDisplay();
    return display.IsOpen() && display.HasFocus();
}
