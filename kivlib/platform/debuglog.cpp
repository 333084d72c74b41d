#include "kivlib/platform/debuglog.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "kivlib/platform/application.h"
#include "kivlib/platform/files.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/kivassert.h"

namespace {

// The log file stays open for the rest of the run.
bool fileSwitchRead = false;
bool fileSwitch = false;
FILE* logFile = nullptr;

bool ToStderr() {
    static const bool on = std::getenv("DRAVO_DEBUG") != nullptr;
    return on;
}

// The "DebugStringToFile" switch, read once the settings exist.
bool ToFile() {
    if (!fileSwitchRead && pApp && pApp->GetSettings()) {
        fileSwitch = pApp->GetSettings()->GetBool("DebugStringToFile", false);
        fileSwitchRead = true;
    }
    return fileSwitch;
}

}  // namespace

bool DebugLogIsOn() {
    return ToStderr() || ToFile();
}

void DebugLog(const char* format, ...) {
    // Nothing is formatted while no sink would take it.
    if (!format || !DebugLogIsOn()) return;
    char buffer[2047];
    va_list args;
    va_start(args, format);
    int nBuf = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (nBuf < 0) return;
    // vsnprintf keeps at most 2046 characters and the terminator.
    DebugLogString(buffer);
    if (nBuf >= 2047) Assert("nBuf < 2047", "kivlib/platform/debuglog", 96);
}

void DebugLogString(const char* text) {
    if (!text) return;
    if (ToStderr()) std::fputs(text, stderr);
    if (!ToFile()) return;
    if (!logFile) logFile = OpenStream("DEBUGLOG.TXT", "w+");
    if (logFile) {
        std::fputs(text, logFile);
        std::fflush(logFile);
    }
}

void ResetDebugLogForTests() {
    if (logFile) CloseStream(logFile);
    logFile = nullptr;
    fileSwitchRead = false;
    fileSwitch = false;
}
