// Web pages in the desktop's browser.
#pragma once

// Opens an http: or https: address in the browser, leaving full screen first; anything else
// is refused.
bool ShellOpenFile(const char* address);
