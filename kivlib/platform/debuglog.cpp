#include "kivlib/platform/debuglog.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "kivlib/platform/application.h"
#include "kivlib/platform/files.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"

namespace {

// The log file stays open for the rest of the run. Its buffer is ours, so that it outlives the
// file until exit writes the rest.
bool fileSwitchRead = false;
bool fileSwitch = false;
FILE* logFile = nullptr;
char logBuffer[1 << 16];
// A line this many milliseconds of the platform's clock after the last write goes out at once
// with what was waiting.
constexpr uint64_t kLogMostHeldMs = 1000;
uint64_t logLastWrite = 0;

uint64_t LogClockNow() {
    plat::Platform* platform = GetAppPlatform();
    return platform ? platform->GetClock().Milliseconds() : 0;
}

void WriteHeldLog() {
    std::fflush(logFile);
    logLastWrite = LogClockNow();
}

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
    if (!logFile) {
        logFile = OpenStream("DEBUGLOG.TXT", "w+");
        if (!logFile) return;
        std::setvbuf(logFile, logBuffer, _IOFBF, sizeof logBuffer);
        logLastWrite = LogClockNow();
    }
    std::fputs(text, logFile);
    // A clock set back (a test's) counts as time gone by.
    const uint64_t now = LogClockNow();
    if (now < logLastWrite || now - logLastWrite >= kLogMostHeldMs) WriteHeldLog();
}

void FlushDebugLog() {
    if (logFile) WriteHeldLog();
}

void FlushDebugLogAfterFault() {
    // The faulting thread may hold the file itself (the lock counts its owner's entries); then
    // its half-written line goes out too, which is better than losing the lines before it.
    if (!logFile || ftrylockfile(logFile) != 0) return;
    fflush_unlocked(logFile);
    funlockfile(logFile);
}

void ResetDebugLogForTests() {
    if (logFile) CloseStream(logFile);
    logFile = nullptr;
    fileSwitchRead = false;
    fileSwitch = false;
}
