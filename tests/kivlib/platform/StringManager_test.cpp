/*
 * Checks how key and value text becomes string pairs, how those pairs are looked up and copied
 * out, and how the small text helpers edit a buffer in place. Most tests feed text straight to the
 * parser through a subclass that also exposes the stored pairs, while one goes through resource
 * files. Loads add to the same object, so a test that needs an empty table makes a new one. Log
 * checks first call NewLog and drop its result, then call it again to read what the step under
 * test wrote.
 */
#include "kivlib/platform/StringManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "kivlib/platform/resman.h"
#include "tests/kivlib/platform/resfixture.h"

namespace stringmanager_tests {

// The application's parser, fed from text instead of resources.
class TextStrings : public StringManager {
public:
    // Passing the size along with the pointer lets a NUL inside the text reach the parser, which
    // the NUL test depends on.
    bool Load(const std::string& text) {
        return LoadStringsFromText(text.c_str(), static_cast<int>(text.size()));
    }
    // Copies the pairs into a map so that tests compare content regardless of stored order;
    // IsSorted covers the order. If a key were stored twice, the later pair would win here and the
    // duplicate would not show.
    std::map<std::string, std::string> Pairs() const {
        std::map<std::string, std::string> pairs;
        for (const StringPair& p : m_pairs) pairs[p.key] = p.value;
        return pairs;
    }
    using StringManagerBase::AddPair;
};

using Pairs = std::map<std::string, std::string>;

class StringManagerTest : public restest::ResTest {};

// One blank or tab ends an unquoted key and is dropped, and the rest of the line is the value:
// three spaces after KEY leave two at the start of the value. Text without any pairs still counts
// as loaded.
TEST_F(StringManagerTest, ParsesTables) {
    struct Case {
        const char* what;
        std::string text;
        Pairs expected;
    };
    const Case cases[] = {
        {"two words, CR LF", "KEY two words\r\nNEXT x\r\n", {{"KEY", "two words"}, {"NEXT", "x"}}},
        {"blanks after the delimiter belong to the value", "KEY   word\n", {{"KEY", "  word"}}},
        {"comments and a key that begins with a slash",
         "# hash comment\n// slash comment\n  # indented comment\n/slash value\n",
         {{"/slash", "value"}}},
        {"quoted key and value", "\"a key\" \"a  value\" \n", {{"a key", "a  value"}}},
        {"quoted value keeps its blanks", "K \"  padded  \"\n", {{"K", "  padded  "}}},
        {"empty quoted value", "EMPTY \"\"\nB b\n", {{"EMPTY", ""}, {"B", "b"}}},
        {"a key alone takes the next line",
         "KEY\nthe whole next line\nB b\n",
         {{"KEY", "the whole next line"}, {"B", "b"}}},
        {"comment on the last line without a line feed", "A 1\n# done", {{"A", "1"}}},
        {"last value without a line feed", "A 1\nB two words", {{"A", "1"}, {"B", "two words"}}},
        {"backslashes are ordinary", "P C:\\path\\n\n", {{"P", "C:\\path\\n"}}},
        {"tab ends a key", "T\tvalue\n", {{"T", "value"}}},
        {"Windows-1252 text", "E caf\xE9 \x93quoted\x94\n", {{"E", "caf\xE9 \x93quoted\x94"}}},
        {"blank lines and spaces only", "\n\n   \r\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextStrings strings;
        EXPECT_TRUE(strings.Load(c.text));
        EXPECT_EQ(strings.Pairs(), c.expected);
        // Loading alone must leave the pairs sorted, as no look-up has run yet.
        EXPECT_TRUE(strings.IsSorted());
    }
}

TEST_F(StringManagerTest, TextEndsAtItsLengthOrANul) {
    TextStrings strings;
    std::string text = "A one\nB two\nC three\n";
    // Nine characters are the six of "A one" with its line feed plus "B t", so the second value is
    // cut to "t" and C is not reached.
    EXPECT_TRUE(strings.LoadStringsFromText(text.c_str(), 9));
    EXPECT_EQ(strings.Pairs(), (Pairs{{"A", "one"}, {"B", "t"}}));
    TextStrings nul;
    // The explicit 13 keeps the NUL and the six characters after it in the string; built from the
    // bare literal, it would end at the NUL and prove nothing.
    EXPECT_TRUE(nul.Load(std::string("A one\n\0B two\n", 13)));
    EXPECT_EQ(nul.Pairs(), (Pairs{{"A", "one"}}));
}

// An overlong token keeps its start and ends in three dots. Of the 600 key characters, 508 are
// kept, three give way to the dots and the remaining 89 start the value. The value limit works
// alike: 4092 characters and the dots make 4095.
TEST_F(StringManagerTest, OverlongTokensAreCutAndMarked) {
    TextStrings strings;
    NewLog();
    std::string longKey(600, 'k');
    EXPECT_TRUE(strings.Load(longKey + " v\nNEXT" + " " + std::string(5000, 'x') + "\n"));
    Pairs pairs = strings.Pairs();
    std::string cutKey = std::string(508, 'k') + "...";
    // Stops the test if the key is absent, because indexing the map below would insert an empty
    // entry.
    ASSERT_TRUE(pairs.count(cutKey));
    // The rest of the key is read as the value.
    EXPECT_EQ(pairs[cutKey], std::string(89, 'k') + " v");
    ASSERT_TRUE(pairs.count("NEXT"));
    EXPECT_EQ(pairs["NEXT"], std::string(4092, 'x') + "...");
    std::string log = NewLog();
    EXPECT_NE(log.find("StringManagerBase: buffer length exceeded!\n"), std::string::npos);
}

// FindString answers a missing, empty or null key with null, whereas GetString always has text to
// show: the key itself if it is missing, or a fixed placeholder if it is empty or null.
TEST_F(StringManagerTest, LookUps) {
    TextStrings strings;
    strings.Load("SID_B bee\nSID_A ay\n");
    strings.Load("SID_C sea\n");  // tables accumulate
    EXPECT_STREQ(strings.FindString("SID_A"), "ay");
    EXPECT_STREQ(strings.FindString("SID_C"), "sea");
    EXPECT_EQ(strings.FindString("sid_a"), nullptr);  // case matters
    EXPECT_EQ(strings.FindString(""), nullptr);
    EXPECT_EQ(strings.FindString(nullptr), nullptr);

    NewLog();
    EXPECT_STREQ(strings.GetString("SID_MISSING"), "SID_MISSING");
    // Position 0 means that the message is the first thing logged since the call above.
    EXPECT_EQ(NewLog().find("String Resource: \"SID_MISSING\" Not Found!\r\n"), 0u);
    EXPECT_STREQ(strings.GetString(""), "(uninitialized string)");
    EXPECT_STREQ(strings.GetString(nullptr), "(uninitialized string)");

    // A pair added after the last sort: the look-up sorts first and says so.
    strings.AddPair(strdup("SID_0"), strdup("zero"));
    EXPECT_FALSE(strings.IsSorted());
    NewLog();
    EXPECT_STREQ(strings.FindString("SID_0"), "zero");
    EXPECT_NE(NewLog().find("Assert: false"), std::string::npos);
    EXPECT_TRUE(strings.IsSorted());
}

// The length passed in includes the terminator, and a missing key is copied in place of its text
// under the same limit.
TEST_F(StringManagerTest, CopyStringNeverPassesTheBuffer) {
    TextStrings strings;
    strings.Load("SID_LONG a fairly long text\n");
    char buffer[8];
    std::memset(buffer, '#', sizeof(buffer));
    // Six bytes hold "a fai" and its terminator, so the marker at index 6 must survive.
    EXPECT_TRUE(strings.CopyString("SID_LONG", buffer, 6));
    EXPECT_STREQ(buffer, "a fai");
    EXPECT_EQ(buffer[6], '#');
    EXPECT_TRUE(strings.CopyString("SID_NOT_THERE", buffer, 8));
    EXPECT_STREQ(buffer, "SID_NOT");
    NewLog();
    char big[64];
    EXPECT_TRUE(strings.CopyString("SID_NONE", big, sizeof(big)));
    EXPECT_STREQ(big, "SID_NONE");
    EXPECT_NE(NewLog().find("Assert: maxLen <= strlen(keyName)"), std::string::npos);
    // With a length of zero there is no room even for a terminator, so the copy reports failure.
    EXPECT_FALSE(strings.CopyString("SID_LONG", buffer, 0));
}

TEST_F(StringManagerTest, TablesComeFromTxtResources) {
    AddResourceDirectory("res");
    WriteUser("res/3504000.TXT", "SID_SHELL_X shell text\r\n");
    // Declared before the string manager that points to it, so it is destroyed after it.
    ResourceManager manager;
    StringManager strings(&manager);
    EXPECT_TRUE(strings.LoadStrings(3504000));
    EXPECT_FALSE(strings.LoadStrings(3504001));
    EXPECT_STREQ(strings.GetString("SID_SHELL_X"), "shell text");
    // The table's resource is released once parsed.
    ResourceNode* node = manager.FindByNumber(kResTXT, 3504000);
    // The node must still be known to the manager, with no references left on it.
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->m_nRefCount, 0);
    WriteUser("res/extra.TXT", "SID_NAMED named\n");
    EXPECT_TRUE(strings.LoadNamedStrings("extra"));
    EXPECT_STREQ(strings.GetString("SID_NAMED"), "named");
    EXPECT_EQ(GetStringManager(), GetStringManager());
}

// TrimBlanks strips only the ends, while CollapseBlanks also shrinks inner runs to one space and
// turns a tab into a space. The changed flag is the result expected from CollapseBlanks alone.
TEST(TextHelpers, TrimCollapseDelete) {
    struct Case {
        const char* in;
        const char* trimmed;
        const char* collapsed;
        bool changed;
    };
    const Case cases[] = {
        {"  a  b  ", "a  b", "a b", true},
        {"a b", "a b", "a b", false},
        {"   ", "", "", true},
        {"", "", "", false},
        {"a\tb", "a\tb", "a b", true},
    };
    for (const Case& c : cases) {
        // Both helpers write into their argument, so each gets its own copy of the input.
        char trim[32];
        char collapse[32];
        std::strcpy(trim, c.in);
        std::strcpy(collapse, c.in);
        TrimBlanks(trim);
        EXPECT_STREQ(trim, c.trimmed) << c.in;
        EXPECT_EQ(CollapseBlanks(collapse), c.changed) << c.in;
        EXPECT_STREQ(collapse, c.collapsed) << c.in;
    }
    char text[] = "abc";
    DeleteCharAt(text, 1);
    EXPECT_STREQ(text, "ac");
    // The text is now "ac", so index 2 is its terminator; that and a negative index must leave it
    // alone.
    DeleteCharAt(text, 2);
    DeleteCharAt(text, -1);
    EXPECT_STREQ(text, "ac");
}

}  // namespace stringmanager_tests
