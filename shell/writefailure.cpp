/*
 * Tells the player in a message box that a folder could not be written to, without a box for every
 * failed file. Installing clears the state and registers the handler, which logs and counts each
 * failure before deciding whether to show a box. A second entry point limits itself to one report
 * per folder until the state is next cleared.
 */
#include "shell/writefailure.h"

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "kivlib/messagebox.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/atomicwrite.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textcodec.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"

namespace {

// Writes this soon after the message closed belong to the action that caused it.
constexpr uint64_t kBurstMs = 500;

std::string g_lastFolder;
uint64_t g_lastReportMs = 0;
bool g_reporting = false;
unsigned g_reportedFailures = 0;
std::set<std::string> g_reportedOnce;

uint64_t NowMs() {
    plat::Platform* platform = GetAppPlatform();
    return platform ? platform->GetClock().Milliseconds() : 0;
}

// Yields the folder as an absolute, normalized path, so different spellings of it compare equal;
// if the path can't be made absolute, it is used as given.
std::string FolderOf(const char* hostPath) {
    std::error_code error;
    std::filesystem::path path = std::filesystem::absolute(hostPath, error);
    if (error) path = hostPath;
    return path.parent_path().lexically_normal().string();
}

}  // namespace

void InstallWriteFailureReport() {
    g_lastFolder.clear();
    g_lastReportMs = 0;
    g_reportedOnce.clear();
    g_reportedFailures = 0;
    SetWriteFailureHandler(ReportWriteFailure);
}

void RemoveWriteFailureReport() {
    SetWriteFailureHandler(nullptr);
    g_lastFolder.clear();
    g_reportedOnce.clear();
}

void ReportWriteFailure(const char* hostPath) {
    if (!hostPath) return;
    const std::string folder = FolderOf(hostPath);
    DebugLog("Could not write %s\n", hostPath);
    ++g_reportedFailures;
    // A write the message box itself causes is not reported again.
    if (g_reporting) return;
    const uint64_t now = NowMs();
    // With a box closed at 10000, a failure in the same folder at 10400 stays silent and one at
    // 10500 shows again; another folder is not held back.
    if (folder == g_lastFolder && now - g_lastReportMs < kBurstMs) return;
    g_reporting = true;
    const std::string text =
        FormatText(GetString("SID_SHELL_WRITEFAILED_FORMAT"), {Utf8ToCp1252(folder).c_str()});
    ShowMessageBox(text.c_str(), GetString("SID_SHELL_WRITEFAILED"), plat::MB_OK);
    g_reporting = false;
    g_lastFolder = folder;
    // Read afresh because the box may have stayed open longer than the burst; the earlier reading
    // would already be stale.
    g_lastReportMs = NowMs();
}

// Includes failures that were counted but showed no box.
unsigned CountReportedWriteFailures() {
    return g_reportedFailures;
}

void ReportWriteFailureOnce(const char* hostPath) {
    if (!hostPath) return;
    // A repeat for a known folder is only logged and leaves the count alone.
    if (!g_reportedOnce.insert(FolderOf(hostPath)).second) {
        DebugLog("Could not write %s\n", hostPath);
        return;
    }
    ReportWriteFailure(hostPath);
}
