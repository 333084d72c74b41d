// Web pages and the program's help in the desktop's browser.
#pragma once

#include <string>

// The address made safe to hand over: bytes outside printable ASCII, blanks and the characters
// that cannot stand in an address are percent-encoded, and so is a "%" that starts no escape.
std::string EncodeWebAddress(const std::string& address);

// The file: address of a local file (an absolute host path), percent-encoded.
std::string FileAddress(const std::string& hostPath);

// An http: or https: address without control characters: the only kind a browser is given.
bool IsWebAddress(const char* address);

// Opens an http: or https: address in the browser, leaving full screen first; anything else
// is refused. False when it is refused or no browser took it.
bool ShellOpenFile(const char* address);

// Opens the program's own help file (an absolute host path) the same way.
bool OpenHelpDocument(const std::string& hostPath, int topic = 0);
