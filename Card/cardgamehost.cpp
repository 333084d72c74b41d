/*
 * Passes a host's message box on to the global function of the same name.
 */
#include "Card/cardgamehost.h"

#include "kivlib/messagebox.h"

int CardGameHost::ShowMessageBox(const char* text, const char* caption, unsigned style) {
    return ::ShowMessageBox(text, caption, style);
}
