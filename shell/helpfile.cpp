/*
 * Leaves full screen, turns the configured help path into an absolute host path and passes it to
 * the desktop's viewer, with a report when that fails.
 */
#include "shell/helpfile.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "kivlib/platform/application.h"
#include "kivlib/platform/files.h"
#include "kivlib/platform/paths.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/webpage.h"
#include "kivlib/platform/window.h"
#include "shell/appmain.h"
#include "shell/webpages.h"

void OpenHelpFile(int topic) {
    if (pApp && pApp->m_poWindow && pApp->m_poWindow->IsFullScreen())
        pApp->m_poWindow->LeaveFullScreen(false);
    std::string path = g_sHelpFilePath;
    // Without a configured path nothing opens and nothing is reported, though full screen has
    // already been left.
    if (path.empty()) return;
    ResolvePath(path);
    std::error_code error;
    std::string host = std::filesystem::absolute(ToHostPath(path), error).string();
    // Opened only to find out whether the file can be read.
    FILE* file = OpenStream(path.c_str(), "rb");
    if (file) CloseStream(file);
    // A missing help file or no browser to show it: the player hears why nothing opens.
    if (!file || error || !OpenHelpDocument(host, topic)) ReportPageNotOpened(error ? path : host);
}
