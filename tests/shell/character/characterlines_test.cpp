// The character line tables: the situation table, line numbers, line counts and cue lists read
// from resources, the used-line bits behind the shell's line choice, and a situation's lines
// preloaded into the resource cache.
#include "shell/character/characterlines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "kivlib/platform/resman.h"
#include "shell/shell.h"
#include "tests/support/apptestfixture.h"

namespace characterlines_tests {

// Two computer characters and one human voice, as a product's character list.
class LinesShell : public Shell {
public:
    LinesShell() : Shell(800, 600) {}
    int GetNumAICharacters() override { return 2; }
    int GetNumCharacters() override { return 3; }
    // Any n past 1 falls through to the human voice, so the list is bounded by GetNumCharacters
    // alone. GENIE is not listed, which a later test relies on for a character without a table.
    int GetAICharacterId(int n) override { return n == 0 ? HOLLIS : n == 1 ? ELOISE : HUMAN_VOICE_MALE_1; }
};

// Builds the four bytes of a record's int32, lowest byte first, whatever the host's own byte
// order: 258 gives 02 01 00 00 and -4 gives FC FF FF FF.
std::string Int32(int32_t value) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[static_cast<size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

// Each test starts with a new shell and with "res" as the resource directory. Tests write their
// own numbered files there, so a number they did not write is a missing resource.
class CharacterLinesTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        ClearResourceDirectories();
        AddResourceDirectory("res");
        // The line tables are reached through the shell, so it has to exist before Lines() is
        // first called.
        m_shell = new LinesShell;
        // The shell's own tables, which its line choice uses.
        ASSERT_TRUE(Lines().Initialize());
        // The tests count on every line being unused at the start.
        Lines().ResetAll();
    }
    void TearDown() override {
        // One test deletes the shell itself and leaves the pointer null, in which case this delete
        // does nothing.
        delete m_shell;
        ClearResourceDirectories();
        AppSandboxTest::TearDown();
    }
    void WriteResource(int number, const char* type, const std::string& bytes) {
        m_root.Write("user/res/" + std::to_string(number) + "." + type, bytes);
    }
    // A situation of a character with `count` lines; the listed indexes get a cue list.
    void WriteSituation(int cid, int situation, int count, std::set<int> withCues) {
        WriteResource(CharacterLines::GetLineBase(cid, situation), "CLC", Int32(count));
        for (int line : withCues)
            WriteResource(CharacterLines::GetLineResource(cid, situation, line), "CDS",
                          std::string("\x01\x05", 2));
    }

    // Goes through m_shell, so it must not be called once a test has deleted the shell.
    CharacterLines& Lines() { return m_shell->GetCharacterLines(); }

    LinesShell* m_shell = nullptr;
};

TEST(CharacterLineTable, SortedWithNoSituationFirstAndAliasesSharingAnIndex) {
    ASSERT_EQ(CharacterLines::GetSituationCount(), 848);
    // 13568 is 848 situations times 16, so adding a row to the table changes both numbers.
    EXPECT_EQ(CharacterLines::GetTableSize(), 13568);
    EXPECT_STREQ(CharacterLines::GetSituationAt(0)->m_szName, "NO_SITUATION");
    EXPECT_EQ(CharacterLines::GetSituationAt(0), CharacterLines::GetNoSituation());
    std::set<std::string> names;
    for (int i = 1; i < 848; ++i) {
        // Equal neighbours are allowed because aliases are separate rows with the same id. Strict
        // ordering would fail on them.
        EXPECT_LE(CharacterLines::GetSituationAt(i - 1)->m_nId, CharacterLines::GetSituationAt(i)->m_nId)
            << i;
        names.insert(CharacterLines::GetSituationAt(i)->m_szName);
    }
    // The loop collects names from row 1 on, so NO_SITUATION is left out and 847 of the 848 rows
    // remain. A name listed twice would make the set smaller.
    EXPECT_EQ(names.size(), 847u) << "every name is listed once";
    EXPECT_EQ(CharacterLines::GetSituationAt(847)->m_nId, 6044);
    EXPECT_STREQ(CharacterLines::GetSituationName(6044), "GENERIC_TO_BARNACLE_HATE_YOU");

    // Both names of an aliased id share the index of its first row.
    Situation* ctc = CharacterLines::FindSituation(5);
    EXPECT_EQ(ctc->m_nId, 5);
    EXPECT_STREQ(ctc->m_szName, "CTC_UNLUCKY_FOR_OPPONENT");
    // The lower-case spelling shows that the name lookup ignores case. It lands on a different row
    // from FindSituation(5), yet the id leads back to the same index, and the used bits depend on
    // that.
    Situation* alias = CharacterLines::FindSituationByName("generic_bad_for_desmond");
    EXPECT_EQ(alias->m_nId, 5);
    EXPECT_EQ(CharacterLines::GetSituationIndex(alias->m_nId), CharacterLines::GetSituationIndex(5));
    EXPECT_EQ(CharacterLines::FindSituationByName("POKER_TOURNAMENT_T_YOU_WIN_TOURNAMENT")->m_nId, 416);
    EXPECT_EQ(CharacterLines::FindSituationByName("GENERIC_DAY_OF_THE_WEEK_WEDNESDAY")->m_nId, 1007);

    // Unknown ids and names are NO_SITUATION, index 0.
    EXPECT_EQ(CharacterLines::FindSituation(12345), CharacterLines::GetNoSituation());
    // Index 0 is a real row, so an unknown id cannot be told from NO_SITUATION by its index.
    EXPECT_EQ(CharacterLines::GetSituationIndex(12345), 0);
    EXPECT_EQ(CharacterLines::FindSituationByName("NOT_A_SITUATION")->m_nId, NO_SITUATION);
}

TEST(CharacterLineTable, IdsTheGamesAndCharactersUse) {
    // The ids are part of the resource numbers of the recorded lines. If 4079 changed here, its
    // lines would be looked up under other file numbers, so an id has to stay with its name.
    const struct {
        int id;
        const char* name;
    } rows[] = {
        {1026, "GENERIC_NEGATIVE_SAD"},
        {1028, "GENERIC_POSITIVE_HAPPY"},
        {1046, "GENERIC_BAD_RESULT_FOR_ME"},
        {1078, "GENERIC_I_GOT_WHAPPED"},
        {1167, "GENERIC_YOU_WON_GAME"},
        {1182, "GENERIC_RESPOND_TO_USER_HATE_ME"},
        {1186, "GENERIC_USER_AI_I_HATE_MYSELF_DUMMY"},
        {2096, "BLACKJACK_I_SURRENDER"},
        {3152, "POOL_YOU_SCRATCHED"},
        {4035, "CRAZY_EIGHTS_YOU_PENALTY_DRAW"},
        {4079, "HEARTS_I_BREAK_HEARTS"},
        {4100, "OLD_MAID_YOUR_NO_CHOICE"},
        {4151, "WAR_YOU_WIN_WAR"},
        {5011, "GENERIC_I_ADDRESS_VINCE"},
        {6000, "GENERIC_CHOOSE_VOICE"},
        {6020, "GENERIC_USER_SAYS_BAD_FOR_COLETTE"},
    };
    for (const auto& row : rows) EXPECT_STREQ(CharacterLines::GetSituationName(row.id), row.name) << row.id;
}

TEST(CharacterLineTable, LineNumbersAndCharacterNames) {
    EXPECT_EQ(CharacterLines::GetLineBase(3, 4079), 3407900);
    EXPECT_EQ(CharacterLines::GetLineResource(3, 4079, 2), 3407902);
    // The start values are none of the expected results, so an output that is never written shows
    // up as a failure.
    int character = -9, situation = -9, line = -9;
    EXPECT_TRUE(CharacterLines::SplitLineResource(3407902, &character, &situation, &line));
    EXPECT_EQ(character, 3);
    EXPECT_EQ(situation, 4079);
    EXPECT_EQ(line, 2);
    EXPECT_TRUE(CharacterLines::SplitLineResource(42600098, nullptr, &situation, nullptr));
    EXPECT_EQ(situation, 6000);

    EXPECT_EQ(CharacterLines::GetNumCharacterIds(), 44);
    EXPECT_EQ(CharacterLines::FindCharacterId("hollis"), HOLLIS);
    EXPECT_EQ(CharacterLines::FindCharacterId("HUMAN_VOICE_FEMALE_4"), 41);
    EXPECT_EQ(CharacterLines::FindCharacterId("HUMAN_VOICE_FEMALE_5"), 42) << "every voice is found by name";
    // A placeholder name in the list gives the same answer as a name that is not in it at all.
    EXPECT_EQ(CharacterLines::FindCharacterId("SPACER"), NOBODY);
    EXPECT_EQ(CharacterLines::FindCharacterId("NOBODY"), NOBODY);
    EXPECT_EQ(CharacterLines::FindCharacterId("NOT_A_CHARACTER"), NOBODY);
    EXPECT_STREQ(CharacterLines::GetCharacterIdName(GENIE), "GENIE");
    EXPECT_EQ(CharacterLines::GetCharacterIdName(99), nullptr);
}

TEST_F(CharacterLinesTest, CountsComeFromTheLineCountRecordAndDamagedRecordsGiveNone) {
    const struct {
        const char* what;
        std::string record;
        int count;
    } cases[] = {
        {"three lines", Int32(3), 3},
        {"longer record, first int32 counts", Int32(2) + Int32(77), 2},
        {"empty record", "", 0},
        {"short record", std::string("\x05\x00\x00", 3), 0},
        {"negative count", Int32(-4), 0},
        {"more than a situation can hold", Int32(1000000), kMaxLinesPerSituation},
    };
    // Each case gets a situation of its own, 4079 to 4084, so no case reads the record of an
    // earlier one. The first record also stays in place for the lookup by index after the loop.
    int situation = 4079;
    for (const auto& c : cases) {
        WriteResource(CharacterLines::GetLineBase(HOLLIS, situation), "CLC", c.record);
        EXPECT_EQ(Lines().GetLineCount(HOLLIS, situation), c.count) << c.what;
        ++situation;
    }
    EXPECT_EQ(Lines().GetLineCount(HOLLIS, 4093), 0) << "missing record";
    EXPECT_EQ(Lines().GetLineCountAt(HOLLIS, CharacterLines::GetSituationIndex(4079)), 3);
    // The last valid index is 847, so 848 is the first one past the table.
    EXPECT_EQ(Lines().GetLineCountAt(HOLLIS, 848), 0);
    // This covers every lookup above, so the damaged records cannot each have reported an assert.
    // They count as zero lines, or are cut to the maximum, without one.
    EXPECT_EQ(CountAsserts("false"), 1);
}

TEST_F(CharacterLinesTest, HasUnusedLineSkipsLinesWithoutACueList) {
    WriteSituation(HOLLIS, 4079, 3, {0, 2});
    WriteResource(CharacterLines::GetLineResource(HOLLIS, 4079, 1), "CDS", "");
    EXPECT_TRUE(Lines().LineExists(3407900));
    EXPECT_FALSE(Lines().LineExists(3407901)) << "an empty cue list is no line";
    EXPECT_TRUE(Lines().HasUnusedLine(HOLLIS, 4079));
    Lines().MarkLineUsed(HOLLIS, 4079, 0);
    EXPECT_TRUE(Lines().HasUnusedLine(HOLLIS, 4079));
    Lines().MarkLineUsed(HOLLIS, 4079, 2);
    EXPECT_FALSE(Lines().HasUnusedLine(HOLLIS, 4079));
    // The shell still finds a line there, and its choice starts the situation over.
    EXPECT_TRUE(m_shell->HasUnusedLine(HOLLIS, 4079, -1));
    int line = m_shell->ChooseCharacterLine(HOLLIS, 4079, -1);
    EXPECT_TRUE(line == 3407900 || line == 3407902) << line;
    EXPECT_TRUE(Lines().IsLineUsed(HOLLIS, 4079, line % 100));
    // The lines with cue lists are 0 and 2, so 2 minus the chosen index is the other one: choosing
    // 3407902 gives 2, and the other is 0. It must be unused again, which shows that the bits were
    // cleared before the new choice was marked.
    EXPECT_FALSE(Lines().IsLineUsed(HOLLIS, 4079, 2 - line % 100));
}

TEST_F(CharacterLinesTest, PreloadingASituationLeavesEachOfItsLinesCueListAndSoundCached) {
    // Two lines counted; a third line's files lie beside them, past the count.
    WriteSituation(HOLLIS, 4079, 2, {0, 1, 2});
    for (int line = 0; line < 3; ++line)
        WriteResource(CharacterLines::GetLineResource(HOLLIS, 4079, line), "WAZ", "sound");
    ResourceManager* resources = pApp->m_poResourceManager;
    const int base = CharacterLines::GetLineBase(HOLLIS, 4079);
    // FindByNumber finds nothing although the files are on disk, so it looks at loaded resources
    // without loading them. Without this check, the one after the preload could pass on something
    // cached earlier.
    for (int line = 0; line < 3; ++line)
        for (const ResourceTypeCode type : {kResCDS, kResWAZ})
            ASSERT_EQ(resources->FindByNumber(type, base + line), nullptr) << line;
    m_shell->PreloadSituationLines(HOLLIS, 4079);
    for (int line = 0; line < 3; ++line) {
        for (const ResourceTypeCode type : {kResCDS, kResWAZ}) {
            const ResourceNode* node = resources->FindByNumber(type, base + line);
            if (line == 2) {
                EXPECT_EQ(node, nullptr) << "a line past the count";
                continue;
            }
            ASSERT_NE(node, nullptr) << line;
            // A count of zero means the preload let go of the resource after loading it. The node
            // stays in the cache with no one holding it.
            EXPECT_EQ(node->m_nRefCount, 0) << "held after the preload, line " << line;
        }
    }
}

TEST_F(CharacterLinesTest, ChoosingSaysEveryLineOnceBeforeRepeating) {
    WriteSituation(ELOISE, 1046, 4, {0, 1, 2, 3});
    std::set<int> said;
    // The choice is random, so the test checks the set and not the order: four calls fill a set of
    // four only if no line comes twice.
    for (int i = 0; i < 4; ++i) said.insert(m_shell->ChooseCharacterLine(ELOISE, 1046, -1));
    EXPECT_EQ(said, (std::set<int>{1104600, 1104601, 1104602, 1104603}));
    EXPECT_FALSE(Lines().HasUnusedLine(ELOISE, 1046));
    EXPECT_GE(m_shell->ChooseCharacterLine(ELOISE, 1046, -1), 1104600);
    // The fifth choice cleared the situation and marked one line, which leaves three of the four
    // unused.
    EXPECT_TRUE(Lines().HasUnusedLine(ELOISE, 1046));
    // Running through all the lines is normal and reports nothing, unlike asking for a line where
    // there are none.
    EXPECT_EQ(CountAsserts("false"), 0);
}

TEST_F(CharacterLinesTest, NoLinesMeansNoChoice) {
    EXPECT_FALSE(m_shell->HasUnusedLine(HOLLIS, 4080, -1));
    EXPECT_EQ(m_shell->ChooseCharacterLine(HOLLIS, 4080, -1), -1);
    EXPECT_EQ(CountAsserts("false"), 1);
    WriteSituation(HOLLIS, 4081, 2, {});
    EXPECT_FALSE(Lines().HasUnusedLine(HOLLIS, 4081)) << "counted lines without cue lists are missing";
}

TEST_F(CharacterLinesTest, UsedBitsPerCharacterAndSituation) {
    Lines().MarkLineUsed(HOLLIS, 4079, 0);
    // 98 is the highest index a situation can hold, so this reaches the last usable bit.
    Lines().MarkLineUsed(HOLLIS, 4079, 98);
    Lines().MarkLineUsed(HOLLIS, 4080, 5);
    Lines().MarkLineUsed(ELOISE, 4079, 5);
    Lines().MarkLineUsed(HUMAN_VOICE_MALE_1, 1028, 1);
    EXPECT_TRUE(Lines().IsLineUsed(HOLLIS, 4079, 98));
    EXPECT_FALSE(Lines().IsLineUsed(HOLLIS, 4079, 5));
    EXPECT_TRUE(Lines().IsLineUsed(HUMAN_VOICE_MALE_1, 1028, 1));
    // Aliased ids share one set of bits.
    Lines().MarkLineUsed(ELOISE, 2, 7);
    EXPECT_TRUE(
        Lines().IsLineUsed(ELOISE, CharacterLines::FindSituationByName("GENERIC_BAD_FOR_SERENA")->m_nId, 7));

    // Resetting clears one situation of one character. The neighbouring situation and the same
    // situation of another character keep their bits.
    Lines().ResetSituation(HOLLIS, 4079);
    EXPECT_FALSE(Lines().IsLineUsed(HOLLIS, 4079, 0));
    EXPECT_FALSE(Lines().IsLineUsed(HOLLIS, 4079, 98));
    EXPECT_TRUE(Lines().IsLineUsed(HOLLIS, 4080, 5));
    EXPECT_TRUE(Lines().IsLineUsed(ELOISE, 4079, 5));
    Lines().ResetAll();
    EXPECT_FALSE(Lines().IsLineUsed(HOLLIS, 4080, 5));
    EXPECT_FALSE(Lines().IsLineUsed(ELOISE, 4079, 5));
    EXPECT_EQ(CountAsserts("false"), 0);
}

TEST_F(CharacterLinesTest, OutOfRangeArgumentsAreReportedAndTouchNothing) {
    EXPECT_FALSE(Lines().IsLineUsed(HOLLIS, 4079, 99));
    Lines().MarkLineUsed(HOLLIS, 4079, 200);
    // One report comes from the read with 99, the first index out of range, and one from the write
    // with 200.
    EXPECT_EQ(CountAsserts("iLine < 99"), 2);
    // The write with 200 must not be wrapped or clamped onto a valid line, so all 99 bits are
    // checked.
    for (int line = 0; line < 99; ++line) EXPECT_FALSE(Lines().IsLineUsed(HOLLIS, 4079, line));
    EXPECT_FALSE(Lines().IsLineUsed(HOLLIS, 4080, 0)) << "the next situation's bits are untouched";

    CharacterLines::GetLineBase(1000, 1);
    EXPECT_EQ(CountAsserts("iCID < 1000"), 1);
    // The situation has four digits in a resource number. With 10000, character 1 would give
    // 2000000, which is the base of character 2, situation 0.
    CharacterLines::GetLineBase(1, 10000);
    EXPECT_EQ(CountAsserts("iSituation < 10000"), 1);

    // A character the shell does not list has no table.
    Lines().MarkLineUsed(GENIE, 4079, 1);
    EXPECT_FALSE(Lines().IsLineUsed(GENIE, 4079, 1));
    EXPECT_EQ(m_shell->FindCharacter(GENIE), -1);
}

TEST_F(CharacterLinesTest, NotInitialisedWithoutComputerCharacters) {
    class NobodyShell : public Shell {
    public:
        NobodyShell() : Shell(800, 600) {}
    };
    // Initialize takes no shell as an argument and finds the current one itself. The fixture's
    // shell has to go first, so that NobodyShell is the one it finds.
    delete m_shell;
    m_shell = nullptr;
    CharacterLines lines;
    {
        // The block ends this shell's life before the next call, which then runs with no shell at
        // all.
        NobodyShell nobody;
        EXPECT_FALSE(lines.Initialize());
    }
    EXPECT_FALSE(lines.Initialize()) << "no shell";
    EXPECT_FALSE(lines.IsLineUsed(HOLLIS, 4079, 0));
    // Without tables, marking and resetting still return true and every line reads as unused, so a
    // true result does not prove that anything was recorded.
    EXPECT_TRUE(lines.MarkLineUsed(HOLLIS, 4079, 0));
    EXPECT_TRUE(lines.ResetAll());
}

TEST_F(CharacterLinesTest, SituationsCharactersAnswerWith) {
    // The result is the id of another situation, the variant about the given character, and not a
    // table index: 6035 is far beyond the 848 rows. -1 means that there is no such variant.
    EXPECT_EQ(m_shell->GetSituationLineSlot(GENERIC_POSITIVE_HAPPY, HOLLIS), 117);  // GENERIC_GOOD_FOR_HOLLIS
    EXPECT_EQ(m_shell->GetSituationLineSlot(1046, OSWALD), 709);   // GENERIC_BAD_RESULT_FOR_OPPONENT_OSWALD
    EXPECT_EQ(m_shell->GetSituationLineSlot(1185, HOLLIS), 6035);  // GENERIC_TO_HOLLIS_LOVE_YOU
    EXPECT_EQ(m_shell->GetSituationLineSlot(1186, CLAIRE), 6002);  // GENERIC_USER_SAYS_BAD_FOR_CLAIRE
    EXPECT_EQ(m_shell->GetSituationLineSlot(1012, BRODY), -1) << "no GENERIC_LUCKY_FOR_BRODY";
    EXPECT_EQ(m_shell->GetSituationLineSlot(4079, HOLLIS), -1);
    EXPECT_EQ(m_shell->GetSituationLineSlot(1028, HUMAN_VOICE_MALE_1), -1);
}

TEST_F(CharacterLinesTest, RenumberingToolNumbersRecordedLineFiles) {
    // Two lines of one situation (taken in name order), one of another, one already numbered.
    m_root.Write("user/rec/Hollis+Taunt+HEARTS+I BREAK HEARTS+7.CDS", "b");
    m_root.Write("user/rec/Hollis+Taunt+HEARTS+I BREAK HEARTS+7.WAV", "B");
    m_root.Write("user/rec/Hollis+Taunt+HEARTS+I BREAK HEARTS+3.CDS", "a");
    m_root.Write("user/rec/Hollis+Taunt+HEARTS+I BREAK HEARTS+3.WAZ", "A");
    // The third and fourth fields form the situation name, with spaces and hyphens turned into
    // underscores: GENERIC_I_WON_GAME. Eloise is 1 and the situation 1091, so the result is
    // 1109100. The second field leaves no trace in the number.
    m_root.Write("user/rec/Eloise+Cheer+GENERIC+I-WON-GAME+1.cds", "c");
    m_root.Write("user/rec/Eloise+Cheer+GENERIC+I-WON-GAME+1.wav", "C");
    m_root.Write("user/rec/4105400.CDS", "d");
    m_root.Write("user/rec/4105400.WAV", "D");
    // Writing a file here creates the output folder before the tool runs.
    m_root.Write("user/out/.keep", "");
    // The second argument is a prefix placed directly before each number, so "out/n" gives
    // out/n3407900.cds. The separate prefixes keep the later runs from overwriting these files.
    ASSERT_TRUE(Lines().RenumberLineFiles("rec", "out/n", false, false));
    const struct {
        const char* file;
        std::string bytes;
    } expected[] = {
        {"out/n3407900.cds", "a"},      {"out/n3407900.waz", "A"}, {"out/n3407901.cds", "b"},
        {"out/n3407901.wav", "B"},      {"out/n1109100.cds", "c"}, {"out/n1109100.wav", "C"},
        {"out/n4105400.cds", "d"},      {"out/n4105400.wav", "D"}, {"out/n3407900.clc", Int32(2)},
        {"out/n1109100.clc", Int32(1)},
    };
    for (const auto& e : expected) EXPECT_EQ(m_root.Read("user/" + std::string(e.file)), e.bytes) << e.file;

    // As .WAZ files, and a line without a sound stops the tool.
    ASSERT_TRUE(Lines().RenumberLineFiles("rec", "out/z", true, false));
    // The .WAV file's bytes are unchanged. Only the extension of the copy differs.
    EXPECT_EQ(m_root.Read("user/out/z3407901.waz"), "B");
    m_root.Write("user/rec/Jonah+Grumble+GENERIC+I-WON-GAME+1.CDS", "e");
    EXPECT_FALSE(Lines().RenumberLineFiles("rec", "out/m", false, false));
    // This needs a folder of its own, because "rec" now holds a line without a sound and would
    // fail for that reason.
    m_root.Write("user/bad/Nobody+X+GENERIC+I-WON-GAME+1.CDS", "f");
    m_root.Write("user/bad/Nobody+X+GENERIC+I-WON-GAME+1.WAV", "F");
    EXPECT_FALSE(Lines().RenumberLineFiles("bad", "out/b", false, false)) << "an unknown character";
    // Two reports in total, as many as there were failed runs.
    EXPECT_EQ(CountAsserts("false"), 2);
}

}  // namespace characterlines_tests
