/*
 * Passes the flow's message boxes on to the library.
 */
#include "Card/crazyeights/crazyeightsroomhooks.h"

#include "kivlib/messagebox.h"

int CrazyRoomHooks::ShowMessageBox(const char* text, const char* caption, unsigned style) {
    // Without the leading :: the method would call itself.
    return ::ShowMessageBox(text, caption, style);
}
