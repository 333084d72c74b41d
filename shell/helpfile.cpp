#include "shell/helpfile.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "kivlib/platform/application.h"
#include "kivlib/platform/files.h"
#include "kivlib/platform/paths.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/window.h"
#include "shell/appmain.h"

void OpenHelpFile() {
    if (pApp && pApp->m_poWindow && pApp->m_poWindow->IsFullScreen())
        pApp->m_poWindow->LeaveFullScreen(false);
    std::string path = g_sHelpFilePath;
    if (path.empty()) return;
    ResolvePath(path);
    FILE* file = OpenStream(path.c_str(), "rb");
    if (!file) return;
    CloseStream(file);
    std::error_code error;
    std::string host = std::filesystem::absolute(ToHostPath(path), error).string();
    if (error) return;
    if (plat::Platform* platform = GetAppPlatform()) platform->GetProcess().OpenUrl("file://" + host);
}
