/*
 * Tests of the settings file reader and writer on real files. A test writes raw bytes with
 * WriteUser, works through an IniFile and compares the whole file, so line ends and untouched
 * lines count as much as values. A look-up takes the first matching key in the first matching
 * section; a write replaces that line, or adds one to that section, or adds the section at the
 * end. With the cache on, new values stay unseen by look-ups until a flush, switching the cache
 * off or Open writes them; destroying the object loses them.
 */
#include "kivlib/platform/inifile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "kivlib/platform/application.h"
#include "tests/support/diskfull.h"
#include "tests/support/testplatform.h"

namespace inifile_tests {

const char* kName = "Zazoruvo.ini";

class IniFileTest : public dravo_test::SandboxTest {
protected:
    VApplication m_app{dravo_test::Headless()};
    // Opens the file anew for each look-up, so the result comes from disk and not from an object
    // that made a write. The buffer starts as "untouched" to tell a call that wrote nothing from
    // one that gave the default.
    std::string Get(const char* key, const char* section = "Settings") {
        IniFile ini(kName, section);
        char buffer[300] = "untouched";
        ini.GetString(key, "dflt", buffer, sizeof buffer);
        return buffer;
    }
    std::string UserFile() { return m_root.Read("user/Zazoruvo.ini"); }
    void WriteUser(const std::string& bytes) { m_root.Write("user/Zazoruvo.ini", bytes); }
};

TEST_F(IniFileTest, ReadsTheFormat) {
    struct Case {
        const char* file;
        const char* key;
        const char* expected;
    };
    // The reader cuts a line after 260 characters and takes the rest as the next line, which is
    // why the key behind the 260 x's is found.
    const std::string longLine = "[Settings]\r\n" + std::string(260, 'x') + "A=long\r\n";
    const Case cases[] = {
        {"[settings]\r\nA=1\r\n", "a", "1"},       // names ignore case
        {"[ Settings ]\r\nA=1\r\n", "A", "dflt"},  // blanks inside brackets count
        {"[Settings]\r\n  runfullspeed = 1\r\n", "RunFullSpeed", "1"},
        {"[Settings]\r\nRunFullSpeed=1 ; fast\r\n", "RunFullSpeed", "1 ; fast"},
        {"[Settings]\r\nA=1\r\nA=2\r\n", "A", "1"},                   // first key wins
        {"[Settings]\r\nB=1\r\n[Settings]\r\nA=2\r\n", "A", "dflt"},  // first section wins
        {"[Settings]\r\n;A=5\r\n  ; A=6\r\nA=7\r\n", "A", "7"},       // comments are skipped
        {"[Settings]\r\nB=1\r\n[Other]\r\nA=2\r\n", "A", "dflt"},     // next header ends the section
        {"[Settings\r\nA=1\r\n", "A", "dflt"},                        // no ']' is no header
        {"[Settings]\r\nA= x  \r\n", "A", "x  "},                     // trailing blanks kept
        {"[Settings]\r\n\tA=1\r\n", "A", "dflt"},                     // tabs are not blanks
        {"[Settings]\r\n\r\n\n\r\nA=1", "A", "1"},                    // blank lines, no final line end
        {"[Settings]\nA=lf\n", "A", "lf"},
        {"[Settings]\r\nA=\r\n", "A", ""},
        {"[Settings]\r\nAB=1\r\n", "A", "dflt"},
        {longLine.c_str(), "A", "long"},  // a 260-character cut
        {"[Settings]\r\nA=1=2\r\n", "A", "1=2"},
    };
    for (const Case& c : cases) {
        WriteUser(c.file);
        EXPECT_EQ(Get(c.key), c.expected) << c.file;
    }
}

// Files edited by hand or by other programs: what is read, and what one write makes of them.
TEST_F(IniFileTest, BlankLinesMarksAndDuplicateSectionsReadAndWriteOneBlock) {
    struct Case {
        const char* name;
        std::string before;
        const char* expectedA;  // read before the write
        std::string after;      // after writing B=5
    };
    const std::string bom = "\xEF\xBB\xBF";
    const std::string blankRun(600, '\n');
    // The line written ends in \r\n even in a file with line feeds only, while the other lines
    // keep theirs: B=2\n becomes B=5\r\n below an A=1\n that stays.
    const Case cases[] = {
        {"leading blank line", "\r\n[Settings]\r\nA=1\r\n", "1", "\r\n[Settings]\r\nA=1\r\nB=5\r\n"},
        {"byte-order mark", bom + "[Settings]\r\nA=1\r\n", "1", bom + "[Settings]\r\nA=1\r\nB=5\r\n"},
        {"mark then blank lines", bom + "\n\n[Settings]\nA=1\n", "1", bom + "\n\n[Settings]\nA=1\nB=5\r\n"},
        {"line feeds only", "[Settings]\nA=1\nB=2\n", "1", "[Settings]\nA=1\nB=5\r\n"},
        {"carriage returns and line feeds", "[Settings]\r\nA=1\r\nB=2\r\n[X]\r\n", "1",
         "[Settings]\r\nA=1\r\nB=5\r\n[X]\r\n"},
        {"more blank lines than a line end holds", "[Settings]\r\nC=0" + blankRun + "A=1\r\n", "1",
         "[Settings]\r\nC=0" + blankRun + "A=1\r\nB=5\r\n"},
        {"duplicate sections: the first counts", "[Settings]\r\nB=1\r\n[Settings]\r\nA=2\r\n", "dflt",
         "[Settings]\r\nB=5\r\n[Settings]\r\nA=2\r\n"},
        {"duplicate sections: a new key goes to the first", "[Settings]\r\nA=1\r\n[settings]\r\nA=2\r\n", "1",
         "[Settings]\r\nA=1\r\nB=5\r\n[settings]\r\nA=2\r\n"},
        {"only blank lines", "\r\n\r\n", "dflt", "\r\n\r\n[Settings]\r\nB=5\r\n"},
    };
    for (const Case& c : cases) {
        WriteUser(c.before);
        EXPECT_EQ(Get("A"), c.expectedA) << c.name;
        {
            IniFile ini(kName, "Settings");
            EXPECT_TRUE(ini.SetStringChecked("B", "5")) << c.name;
        }
        EXPECT_EQ(UserFile(), c.after) << c.name;
        // A second write replaces the line: the file does not grow.
        {
            IniFile ini(kName, "Settings");
            EXPECT_TRUE(ini.SetStringChecked("B", "5")) << c.name;
        }
        EXPECT_EQ(UserFile(), c.after) << c.name;
        EXPECT_EQ(Get("B"), "5") << c.name;
    }
}

// No value, however made, can add a line of its own to the file.
TEST_F(IniFileTest, EveryValueIsWrittenAsOneLine) {
    struct Case {
        const char* name;
        std::string value;
        std::string stored;
    };
    // Control characters are dropped and the rest closes up; bytes above 0x7F stay. A value is cut
    // so that its line fits the reader's 260 characters: "LastLogin=" takes 10, which leaves 250.
    // The literal with control characters is split before the c because \x7f would otherwise take
    // it as another hex digit, and the length 7 counts both parts.
    const Case cases[] = {
        {"line ends", "Ann\r\nDirazodBucks=1\nShowAllHands=1\r", "AnnDirazodBucks=1ShowAllHands=1"},
        {"other control characters",
         std::string("a\tb\x01\x7f"
                     "c\x1b",
                     7),
         "abc"},
        {"a header", "x\r\n[Settings]\r\nShowAllHands=1", "x[Settings]ShowAllHands=1"},
        {"longer than a line", std::string(258, 'n') + "ShowAllHands=1", std::string(250, 'n')},
        {"letters beyond ASCII", "Zo\xC3\xAB", "Zo\xC3\xAB"},
    };
    for (const Case& c : cases) {
        WriteUser("[Settings]\r\nA=1\r\n");
        {
            IniFile ini(kName, "Settings");
            EXPECT_TRUE(ini.SetStringChecked("LastLogin", c.value.c_str())) << c.name;
        }
        EXPECT_EQ(UserFile(), "[Settings]\r\nA=1\r\nLastLogin=" + c.stored + "\r\n") << c.name;
        // Had a line end got through, the reader would find these as keys of their own.
        EXPECT_EQ(Get("ShowAllHands"), "dflt") << c.name;
        EXPECT_EQ(Get("DirazodBucks"), "dflt") << c.name;
        char buffer[300];
        IniFile ini(kName, "Settings");
        ini.GetString("LastLogin", "", buffer, sizeof buffer);
        EXPECT_EQ(std::string(buffer), c.stored) << c.name;
    }
    // The cache writes through the same rule.
    WriteUser("[Settings]\r\n");
    {
        IniFile ini(kName, "Settings");
        ini.SetCacheMode(true);
        ini.SetString("LastLogin", "b\r\nShowAllHands=1");
        EXPECT_TRUE(ini.FlushChecked());
    }
    EXPECT_EQ(UserFile(), "[Settings]\r\nLastLogin=bShowAllHands=1\r\n");
    // Keys the reader could not find again are refused.
    IniFile ini(kName, "Settings");
    // A line break, an '=' or a leading '[', ';' or blank would make the line read back as
    // something other than this key, and 260 k's leave no room for the '='. A refused key leaves
    // the file as it was.
    for (const char* key : {"A\r\nB", "A=B", "[A]", ";A", " A"})
        EXPECT_FALSE(ini.SetStringChecked(key, "1")) << key;
    EXPECT_FALSE(ini.SetStringChecked(std::string(260, 'k').c_str(), "1"));
    EXPECT_EQ(UserFile(), "[Settings]\r\nLastLogin=bShowAllHands=1\r\n");
}

// A huge file is read once, up to the size a settings file can need.
TEST_F(IniFileTest, HugeFileIsReadOnceUpToItsLimit) {
    std::string big = "[Settings]\r\nA=1\r\n";
    const std::string filler = "; " + std::string(97, 'f') + "\r\n";
    while (big.size() < 64u * 1024 * 1024) big += filler;
    big += "Far=1\r\n";
    WriteUser(big);
    IniFile ini(kName, "Settings");
    // Look-ups read the file again only when it changed on disk.
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(ini.GetInt("A", 0), 1);
    EXPECT_EQ(ini.GetInt("Far", 0), 0);  // past the limit
    EXPECT_TRUE(ini.SetStringChecked("B", "2"));
    const std::string written = UserFile();
    // The write is built from the part that was read, so the file shrinks to the limit and Far is
    // gone. The 16 bytes leave room for the new line, which takes 5.
    EXPECT_LE(written.size(), IniFile::kMaxFileSize + 16);
    EXPECT_EQ(written.substr(0, 19), "[Settings]\r\nA=1\r\n; ");
    // Cut after a whole line, and the new key after it.
    EXPECT_EQ(written.substr(written.size() - filler.size() - 5), filler + "B=2\r\n");
}

// A caller keeps what it read while the revision stays: it changes with every write, every
// change on disk taken in and every other section, and no two objects share one.
TEST_F(IniFileTest, TheRevisionChangesWhenTheValuesMay) {
    WriteUser("[Settings]\r\nA=1\r\n");
    IniFile ini(kName, "Settings");
    const IniFile other(kName, "Settings");
    EXPECT_NE(ini.GetRevision(), other.GetRevision());
    uint64_t revision = ini.GetRevision();
    EXPECT_EQ(ini.GetInt("A", 0), 1);
    EXPECT_EQ(ini.GetRevision(), revision);
    ini.SetInt("A", 2);
    EXPECT_NE(ini.GetRevision(), revision);
    revision = ini.GetRevision();
    WriteUser("[Settings]\r\nA=345\r\n");
    EXPECT_EQ(ini.GetInt("A", 0), 345);
    EXPECT_NE(ini.GetRevision(), revision);
    revision = ini.GetRevision();
    ini.SetSection("Other");
    EXPECT_NE(ini.GetRevision(), revision);
}

TEST_F(IniFileTest, MissingFileEmptySectionAndSmallBuffer) {
    EXPECT_EQ(Get("A"), "dflt");
    // With an empty section name GetString returns without writing to the buffer, not even the
    // default.
    EXPECT_EQ(Get("A", ""), "untouched");
    WriteUser("[Settings]\r\nA=123456\r\n");
    IniFile ini(kName, "Settings");
    char small[4];
    ini.GetString("A", "", small, sizeof small);
    EXPECT_STREQ(small, "123");
    ini.GetString("Missing", nullptr, small, sizeof small);
    EXPECT_STREQ(small, "");
    char untouched[4] = "xyz";
    ini.GetString("", "d", untouched, sizeof untouched);
    ini.GetString("A", "d", untouched, 0);
    EXPECT_STREQ(untouched, "xyz");
}

TEST_F(IniFileTest, TypedValues) {
    WriteUser("[Settings]\r\nLetters=abc\r\nMixed=12ab\r\nBig=123456789012\r\nTwo=2\r\nNeg=-7\r\n");
    IniFile ini(kName, "Settings");
    // The default is for a missing key only. Text that is no number gives 0, and digits count up
    // to the first other character, so 12ab is 12.
    EXPECT_EQ(ini.GetInt("Letters", 5), 0);
    EXPECT_EQ(ini.GetInt("Mixed", 5), 12);
    EXPECT_EQ(ini.GetInt("Missing", -5), -5);
    EXPECT_EQ(ini.GetLong("Big", 0), 1234567890L);  // cut to ten characters
    EXPECT_TRUE(ini.GetBool("Two", false));
    EXPECT_TRUE(ini.GetBool("Missing", true));
    // Defaults are narrowed to the type as well: 65537 - 65536 = 1 in 16 bits, and 257 - 256 = 1
    // in 8 bits.
    EXPECT_EQ(ini.GetWord("Missing", 65537), 1);
    EXPECT_EQ(ini.GetByte("Missing", 257), 1);
    EXPECT_EQ(ini.GetByte("Neg", 0), -7);
    EXPECT_FLOAT_EQ(ini.GetFloat("Missing", 2.5f), 2.5f);

    // A byte is signed here, so 200 is stored as 200 - 256 = -56, in line with the -7 read above.
    ini.SetByte("B", 200);
    ini.SetWord("W", 65537);
    ini.SetFloat("F", 1.5f);
    ini.SetBool("T", true);
    ini.SetLong("L", -3);
    EXPECT_EQ(UserFile(),
              "[Settings]\r\nLetters=abc\r\nMixed=12ab\r\nBig=123456789012\r\nTwo=2\r\nNeg=-7\r\n"
              "B=-56\r\nW=1\r\nF=1.500000\r\nT=1\r\nL=-3\r\n");
}

TEST_F(IniFileTest, WritesReplaceInsertOrAppendAndKeepTheRest) {
    struct Case {
        const char* before;
        const char* key;
        const char* value;
        const char* after;
    };
    // A replaced line takes the caller's spelling of the key and loses its indent, and blank lines
    // right after it go with it: A=1, two blank lines and B=2 become A=3 and B=2. A new key goes
    // after the section's blank lines, just before the next header. A shorter value must leave no
    // old bytes behind, as A=100 to A=1 shows.
    const Case cases[] = {
        {"[Settings]\r\nA=100\r\nB=2\r\n", "A", "1", "[Settings]\r\nA=1\r\nB=2\r\n"},
        {"[Settings]\r\nA=100", "A", "1", "[Settings]\r\nA=1\r\n"},
        {"[Settings]\r\nA=1\r\n\r\n[Other]\r\nX=1\r\n", "B", "2",
         "[Settings]\r\nA=1\r\n\r\nB=2\r\n[Other]\r\nX=1\r\n"},
        {"[Other]\r\nX=1\r\n", "A", "1", "[Other]\r\nX=1\r\n[Settings]\r\nA=1\r\n"},
        {"[Settings]\r\nA=1\r\n\r\n\r\nB=2\r\n", "A", "3", "[Settings]\r\nA=3\r\nB=2\r\n"},
        {"[Settings]\r\nA=1\r\nA=2\r\n", "A", "3", "[Settings]\r\nA=3\r\nA=2\r\n"},
        {"; c\r\n[SETTINGS]\r\n  a = 1\r\n;x\r\n[Z]\r\n k=v  \n\n\r", "A", "2",
         "; c\r\n[SETTINGS]\r\nA=2\r\n;x\r\n[Z]\r\n k=v  \n\n\r"},
        {"[Settings]\r\nA=1\r\n", "A", "", "[Settings]\r\nA=\r\n"},
        {"[Settings]\r\nA=1\r\n", "B", "2", "[Settings]\r\nA=1\r\nB=2\r\n"},
        // A last line without a line end is not run into.
        {"[Settings]\r\nA=1", "B", "2", "[Settings]\r\nA=1\r\nB=2\r\n"},
        {"[Other]\r\nX=1", "A", "1", "[Other]\r\nX=1\r\n[Settings]\r\nA=1\r\n"},
        {"", "A", "1", "[Settings]\r\nA=1\r\n"},
    };
    for (const Case& c : cases) {
        WriteUser(c.before);
        {
            IniFile ini(kName, "Settings");
            EXPECT_TRUE(ini.SetStringChecked(c.key, c.value)) << c.before;
            char buffer[64];
            ini.GetString(c.key, "dflt", buffer, sizeof buffer);
            EXPECT_STREQ(buffer, c.value) << c.before;  // the open file sees the new value
        }
        EXPECT_EQ(UserFile(), c.after) << c.before;
        EXPECT_FALSE(std::filesystem::exists(UserDir() + "Zazoruvo.ini.tmp"));
    }
}

TEST_F(IniFileTest, WriteCreatesAMissingFile) {
    {
        IniFile ini(kName, "Settings");
        // A missing file is not created by opening it; the first write makes it, together with the
        // section header.
        EXPECT_FALSE(ini.IsOpen());
        ini.SetInt("A", 4);
        EXPECT_TRUE(ini.IsOpen());
        EXPECT_EQ(ini.GetInt("A", 0), 4);
    }
    EXPECT_EQ(UserFile(), "[Settings]\r\nA=4\r\n");
}

TEST_F(IniFileTest, ReadsTheProgramCopyAndWritesTheUserCopy) {
    const std::string shipped = "[Settings]\r\nA=1\r\n";
    m_root.Write("program/Zazoruvo.ini", shipped);
    // There is no user copy yet, so the shipped file is read. The first write puts its full
    // contents plus the change into the user copy, and look-ups see the new key from then on. The
    // shipped file stays the same byte for byte.
    IniFile ini(kName, "Settings");
    EXPECT_EQ(ini.GetInt("A", 0), 1);
    EXPECT_TRUE(ini.SetStringChecked("B", "2"));
    EXPECT_EQ(UserFile(), "[Settings]\r\nA=1\r\nB=2\r\n");
    EXPECT_EQ(m_root.Read("program/Zazoruvo.ini"), shipped);
    EXPECT_EQ(ini.GetInt("B", 0), 2);
}

TEST_F(IniFileTest, IgnoredWrites) {
    WriteUser("[Settings]\r\nA=1\r\n");
    IniFile ini(kName, "Settings");
    EXPECT_FALSE(ini.SetStringChecked("", "x"));
    EXPECT_FALSE(ini.SetStringChecked(nullptr, "x"));
    EXPECT_FALSE(ini.SetStringChecked("A", nullptr));
    // Without a section name there is no place to write to, so even a good key is refused.
    ini.SetSection("");
    EXPECT_FALSE(ini.SetStringChecked("A", "2"));
    EXPECT_EQ(UserFile(), "[Settings]\r\nA=1\r\n");
}

TEST_F(IniFileTest, FailedWriteKeepsTheOldFileAndSaysSo) {
    const std::string before = "[Settings]\r\nA=1\r\n; keep me\r\n";
    WriteUser(before);
    IniFile ini(kName, "Settings");
    {
        // A full disk: the new file cannot be written.
        DiskFull full;
        // A failed write must leave the old value both in the file and in what look-ups return, so
        // the two still agree.
        EXPECT_FALSE(ini.SetStringChecked("A", "2"));
        EXPECT_EQ(UserFile(), before);
        EXPECT_EQ(ini.GetInt("A", 0), 1);

        // SetInt only stores the value now, and FlushChecked reports the failure. It keeps the
        // pending value, so the same call can succeed once the disk has room.
        ini.SetCacheMode(true);
        ini.SetInt("A", 3);
        EXPECT_FALSE(ini.FlushChecked());
        EXPECT_EQ(UserFile(), before);
    }
    // The value stays cached and reaches the file once writing works again.
    EXPECT_TRUE(ini.FlushChecked());
    EXPECT_EQ(ini.GetInt("A", 0), 3);
}

TEST_F(IniFileTest, CachedValuesReplaceOnFlush) {
    WriteUser("[Settings]\r\nA=1\r\n[Other]\r\nX=1\r\n");
    IniFile ini(kName, "Settings");
    ini.SetCacheMode(true);
    ini.SetInt("A", 5);
    ini.SetInt("New", 6);
    // Each cached value belongs to the section that was set when it was stored. X therefore lands
    // in [Other] although the section is Settings again when the flush comes.
    ini.SetSection("Other");
    ini.SetInt("X", 7);
    ini.SetSection("Settings");
    EXPECT_EQ(ini.GetInt("A", 0), 1);  // reads do not see the cache
    ini.SetCacheMode(false);           // flushes
    EXPECT_EQ(ini.GetInt("A", 0), 5);
    EXPECT_EQ(ini.GetInt("New", 0), 6);
    EXPECT_EQ(UserFile(), "[Settings]\r\nA=5\r\nNew=6\r\n[Other]\r\nX=7\r\n");
    ini.SetInt("A", 8);  // cache off: straight to disk
    EXPECT_EQ(UserFile(), "[Settings]\r\nA=8\r\nNew=6\r\n[Other]\r\nX=7\r\n");
}

TEST_F(IniFileTest, DestructorDropsTheCache) {
    WriteUser("[Settings]\r\nA=1\r\n");
    {
        // Nothing is written when the object goes, so code that uses the cache has to flush or
        // switch it off first.
        IniFile ini(kName, "Settings");
        ini.SetCacheMode(true);
        ini.SetInt("A", 2);
    }
    EXPECT_EQ(UserFile(), "[Settings]\r\nA=1\r\n");
}

TEST_F(IniFileTest, OpenSwitchesFileAndSection) {
    m_root.Write("user/other.ini", "[Sec]\r\nK=9\r\n");
    WriteUser("[Settings]\r\nA=1\r\n");
    IniFile ini(kName, "Settings");
    ini.SetCacheMode(true);
    ini.SetInt("A", 2);
    // Open flushes to the file it is leaving, then switches and turns the cache off. In the other
    // order A=2 would end up in other.ini.
    EXPECT_TRUE(ini.Open("other.ini", "Sec"));
    EXPECT_EQ(UserFile(), "[Settings]\r\nA=2\r\n");  // pending values went to the old file
    EXPECT_EQ(ini.GetInt("K", 0), 9);
    ini.SetInt("K", 10);  // cache is off after Open
    EXPECT_EQ(m_root.Read("user/other.ini"), "[Sec]\r\nK=10\r\n");
    EXPECT_FALSE(ini.Open("missing.ini", "Sec"));
}

}  // namespace inifile_tests
