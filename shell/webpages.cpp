/*
 * Adds the product identification to page addresses and hands pages and programs to the system to
 * open. OpenWebPage composes the full address first, then checks, opens and reports that same
 * text.
 */
#include "shell/webpages.h"

#include "kivlib/messagebox.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/platform/webpage.h"
#include "kivlib/stringlookup.h"
#include "shell/shell.h"

std::string GetProductIdent() {
    IniFile ident("tarvik.inf", "Ident");
    char value[100] = "";
    ident.GetString("SubProductID", "", value, sizeof value);
    // The same buffer serves both look-ups, so the second runs just when the first left it empty.
    if (!value[0]) ident.GetString("ProductID", "", value, sizeof value);
    return value[0] ? value : "2000";
}

std::string ComposeProductWebAddress(const char* address) {
    // Stops here so that an empty address does not turn into a bare "#" with the identification.
    if (!address || !*address) return {};
    return std::string(address) + "#" + GetProductIdent();
}

void ReportPageNotOpened(const std::string& address) {
    const std::string text = FormatText(GetString("SID_SHELL_NOBROWSER_FORMAT"), {address.c_str()});
    ShowMessageBox(text.c_str(), GetString("SID_SHELL_NOBROWSER_CAPTION"), plat::MB_OK);
}

void Shell::OpenWebPage(const char* address) {
    const std::string composed = ComposeProductWebAddress(address);
    // A refused address opens nothing and says nothing; a browser that fails is reported.
    if (IsWebAddress(composed.c_str()) && !ShellOpenFile(composed.c_str())) ReportPageNotOpened(composed);
}

void Shell::RunProgram(const char* text) {
    // Unlike OpenWebPage, a failed start is not reported to the player.
    if (text && *text) ShellOpenFile(text);
}
