/*
 * Builds the per-user data folder's path on the first call and returns the kept copy afterwards.
 */
#include "kivlib/platform/userfolder.h"

#include "kivlib/platform/application.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/paths.h"
#include "kivlib/platform/platform.h"

namespace {
std::string g_userDataFolder;
bool g_userDataFolderKnown = false;
}  // namespace

const char* GetUserDataFolderName() {
    return "Dravo Card Games Vol. 2";
}

std::string GetUserDataFolder() {
    if (g_userDataFolderKnown) return g_userDataFolder;
    plat::Platform* platform = GetAppPlatform();
    // Without a platform the path is relative to the current directory, and that answer is kept
    // for later calls too.
    std::string base = platform ? platform->GetFolders().AppDataFolder() : std::string("./");
    // An empty base stays empty; adding a separator would point at the root.
    if (!base.empty() && !IsPathSeparator(base.back())) base += '/';
    g_userDataFolder = base + GetUserDataFolderName();
    g_userDataFolderKnown = true;
    DebugLog("User data path: %s\n", g_userDataFolder.c_str());
    return g_userDataFolder;
}

void ResetUserDataFolderForTests() {
    g_userDataFolder.clear();
    g_userDataFolderKnown = false;
}
