/*
 * Checks the platform services against a sandbox with a user and a program folder: path cleaning,
 * file look-up, copying, starting programs, opening addresses, keys, atomic writes and assertions.
 * Most tests put files in place through m_root, call a service with a backslash path and compare
 * the result with the disk or with what the headless platform recorded. That platform is reached
 * through Headless() in all of them, so tests that use its lists or switches clear or restore
 * them. The assertion tests build their application themselves, because its settings file has to
 * exist first.
 */
#include "kivlib/platform/atomicwrite.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/files.h"
#include "kivlib/platform/keystate.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/paths.h"
#include "kivlib/platform/process.h"
#include "kivlib/platform/sleep.h"
#include "kivlib/platform/userfolder.h"
#include "kivlib/platform/webpage.h"

#include <gtest/gtest.h>

#include <chrono>

#include <filesystem>
#include <string>

#include "kivlib/platform/application.h"
#include "kivlib/platform/inifile.h"
#include "tests/support/testplatform.h"

namespace osservices_tests {

namespace fs = std::filesystem;
using dravo_test::Headless;

TEST(Paths, NormalizePath) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Backslash pairs shrink in a single pass: three become two (one pair plus one left over) and
    // four also become two. A pair at the very start is kept, since it introduces a server name,
    // and trailing spaces are dropped.
    const Case cases[] = {
        {"a\\\\b  ", "a\\b"},
        {"\\\\server\\share", "\\\\server\\share"},
        {"\\\\server\\\\share", "\\\\server\\share"},
        {"a\\\\\\b", "a\\\\b"},
        {"a\\\\\\\\b", "a\\\\b"},
        {"   ", ""},
        {"", ""},
        {"data\\x.hs", "data\\x.hs"},
    };
    for (const Case& c : cases) {
        std::string path = c.in;
        EXPECT_EQ(NormalizePath(path), c.out) << c.in;
    }
}

TEST(Paths, AddTrailingBackslash) {
    struct Case {
        const char* in;
        const char* out;
    };
    // An existing separator of either kind is not doubled. Two spaces are trimmed away and still
    // get a backslash, while a string that was empty from the start stays empty, so an empty name
    // does not turn into the root.
    const Case cases[] = {{"dir", "dir\\"}, {"dir\\\\", "dir\\"}, {"  ", "\\"}, {"", ""}, {"a/", "a/"}};
    for (const Case& c : cases) {
        std::string path = c.in;
        EXPECT_EQ(AddTrailingBackslash(path), c.out) << c.in;
    }
}

// The application is a member, so it is built after the sandbox base object and destroyed before
// it. The helpers turn a look-up into a string that the tests can compare directly.
class OsServicesTest : public dravo_test::SandboxTest {
protected:
    VApplication m_app{Headless()};
    // Appends by count, so NUL bytes in the file survive; the loop ends when fread returns 0.
    std::string ReadWhole(FILE* file) {
        std::string out;
        char chunk[256];
        size_t got;
        while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) out.append(chunk, got);
        return out;
    }
    std::string ReadStream(const char* name) {
        FILE* file = OpenStream(name, "rb");
        if (!file) return "<none>";
        std::string out = ReadWhole(file);
        CloseStream(file);
        return out;
    }
};

// The same relative name is read before and after a copy appears in the user folder, which shows
// that the user's file hides the program's.
TEST_F(OsServicesTest, ReadsSearchUserFolderThenProgramFolder) {
    m_root.Write("program/data/x.hs", "program");
    EXPECT_EQ(ReadStream("data\\x.hs"), "program");
    m_root.Write("user/data/x.hs", "user");
    EXPECT_EQ(ReadStream("data\\x.hs"), "user");
    EXPECT_EQ(ReadStream("data\\\\x.hs  "), "user");  // cleaned first
    EXPECT_EQ(ReadStream("data\\missing.hs"), "<none>");
    EXPECT_EQ(ReadStream("data"), "<none>");  // a folder is not a file

    // The out value names the path of the last attempt: the relative name when the user folder had
    // the file, the program folder's path when both places failed.
    std::string tried;
    FILE* file = OpenStreamResolved("data\\x.hs", "rb", &tried);
    ASSERT_NE(file, nullptr);
    CloseStream(file);
    EXPECT_EQ(tried, "data\\x.hs");
    EXPECT_EQ(OpenStreamResolved("data\\none.hs", "rb", &tried), nullptr);
    EXPECT_EQ(tried, ProgramDir() + "data\\none.hs");
}

TEST_F(OsServicesTest, NamesMatchWithoutRegardToCase) {
    m_root.Write("program/Resource/Cards.TEX", "cards");
    EXPECT_EQ(ReadStream("RESOURCE\\cards.tex"), "cards");
    m_root.Write("user/Data/sub/F.txt", "f");
    // Components that exist take their spelling from the disk. From the first missing one on, the
    // asked spelling stays and just the separators change, as in "Data/nothing/f.txt".
    EXPECT_EQ(ToHostPath("DATA\\SUB\\f.TXT"), "Data/sub/F.txt");
    EXPECT_EQ(ToHostPath("data\\nothing\\f.txt"), "Data/nothing/f.txt");
    EXPECT_EQ(ToHostPath(ProgramDir() + "resource\\cards.tex"), ProgramDir() + "Resource/Cards.TEX");
}

// A folder's names are read once; the match still follows every later change of the folder,
// also of one whose names were taken long after it last changed.
TEST_F(OsServicesTest, CaseMatchFollowsChangesOfAFolderReadBefore) {
    m_root.Write("user/Saved/Game1.SAV", "one");
    const fs::path folder = UserDir() + "Saved";
    // With its time set an hour back, the folder looks long unchanged when its names are first
    // read. Adding Game2.Sav afterwards gives it a newer time.
    fs::last_write_time(folder, fs::file_time_type::clock::now() - std::chrono::hours(1));
    EXPECT_EQ(ToHostPath("saved\\game1.sav"), "Saved/Game1.SAV");
    // A name that is not there comes back as asked. This miss must not outlive the creation of
    // Game2.Sav below.
    EXPECT_EQ(ToHostPath("saved\\game2.sav"), "Saved/game2.sav");

    m_root.Write("user/Saved/Game2.Sav", "two");
    EXPECT_EQ(ToHostPath("saved\\game2.sav"), "Saved/Game2.Sav");
    EXPECT_EQ(ReadStream("SAVED\\GAME2.SAV"), "two");
    // The new file differs from the removed one in case alone, so a remembered "Game1.SAV" would
    // lead to a file that no longer exists.
    fs::remove(folder / "Game1.SAV");
    m_root.Write("user/Saved/game1.sav", "new one");
    EXPECT_EQ(ReadStream("saved\\GAME1.sav"), "new one");
    fs::remove(folder / "game1.sav");
    EXPECT_EQ(ReadStream("saved\\GAME1.sav"), "<none>");
}

// A batch of look-ups reads each folder once and answers as the folder was then; once it ends,
// later changes are followed again.
TEST_F(OsServicesTest, ABatchOfLookUpsMatchesAsSingleLookUpsDo) {
    m_root.Write("user/Archives/Main.POD", "main");
    {
        // The inner scope ends the batch before the next files are written; names read during a
        // batch are not refreshed while it lasts.
        FolderLookupBatch batch;
        EXPECT_EQ(ToHostPath("archives\\main.pod"), "Archives/Main.POD");
        EXPECT_EQ(ToHostPath("archives\\other.pod"), "Archives/other.pod");
        EXPECT_EQ(ToHostPath("missing\\main.pod"), "missing/main.pod");
        EXPECT_EQ(ReadStream("ARCHIVES\\MAIN.pod"), "main");
        EXPECT_EQ(ReadStream("archives\\other.pod"), "<none>");
        EXPECT_EQ(ReadStream("missing\\main.pod"), "<none>");
        // Under a missing folder, under a file, and under a folder named in another case.
        EXPECT_EQ(ToHostPath("missing\\optional\\main.pod"), "missing/optional/main.pod");
        EXPECT_EQ(ReadStream(".\\missing\\optional\\main.pod"), "<none>");
        // Main.POD is a file, so a path that goes on below it has to fail as a plain miss.
        EXPECT_EQ(ReadStream("Archives\\Main.POD\\x.pod"), "<none>");
        EXPECT_EQ(ReadStream(".\\ARCHIVES\\main.pod"), "main");
    }
    m_root.Write("user/Archives/Other.Pod", "other");
    EXPECT_EQ(ReadStream("archives\\other.pod"), "other");
    // "missing" was looked up in vain during the batch. It now exists under another spelling, and
    // those earlier misses must be forgotten.
    m_root.Write("user/Missing/main.pod", "found");
    m_root.Write("user/Missing/Optional/Deep.pod", "deep");
    m_root.Write("program/missing/optional/main.pod", "beside the program");
    FolderLookupBatch batch;
    EXPECT_EQ(ReadStream("missing\\MAIN.POD"), "found");
    EXPECT_EQ(ReadStream(".\\missing\\optional\\deep.pod"), "deep");
    // The user's Missing/Optional folder exists but holds only Deep.pod, so the search must still
    // go on to the program folder.
    EXPECT_EQ(ReadStream(".\\missing\\optional\\main.pod"), "beside the program");
}

TEST_F(OsServicesTest, WritesGoToTheWorkingFolder) {
    m_root.Write("program/data/x.hs", "program");
    // The folder has to exist beforehand: opening for writing creates the file but no folders, as
    // the last check shows. The name still matches "Data" without regard to case.
    fs::create_directories(UserDir() + "Data");
    FILE* file = OpenStream("DATA\\x.hs", "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("new", file);
    CloseStream(file);
    EXPECT_EQ(m_root.Read("user/Data/x.hs"), "new");
    EXPECT_EQ(m_root.Read("program/data/x.hs"), "program");
    EXPECT_EQ(OpenStream("nofolder\\x.hs", "wb"), nullptr);  // write modes never fall back
}

TEST_F(OsServicesTest, AbsolutePathsAreOpenedAsGiven) {
    std::string outside = m_root.Write("elsewhere/file.txt", "abs");
    EXPECT_EQ(ReadStream(outside.c_str()), "abs");
    m_root.Write("program/" + outside.substr(1), "wrong");
    std::string tried;
    // For an absolute path the reported attempt is the path itself, with no program folder put in
    // front.
    EXPECT_EQ(OpenStreamResolved((m_root.Str() + "/elsewhere/none.txt").c_str(), "r", &tried), nullptr);
    EXPECT_EQ(tried, m_root.Str() + "/elsewhere/none.txt");
}

TEST_F(OsServicesTest, FileQueries) {
    m_root.Write("program/p.bin", "12345");
    m_root.Write("user/u.bin", "12");
    EXPECT_EQ(GetFileSizeByPath("p.bin"), 5);
    EXPECT_EQ(GetFileSizeByPath("u.bin"), 2);
    // A missing file gives -1, which no real size can be.
    EXPECT_EQ(GetFileSizeByPath("none.bin"), -1);
    EXPECT_TRUE(FileExists("p.bin"));
    EXPECT_TRUE(FileExists("U.BIN"));
    EXPECT_FALSE(FileExists("none.bin"));

    std::string path = "p.bin";
    // The path is changed in place. A file found in the program folder gets that folder as prefix;
    // one in the user folder keeps its relative name, which already works from the working folder.
    ResolvePath(path);
    EXPECT_EQ(path, ProgramDir() + "p.bin");
    path = "u.bin";
    ResolvePath(path);
    EXPECT_EQ(path, "u.bin");

    // The third argument refuses an existing target when true. The source may come from the
    // program folder, while the copy lands in the user folder. The refused copy below must leave
    // the old five bytes untouched.
    EXPECT_TRUE(CopyFileTo("p.bin", "copy.bin", true));
    EXPECT_EQ(m_root.Read("user/copy.bin"), "12345");
    EXPECT_FALSE(CopyFileTo("u.bin", "copy.bin", true));
    EXPECT_EQ(m_root.Read("user/copy.bin"), "12345");
    EXPECT_TRUE(CopyFileTo("u.bin", "copy.bin", false));
    EXPECT_EQ(m_root.Read("user/copy.bin"), "12");
    EXPECT_FALSE(CopyFileTo("none.bin", "x.bin", false));

    FILE* file = OpenStream("p.bin", "rb");
    ASSERT_NE(file, nullptr);
    // One byte is consumed first, so that a length query that moved the position would show up:
    // the next byte must be '2', not '1' or the end of the file.
    std::fgetc(file);
    EXPECT_EQ(GetFileLength(file), 5);
    EXPECT_EQ(std::fgetc(file), '2');  // position kept
    CloseStream(file);
}

TEST_F(OsServicesTest, ProgramPathAndUserDataFolder) {
    std::string path = "resource\\\\a.pod";
    EXPECT_EQ(MakeProgramPath(path), ProgramDir() + "resource\\a.pod");
    // The folder is worked out once and then remembered, so an answer from an earlier test has to
    // be dropped before this sandbox's folder can be seen. The reset at the end does the same for
    // later tests.
    ResetUserDataFolderForTests();
    EXPECT_EQ(GetUserDataFolder(), m_root.Str() + "/appdata/Dravo Card Games Vol. 2");
    Headless().m_folders.SetAppDataFolder("/elsewhere");
    EXPECT_EQ(GetUserDataFolder(), m_root.Str() + "/appdata/Dravo Card Games Vol. 2");  // kept for the run
    ResetUserDataFolderForTests();
}

TEST_F(OsServicesTest, RunProgramStartsOnlyKnownProgramsBelowTheProgramFolder) {
    // The headless platform records the start requests here, and the test inspects that list. It
    // is cleared first because it may hold entries from other tests.
    auto& spawned = Headless().m_process.m_spawned;
    spawned.clear();
    m_root.Write("program/Tools/runner.exe", "");
    m_root.Write("program/other.exe", "");
    EXPECT_FALSE(RunProgram("tools\\runner.exe", ""));  // not a known program yet
    // The escaping and absolute names are registered too, so the refusals further down show that
    // registration does not let a path leave the program folder.
    for (const char* name : {"tools/runner.exe", "..\\x.exe", "tools\\..\\..\\x.exe", "/bin/sh", "C:\\x.exe"})
        RegisterProgram(name);
    // Registered as "tools/runner.exe" and asked for with other case and separators, it still
    // matches. The recorded path has the disk's spelling, quotes keep "two words" together, and
    // the double space adds no empty argument.
    EXPECT_TRUE(RunProgram("Tools\\Runner.exe", "-a \"two words\"  last"));
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0].program, ProgramDir() + "Tools/runner.exe");
    EXPECT_EQ(spawned[0].args, (std::vector<std::string>{"-a", "two words", "last"}));
    EXPECT_EQ(spawned[0].workingFolder, ProgramDir() + "Tools");

    for (const char* bad :
         {"..\\x.exe", "tools\\..\\..\\x.exe", "/bin/sh", "\\bin\\sh", "C:\\x.exe", "", "tools\\"})
        EXPECT_FALSE(RunProgram(bad, "")) << bad;
    // The file exists on disk, so this refusal comes from the missing registration and not from a
    // failed look-up.
    EXPECT_FALSE(RunProgram("other.exe", ""));  // in the program folder, but not known
    EXPECT_EQ(spawned.size(), 1u);
    // Registrations outlast the test object, so they are removed for the tests that follow.
    ClearRegisteredPrograms();
    spawned.clear();
}

TEST_F(OsServicesTest, ShellOpenFileOpensOnlyWebAddresses) {
    auto& urls = Headless().m_process.m_urls;
    urls.clear();
    EXPECT_TRUE(ShellOpenFile("http://example.com/a"));
    EXPECT_TRUE(ShellOpenFile("HTTPS://example.com/b"));
    // A scheme alone is not enough ("http:" lacks the slashes), and a line break makes the address
    // refused rather than encoded.
    for (const char* bad : {"file:///etc/passwd", "help.chm", "", "http:", "javascript:x", "http://a\nb"})
        EXPECT_FALSE(ShellOpenFile(bad)) << bad;
    EXPECT_EQ(urls, (std::vector<std::string>{"http://example.com/a", "HTTPS://example.com/b"}));
    urls.clear();
}

// Addresses from the settings file or the product reach the browser as one encoded address.
TEST_F(OsServicesTest, WebAddressesArePercentEncoded) {
    struct Case {
        std::string address;
        std::string handed;
    };
    // Encoding works byte by byte, so \xE9 becomes %E9. A percent sign stays when two hex digits
    // follow: "%41" is kept, while "100%/" becomes "100%25/" and "%zz" becomes "%25zz". Reserved
    // characters such as # and & pass through, because they structure the address.
    const Case cases[] = {
        {"https://example.com/a b?q=\"x\"&r=<1>", "https://example.com/a%20b?q=%22x%22&r=%3C1%3E"},
        {"http://example.com/caf\xE9/{x}|^`\\", "http://example.com/caf%E9/%7Bx%7D%7C%5E%60%5C"},
        {"http://example.com/100%/%41%zz", "http://example.com/100%25/%41%25zz"},
        {"http://example.com/ok-._~:/?#[]@!$&'()*+,;=", "http://example.com/ok-._~:/?#[]@!$&'()*+,;="},
        {"https://example.com/'; rm -rf ~ #", "https://example.com/';%20rm%20-rf%20~%20#"},
    };
    auto& urls = Headless().m_process.m_urls;
    for (const Case& c : cases) {
        urls.clear();
        EXPECT_TRUE(ShellOpenFile(c.address.c_str())) << c.address;
        EXPECT_EQ(urls, std::vector<std::string>{c.handed}) << c.address;
    }
    // The help file is the only local file the browser is given.
    urls.clear();
    // In a file path # is part of a name and must become %23, or the browser would take the rest
    // as a fragment; in web addresses it is left alone. Relative and empty paths are refused.
    EXPECT_TRUE(OpenHelpDocument("/opt/Dravo Card Games/help #1/DravoCards.html"));
    EXPECT_FALSE(OpenHelpDocument("DravoCards.html"));
    EXPECT_FALSE(OpenHelpDocument(""));
    EXPECT_EQ(urls, std::vector<std::string>{"file:///opt/Dravo%20Card%20Games/help%20%231/DravoCards.html"});
    // A topic opens the section of its number.
    urls.clear();
    // The topic number is added after encoding, so its # stays a real fragment mark.
    EXPECT_TRUE(OpenHelpDocument("/opt/help.html", 3111001));
    EXPECT_EQ(urls, std::vector<std::string>{"file:///opt/help.html#3111001"});
    urls.clear();
    // No browser took it: the caller hears so.
    Headless().m_process.m_bSucceed = false;
    // Both calls pass on the platform's failure. The switch is set back afterwards because later
    // tests use the same platform object.
    EXPECT_FALSE(ShellOpenFile("https://example.com/"));
    EXPECT_FALSE(OpenHelpDocument("/opt/help.html"));
    Headless().m_process.m_bSucceed = true;
    urls.clear();
}

TEST_F(OsServicesTest, KeysAndSleep) {
    auto& keys = Headless().m_keyboard;
    EXPECT_EQ(IsControlKeyDown(), 0);
    keys.SetKeyDown(plat::VK_CONTROL, true);
    keys.SetKeyDown(plat::VK_MENU, true);
    // A held key reads as 0x8001, the top bit for down plus the low bit, and a key that is up as
    // 0. Callers that test for exactly 1 would miss a held key.
    EXPECT_EQ(IsControlKeyDown(), 0x8001);
    EXPECT_EQ(IsAltKeyDown(), 0x8001);
    EXPECT_EQ(IsShiftKeyDown(), 0);
    EXPECT_EQ(IsEscapeKeyDown(), 0);
    EXPECT_TRUE(IsKeyDown(plat::VK_CONTROL));
    // Keys stay down on the platform object until released, so both are let go here.
    keys.SetKeyDown(plat::VK_CONTROL, false);
    keys.SetKeyDown(plat::VK_MENU, false);
    uint64_t before = Headless().m_clock.Milliseconds();
    // The exact difference of 15 can be asked for because sleeping moves the headless clock, not
    // because real time is measured.
    SleepMilliseconds(15);
    EXPECT_EQ(Headless().m_clock.Milliseconds(), before + 15);
    EXPECT_EQ(GetDoubleClickTimeMs(), 500u);
}

TEST_F(OsServicesTest, WriteFileAtomically) {
    EXPECT_TRUE(WriteFileAtomically("save.sav", "first", 5));
    EXPECT_TRUE(WriteFileAtomically("save.sav", "second", 6));
    EXPECT_EQ(m_root.Read("user/save.sav"), "second");
    // Nothing is left beside the file, and whatever sits at the old temporary name is not used.
    for (const auto& entry : fs::directory_iterator(UserDir()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    // A folder at this name would block a writer that relied on one fixed temporary file. The
    // write must succeed and leave the folder as it is.
    fs::create_directory(UserDir() + "save.sav.tmp");
    EXPECT_TRUE(WriteFileAtomically("save.sav", "third", 5));
    EXPECT_EQ(m_root.Read("user/save.sav"), "third");
    EXPECT_TRUE(fs::is_directory(UserDir() + "save.sav.tmp"));
    // The target's folder is not created; the call reports failure instead.
    EXPECT_FALSE(WriteFileAtomically("nofolder\\save.sav", "x", 1));
}

// Assertions need the application's settings for "ShowAsserts" and the log switch.
class AssertTest : public dravo_test::SandboxTest {
protected:
    // The order matters: the settings file must be on disk before InitSettings reads it, and the
    // debug log is reset so that its switch is taken from these settings. Constructing the
    // application also sets pApp. A failed assertion in here leaves this helper, not the calling
    // test.
    void Start(const char* settings) {
        m_root.Write("user/Zazoruvo.ini", settings);
        ResetDebugLogForTests();
        m_app = new VApplication(Headless());
        ASSERT_EQ(pApp, m_app);
        m_app->InitSettings("Zazoruvo.ini");
    }
    // The application goes before the sandbox it works in is torn down. If Start was never called,
    // the pointer is null and the delete does nothing.
    void TearDown() override {
        delete m_app;
        ResetDebugLogForTests();
        dravo_test::SandboxTest::TearDown();
    }
    VApplication* m_app = nullptr;
};

TEST_F(AssertTest, LogsTheLineAndShowsNoBoxByDefault) {
    Start("[Settings]\r\nDebugStringToFile=1\r\n");
    EXPECT_TRUE(Assert("x > 0", "kivlib/thing", 12));
    // The log line is the expression, the source name and the line number, separated by tabs.
    // Without ShowAsserts in the settings no box appears.
    EXPECT_EQ(m_root.Read("user/DEBUGLOG.TXT"), "Assert: x > 0\tkivlib/thing\t12\n");
    EXPECT_TRUE(Headless().m_boxes.GetShown().empty());
}

TEST_F(AssertTest, ShowsTheBoxWhileShowAssertsIsOn) {
    Start("[Settings]\r\nShowAsserts=1\r\n");
    EXPECT_TRUE(Assert("limit", "kivlib/platform/random", 60));
    const auto& shown = Headless().m_boxes.GetShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "limit\nkivlib/platform/random\nLine: 60");
    EXPECT_EQ(shown[0].caption, "Assert");
    EXPECT_EQ(shown[0].style, static_cast<unsigned>(plat::MB_OK));
    // Read anew at every assertion.
    m_app->GetSettings()->SetInt("ShowAsserts", 0);
    Assert("again", "f", 1);
    EXPECT_EQ(shown.size(), 1u);
}

}  // namespace osservices_tests
