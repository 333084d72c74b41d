// The crash guard: a fault signal appends a report to "errorlog.txt" in the program's folder,
// then the process ends the way it would have ended without the guard.
#pragma once

#include <signal.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace plat {

class CrashReporter {
public:
    // Works out up front everything the report needs that a signal handler may not ask for.
    // programPath: the program file; empty for this process's own.
    explicit CrashReporter(const std::string& programPath = {});
    ~CrashReporter();
    CrashReporter(const CrashReporter&) = delete;
    CrashReporter& operator=(const CrashReporter&) = delete;

    // Appends the report of one fault; context is the handler's ucontext (may be null).
    // Writes once: later calls return at once. Returns 0.
    int WriteExceptionReport(const siginfo_t* info, const void* context, const char* threadName);

    const std::string& GetReportPath() const { return m_reportPath; }

private:
    struct Report;

    // Copies memory that may not be readable; false (nothing faults) when it is not.
    bool ReadMemory(uint64_t address, void* buffer, size_t size) const;

    volatile sig_atomic_t m_written = 0;
    std::string m_programPath;
    char m_programName[256] = {};
    std::string m_reportPath;
    std::string m_exePath;
    std::string m_processorType = "Unknown";
    uint64_t m_stackTop = 0;  // of the thread that made the reporter; 0 when unknown
    long m_processors = 0;
    long long m_memoryMBytes = 0;
    long m_utcOffset = 0;
    int m_probe[2] = {-1, -1};
};

// Installs the guard on the fault signals (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, and SIGTRAP
// for a breakpoint) with an alternate signal stack for the calling thread. After the report the
// handler installed before it runs, so that its own report still comes, or the signal is raised
// again with the system's action. Once per process; false when already installed or not
// possible.
bool InstallCrashGuard(const char* threadName, const std::string& programPath = {});

}  // namespace plat
