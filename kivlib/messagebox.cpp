/*
 * Funnels all three entry points into ShowMessageBoxEx, which offers the box to the shell and
 * falls back on the platform's boxes, where the picture number is dropped.
 */
#include "kivlib/messagebox.h"

#include "kivlib/kivshell.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/platform.h"

int ShowMessageBox(const char* text, const char* caption, unsigned style) {
    return ShowMessageBoxEx(text, caption, style, -1);
}

int ShowMessageBoxWithPicture(const char* text, const char* caption, unsigned style, int picture) {
    return ShowMessageBoxEx(text, caption, style, picture);
}

int ShowMessageBoxEx(const char* text, const char* caption, unsigned style, int picture) {
    if (!text) text = "";
    if (!caption) caption = "";
    int result = 0;
    // The room that asked must still be there when the box returns.
    NestedLoopScope nested;
    if (pShell && pShell->ShowRoomMessageBox(text, caption, style, picture, &result)) return result;
    plat::Platform* platform = GetAppPlatform();
    // With no platform to show a box, the caller gets the cancel answer.
    if (!platform) return plat::IDCANCEL;
    return platform->GetMessageBoxes().Show(text, caption, style);
}
