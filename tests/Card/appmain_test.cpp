// The main routine in-process on the headless platform: start-up, frames, the quit request,
// the single-instance lock, the system checks, the block allocator and the memory figures.
#include "shell/appmain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Card/cardshell.h"
#include "app/cardgames.h"
#include "kivlib/kivroom.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/paths.h"
#include "kivlib/platform/syswindow.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/platform/userfolder.h"
#include "kivlib/stringlookup.h"
#include "shell/face.h"
#include "shell/shell.h"
#include "tests/Card/testsignin.h"
#include "tests/support/testplatform.h"

namespace appmain_tests {

using dravo_test::Headless;

// AppMain does not return until the run is over, so most tests here act and look from inside the
// run: they put a callback in the headless display's m_onPump, which is handed the pump number,
// and queue quits, keys or switches at chosen pumps. What is left afterwards (globals, boxes
// shown, pump count, log, data folder) is checked once AppMain is back.
class AppMainTest : public dravo_test::SandboxTest {
protected:
    void SetUp() override {
        // The base set-up comes first and the base tear-down last, so the resets of this fixture
        // happen while the sandbox folders exist.
        SandboxTest::SetUp();
        dravo_test::UseTestSignIn();
        ResetDebugLogForTests();
        Headless().m_display.Reset();
        Headless().m_system = plat::FakeSystemInfo();
        Headless().m_clock.SetMilliseconds(0);
    }
    void TearDown() override {
        dravo_test::RemoveTestSignIn();
        Headless().m_display.Reset();
        Headless().m_system = plat::FakeSystemInfo();
        ResetDebugLogForTests();
        // The run recorded this sandbox's folders and its switches process-wide.
        SetProgramFolder("");
        ResetUserDataFolderForTests();
        ResetAppGlobals();
        SandboxTest::TearDown();
    }
    std::string DataDir() const { return (m_root.Path() / "appdata" / GetUserDataFolderName()).string(); }
    // The given lines join the [Settings] section behind DebugStringToFile=1, so each needs its
    // own newline. A test that reads LogText() calls this first, even with an empty string,
    // because the log goes to the file only with that switch.
    void WriteSettings(const std::string& lines) {
        m_root.Write("appdata/" + std::string(GetUserDataFolderName()) + "/Zazoruvo.ini",
                     "[Settings]\nDebugStringToFile=1\n" + lines);
    }
    std::string LogText() const {
        return m_root.Read("appdata/" + std::string(GetUserDataFolderName()) + "/DEBUGLOG.TXT");
    }
    // Asks to quit at the given pump; gives up (and fails) if the run goes on far past it.
    void QuitAtPump(int pump) {
        // The comparison is for equality, so one request is queued however long the run lasts. The
        // limit is a margin over the chosen pump: with pump 20 the run is given up from pump 1021
        // on. pShell is tested because the callback may run when there is no shell.
        Headless().m_display.m_onPump = [pump](int n) {
            if (n == pump) Headless().m_display.QueueQuitRequest();
            if (n > pump + 1000 && pShell) {
                ADD_FAILURE() << "the run did not end after the quit request";
                pShell->Quit(true);
            }
        };
    }
    // The starting values are those of a failed run: if the chosen pump is never reached, both
    // flags stay false and the test that expects them fails.
    struct RunFacts {
        int exitCode = -1;
        bool sawFirstRoom = false;
        bool displayOpened = false;
    };
    // Runs the main routine, noting what the running program looked like at pump `pump`.
    RunFacts Run(int pump = 20) {
        RunFacts facts;
        QuitAtPump(pump);
        // QuitAtPump has just installed its callback; it is copied here and wrapped by the next
        // one, so that at the chosen pump the facts are noted before the quit request is queued.
        // They have to be noted from within the run, since shell, room and window are gone when
        // AppMain returns.
        auto quitter = Headless().m_display.m_onPump;
        // The callback refers to the local facts, so it is good only until this function returns.
        // A test that calls AppMain itself after Run() has to set m_onPump anew.
        Headless().m_display.m_onPump = [&facts, quitter, pump](int n) {
            if (n == pump) {
                facts.sawFirstRoom = KIVroom != nullptr && pShell && pShell->GetCurrentRoomNum() == 1000;
                facts.displayOpened = Headless().m_display.IsOpen();
            }
            quitter(n);
        };
        // The arguments have the shape main() gets: writable strings, and a null after the last
        // one that argc does not count.
        char arg0[] = "dravo-cards";
        char* argv[] = {arg0, nullptr};
        facts.exitCode = AppMain(1, argv, Headless(), CreateCardGamesShell);
        return facts;
    }
};

TEST_F(AppMainTest, RunsFramesAndQuitsOnYes) {
    RunFacts facts = Run();
    EXPECT_EQ(facts.exitCode, 0);
    EXPECT_TRUE(facts.sawFirstRoom);
    EXPECT_TRUE(facts.displayOpened);
    EXPECT_EQ(Headless().m_display.m_nWidth, 800);
    EXPECT_EQ(Headless().m_display.m_nHeight, 600);
    // The quit question was asked once and answered by the default Yes.
    int questions = 0;
    // The low four bits of a box style hold the button set, so the mask drops the icon bits before
    // comparing. With the Win32 values, a Yes/No box with a question icon is 0x24, and 0x24 & 0xF
    // leaves 4, which is MB_YESNO.
    for (const auto& shown : Headless().m_boxes.GetShown())
        if ((shown.style & 0xF) == plat::MB_YESNO) ++questions;
    EXPECT_EQ(questions, 1);
    // Everything is gone and the lock is free again.
    EXPECT_EQ(pShell, nullptr);
    EXPECT_EQ(pApp, nullptr);
    EXPECT_EQ(KIVroom, nullptr);
    EXPECT_FALSE(Headless().m_display.IsOpen());
    // The lock file's name is derived from the name of the main archive, so this must be the same
    // archive name the program starts with.
    EXPECT_FALSE(plat::HeadlessInstanceLock::IsHeld(GetInstanceLockFileName("Dravo Card Games.pod")));
    // The user data folder was made and became the working folder.
    EXPECT_TRUE(std::filesystem::is_directory(DataDir()));
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(DataDir()));
}

TEST_F(AppMainTest, AltEnterInTheFirstRoomSwitchesFullScreenAndBack) {
    // A new user starts full screen; each Alt+Enter switches, and the choice is kept.
    std::vector<bool> fullScreen;
    std::vector<std::string> saved;
    // The quit comes ten pumps after the last look at pump 50, so it cannot disturb the four
    // samples.
    QuitAtPump(60);
    auto quitter = Headless().m_display.m_onPump;
    Headless().m_display.m_onPump = [&](int n) {
        // Each stop looks first and presses afterwards, so a sample shows the effect of the press
        // ten pumps earlier: pump 20 sees the untouched start (true), pump 30 the first press
        // (false), pump 40 the second (true) and pump 50 the third (false).
        if (n == 20 || n == 30 || n == 40 || n == 50) {
            fullScreen.push_back(Headless().m_display.IsFullScreen());
            // The settings file is read while the program is still running, so the choice has to
            // be on disk soon after the switch; writing it only at exit would fail here. A missing
            // file or entry counts as "off".
            std::string settings =
                m_root.Read("appdata/" + std::string(GetUserDataFolderName()) + "/Zazoruvo.ini");
            saved.push_back(settings.find("FullScreen=1") != std::string::npos ? "on" : "off");
            plat::WindowMessage altEnter;
            altEnter.kind = plat::WindowMessage::SysKeyDown;
            altEnter.key = plat::VK_RETURN;
            // Pump 50 only looks. A fourth press would change the mode with no sample left to see
            // it.
            if (n < 50) Headless().m_display.QueueMessage(altEnter);
        }
        quitter(n);
    };
    EXPECT_EQ(AppMain(0, nullptr, Headless(), CreateCardGamesShell), 0);
    EXPECT_EQ(fullScreen, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(saved, (std::vector<std::string>{"on", "off", "on", "off"}));
}

TEST_F(AppMainTest, QuitAnsweredNoKeepsRunning) {
    // One answer is queued for two questions: the first box uses it up, and the second falls back
    // to the default Yes.
    Headless().m_boxes.QueueAnswer(plat::IDNO);
    // First request answered No, the second (default Yes) ends the run.
    Headless().m_display.m_onPump = [](int n) {
        if (n == 10 || n == 30) Headless().m_display.QueueQuitRequest();
        if (n == 20) {
            // Pump 20 lies between the two requests, so this looks at the shell after the No and
            // before the second question.
            EXPECT_FALSE(pShell->IsShuttingDown());
        }
        if (n > 2000 && pShell) pShell->Quit(true);
    };
    EXPECT_EQ(AppMain(0, nullptr, Headless(), CreateCardGamesShell), 0);
    EXPECT_EQ(Headless().m_boxes.GetShown().size(), 2u);
    // The second request comes at pump 30. A count under 100 shows that this request ended the
    // run, and not the forced Quit(true) that starts after pump 2000.
    EXPECT_LT(Headless().m_display.m_nPumps, 100);
}

TEST_F(AppMainTest, ConfirmQuitOffQuitsWithoutAQuestion) {
    WriteSettings("confirmQuit=0\n");
    EXPECT_EQ(Run().exitCode, 0);
    // No box of any kind may appear, so this also covers warnings at start-up.
    EXPECT_TRUE(Headless().m_boxes.GetShown().empty());
}

TEST_F(AppMainTest, SecondCopyEndsAtOnceWithoutAWindow) {
    // Declared outside the inner block so that the lock is still held while AppMain runs. The
    // application object needed for the file name goes away at the end of that block, before
    // AppMain starts.
    plat::HeadlessInstanceLock firstCopy;
    {
        // The first copy's lock file name, as the program works it out on this platform.
        VApplication app(Headless());
        ResetUserDataFolderForTests();
        ASSERT_TRUE(firstCopy.Acquire(GetInstanceLockFileName("Dravo Card Games.pod")));
    }
    // Emptied first to give the later comparison a known start: if it is still empty afterwards,
    // AppMain ended before it set the face folder.
    SetFaceFolder("");
    char** noArgs = nullptr;
    // Finding another copy running is not an error, so the exit code is 0, the same as for a
    // normal quit.
    EXPECT_EQ(AppMain(0, noArgs, Headless(), CreateCardGamesShell), 0);
    // The face maker's folder and archives are left to the copy that runs.
    EXPECT_EQ(GetFaceFolder(), "");
    EXPECT_EQ(Headless().m_display.m_nPumps, 0);
    EXPECT_FALSE(Headless().m_display.IsOpen());
    EXPECT_TRUE(Headless().m_boxes.GetShown().empty());
    EXPECT_EQ(pShell, nullptr);
    EXPECT_EQ(pApp, nullptr);
    // The first copy still holds its lock.
    EXPECT_TRUE(plat::HeadlessInstanceLock::IsHeld(GetInstanceLockFileName("Dravo Card Games.pod")));
}

TEST_F(AppMainTest, StartsAndShutsDownSeveralTimesInOneProcess) {
    // The quit moves from pump 5 to 6 to 7, so the first room has to be up by the fifth pump. From
    // the second run on, a global left over by the run before would show up in the checks below.
    for (int run = 0; run < 3; ++run) {
        Headless().m_display.Reset();
        Headless().m_boxes.Clear();
        RunFacts facts = Run(5 + run);
        EXPECT_EQ(facts.exitCode, 0) << run;
        EXPECT_TRUE(facts.sawFirstRoom) << run;
        EXPECT_EQ(pShell, nullptr) << run;
        EXPECT_EQ(pApp, nullptr) << run;
        EXPECT_EQ(pCardShell, nullptr) << run;
    }
}

TEST_F(AppMainTest, FailedCheckAnsweredNoEndsBeforeTheLoop) {
    // Eight bits per pixel is below what CheckSystem accepts, and the No queued next refuses to go
    // on in spite of the warning. The single box counted below is therefore that warning; no quit
    // question follows.
    Headless().m_system.m_nBitsPerPixel = 8;
    Headless().m_boxes.QueueAnswer(plat::IDNO);
    EXPECT_EQ(AppMain(0, nullptr, Headless(), CreateCardGamesShell), 0);
    EXPECT_EQ(Headless().m_display.m_nPumps, 0);
    EXPECT_EQ(Headless().m_boxes.GetShown().size(), 1u);
    EXPECT_EQ(pShell, nullptr);
}

TEST_F(AppMainTest, WindowThatCannotOpenEndsTheRun) {
    // No extra settings are wanted, but the call switches on the log file. The refusal is looked
    // for in the log, as no box is checked here.
    WriteSettings("");
    Headless().m_display.m_bRefuseOpen = true;
    EXPECT_EQ(AppMain(0, nullptr, Headless(), CreateCardGamesShell), 0);
    EXPECT_EQ(pShell, nullptr);
    EXPECT_EQ(Headless().m_display.m_nPumps, 0);
    EXPECT_NE(LogText().find("Could not open the main window."), std::string::npos);
}

// A damaged install: the main archive or the string archive is there but cannot be read. One
// box names the file in a fixed text, the run ends before a window opens, and the data folder
// is as it was.
TEST_F(AppMainTest, DamagedArchiveIsNamedAndEndsTheRunTouchingNothing) {
    namespace fs = std::filesystem;
    const fs::path built = DRAVO_PROGRAM_DIR;
    auto bytesOf = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string mainBytes = bytesOf(built / "Dravo Card Games.pod");
    const std::string stringBytes = bytesOf(built / "l8n-en.pod");
    // These sizes keep the damage meaningful. The garbling below starts at size - 65536, which
    // would wrap round for a smaller file, and with more than twice that length over half of the
    // archive stays intact. Likewise a cut to 1000 bytes must really shorten the string archive.
    ASSERT_GT(mainBytes.size(), 65536u * 2);
    ASSERT_GT(stringBytes.size(), 1000u);
    std::string garbled = mainBytes;
    // The filler depends only on the position, so each run damages the file in the same way. As
    // 131 is odd, any 256 neighbouring bytes take all 256 values; i = 0 would give 7 and i = 1
    // would give 138.
    for (size_t i = garbled.size() - 65536; i < garbled.size(); ++i) garbled[i] = char(i * 131 + 7);
    struct Case {
        const char* name;
        const char* file;
        std::string bytes;
    };
    const Case cases[] = {
        {"main cut to half", "Dravo Card Games.pod", mainBytes.substr(0, mainBytes.size() / 2)},
        {"main garbled at its end", "Dravo Card Games.pod", garbled},
        {"main empty", "Dravo Card Games.pod", ""},
        {"strings cut to 1000 bytes", "l8n-en.pod", stringBytes.substr(0, 1000)},
    };
    for (const Case& c : cases) {
        StartAgain();
        Headless().m_display.Reset();
        ResetDebugLogForTests();
        // The other archive is written whole, which also repairs what the previous case damaged,
        // so each case has exactly one bad file.
        const std::string other = std::string(c.file) == "l8n-en.pod" ? "Dravo Card Games.pod" : "l8n-en.pod";
        m_root.Write("program/" + std::string(c.file), c.bytes);
        m_root.Write("program/" + other, other == "l8n-en.pod" ? stringBytes : mainBytes);
        // Gives the data folder something to keep, and makes sure it exists: the directory
        // iterator in listing() throws on a missing folder.
        m_root.Write("appdata/" + std::string(GetUserDataFolderName()) + "/user0.log", "kept");
        auto listing = [&] {
            std::vector<std::string> names;
            for (const auto& entry : fs::recursive_directory_iterator(DataDir()))
                names.push_back(entry.path().filename().string() + ":" +
                                std::to_string(entry.is_regular_file() ? entry.file_size() : 0));
            // Directory iteration has no fixed order, so the entries are sorted before two
            // listings are compared. An entry is name and size, such as "user0.log:4"; a folder
            // counts as size 0.
            std::sort(names.begin(), names.end());
            return names;
        };
        const std::vector<std::string> before = listing();
        QuitAtPump(20);
        // A damaged archive gives exit code 1, unlike a refused system check or a second copy,
        // which end with 0.
        EXPECT_EQ(AppMain(0, nullptr, Headless(), CreateCardGamesShell), 1) << c.name;
        // An ASSERT and not an EXPECT, since the next line takes element 0.
        ASSERT_EQ(Headless().m_boxes.GetShown().size(), 1u) << c.name;
        const auto& box = Headless().m_boxes.GetShown()[0];
        EXPECT_NE(box.text.find(std::string("\"") + c.file + "\" is damaged"), std::string::npos) << box.text;
        // The style is checked in two parts: the low four bits for the buttons, the next four for
        // the icon.
        EXPECT_EQ(box.style & 0xF, unsigned(plat::MB_OK)) << c.name;
        EXPECT_EQ(box.style & 0xF0, unsigned(plat::MB_ICONERROR)) << c.name;
        EXPECT_EQ(Headless().m_display.m_nPumps, 0) << c.name;
        EXPECT_FALSE(Headless().m_display.IsOpen()) << c.name;
        EXPECT_EQ(pShell, nullptr) << c.name;
        EXPECT_EQ(pApp, nullptr) << c.name;
        EXPECT_EQ(listing(), before) << c.name;
    }
    // Whole archives start the program.
    StartAgain();
    Headless().m_display.Reset();
    m_root.Write("program/Dravo Card Games.pod", mainBytes);
    m_root.Write("program/l8n-en.pod", stringBytes);
    // The same sandbox now starts normally, which shows that the failed starts before it left
    // nothing behind that blocks a later one.
    RunFacts facts = Run();
    EXPECT_TRUE(facts.sawFirstRoom);
}

TEST_F(AppMainTest, TerminationEndsTheRunWithoutAQuestion) {
    // Even a running demonstration, which a quit request only interrupts, ends.
    for (bool demo : {false, true}) {
        Headless().m_display.Reset();
        Headless().m_boxes.Clear();
        Headless().m_display.m_onPump = [demo](int n) {
            // The demonstration is switched on ten pumps before the termination, so the shell is
            // well inside it when the request arrives.
            if (n == 10 && demo) pShell->SetDemoRunning(true);
            if (n == 20) Headless().m_display.QueueTermination();
            if (n > 2000 && pShell) pShell->Terminate();
        };
        EXPECT_EQ(AppMain(0, nullptr, Headless(), CreateCardGamesShell), 0) << demo;
        EXPECT_TRUE(Headless().m_boxes.GetShown().empty()) << demo;
        // Exactly 20: the termination queued during pump 20 ends the run before another pump, with
        // or without the demonstration. This also rules out the fallback after pump 2000.
        EXPECT_EQ(Headless().m_display.m_nPumps, 20) << demo;
        EXPECT_EQ(pShell, nullptr) << demo;
        EXPECT_FALSE(Headless().m_display.IsOpen()) << demo;
    }
}

TEST_F(AppMainTest, MemoryReportOnlyWithShowMemoryStats) {
    WriteSettings("ShowMemoryStats=0\n");
    Run();
    EXPECT_EQ(LogText().find("***MEMORY LEAKS***"), std::string::npos);

    // Display and log are reset between the two runs, so that the second is judged by its own log
    // and pump numbers.
    Headless().m_display.Reset();
    ResetDebugLogForTests();
    WriteSettings("ShowMemoryStats=1\n");
    // A block still held when the program ends is listed as a leak.
    void* held = nullptr;
    Headless().m_display.m_onPump = [&held](int n) {
        // The block is taken at pump 3, while the program runs, and given back only after the log
        // has been read, so it is still live when the report is written.
        if (n == 3) held = BlockAlloc(40);
        if (n == 5) Headless().m_display.QueueQuitRequest();
        if (n > 2000 && pShell) pShell->Quit(true);
    };
    EXPECT_EQ(AppMain(0, nullptr, Headless(), CreateCardGamesShell), 0);
    std::string log = LogText();
    EXPECT_NE(log.find("Maximum Objects Allocated from Blocks  -- "), std::string::npos);
    EXPECT_NE(log.find("Block   Allocated:\tAllocNumber"), std::string::npos);
    // The searches below start at this offset. Without it, a line about the 40-byte block from the
    // part of the log before the leak section could satisfy them.
    size_t leaks = log.find("***MEMORY LEAKS***");
    ASSERT_NE(leaks, std::string::npos);
    EXPECT_NE(log.find("Memory Leak:\tAllocNumber", leaks), std::string::npos);
    EXPECT_NE(log.find("Size    40", leaks), std::string::npos);
    BlockFree(held);
}

TEST(ResetGlobals, EngineAndShellSwitchesReturnToTheirStart) {
    // Each switch is first given the opposite of its starting value, or a leftover, so a reset
    // that skipped one of them would be caught. A global added to ResetAppGlobals needs a line in
    // both halves.
    g_bFullScreenSwitch = false;
    g_bShowOnCreate = false;
    g_bListPrfsFound = false;
    g_bShowFrameRate = true;
    g_bRunFullSpeed = true;
    g_bWindowHasBeenActive = true;
    g_bConfirmQuit = false;
    DesktopColorDepth = 8;
    g_sAppName = "left over";
    ResetAppGlobals();
    EXPECT_TRUE(g_bFullScreenSwitch);
    EXPECT_TRUE(g_bShowOnCreate);
    EXPECT_TRUE(g_bListPrfsFound);
    EXPECT_FALSE(g_bShowFrameRate);
    EXPECT_FALSE(g_bRunFullSpeed);
    EXPECT_FALSE(g_bWindowHasBeenActive);
    EXPECT_TRUE(g_bConfirmQuit);
    EXPECT_EQ(DesktopColorDepth, 0);
    EXPECT_TRUE(g_sAppName.empty());
    // Not changed above; 32 MiB is the limit that holds until MeasureMemory has run.
    EXPECT_EQ(PurgeLimit, 32 * 1024 * 1024);
}

// ---- System checks ----------------------------------------------------------------------

class CheckSystemTest : public dravo_test::SandboxTest {
protected:
    void SetUp() override {
        SandboxTest::SetUp();
        ResetAppGlobals();
        Headless().m_system = plat::FakeSystemInfo();
        // CheckSystem is called here without AppMain, so the fixture makes the shell itself.
        m_shell = new CardShell;
        // Set after ResetAppGlobals, which empties the name. It must match the "Cards" that Text()
        // puts into the expected messages.
        g_sAppName = "Cards";
    }
    void TearDown() override {
        delete m_shell;
        Headless().m_system = plat::FakeSystemInfo();
        ResetAppGlobals();
        g_sAppName.clear();
        SandboxTest::TearDown();
    }
    // The sound-driver text names nothing; the others name the program.
    static std::string Text(const char* key) {
        return std::string(key) == "SID_SHELL_BADSOUNDDRIVER" ? GetString(key)
                                                              : FormatText(GetString(key), {"Cards"});
    }
    CardShell* m_shell = nullptr;
};

TEST_F(CheckSystemTest, PassingMachineShowsNothing) {
    EXPECT_TRUE(CheckSystem(Headless()));
    EXPECT_TRUE(Headless().m_boxes.GetShown().empty());
    // The reset in SetUp left this at 0, so the 32 was recorded by CheckSystem from the system
    // figures.
    EXPECT_EQ(DesktopColorDepth, 32);
}

TEST_F(CheckSystemTest, OnlyTheLastFailureIsShownWithTheWarning) {
    auto& system = Headless().m_system;
    // Screen size, colour depth and sound driver all fail together. The one box shows the
    // colour-depth text, so that check has the last word over the other two.
    system.m_nWidth = 600;
    system.m_nHeight = 400;
    system.m_nBitsPerPixel = 8;
    system.m_bSyncSound = true;
    // Yes means going on in spite of the warning, hence the true result.
    Headless().m_boxes.QueueAnswer(plat::IDYES);
    EXPECT_TRUE(CheckSystem(Headless()));
    ASSERT_EQ(Headless().m_boxes.GetShown().size(), 1u);
    const auto& shown = Headless().m_boxes.GetShown()[0];
    EXPECT_EQ(shown.text, Text("SID_SHELL_BADBITDEPTH_FORMAT") + GetString("SID_SHELL_SERIOUSWARNING"));
    EXPECT_EQ(shown.caption, Text("SID_SHELL_ERROR_FORMAT"));
    EXPECT_EQ(shown.style, static_cast<unsigned>(plat::MB_YESNO | plat::MB_ICONQUESTION));
}

TEST_F(CheckSystemTest, EachCheckAloneAndTheAnswer) {
    struct Case {
        int width, height, depth;
        bool syncSound;
        const char* key;
        int answer;
        bool goesOn;
    } cases[] = {
        {639, 480, 32, false, "SID_SHELL_BADSCREENRESOLUTION_FORMAT", plat::IDNO, false},
        {640, 479, 32, false, "SID_SHELL_BADSCREENRESOLUTION_FORMAT", plat::IDYES, true},
        {640, 480, 15, false, "SID_SHELL_BADBITDEPTH_FORMAT", plat::IDNO, false},
        {640, 480, 16, true, "SID_SHELL_BADSOUNDDRIVER", plat::IDNO, false},
        {640, 480, 16, false, nullptr, plat::IDNO, true},
    };
    // The rows sit on the limits: 639 or 479 fails by one pixel while 640x480 passes, and 15 bits
    // fail while 16 pass. In the last row a No is queued but no box asks for it, so the result is
    // still true.
    for (const Case& c : cases) {
        auto& system = Headless().m_system;
        system.m_nWidth = c.width;
        system.m_nHeight = c.height;
        system.m_nBitsPerPixel = c.depth;
        system.m_bSyncSound = c.syncSound;
        // Boxes of the case before are dropped, so element 0 is this case's own.
        Headless().m_boxes.Clear();
        Headless().m_boxes.QueueAnswer(c.answer);
        EXPECT_EQ(CheckSystem(Headless()), c.goesOn) << c.width << "x" << c.height << "x" << c.depth;
        if (c.key) {
            ASSERT_EQ(Headless().m_boxes.GetShown().size(), 1u);
            EXPECT_EQ(Headless().m_boxes.GetShown()[0].text,
                      Text(c.key) + GetString("SID_SHELL_SERIOUSWARNING"));
        } else {
            EXPECT_TRUE(Headless().m_boxes.GetShown().empty());
        }
    }
}

TEST_F(CheckSystemTest, MemoryMeasurementSetsThePurgeLimit) {
    EXPECT_EQ(PurgeLimit, 32 * 1024 * 1024);  // before measurement
    struct Case {
        uint64_t physical;
        int limit;
        bool low;
    } cases[] = {
        {12ull << 20, 8 << 20, true},          {16ull << 20, 12 << 20, false}, {15ull << 20, 11 << 20, false},
        {0xEFFFFF, 0xEFFFFF - 0x400000, true}, {1ull << 20, 8 << 20, true},    {64ull << 30, INT_MAX, false},
    };
    // The limit is the physical memory less 4 MiB, but at least 8 MiB and at most INT_MAX: 16 MiB
    // gives 12, 1 MiB is raised to 8, and 64 GiB is capped. LowMemory is set below 15 MiB: exactly
    // 15 MiB is not low, one byte less (0xEFFFFF) is.
    for (const Case& c : cases) {
        MeasureMemory(c.physical);
        EXPECT_EQ(PurgeLimit, c.limit) << c.physical;
        EXPECT_EQ(LowMemory, c.low) << c.physical;
    }
    // CheckSystem takes the measurement itself from the reported memory: 16 MiB less 4 gives 12.
    Headless().m_system.m_nMemory = 16ull << 20;
    CheckSystem(Headless());
    EXPECT_EQ(PurgeLimit, 12 << 20);
}

// ---- Block allocator ------------------------------------------------------------------

TEST(BlockAllocTest, SmallRequestsComeFromPoolsLargeOnesFromTheHeap) {
    // The counters are process-wide and may not start at zero, so the checks compare with this
    // snapshot.
    BlockAllocStats before = GetBlockAllocStats();
    void* pooled = BlockAlloc(224);
    EXPECT_EQ(GetBlockAllocStats().liveSmallObjects, before.liveSmallObjects + 1);
    void* heap = BlockAlloc(225);
    EXPECT_EQ(GetBlockAllocStats().liveSmallObjects, before.liveSmallObjects + 1);
    // The bytes asked for are counted, not rounded-up slots: 224 + 225 = 449. Both blocks count as
    // live, but only the 224-byte one as a small object, since 224 is the largest pooled size.
    EXPECT_EQ(GetBlockAllocStats().allocatedBytes, before.allocatedBytes + 449);
    EXPECT_EQ(GetBlockAllocStats().liveBlocks, before.liveBlocks + 2);
    BlockFree(pooled);
    BlockFree(heap);
    // Freeing null is allowed and must leave the figures alone.
    BlockFree(nullptr);
    BlockAllocStats after = GetBlockAllocStats();
    EXPECT_EQ(after.allocatedBytes, before.allocatedBytes);
    EXPECT_EQ(after.liveBlocks, before.liveBlocks);
    EXPECT_EQ(after.liveSmallObjects, before.liveSmallObjects);
}

TEST(BlockAllocTest, BlocksAreAlignedAndDoNotOverlap) {
    // Sizes on both sides of each pool's limit, many of each so pools grow a new block.
    std::vector<std::pair<unsigned char*, size_t>> blocks;
    for (size_t size : {0, 1, 32, 33, 96, 97, 224, 225, 5000}) {
        for (int i = 0; i < 300; ++i) {
            auto* p = static_cast<unsigned char*>(BlockAlloc(size));
            // This holds for size 0 too: an empty request still gets an address of its own to
            // free.
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u);
            // Each block is filled with the low byte of its index, so block 300 holds 44. Blocks
            // handed out one after the other differ in their filling, and an overlap shows as a
            // wrong byte once all have been written.
            std::memset(p, static_cast<int>(blocks.size() & 0xFF), size);
            blocks.push_back({p, size});
        }
    }
    for (size_t i = 0; i < blocks.size(); ++i)
        for (size_t b = 0; b < blocks[i].second; ++b)
            ASSERT_EQ(blocks[i].first[b], static_cast<unsigned char>(i & 0xFF)) << i;
    for (auto& [p, size] : blocks) BlockFree(p);
    // A freed slot is the next one handed out for its pool.
    void* a = BlockAlloc(40);
    BlockFree(a);
    // This takes the same slot again, so the one BlockFree(a) below releases it.
    EXPECT_EQ(BlockAlloc(40), a);
    BlockFree(a);
}

TEST(BlockAllocTest, PeakFollowsTheRoom) {
    ResetAllocatedPeak();
    void* a = BlockAlloc(1000);
    // Freed before the base is read: the peak must remember the 1000 bytes although they are no
    // longer allocated.
    BlockFree(a);
    int64_t base = GetBlockAllocStats().allocatedBytes;
    EXPECT_EQ(GetBlockAllocStats().peakBytes, base + 1000);
    {
        kivRoom room;  // a new room starts a new peak
        // Read directly after the room is made, as the next allocation would raise the peak again.
        EXPECT_EQ(GetBlockAllocStats().peakBytes, 0);
    }
}

}  // namespace appmain_tests
