#include "kivlib/platform/sdl/crashreport.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <pthread.h>
#include <setjmp.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/utsname.h>
#include <ucontext.h>
#include <unistd.h>
#include <unwind.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "kivlib/platform/crashreport.h"
#include "kivlib/platform/debuglog.h"

// Everything below the constructor runs inside a fault handler: no allocation, no stdio, no
// locks of our own; memory that may be damaged is read through system calls or under a guard.

namespace plat {
namespace {

const char kStars[] = "***************************************";

void WriteToFile(void* context, const char* data, size_t size) {
    int fd = *static_cast<int*>(context);
    while (size) {
        ssize_t done = write(fd, data, size);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return;
        data += done;
        size -= static_cast<size_t>(done);
    }
}

void WriteSignalName(CrashWriter& out, int signal) {
    switch (signal) {
        case SIGSEGV:
            out.Text("SIGSEGV");
            break;
        case SIGBUS:
            out.Text("SIGBUS");
            break;
        case SIGFPE:
            out.Text("SIGFPE");
            break;
        case SIGILL:
            out.Text("SIGILL");
            break;
        case SIGABRT:
            out.Text("SIGABRT");
            break;
        case SIGTRAP:
            out.Text("SIGTRAP");
            break;
        default:
            out.Text("signal ").Dec(signal);
            break;
    }
}

// The fault's name in the report's words; a signal with no such name is an unknown type.
const char* ExceptionText(int signal, int code) {
    switch (signal) {
        case SIGTRAP:
            return "a Breakpoint";
        case SIGSEGV:
            return "an Access Violation";
        case SIGBUS:
            return code == BUS_ADRALN ? "a Datatype Misalignment" : "an In Page Error";
        case SIGILL:
            return code == ILL_PRVOPC || code == ILL_PRVREG ? "a Privileged Instruction"
                                                            : "an Illegal Instruction";
        case SIGFPE:
            switch (code) {
                case FPE_INTDIV:
                    return "an Integer Divide by Zero";
                case FPE_INTOVF:
                    return "an Integer Overflow";
                case FPE_FLTDIV:
                    return "a Float Divide by Zero";
                case FPE_FLTOVF:
                    return "a Float Overflow";
                case FPE_FLTUND:
                    return "a Float Underflow";
                case FPE_FLTRES:
                    return "a Float Inexact Result";
                case FPE_FLTINV:
                    return "a Float Invalid Operation";
                case FPE_FLTSUB:
                    return "a Array Bounds Exceeded";
                default:
                    break;
            }
            break;
        default:
            break;
    }
    return "Unknown exception type";
}

struct Registers {
    bool known = false;
    uint64_t rax = 0, rbx = 0, rcx = 0, rdx = 0, rsi = 0, rdi = 0, rbp = 0, rsp = 0, rip = 0;
    uint64_t flags = 0;
    uint16_t cs = 0, ss = 0, fs = 0, gs = 0;
    uint64_t trap = 0, error = 0;
};

Registers ReadRegisters(const void* context) {
    Registers r;
#if defined(__x86_64__)
    if (!context) return r;
    const greg_t* g = static_cast<const ucontext_t*>(context)->uc_mcontext.gregs;
    r.known = true;
    r.rax = static_cast<uint64_t>(g[REG_RAX]);
    r.rbx = static_cast<uint64_t>(g[REG_RBX]);
    r.rcx = static_cast<uint64_t>(g[REG_RCX]);
    r.rdx = static_cast<uint64_t>(g[REG_RDX]);
    r.rsi = static_cast<uint64_t>(g[REG_RSI]);
    r.rdi = static_cast<uint64_t>(g[REG_RDI]);
    r.rbp = static_cast<uint64_t>(g[REG_RBP]);
    r.rsp = static_cast<uint64_t>(g[REG_RSP]);
    r.rip = static_cast<uint64_t>(g[REG_RIP]);
    r.flags = static_cast<uint64_t>(g[REG_EFL]);
    // cs, gs, fs and ss packed 16 bits each, low to high.
    uint64_t segments = static_cast<uint64_t>(g[REG_CSGSFS]);
    r.cs = static_cast<uint16_t>(segments);
    r.gs = static_cast<uint16_t>(segments >> 16);
    r.fs = static_cast<uint16_t>(segments >> 32);
    r.ss = static_cast<uint16_t>(segments >> 48);
    r.trap = static_cast<uint64_t>(g[REG_TRAPNO]);
    r.error = static_cast<uint64_t>(g[REG_ERR]);
#endif
    return r;
}

constexpr uint64_t kPageFaultTrap = 14;
constexpr uint64_t kStackDumpBytes = 8192;
constexpr int kMaxFrames = 64;

// A frame found by the unwinder: its code address, and the canonical frame address of the frame
// it called (the stack pointer in this frame just after that call returns).
struct UnwoundFrame {
    uint64_t ip = 0;
    uint64_t cfa = 0;
};

struct UnwindState {
    UnwoundFrame* frames;
    int count;
};

_Unwind_Reason_Code OnFrame(_Unwind_Context* context, void* data) {
    auto& state = *static_cast<UnwindState*>(data);
    if (state.count >= kMaxFrames) return _URC_END_OF_STACK;
    int beforeInstruction = 0;
    const uint64_t ip = _Unwind_GetIPInfo(context, &beforeInstruction);
    if (ip == 0) return _URC_END_OF_STACK;
    state.frames[state.count++] = {ip, static_cast<uint64_t>(_Unwind_GetCFA(context))};
    return _URC_NO_REASON;
}

// The frames of the calling thread's stack, innermost first (this function's caller first).
int Unwind(UnwoundFrame* frames) {
    UnwindState state{frames, 0};
    _Unwind_Backtrace(OnFrame, &state);
    return state.count;
}
constexpr uint64_t kPageFaultWrite = 2;

// A fault while reading possibly damaged memory jumps back to the step's guard.
sigjmp_buf g_stepJump;
volatile sig_atomic_t g_inStep = 0;

void OnStepFault(int) {
    if (g_inStep) siglongjmp(g_stepJump, 1);
}

// Runs step with SIGSEGV and SIGBUS caught (they are blocked while the report's own handler
// runs, and a blocked fault would end the process at once); false when it faulted.
template <class Step>
bool RunGuarded(Step&& step) {
    struct sigaction guard {};
    guard.sa_handler = OnStepFault;
    sigemptyset(&guard.sa_mask);
    guard.sa_flags = SA_ONSTACK | SA_NODEFER;
    struct sigaction oldSegv {
    }, oldBus{};
    sigaction(SIGSEGV, &guard, &oldSegv);
    sigaction(SIGBUS, &guard, &oldBus);
    sigset_t faults, oldMask;
    sigemptyset(&faults);
    sigaddset(&faults, SIGSEGV);
    sigaddset(&faults, SIGBUS);
    pthread_sigmask(SIG_SETMASK, nullptr, &oldMask);
    volatile bool finished = false;
    if (sigsetjmp(g_stepJump, 1) == 0) {
        g_inStep = 1;
        pthread_sigmask(SIG_UNBLOCK, &faults, nullptr);
        step();
        finished = true;
    }
    g_inStep = 0;
    pthread_sigmask(SIG_SETMASK, &oldMask, nullptr);
    sigaction(SIGSEGV, &oldSegv, nullptr);
    sigaction(SIGBUS, &oldBus, nullptr);
    return finished;
}

}  // namespace

struct CrashReporter::Report {
    const CrashReporter& self;
    CrashWriter& out;

    // The module's path as the loader knows it; the main program is known by its own path.
    const char* ModulePath(const char* loaderName) const {
        return loaderName && *loaderName ? loaderName : self.m_exePath.c_str();
    }

    const char* ModuleName(uint64_t address) const {
        Dl_info info{};
        if (!address || !dladdr(reinterpret_cast<const void*>(address), &info)) return "Unknown";
        const char* name = FileNamePart(ModulePath(info.dli_fname));
        return *name ? name : "Unknown";
    }

    void SymbolLine(uint64_t address) {
        Dl_info info{};
        if (!address || !dladdr(reinterpret_cast<const void*>(address), &info)) {
            out.Text("Error - Unknown (").Address(address).Text(")\r\n");
            return;
        }
        const char* symbol = info.dli_sname;
        uint64_t start = reinterpret_cast<uint64_t>(info.dli_saddr);
        out.Text(FileNamePart(ModulePath(info.dli_fname)));
        if (symbol && start) out.Char('!').Text(symbol).Char('+').Dec(static_cast<int64_t>(address - start));
        out.Text(" (").Address(address).Text(")\r\n");
    }

    // The symbol lines of frames first to count - 1.
    void WriteFrames(int first, int count, const UnwoundFrame* frames) {
        for (int i = first; i < count; ++i) SymbolLine(frames[i].ip);
    }

    // The stack words from `from` up to `to` (exclusive), eight to a line, each line headed by
    // the first word's address; ends early at a word that cannot be read.
    void StackWords(uint64_t from, uint64_t to) {
        int onLine = 0;
        for (uint64_t at = from; at < to; at += 8) {
            uint64_t word = 0;
            if (!self.ReadMemory(at, &word, sizeof word)) break;
            if (onLine == 0) out.Address(at).Text(": ");
            out.Address(word);
            if (++onLine == 8) {
                out.Text("\r\n");
                onLine = 0;
            } else {
                out.Char(' ');
            }
        }
        if (onLine != 0) out.Text("\r\n");
    }

    // The fault address, then for each frame that led there the stack words up to its return
    // address and that address's symbol. The words run from the faulting stack pointer to at
    // most 8 KB above it, and not past the top of the thread's stack when it is known.
    void StackDump(const Registers& regs) {
        const uint64_t pc = regs.rip;
        UnwoundFrame frames[kMaxFrames];
        const int count = Unwind(frames);
        // The frames above the fault are this handler's; without the fault among them (a report
        // written outside a handler) only the walk itself is left out.
        int fault = -1;
        for (int i = 0; i < count && fault < 0; ++i)
            if (frames[i].ip == pc) fault = i;
        SymbolLine(pc);
        uint64_t at = regs.rsp;
        uint64_t end = at + kStackDumpBytes;
        if (self.m_stackTop > at && self.m_stackTop - at <= kStackDumpBytes) end = self.m_stackTop;
        if (!regs.known || at == 0) {
            WriteFrames(fault < 0 ? 1 : fault + 1, count, frames);
            return;
        }
        if (fault < 0) {
            StackWords(at, end);
            WriteFrames(1, count, frames);
            return;
        }
        for (int i = fault + 1; i < count && at < end; ++i) {
            // The return address into a frame sits just below the canonical frame address the
            // unwinder gives with it (its callee's: the stack pointer after the return).
            uint64_t slot = frames[i].cfa - 8, returnAddress = 0;
            if (frames[i].cfa < 8 || slot < at || slot >= end ||
                !self.ReadMemory(slot, &returnAddress, sizeof returnAddress) || returnAddress == 0) {
                StackWords(at, end);
                return;
            }
            StackWords(at, slot + 8);
            SymbolLine(returnAddress);
            at = slot + 8;
        }
    }

    static int ListModule(dl_phdr_info* info, size_t, void* data) {
        Report& report = *static_cast<Report*>(data);
        RunGuarded([&] { report.ModuleLine(*info); });
        return 0;
    }

    void ModuleLine(const dl_phdr_info& info) {
        const char* path = info.dlpi_name && *info.dlpi_name ? info.dlpi_name : self.m_exePath.c_str();
        uint64_t base = UINT64_MAX;
        for (int i = 0; i < info.dlpi_phnum; ++i)
            if (info.dlpi_phdr[i].p_type == PT_LOAD && info.dlpi_phdr[i].p_vaddr < base)
                base = info.dlpi_phdr[i].p_vaddr;
        base = info.dlpi_addr + (base == UINT64_MAX ? 0 : base);
        struct stat file {};
        bool known = *path && stat(path, &file) == 0;
        out.Text(*path ? path : "Unknown").Text(", loaded at ").Address(base).Text(" - ");
        out.Dec(known ? file.st_size : 0).Text(" bytes");
        if (known) {
            out.Text(" - file date is ");
            WriteDosDateTime(out, static_cast<int64_t>(file.st_mtime) + self.m_utcOffset);
        }
        out.Text("\r\n");
    }
};

CrashReporter::CrashReporter(const std::string& programPath) {
    char link[4096];
    ssize_t length = readlink("/proc/self/exe", link, sizeof link - 1);
    if (length > 0) m_exePath.assign(link, static_cast<size_t>(length));
    m_programPath = programPath.empty() ? m_exePath : programPath;
    ProgramNameFromPath(m_programPath.c_str(), m_programName, sizeof m_programName);
    if (!m_programPath.empty())
        m_reportPath = m_programPath.substr(0, m_programPath.rfind('/') + 1) + "errorlog.txt";

    utsname names{};
    if (uname(&names) == 0) m_processorType = names.machine;
    // The top of this thread's stack bounds the stack dump of a fault on it.
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) == 0) {
        void* base = nullptr;
        size_t size = 0;
        if (pthread_attr_getstack(&attributes, &base, &size) == 0)
            m_stackTop = reinterpret_cast<uint64_t>(base) + size;
        pthread_attr_destroy(&attributes);
    }
    m_processors = sysconf(_SC_NPROCESSORS_ONLN);
    long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages > 0 && pageSize > 0) {
        long long bytes = static_cast<long long>(pages) * pageSize;
        m_memoryMBytes = (bytes + (1 << 20) - 1) >> 20;
    }
    time_t now = time(nullptr);
    tm local{};
    if (localtime_r(&now, &local)) m_utcOffset = local.tm_gmtoff;
    // The first walk loads the unwinder, which must not happen inside the handler.
    UnwoundFrame frames[kMaxFrames];
    Unwind(frames);
    if (pipe2(m_probe, O_CLOEXEC | O_NONBLOCK) != 0) m_probe[0] = m_probe[1] = -1;
}

CrashReporter::~CrashReporter() {
    if (m_probe[0] >= 0) close(m_probe[0]);
    if (m_probe[1] >= 0) close(m_probe[1]);
}

bool CrashReporter::ReadMemory(uint64_t address, void* buffer, size_t size) const {
    iovec local{buffer, size};
    iovec remote{reinterpret_cast<void*>(address), size};
    long done = syscall(SYS_process_vm_readv, getpid(), &local, 1UL, &remote, 1UL, 0UL);
    if (done == static_cast<long>(size)) return true;
    if (done >= 0 || errno == EFAULT) return false;
    // Where reading our own memory that way is not allowed, a pipe write reads the bytes for
    // us and fails with EFAULT instead of faulting.
    if (m_probe[1] < 0 || syscall(SYS_write, m_probe[1], address, size) != static_cast<long>(size))
        return false;
    return syscall(SYS_read, m_probe[0], buffer, size) == static_cast<long>(size);
}

int CrashReporter::WriteExceptionReport(const siginfo_t* info, const void* context, const char* threadName) {
    if (__atomic_exchange_n(&m_written, 1, __ATOMIC_SEQ_CST)) return 0;
    // The diagnostic log's held lines first, since nothing exits normally after a fault to write
    // them: the one stdio call here, skipped while another thread holds the file and run under
    // the guard in case the fault left its buffer damaged.
    RunGuarded(FlushDebugLogAfterFault);

    int fd = m_reportPath.empty()
                 ? -1
                 : open(m_reportPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        static const char kMessage[] = "Error creating exception report\n";
        int error = STDERR_FILENO;
        WriteToFile(&error, kMessage, sizeof kMessage - 1);
        return 0;
    }

    int signal = info ? info->si_signo : 0;
    int code = info ? info->si_code : 0;
    Registers regs = ReadRegisters(context);
    uint64_t pc = regs.rip;

    CrashWriter out(WriteToFile, &fd);
    Report report{*this, out};
    out.Text("\r\n").Text(kStars).Text("\r\n").Text(kStars).Text("\r\n\r\n");
    out.Text(m_programName).Text(" caused ").Text(ExceptionText(signal, code)).Text(" (");
    WriteSignalName(out, signal);
    out.Text(", code ").Dec(code).Text(") in module ").Text(report.ModuleName(pc));
    out.Text(" at 0x").Hex(regs.cs, 4).Char(':').Address(pc).Text(".\r\n");
    out.Text("Exception handler called in ").Text(threadName ? threadName : "Unknown").Text(".\r\n");
    out.Text("Error occurred at ");
    WriteDosDateTime(out, static_cast<int64_t>(time(nullptr)) + m_utcOffset);
    out.Text(".\r\n");
    // Who ran it and on which machine stay out of a file the user may send on.
    out.Text(m_programPath.empty() ? "Unknown" : m_programPath.c_str()).Text(", run by Unknown.\r\n");
    out.Dec(m_processors).Text(" processor(s), type ").Text(m_processorType.c_str()).Text(".\r\n");
    out.Dec(m_memoryMBytes).Text(" MBytes physical memory.\r\n");
    // Only a page fault says whether it was a read or a write; a signal sent by a process
    // (code 0 or below) has no fault address at all.
    if (signal == SIGSEGV && code > 0 && regs.known && regs.trap == kPageFaultTrap) {
        out.Text(regs.error & kPageFaultWrite ? "Write to" : "Read from").Text(" location ");
        out.Address(reinterpret_cast<uint64_t>(info->si_addr)).Text(" caused an access violation.\r\n");
    }

    out.Text("\r\n");
    if (regs.known) {
        out.Text("Registers:\r\n");
        out.Text("RAX=").Address(regs.rax).Text(" CS=0x").Hex(regs.cs, 4).Text(" RIP=").Hex(regs.rip, 16);
        out.Text(" EFLGS=0x").Hex(regs.flags, 8).Text("\r\n");
        out.Text("RBX=").Address(regs.rbx).Text(" SS=0x").Hex(regs.ss, 4).Text(" RSP=").Address(regs.rsp);
        out.Text(" RBP=").Address(regs.rbp).Text("\r\n");
        out.Text("RCX=").Address(regs.rcx).Text(" RSI=").Address(regs.rsi).Text(" FS=0x").Hex(regs.fs, 4);
        out.Text("\r\n");
        out.Text("RDX=").Address(regs.rdx).Text(" RDI=").Address(regs.rdi).Text(" GS=0x").Hex(regs.gs, 4);
        out.Text("\r\n\r\n");
    }

    out.Text("Bytes at CS:RIP:\r\n");
    for (uint64_t i = 0; i < 16; ++i) {
        unsigned char byte = 0;
        if (ReadMemory(pc + i, &byte, 1))
            out.Text("0x").Hex(byte, 2).Char(' ');
        else
            out.Text("?? ");
    }

    out.Text("\r\n\r\nStack dump:\r\n");
    if (!RunGuarded([&] { report.StackDump(regs); }))
        out.Text("Exception encountered during stack dump.\r\n");

    out.Text("\r\n\tModule list: names, addresses, sizes and file times:\r\n");
    dl_iterate_phdr(&Report::ListModule, &report);

    out.Flush();
    fsync(fd);
    close(fd);
    return 0;
}

namespace {

constexpr int kGuardedSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP};
constexpr size_t kSignalCount = sizeof kGuardedSignals / sizeof kGuardedSignals[0];

CrashReporter* g_guardReporter = nullptr;
char g_guardThreadName[64] = {};
struct sigaction g_previousActions[kSignalCount];
// Room for the report and the earlier handler that runs after it.
alignas(16) char g_alternateStack[256 * 1024];

void OnFaultSignal(int signal, siginfo_t* info, void* context) {
    int savedErrno = errno;
    g_guardReporter->WriteExceptionReport(info, context, g_guardThreadName);

    struct sigaction previous {};
    previous.sa_handler = SIG_DFL;
    for (size_t i = 0; i < kSignalCount; ++i)
        if (kGuardedSignals[i] == signal) previous = g_previousActions[i];
    sigaction(signal, &previous, nullptr);
    if (previous.sa_flags & SA_SIGINFO) {
        if (previous.sa_sigaction) previous.sa_sigaction(signal, info, context);
    } else if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
        previous.sa_handler(signal);
    } else {
        // The system's own action: the signal stays pending until this handler returns.
        struct sigaction standard {};
        standard.sa_handler = SIG_DFL;
        sigaction(signal, &standard, nullptr);
        raise(signal);
    }
    errno = savedErrno;
}

}  // namespace

bool InstallCrashGuard(const char* threadName, const std::string& programPath) {
    if (g_guardReporter) return false;
    g_guardReporter = new CrashReporter(programPath);
    if (threadName) strncpy(g_guardThreadName, threadName, sizeof g_guardThreadName - 1);

    stack_t stack{};
    stack.ss_sp = g_alternateStack;
    stack.ss_size = sizeof g_alternateStack;
    sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_sigaction = OnFaultSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO | SA_RESETHAND | SA_ONSTACK;
    bool installed = true;
    for (size_t i = 0; i < kSignalCount; ++i)
        installed = sigaction(kGuardedSignals[i], &action, &g_previousActions[i]) == 0 && installed;
    return installed;
}

}  // namespace plat
