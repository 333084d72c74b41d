// The engine's small services: the diagnostic log, seeded draws, assertions, message boxes,
// string keys, the dialog resource file, and the geometry and text helpers.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "kivlib/dialogresources.h"
#include "kivlib/kivshell.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/accents.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/random.h"
#include "kivlib/platform/rect.h"
#include "kivlib/stringlookup.h"
#include "tests/support/testplatform.h"

namespace utilities_tests {

using dravo_test::Headless;

// An application whose settings come from the given text; the log state starts fresh.
class UtilsTest : public dravo_test::SandboxTest {
protected:
    void SetUp() override {
        dravo_test::SandboxTest::SetUp();
        ResetDebugLogForTests();
    }
    // The settings file has to exist before InitSettings reads it. Tests call this themselves, so
    // they can act before there are settings.
    void Start(const char* settings) {
        m_root.Write("user/Zazoruvo.ini", settings);
        m_app = new VApplication(Headless());
        m_app->InitSettings("Zazoruvo.ini");
    }
    // A test that never called Start leaves m_app null, which delete accepts. The log is reset
    // before the sandbox is torn down because closing it writes out held lines.
    void TearDown() override {
        delete m_app;
        ResetDebugLogForTests();
        dravo_test::SandboxTest::TearDown();
    }
    // Reading through m_root makes the log write its held lines first, so this shows them too. Use
    // LogOnDisk to see what has really gone out.
    std::string Log() { return m_root.Read("user/DEBUGLOG.TXT"); }
    // The file as it is, without the flush a test's read makes.
    std::string LogOnDisk() const {
        // Binary mode keeps the line ends as they are stored.
        std::ifstream in(UserDir() + "DEBUGLOG.TXT", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    VApplication* m_app = nullptr;
};

TEST_F(UtilsTest, LogFileOnlyWhenSwitchedOn) {
    Start("[Settings]\r\nDebugStringToFile=0\r\n");
    DebugLog("hello %d\n", 1);
    // With the switch at 0 the file is not even created.
    EXPECT_FALSE(std::filesystem::exists(UserDir() + "DEBUGLOG.TXT"));
}

TEST_F(UtilsTest, FirstMessageEmptiesTheLogAndATestReadsEachBack) {
    m_root.Write("user/DEBUGLOG.TXT", "old run\n");
    DebugLog("before settings\n");  // no settings yet: not recorded, switch not read
    EXPECT_EQ(Log(), "old run\n");
    Start("[Settings]\r\nDebugStringToFile=1\r\n");
    DebugLog("one %s\n", "a");
    EXPECT_EQ(Log(), "one a\n");
    // DebugLogString adds no line end of its own, which is why "three" later follows "two"
    // directly.
    DebugLogString("two");
    EXPECT_EQ(Log(), "one a\ntwo");
    // Read once per run.
    m_app->GetSettings()->SetInt("DebugStringToFile", 0);
    DebugLog("three");
    EXPECT_EQ(Log(), "one a\ntwothree");
}

// Held lines reach the file, unflushed, when a line comes a second after the last write (by the
// platform's clock) and when the log closes.
TEST_F(UtilsTest, HeldLinesGoOutASecondLaterAndWhenTheLogCloses) {
    // Kept so that the clock can be set back to it further down.
    const uint64_t start = Headless().m_clock.Milliseconds();
    Start("[Settings]\r\nDebugStringToFile=1\r\n");
    DebugLog("one\n");
    Headless().m_clock.Advance(999);
    DebugLog("two\n");
    // 999 + 1 makes a full second since "one", so "three" is the line that sends the held ones
    // out.
    Headless().m_clock.Advance(1);
    DebugLog("three\n");
    EXPECT_EQ(LogOnDisk(), "one\ntwo\nthree\n");
    // A clock set back counts as time gone by.
    DebugLog("four\n");
    Headless().m_clock.SetMilliseconds(start);
    DebugLog("five\n");
    EXPECT_EQ(LogOnDisk(), "one\ntwo\nthree\nfour\nfive\n");
    // No time has passed since "five", so "six" is held until the reset closes the log.
    DebugLog("six\n");
    ResetDebugLogForTests();
    EXPECT_EQ(LogOnDisk(), "one\ntwo\nthree\nfour\nfive\nsix\n");
}

// Many times the log's buffer, lines of every length up to the longest: the file holds them
// all, in order, nothing doubled.
TEST_F(UtilsTest, ALogManyBuffersLongComesOutWhole) {
    Start("[Settings]\r\nDebugStringToFile=1\r\n");
    std::string expected;
    for (int i = 0; i < 600; ++i) {
        // The filler is at most 2039 characters, so with a three-digit number and the line end a
        // line stays within 2043, below the 2046 at which messages are cut. The number and the
        // changing letter make a lost, doubled or misplaced line show up.
        const std::string line =
            std::to_string(i) +
            std::string(static_cast<size_t>(i * 37 % 2040), static_cast<char>('a' + i % 26)) + "\n";
        DebugLogString(line.c_str());
        expected += line;
    }
    EXPECT_EQ(Log(), expected);
}

TEST_F(UtilsTest, OverlongMessageIsCutAndReported) {
    Start("[Settings]\r\nDebugStringToFile=1\r\n");
    std::string big(3000, 'x');
    DebugLog("%s", big.c_str());
    std::string log = Log();
    // 2046 characters of the message survive. The assertion text follows at once because the cut
    // message has no line end.
    EXPECT_EQ(log.substr(0, 2046), std::string(2046, 'x'));
    EXPECT_EQ(log.substr(2046, 13), "Assert: nBuf ");
    EXPECT_NE(log.find("nBuf < 2047"), std::string::npos);
}

TEST_F(UtilsTest, RandomDraws) {
    Start("[Settings]\r\n");
    m_app->Init();
    ASSERT_NE(m_app->GetRandom(), nullptr);
    // Limit 0 draws nothing.
    m_app->GetRandom()->SetSeed(9);
    // The first number after the seed is remembered. If a draw with limit 0 used up a number, Next
    // would give the second one after Restart and the comparison below would fail.
    int32_t first = m_app->GetRandom()->Next();
    m_app->GetRandom()->Restart();
    EXPECT_EQ(RandomInt(0), 0);
    EXPECT_EQ(GetRandomUnchecked(0), 0);
    EXPECT_EQ(m_app->GetRandom()->Next(), first);

    EXPECT_EQ(RandomRange(5, 5), 5);
    std::set<int> range, choice, ten;
    for (int i = 0; i < 400; ++i) {
        // The bounds are given the wrong way round on purpose. Both ends count, so 3 to 7 makes
        // the five values expected below.
        int v = RandomRange(7, 3);
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 7);
        range.insert(v);
        choice.insert(RandomChoice(4, 9));
        ten.insert(RandomChoice(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
        int e = RandomExcept(1, 3, 2);
        ASSERT_TRUE(e == 1 || e == 3);
    }
    // 400 rounds leave practically no chance that one of the values is missed, and the fixed seed
    // makes the draws the same on each run.
    EXPECT_EQ(range.size(), 5u);
    EXPECT_EQ(choice, (std::set<int>{4, 9}));
    EXPECT_EQ(ten.size(), 10u);
    // A -1 in first place is returned as it is, although a 5 follows.
    EXPECT_EQ(RandomChoice(-1, 5), -1);
    // The excluded 8 lies outside 1 to 3, and the expected answer is 0 rather than a draw from the
    // range.
    EXPECT_EQ(RandomExcept(1, 3, 8), 0);
    EXPECT_EQ(RandomInt(-4), 0);

    int items[6] = {1, 2, 3, 4, 5, 6};
    EXPECT_TRUE(ShuffleArray(items, 6, sizeof(int)));
    // A multiset ignores order but keeps repeats, so it notices an item that was lost or copied
    // twice.
    std::multiset<int> after(items, items + 6);
    EXPECT_EQ(after, (std::multiset<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(ShuffleArray(nullptr, 6, sizeof(int)));
    EXPECT_FALSE(ShuffleArray(items, 0, sizeof(int)));
}

TEST_F(UtilsTest, SeedingIsRepeatableFromTheClock) {
    Start("[Settings]\r\n");
    Headless().m_clock.SetCalendarBase(1234567);
    m_app->Init();
    int32_t a = m_app->GetRandom()->Next();
    // A second Init at the same calendar time must seed the generator the same way, so the first
    // draw repeats.
    m_app->Init();
    EXPECT_EQ(m_app->GetRandom()->Next(), a);
    // The last of the twenty reseeds is a draw below 1000000000.
    EXPECT_GE(m_app->GetRandom()->GetSeed(), 0);
    EXPECT_LT(m_app->GetRandom()->GetSeed(), 1000000000);
    // The clock belongs to the platform that Headless() returns and not to this fixture, so the
    // base is set again for the tests that follow.
    Headless().m_clock.SetCalendarBase(1000000000);
}

TEST_F(UtilsTest, AssertionsOfTheUtilitiesAreLogged) {
    Start("[Settings]\r\nDebugStringToFile=1\r\n");
    // The GetString check only makes sense without a shell, so the test stops here if one is left
    // over.
    ASSERT_EQ(pShell, nullptr);
    EXPECT_STREQ(GetString("SID_X"), "");
    RandomChoice(-1);
    RandomInt(-1);
    std::string log = Log();
    EXPECT_NE(log.find("Assert: shell\t"), std::string::npos);
    // The tab ends the logged condition, so this does not match a longer one that merely starts
    // with i.
    EXPECT_NE(log.find("Assert: i\t"), std::string::npos);
    EXPECT_NE(log.find("Assert: limit >= 0\t"), std::string::npos);
}

// A shell that can answer message boxes itself. It records what it was asked and says No, so its
// answer differs from the system box's Yes.
class RoomShell : public kivShell {
public:
    bool ShowRoomMessageBox(const char* text, const char* caption, unsigned style, int picture,
                            int* result) override {
        // False means the shell did not take the box. The caller then ignores result and shows the
        // system box.
        if (!m_bRoom) return false;
        m_sLast = std::string(text) + "|" + caption + "|" + std::to_string(picture);
        *result = plat::IDNO;
        return true;
    }
    bool m_bRoom = false;
    std::string m_sLast;
};

TEST_F(UtilsTest, MessageBoxesGoToTheRoomOrTheSystem) {
    Start("[Settings]\r\n");
    Headless().m_boxes.QueueAnswer(plat::IDYES);
    EXPECT_EQ(ShowMessageBox("text", "cap", plat::MB_YESNO), plat::IDYES);
    ASSERT_EQ(Headless().m_boxes.GetShown().size(), 1u);
    EXPECT_EQ(Headless().m_boxes.GetShown()[0].text, "text");

    RoomShell shell;
    // The shell exists but declines, so this becomes the second system box.
    EXPECT_EQ(ShowMessageBoxWithPicture("t", "c", plat::MB_YESNO, 5), plat::IDYES);  // no room yet
    shell.m_bRoom = true;
    EXPECT_EQ(ShowMessageBoxWithPicture("t", "c", plat::MB_YESNO, 5), plat::IDNO);
    EXPECT_EQ(shell.m_sLast, "t|c|5");
    // Without a picture the shell is given -1. The answer is passed on unchanged, even though IDNO
    // is no button of an MB_OK box.
    EXPECT_EQ(ShowMessageBox("u", "d", plat::MB_OK), plat::IDNO);
    EXPECT_EQ(shell.m_sLast, "u|d|-1");
    // Still two: the boxes the room took were not shown by the system as well.
    EXPECT_EQ(Headless().m_boxes.GetShown().size(), 2u);
}

TEST_F(UtilsTest, StringKeysThroughTheShell) {
    kivShell shell;
    // The expected texts are the finished keys, which shows how they are built: the index is
    // appended as digits, and the platform form gets _WIN at the end.
    EXPECT_STREQ(GetIndexedString("SID_GAME_NAME", 3), "SID_GAME_NAME3");
    EXPECT_STREQ(GetPlatformString("SID_HEARTS_GETTINGSTARTED1"), "SID_HEARTS_GETTINGSTARTED1_WIN");
    char buffer[5];
    // Five bytes hold four characters and the closing zero. The return value is the number of
    // characters copied, not the length of the full text.
    EXPECT_EQ(GetStringCopyFor("SID_LONGKEY", buffer, sizeof buffer), 4);
    EXPECT_STREQ(buffer, "SID_");
    EXPECT_FALSE(IsModalPlaneUp());
}

TEST_F(UtilsTest, MissingDialogFileShowsTheBox) {
    Start("[Settings]\r\n");
    LoadDialogResources();
    ASSERT_EQ(Headless().m_boxes.GetShown().size(), 1u);
    EXPECT_EQ(Headless().m_boxes.GetShown()[0].text,
              "Dialog Resource file (dialogs.txt) not found.  Unable to run.");
    EXPECT_EQ(Headless().m_boxes.GetShown()[0].caption, "Error");
    m_root.Write("program/dialogs.txt", "abc");
    LoadDialogResources();
    // The count stays at 1 because the second load finds the file and has nothing to report.
    EXPECT_EQ(Headless().m_boxes.GetShown().size(), 1u);
    FreeDialogResources();
}

TEST(Utilities, TextAndGeometryHelpers) {
    const char* text = "abc";
    EXPECT_EQ(GetStringEnd(text), text + 3);

    // Right and bottom edges are exclusive, so a rectangle ending at 10 shares nothing with one
    // starting at 10. In the next check the overlap runs from 5 to 10 both ways, 5 x 5 = 25.
    EXPECT_EQ(GetIntersectionArea(Rect(0, 0, 10, 10), Rect(10, 0, 20, 10)), 0);  // touching
    EXPECT_EQ(GetIntersectionArea(Rect(0, 0, 10, 10), Rect(5, 5, 20, 20)), 25);
    EXPECT_FALSE(RectsIntersect(Rect(0, 0, 10, 10), Rect(0, 10, 10, 20)));
    // The two share just the pixel at (9, 9), which is enough.
    EXPECT_TRUE(RectsIntersect(Rect(0, 0, 10, 10), Rect(9, 9, 10, 10)));

    // Corners are stored as x, y pairs, and the last argument counts corners, not numbers: eight
    // values make 4. With 2 corners there is no area to be inside.
    const int square[] = {0, 0, 10, 0, 10, 10, 0, 10};
    EXPECT_TRUE(PointInPolygon(5, 5, square, 4));
    EXPECT_FALSE(PointInPolygon(15, 5, square, 4));
    EXPECT_FALSE(PointInPolygon(5, 5, square, 2));

    struct Fold {
        unsigned char in;
        unsigned char out;
    };
    // Where both sides are equal, as with 208 or 216, the code must come back unchanged, just like
    // the plain 'q'.
    const Fold folds[] = {{192, 'A'}, {197, 'A'}, {229, 'a'}, {203, 'E'}, {236, 'i'}, {214, 'O'}, {246, 'o'},
                          {220, 'U'}, {249, 'u'}, {138, 'S'}, {154, 's'}, {142, 'Z'}, {158, 'z'}, {159, 'Y'},
                          {221, 'Y'}, {253, 'y'}, {255, 'y'}, {199, 'C'}, {231, 'c'}, {209, 'N'}, {241, 'n'},
                          {208, 208}, {215, 215}, {216, 216}, {240, 240}, {248, 248}, {'q', 'q'}};
    // The cast makes a failure print the code as a number instead of a raw character.
    for (const Fold& f : folds) EXPECT_EQ(FoldAccentedLetter(f.in), f.out) << int(f.in);
}

}  // namespace utilities_tests
