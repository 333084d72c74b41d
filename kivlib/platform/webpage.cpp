#include "kivlib/platform/webpage.h"

#include <cstring>
#include <string>

#include "kivlib/platform/application.h"
#include "kivlib/platform/initext.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/window.h"

bool ShellOpenFile(const char* address) {
    if (!address) return false;
    std::string url = address;
    auto startsWith = [&](const char* prefix) {
        size_t n = std::strlen(prefix);
        return url.size() > n && initext::EqualNoCase(url.substr(0, n), prefix);
    };
    if (!startsWith("http:") && !startsWith("https:")) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) < 32) return false;
    plat::Platform* platform = GetAppPlatform();
    if (!platform) return false;
    // The browser would open behind a full-screen window.
    if (pApp->m_poWindow && pApp->m_poWindow->IsFullScreen()) pApp->m_poWindow->LeaveFullScreen(false);
    return platform->GetProcess().OpenUrl(url);
}
