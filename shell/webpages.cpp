#include "shell/webpages.h"

#include "kivlib/platform/inifile.h"
#include "kivlib/platform/webpage.h"
#include "shell/shell.h"

std::string GetProductIdent() {
    IniFile ident("tarvik.inf", "Ident");
    char value[100] = "";
    ident.GetString("SubProductID", "", value, sizeof value);
    if (!value[0]) ident.GetString("ProductID", "", value, sizeof value);
    return value[0] ? value : "2000";
}

std::string ComposeProductWebAddress(const char* address) {
    if (!address || !*address) return {};
    return std::string(address) + "#" + GetProductIdent();
}

void Shell::OpenWebPage(const char* address) {
    const std::string composed = ComposeProductWebAddress(address);
    if (!composed.empty()) ShellOpenFile(composed.c_str());
}

void Shell::RunProgram(const char* text) {
    if (text && *text) ShellOpenFile(text);
}
