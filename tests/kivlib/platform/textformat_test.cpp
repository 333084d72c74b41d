/*
 * Fixes how FormatText and WrapTextLines behave. FormatText follows printf while the conversions
 * match the arguments in number and type; on a mismatch it returns the format unchanged with the
 * arguments appended and, with the debug setting on, records the format in the log. WrapTextLines
 * breaks text greedily at blanks. The log test needs an application with its settings loaded, so
 * it has its own fixture.
 */
#include "kivlib/platform/textformat.h"

#include <gtest/gtest.h>

#include <string>

#include "kivlib/platform/application.h"
#include "kivlib/platform/debuglog.h"
#include "tests/support/testplatform.h"

namespace textformat_tests {

TEST(FormatText, FollowsPrintfForWellFormedTexts) {
    EXPECT_EQ(FormatText("%s led, %s took the trick: %d points.", {"Sam", "Wes", 13}),
              "Sam led, Wes took the trick: 13 points.");
    EXPECT_EQ(FormatText("100%% sure", {}), "100% sure");
    EXPECT_EQ(FormatText("[%5d|%-5d|%05d|%+d|% d]", {42, 42, 42, 42, 42}), "[   42|42   |00042|+42| 42]");
    // A star takes its width from the argument before the value; -3 means left-aligned in three
    // places, as in printf.
    EXPECT_EQ(FormatText("[%*d|%-*d|%*d]", {4, 7, 3, 7, -3, 7}), "[   7|7  |7  ]");
    // 1234.5 and 2.25 lie exactly halfway between two results, and the even last digit is
    // expected: 1.234 and 2.2.
    EXPECT_EQ(FormatText("[%.2f|%8.3e|%g|%.*f]", {3.14159, 1234.5, 0.5, 1, 2.25}),
              "[3.14|1.234e+03|0.5|2.2]");
    EXPECT_EQ(FormatText("[%.3s|%6s|%-4s|%.*s]", {"abcdef", "ab", "x", 2, "wxyz"}), "[abc|    ab|x   |wx]");
    EXPECT_EQ(FormatText("[%x|%X|%#o|%u|%ld|%hd|%lld]", {255, 255, 8, 7u, 5L, 6, 7LL}),
              "[ff|FF|010|7|5|6|7]");
    EXPECT_EQ(FormatText("[%c%c|%3c]", {'o', 'k', 65}), "[ok|  A]");
    EXPECT_EQ(FormatText("%s", {static_cast<const char*>(nullptr)}), "");
    EXPECT_EQ(FormatText("no conversion", {}), "no conversion");
    EXPECT_EQ(FormatText("%d", {-2147483647 - 1}), "-2147483648");
}

TEST(FormatText, DamagedTextsShowTheTextWithTheArgumentsAppended) {
    // One bad conversion spoils the whole text: "%s %s %d %s" has three that match, yet nothing is
    // formatted. The expected text is the format, a blank, and the three arguments separated by
    // blanks.
    struct Case {
        const char* name;
        const char* format;
        const char* expected;
    };
    // clang-format off
    const Case cases[] = {
        {"text for a number",       "%s led, %s took: %s points.", "%s led, %s took: %s points. Sam Wes 13"},
        {"number for a text",       "%d led, %s took: %d points.", "%d led, %s took: %d points. Sam Wes 13"},
        {"real for a number",       "%s %s %f",                    "%s %s %f Sam Wes 13"},
        {"character for a text",    "%c %s %d",                    "%c %s %d Sam Wes 13"},
        {"extra conversion",        "%s %s %d %s",                 "%s %s %d %s Sam Wes 13"},
        {"missing conversion",      "%s took %d points.",          "%s took %d points. Sam Wes 13"},
        {"no conversion at all",    "Points!",                     "Points! Sam Wes 13"},
        {"writes a count",          "%s %s %n",                    "%s %s %n Sam Wes 13"},
        {"count among good ones",   "%s %n %s %d",                 "%s %n %s %d Sam Wes 13"},
        {"pointer",                 "%s %s %p",                    "%s %s %p Sam Wes 13"},
        {"huge width",              "%s %s %999999999d",           "%s %s %999999999d Sam Wes 13"},
        {"width above the limit",   "%s %2000s %d",                "%s %2000s %d Sam Wes 13"},
        {"huge precision",          "%s %.99999999999s %d",        "%s %.99999999999s %d Sam Wes 13"},
        {"star takes a text",       "%*s %s %d",                   "%*s %s %d Sam Wes 13"},
        {"trailing percent",        "%s %s %d %",                  "%s %s %d % Sam Wes 13"},
        {"percent after a flag",    "%s %s %d %-%",                "%s %s %d %-% Sam Wes 13"},
        {"unknown conversion",      "%s %s %k",                    "%s %s %k Sam Wes 13"},
        {"positional argument",     "%1$s %2$s %3$d",              "%1$s %2$s %3$d Sam Wes 13"},
        {"grouping flag",           "%s %s %'d",                   "%s %s %'d Sam Wes 13"},
        {"only a length letter",    "%s %s %l",                    "%s %s %l Sam Wes 13"},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(FormatText(c.format, {"Sam", "Wes", 13}), c.expected) << c.name;
    // A null format counts as an empty text, hence the leading blank.
    EXPECT_EQ(FormatText(nullptr, {"Sam", 2.5, 'x'}), " Sam 2.5 x");
    // The width limit also holds for a width that arrives through a star.
    EXPECT_EQ(FormatText("%*d", {100000, 1}), "%*d 100000 1");
    // With no arguments to append, no blank is added either.
    EXPECT_EQ(FormatText("%d", {}), "%d");
}

class FormatTextLog : public dravo_test::SandboxTest {
protected:
    // The base sets up the sandbox that m_root writes to, and the settings file must exist before
    // InitSettings reads it. The log is reset here and in TearDown so that neither earlier nor
    // later tests share its state.
    void SetUp() override {
        dravo_test::SandboxTest::SetUp();
        ResetDebugLogForTests();
        m_root.Write("user/Zazoruvo.ini", "[Settings]\r\nDebugStringToFile=1\r\n");
        m_app = new VApplication(dravo_test::Headless());
        m_app->InitSettings("Zazoruvo.ini");
    }
    void TearDown() override {
        // The application goes before the sandbox, the reverse of SetUp.
        delete m_app;
        ResetDebugLogForTests();
        dravo_test::SandboxTest::TearDown();
    }
    VApplication* m_app = nullptr;
};

TEST_F(FormatTextLog, AMismatchIsLoggedAndAGoodTextIsNot) {
    FormatText("%s took %d points.", {"Sam", 3});
    // Checked between the two calls, as the mismatch would fill the log.
    EXPECT_EQ(m_root.Read("user/DEBUGLOG.TXT"), "");
    FormatText("%s took %n points.", {"Sam", 3});
    const std::string log = m_root.Read("user/DEBUGLOG.TXT");
    EXPECT_NE(log.find("%s took %n points."), std::string::npos) << log;
}

// A system message box's text is broken at blanks; breaks of its own stay, and a word too long
// for a line keeps a line of its own.
TEST(WrapTextLines, BreaksAtBlanksKeepsItsOwnBreaksAndLongWords) {
    // A line may be exactly width characters long: "exactly ten" has 11, so it fits at 11 and
    // breaks at 10. The blank at a break gives way to the line end.
    struct Case {
        const char* text;
        size_t width;
        const char* wrapped;
    } cases[] = {
        {"short", 10, "short"},
        {"", 10, ""},
        {"one two three four", 9, "one two\nthree\nfour"},
        {"one two\n\nthree four", 9, "one two\n\nthree\nfour"},
        {"in /a/very/long/folder/name here", 8, "in\n/a/very/long/folder/name\nhere"},
        {"exactly ten", 11, "exactly ten"},
        {"exactly ten", 10, "exactly\nten"},
    };
    for (const Case& c : cases) EXPECT_EQ(WrapTextLines(c.text, c.width), c.wrapped) << c.text;
}

}  // namespace textformat_tests
