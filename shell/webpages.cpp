#include "shell/webpages.h"

#include "kivlib/platform/inifile.h"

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
