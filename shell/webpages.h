// Web pages of the product: the address followed by the product identification.
#pragma once

#include <string>

// "SubProductID", else "ProductID" of section "Ident" in "tarvik.inf", else "2000".
std::string GetProductIdent();
// address + "#" + GetProductIdent(); empty for an empty or null address.
std::string ComposeProductWebAddress(const char* address);
// Tells the player that no browser could show the page or the help file.
void ReportPageNotOpened(const std::string& address);
