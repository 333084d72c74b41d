// The crash report written for a made-up fault, the guard in a crashing child process, and
// the command-line switch that leaves the guard off.
#include "kivlib/platform/sdl/crashreport.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <ucontext.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "kivlib/platform/application.h"
#include "kivlib/platform/debuglog.h"
#include "shell/appmain.h"
#include "tests/support/testplatform.h"

namespace crashreport_tests {

// Checks the text of errorlog.txt in two ways. CrashReportTest hands made-up siginfo_t and
// ucontext_t values straight to a reporter in this process, so the expected registers and
// addresses are known beforehand. The death tests let a child process install the guard and really
// fault; parent and child share a folder through an environment variable, and the parent reads the
// report once EXPECT_EXIT has returned. The last test only asks whether given arguments want the
// guard and writes no report.
const std::string kStars = "***************************************";
// Its address serves as RIP, so the bytes are read as data and never run. The array lies in the
// test program, which is why reports name module tests_crash, and its length matches the sixteen
// bytes printed at CS:RIP.
const unsigned char kCode[16] = {0x55, 0x48, 0x89, 0xe5, 0x90, 0x90, 0xc3, 0xcc,
                                 0x0f, 0x0b, 0x00, 0x01, 0x7f, 0x80, 0xfe, 0xff};

// The address is filled in for every signal, also for those that carry none, so a report must
// decide from signal, code and trap whether it means anything. The default 0x10 shows up as
// location 0x0000000000000010.
siginfo_t Info(int signal, int code, uintptr_t address = 0x10) {
    siginfo_t info{};
    info.si_signo = signal;
    info.si_code = code;
    info.si_addr = reinterpret_cast<void*>(address);
    return info;
}

// The defaults describe a page fault on a read: trap 14 is the x86 page fault, and bit 1 of its
// error code is set for a write, so passing 2 turns "Read from" into "Write to". Registers not set
// here stay zero, as RBX does in the layout test.
ucontext_t Context(uintptr_t pc, long trap = 14, long error = 0) {
    ucontext_t context{};
    greg_t* g = context.uc_mcontext.gregs;
    g[REG_RIP] = static_cast<greg_t>(pc);
    g[REG_RAX] = 0x1234;
    g[REG_RSP] = 0x7ffc0000;
    g[REG_EFL] = 0x246;
    // One slot packs four 16-bit selectors: CS in the lowest bits and SS in bits 48 to 63, so the
    // report has to shift and mask to print 0x0033 and 0x002b.
    g[REG_CSGSFS] = 0x002b000000000033;  // cs 0x33, ss 0x2b
    g[REG_TRAPNO] = trap;
    g[REG_ERR] = error;
    return context;
}

class CrashReportTest : public testing::Test {
protected:
    // No such program needs to exist: the reporter takes the report's folder and the program's
    // name from this path.
    std::string ProgramPath() const { return m_dir.Str() + "/dravo-cards"; }
    // Makes a new reporter for each call, because one reporter writes a single report and ignores
    // later calls.
    std::string Write(const siginfo_t& info, const ucontext_t& context) {
        plat::CrashReporter reporter(ProgramPath());
        EXPECT_EQ(reporter.WriteExceptionReport(&info, &context, "main thread"), 0);
        return m_dir.Read("errorlog.txt");
    }
    dravo_test::TempDir m_dir;
};

// Each piece of text appears after the one before.
void ExpectInOrder(const std::string& text, const std::vector<std::string>& pieces) {
    size_t at = 0;
    for (const std::string& piece : pieces) {
        size_t found = text.find(piece, at);
        // A failed assertion leaves only this helper; the calling test carries on with its next
        // check.
        ASSERT_NE(found, std::string::npos) << "missing after offset " << at << ": " << piece << "\n" << text;
        // Moving past the match means a piece listed twice, or one that is part of an earlier
        // piece, needs its own later occurrence.
        at = found + piece.size();
    }
}

TEST_F(CrashReportTest, LayoutOfAnAccessViolation) {
    std::string report =
        Write(Info(SIGSEGV, SEGV_MAPERR), Context(reinterpret_cast<uintptr_t>(kCode), 14, 2));
    // Searching backwards from offset 0 can match only at the very start, so this is a "starts
    // with" check.
    EXPECT_EQ(report.rfind("\r\n" + kStars + "\r\n" + kStars + "\r\n\r\n", 0), 0u);
    // Text that differs between runs and machines, such as the time, processor and load address,
    // falls in the gaps between the pieces.
    ExpectInOrder(report,
                  {
                      "dravo-cards caused an Access Violation (SIGSEGV, code 1) in module tests_crash at "
                      "0x0033:0x",
                      ".\r\nException handler called in main thread.\r\n",
                      "Error occurred at ",
                      ".\r\n" + ProgramPath() + ", run by Unknown.\r\n",
                      " processor(s), type ",
                      " MBytes physical memory.\r\n",
                      "Write to location 0x0000000000000010 caused an access violation.\r\n",
                      "\r\nRegisters:\r\nRAX=0x0000000000001234 CS=0x0033 RIP=",
                      " EFLGS=0x00000246\r\nRBX=0x0000000000000000 SS=0x002b RSP=0x000000007ffc0000",
                      "\r\n\r\nBytes at CS:RIP:\r\n0x55 0x48 0x89 0xe5 0x90 0x90 0xc3 0xcc 0x0f 0x0b 0x00 "
                      "0x01 0x7f 0x80 0xfe 0xff \r\n\r\nStack dump:\r\ntests_crash",
                      "\r\n\tModule list: names, addresses, sizes and file times:\r\n",
                      "tests_crash, loaded at 0x",
                      " bytes - file date is ",
                  });
    EXPECT_EQ(report.find("Exception encountered"), std::string::npos);
}

TEST_F(CrashReportTest, ExceptionTextAndAccessLineBySignal) {
    struct Case {
        int signal;
        int code;
        long trap;
        long error;
        const char* text;
        const char* accessLine;  // null: no access-violation line
    };
    // Of these rows only the one with trap 14 gets an access line, and its error code 0 makes it a
    // read. For SIGFPE, SIGILL and SIGBUS the code picks the wording. SIGABRT has a name but no
    // exception text, and SIGPIPE has neither, so it prints as signal 13.
    const Case cases[] = {
        {SIGSEGV, SEGV_ACCERR, 14, 0, "an Access Violation (SIGSEGV, code 2)", "Read from location 0x"},
        {SIGSEGV, SI_USER, 0, 0, "an Access Violation (SIGSEGV, code 0)", nullptr},       // sent, not a fault
        {SIGSEGV, SI_KERNEL, 13, 0, "an Access Violation (SIGSEGV, code 128)", nullptr},  // no page fault
        {SIGFPE, FPE_INTDIV, 0, 0, "an Integer Divide by Zero (SIGFPE, code 1)", nullptr},
        {SIGFPE, FPE_FLTINV, 0, 0, "a Float Invalid Operation (SIGFPE, code 7)", nullptr},
        {SIGILL, ILL_ILLOPN, 0, 0, "an Illegal Instruction (SIGILL, code 2)", nullptr},
        {SIGILL, ILL_PRVOPC, 0, 0, "a Privileged Instruction (SIGILL, code 5)", nullptr},
        {SIGBUS, BUS_ADRALN, 0, 0, "a Datatype Misalignment (SIGBUS, code 1)", nullptr},
        {SIGBUS, BUS_ADRERR, 0, 0, "an In Page Error (SIGBUS, code 2)", nullptr},
        {SIGABRT, SI_TKILL, 0, 0, "Unknown exception type (SIGABRT, code -6)", nullptr},
        {SIGTRAP, TRAP_BRKPT, 3, 0, "a Breakpoint (SIGTRAP, code 1)", nullptr},
        {SIGTRAP, SI_KERNEL, 3, 0, "a Breakpoint (SIGTRAP, code 128)", nullptr},  // int3
        {SIGPIPE, SI_USER, 0, 0, "Unknown exception type (signal 13, code 0)", nullptr},
    };
    for (const Case& c : cases) {
        // Reports are appended to the file, so each case needs its own folder to keep an earlier
        // case's text out of the search.
        dravo_test::TempDir dir;
        plat::CrashReporter reporter(dir.Str() + "/dravo-cards");
        siginfo_t info = Info(c.signal, c.code);
        ucontext_t context = Context(reinterpret_cast<uintptr_t>(kCode), c.trap, c.error);
        reporter.WriteExceptionReport(&info, &context, "main thread");
        std::string report = dir.Read("errorlog.txt");
        EXPECT_NE(report.find(std::string("dravo-cards caused ") + c.text + " in module "), std::string::npos)
            << c.text << "\n"
            << report;
        // Compares presence with expectation, so an access line that appears where none belongs
        // fails as well.
        EXPECT_EQ(report.find("caused an access violation") != std::string::npos, c.accessLine != nullptr)
            << c.text;
        if (c.accessLine) {
            EXPECT_NE(report.find(c.accessLine), std::string::npos) << c.text;
        }
    }
}

TEST_F(CrashReportTest, UnreadableCodeBytesAreQuestionMarks) {
    // Nothing is mapped at 0x10, so no module owns the address and none of its bytes can be read;
    // the report has to go on without faulting itself.
    std::string report = Write(Info(SIGSEGV, SEGV_MAPERR), Context(0x10));
    EXPECT_NE(report.find("in module Unknown at 0x0033:0x0000000000000010.\r\n"), std::string::npos);
    std::string unreadable;
    for (int i = 0; i < 16; ++i) unreadable += "?? ";
    EXPECT_NE(report.find("Bytes at CS:RIP:\r\n" + unreadable + "\r\n"), std::string::npos) << report;
    EXPECT_NE(report.find("Stack dump:\r\nError - Unknown (0x0000000000000010)\r\n"), std::string::npos);

    // Code that runs up to an unreadable page: the readable bytes, then question marks.
    long page = sysconf(_SC_PAGE_SIZE);
    auto* pages = static_cast<unsigned char*>(
        mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(pages, MAP_FAILED);
    // The second page is mapped and then closed to reading, which guarantees an unreadable
    // neighbour. After a single page, other readable memory might happen to follow.
    ASSERT_EQ(mprotect(pages + page, page, PROT_NONE), 0);
    unsigned char* tail = pages + page - 4;
    tail[0] = 0xde, tail[1] = 0xad, tail[2] = 0xbe, tail[3] = 0xef;
    // The first report is already in m_dir, so the second goes to a folder of its own.
    dravo_test::TempDir other;
    plat::CrashReporter reporter(other.Str() + "/dravo-cards");
    siginfo_t info = Info(SIGSEGV, SEGV_MAPERR);
    ucontext_t context = Context(reinterpret_cast<uintptr_t>(tail));
    reporter.WriteExceptionReport(&info, &context, "main thread");
    munmap(pages, 2 * page);
    EXPECT_NE(other.Read("errorlog.txt").find("0xde 0xad 0xbe 0xef " + unreadable.substr(0, 36) + "\r\n"),
              std::string::npos);
}

TEST_F(CrashReportTest, StackWordsEightToALineUpToTheFirstUnreadableWord) {
    // Eleven words at the top of a page, then a page that cannot be read.
    long page = sysconf(_SC_PAGE_SIZE);
    auto* pages = static_cast<unsigned char*>(
        mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(pages, MAP_FAILED);
    ASSERT_EQ(mprotect(pages + page, page, PROT_NONE), 0);
    // Eleven words of 8 bytes end exactly at the page boundary, so the dump must stop after one
    // full line of eight and a line of three.
    auto* words = reinterpret_cast<uint64_t*>(pages + page) - 11;
    // Each word repeats one hex digit, from 0x1111111111111111 up to 0xbbbbbbbbbbbbbbbb, so a
    // skipped or swapped word shows at once.
    for (uint64_t i = 0; i < 11; ++i) words[i] = 0x1111111111111111ull * (i + 1);
    ucontext_t context = Context(reinterpret_cast<uintptr_t>(kCode));
    context.uc_mcontext.gregs[REG_RSP] = static_cast<greg_t>(reinterpret_cast<uintptr_t>(words));
    std::string report = Write(Info(SIGSEGV, SEGV_MAPERR), context);

    auto address = [](const void* p) {
        char text[32];
        std::snprintf(text, sizeof text, "0x%016llx",
                      static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(p)));
        return std::string(text);
    };
    std::string firstLine = address(words) + ": ";
    for (int i = 0; i < 8; ++i)
        firstLine += address(reinterpret_cast<void*>(words[i])) + (i < 7 ? " " : "\r\n");
    // The second line starts 64 bytes on, at the ninth word. A blank follows each word except the
    // eighth of a line, so this short line ends with a blank before its line break.
    std::string secondLine = address(words + 8) + ": " + address(reinterpret_cast<void*>(words[8])) + " " +
                             address(reinterpret_cast<void*>(words[9])) + " " +
                             address(reinterpret_cast<void*>(words[10])) + " \r\n";  // an unfinished line
    // The expected lines were read from these words too, so the pages can go only after both
    // strings are built.
    munmap(pages, 2 * page);
    ExpectInOrder(report, {"Stack dump:\r\ntests_crash", "\r\n" + firstLine + secondLine, "Module list"});
    EXPECT_EQ(report.find("Exception encountered"), std::string::npos);
}

TEST_F(CrashReportTest, AppendsOnceAndKeepsEarlierReports) {
    m_dir.Write("errorlog.txt", "earlier run\r\n");
    plat::CrashReporter reporter(ProgramPath());
    siginfo_t info = Info(SIGSEGV, SEGV_MAPERR);
    ucontext_t context = Context(reinterpret_cast<uintptr_t>(kCode));
    reporter.WriteExceptionReport(&info, &context, "main thread");
    std::string once = m_dir.Read("errorlog.txt");
    // The new report opens with an empty line of its own after the old text, which must stay in
    // front unchanged.
    EXPECT_EQ(once.rfind("earlier run\r\n\r\n" + kStars + "\r\n" + kStars + "\r\n\r\n", 0), 0u);
    // A second call on the same reporter still returns 0 but adds nothing, which matters when a
    // second signal arrives after the first report.
    EXPECT_EQ(reporter.WriteExceptionReport(&info, &context, "main thread"), 0);
    EXPECT_EQ(m_dir.Read("errorlog.txt"), once);
}

TEST_F(CrashReportTest, ReportFileThatCannotBeOpenedIsSaidOnStandardError) {
    // The folder "missing" was never made, so opening the file fails; the return value stays 0 and
    // only the message tells of it.
    plat::CrashReporter reporter(m_dir.Str() + "/missing/dravo-cards");
    siginfo_t info = Info(SIGSEGV, SEGV_MAPERR);
    ucontext_t context = Context(reinterpret_cast<uintptr_t>(kCode));
    testing::internal::CaptureStderr();
    EXPECT_EQ(reporter.WriteExceptionReport(&info, &context, "main thread"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error creating exception report\n");
}

// The test files themselves are not instrumented; the sanitizer's runtime is linked or not.
extern "C" void __asan_init() __attribute__((weak));

bool UnderAddressSanitizer() {
    // A weak symbol that nothing defines has a null address, so this tests for the runtime without
    // calling it.
    return __asan_init != nullptr;
}

// Without a sanitizer the child ends by the fault's own signal; with one, the sanitizer's
// handler runs after the report and ends it (an abort or its exit code).
bool DiedOfFault(int status) {
    if (UnderAddressSanitizer()) return !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV;
}

// The environment passes to the restarted child process, while the fixture's members do not.
const char kFolderVariable[] = "DRAVO_CRASH_TEST_FOLDER";

// The death test child runs the test body again: it must find the parent's folder, not make one.
class CrashGuardDeathTest : public testing::Test {
protected:
    void SetUp() override {
        // In this style the child is the test program started anew, and it runs SetUp before it
        // reaches the death statement. The variable must therefore be set before EXPECT_EXIT.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        if (const char* folder = getenv(kFolderVariable)) {
            m_folder = folder;
        } else {
            m_dir.emplace();
            m_folder = m_dir->Str();
            setenv(kFolderVariable, m_folder.c_str(), 1);
        }
    }
    void TearDown() override {
        // Only the process that made the folder clears the variable. Left set, it would make the
        // next test's SetUp take the old folder and leave m_dir empty.
        if (m_dir) unsetenv(kFolderVariable);
    }
    std::string Report() const { return m_dir ? m_dir->Read("errorlog.txt") : std::string(); }

    std::string m_folder;
    std::optional<dravo_test::TempDir> m_dir;
};

[[noreturn]] void CrashOnBadPointer(const std::string& folder) {
    plat::InstallCrashGuard("main thread", folder + "/dravo-cards");
    // The pointer itself is volatile, so the compiler must load it and cannot reason about the bad
    // store. Address 16 is the 0x10 in the expected report.
    int* volatile bad = reinterpret_cast<int*>(16);
    *bad = 1;
    // Reached only if the store did not fault; DiedOfFault refuses exit code 0, so the test then
    // fails.
    _exit(0);
}

// Volatile, so the compiler cannot work out where the recursion ends. At 4096 bytes or more a
// frame, reaching the limit would take about 8 TiB of stack.
volatile int g_recursionLimit = INT32_MAX;

int Recurse(int depth) {
    volatile char frame[4096];
    frame[depth % sizeof frame] = static_cast<char>(depth);
    if (depth == g_recursionLimit) return 0;
    // Using the frame after the call keeps it alive and stops the compiler from turning the
    // recursion into a loop, which would never fill the stack.
    return Recurse(depth + 1) + frame[0];
}

[[noreturn]] void CrashByStackOverflow(const std::string& folder) {
    plat::InstallCrashGuard("main thread", folder + "/dravo-cards");
    Recurse(0);
    _exit(0);
}

TEST_F(CrashGuardDeathTest, BadPointerWritesTheReportAndDiesOfTheSignal) {
    EXPECT_EXIT(CrashOnBadPointer(m_folder), DiedOfFault, UnderAddressSanitizer() ? "AddressSanitizer" : "");
    std::string report = Report();
    ExpectInOrder(report, {"\r\n" + kStars + "\r\n" + kStars + "\r\n\r\n",
                           "dravo-cards caused an Access Violation (SIGSEGV, code 1) in module tests_crash",
                           "Exception handler called in main thread.\r\n",
                           "Write to location 0x0000000000000010 caused an access violation.\r\n",
                           "Stack dump:\r\ntests_crash", "\r\ntests_crash", "Module list"});
    // The fault's line, then the stack words from the stack pointer on, then the symbol of the
    // return address that ends the faulting frame.
    size_t rsp = report.find(" RSP=");
    ASSERT_NE(rsp, std::string::npos);
    // Skips the five characters of " RSP=" and takes "0x" with sixteen digits, 18 in all. The
    // first line of stack words must start with this same address.
    const std::string stackPointer = report.substr(rsp + 5, 18);
    ExpectInOrder(report, {"Stack dump:\r\ntests_crash", ")\r\n" + stackPointer + ": 0x", "\r\ntests_crash",
                           "Module list"});
    // Written once, although a sanitizer's abort raises a second signal.
    EXPECT_EQ(report.find(kStars + "\r\n" + kStars, report.find("Module list")), std::string::npos);
}

// A program whose diagnostic log is on and holds a line not yet written when it faults.
[[noreturn]] void CrashWithALineHeldInTheLog(const std::string& folder) {
    // The settings file and the log have relative names, so the child moves first into the folder
    // where the parent looks for DEBUGLOG.TXT. A failed setup leaves with code 2 and without a
    // report.
    if (chdir(folder.c_str()) != 0) _exit(2);
    std::FILE* settings = std::fopen("Zazoruvo.ini", "w");
    if (!settings) _exit(2);
    std::fputs("[Settings]\nDebugStringToFile=1\n", settings);
    // Closing writes out the buffered text, which must be on disk before InitSettings opens the
    // file.
    std::fclose(settings);
    // Left for the fault to end.
    auto* app = new VApplication(dravo_test::Headless());
    app->InitSettings("Zazoruvo.ini");
    DebugLog("the last line before the fault\n");
    CrashOnBadPointer(folder);
}

TEST_F(CrashGuardDeathTest, TheReportWritesTheLinesTheLogHeld) {
    EXPECT_EXIT(CrashWithALineHeldInTheLog(m_folder), DiedOfFault, "");
    ExpectInOrder(Report(), {"dravo-cards caused an Access Violation (SIGSEGV", "Module list"});
    EXPECT_NE(m_dir->Read("DEBUGLOG.TXT").find("the last line before the fault\n"), std::string::npos);
}

TEST_F(CrashGuardDeathTest, StackOverflowIsReportedFromTheAlternateStack) {
    // With the stack used up, a handler without a stack of its own could not start, and the child
    // would die of the same SIGSEGV. Only the report checked below tells the two apart.
    EXPECT_EXIT(CrashByStackOverflow(m_folder), DiedOfFault, "");
    ExpectInOrder(Report(),
                  {"dravo-cards caused an Access Violation (SIGSEGV", "Stack dump:\r\n", "Module list"});
}

[[noreturn]] void CrashOnBreakpoint(const std::string& folder) {
    plat::InstallCrashGuard("main thread", folder + "/dravo-cards");
    asm volatile("int3");
    _exit(0);
}

TEST_F(CrashGuardDeathTest, BreakpointIsGuardedAndNamed) {
    // DiedOfFault expects SIGSEGV, so a breakpoint needs its own predicate: any end but a plain
    // exit with code 0.
    EXPECT_EXIT(
        CrashOnBreakpoint(m_folder),
        [](int status) { return !(WIFEXITED(status) && WEXITSTATUS(status) == 0); }, "");
    ExpectInOrder(Report(), {"dravo-cards caused a Breakpoint (SIGTRAP", "Stack dump:\r\n", "Module list"});
}

TEST(CrashGuardSwitchTest, NoExceptionDumpAnywhereLeavesTheGuardOff) {
    struct Case {
        std::vector<const char*> args;
        bool guarded;
    };
    // The switch is looked for as a piece of the joined command line, not as a whole argument.
    // "-noexception" and "dump" join to "-noexception dump", where the blank breaks the match.
    const Case cases[] = {
        {{"dravo-cards"}, true},
        {{"dravo-cards", "-noexceptiondump"}, false},
        {{"dravo-cards", "-windowed", "-noexceptiondump"}, false},
        {{"dravo-cards", "x-noexceptiondumpy"}, false},   // inside another word
        {{"/opt/a-noexceptiondump/dravo-cards"}, false},  // the program's own path counts
        {{"dravo-cards", "-NoExceptionDump"}, true},      // case matters
        {{"dravo-cards", "-noexception", "dump"}, true},  // arguments are joined by blanks
        {{"dravo-cards", "-noexceptiondum"}, true},
    };
    for (const Case& c : cases) {
        std::vector<char*> argv;
        // The cast only fits the type main has; the arguments are string literals and must not be
        // written to. No null entry follows the last one, so the count alone marks the end.
        for (const char* arg : c.args) argv.push_back(const_cast<char*>(arg));
        EXPECT_EQ(WantsCrashGuard(static_cast<int>(argv.size()), argv.data()), c.guarded) << c.args.back();
    }
}

}  // namespace crashreport_tests
