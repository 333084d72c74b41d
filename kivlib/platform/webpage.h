// Web pages in the desktop's browser.
#pragma once

// Opens an http: or https: address; anything else is refused.
bool ShellOpenFile(const char* address);
