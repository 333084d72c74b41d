// High-score files: the entry layout, defaults, insertion and damaged files.
#include "shell/highscores.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kivlib/platform/application.h"
#include "kivlib/platform/bytefields.h"
#include "tests/support/testplatform.h"

namespace highscores_tests {

// Checks the bytes of high-score entries and how a table changes in memory and on disk. Entry and
// FillTable build known entries, which the tests put through append and parse, through insertion,
// and into the file of a three-category game. The scores tell where an entry came from:
// FillTable's best is 100, while the defaults of category 1 start at 2000. The file tests use
// user/data/solarc.hs in the sandbox and read it one category at a time.
HighScoreEntry Entry(const char* name, int score, int kind = HIGHSCORE_STOCK_FACE, int character = -1) {
    HighScoreEntry entry;
    entry.SetName(name);
    entry.nScore = score;
    entry.nKind = kind;
    entry.nCharacter = character;
    return entry;
}

// Scores 100, 90, ... 10.
void FillTable(HighScoreEntry* table) {
    for (int k = 0; k < kHighScoresPerCategory; ++k)
        table[k] = Entry(("P" + std::to_string(k)).c_str(), 100 - 10 * k);
}

TEST(HighScores, EntryLayoutAndRoundTrip) {
    HighScoreEntry entries[3] = {Entry("Ann", 1234), Entry("Bob", -7, HIGHSCORE_COMPUTER, 12),
                                 Entry("Cy", 5, HIGHSCORE_FACE_MAKER)};
    entries[0].anPremadeFace[0] = 3300100;
    entries[0].anPremadeFace[2] = 9;
    // The face bytes count up from 1, so the last one equals kHighScoreFaceSize: it is 76 and
    // fills the very last byte of the entry.
    for (int i = 0; i < kHighScoreFaceSize; ++i) entries[2].abFace[i] = uint8_t(i + 1);
    std::vector<uint8_t> bytes;
    AppendHighScores(bytes, entries, 3);
    ASSERT_EQ(bytes.size(), 3u * kHighScoreEntrySize);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data())), "Ann");
    EXPECT_EQ(LoadLE<int32_t>(&bytes[52]), 1234);
    EXPECT_EQ(LoadLE<int32_t>(&bytes[56]), HIGHSCORE_STOCK_FACE);
    EXPECT_EQ(LoadLE<int32_t>(&bytes[60]), -1);
    EXPECT_EQ(LoadLE<int32_t>(&bytes[64]), 3300100);
    EXPECT_EQ(LoadLE<int32_t>(&bytes[72]), 9);
    EXPECT_EQ(bytes[kHighScoreEntrySize + 60], 12);
    EXPECT_EQ(bytes[2 * kHighScoreEntrySize + 76], 1);
    EXPECT_EQ(bytes[3 * kHighScoreEntrySize - 1], 76);

    HighScoreEntry back[3];
    ASSERT_TRUE(ParseHighScores(bytes.data(), bytes.size(), 0, back, 3));
    // Comparing the encoded bytes again covers each stored field at once, including those with no
    // check of their own.
    std::vector<uint8_t> again;
    AppendHighScores(again, back, 3);
    EXPECT_EQ(again, bytes);

    // Category 2 starts at byte 3040.
    std::vector<uint8_t> file(3 * kHighScoreCategorySize, 0);
    HighScoreEntry table[kHighScoresPerCategory];
    FillTable(table);
    std::vector<uint8_t> category;
    AppendHighScores(category, table, kHighScoresPerCategory);
    std::copy(category.begin(), category.end(), file.begin() + 3040);
    HighScoreEntry read[kHighScoresPerCategory];
    ASSERT_TRUE(ParseHighScores(file.data(), file.size(), 2, read, kHighScoresPerCategory));
    EXPECT_STREQ(read[9].szName, "P9");
    EXPECT_FALSE(ParseHighScores(file.data(), file.size(), 0, read, 1));  // zeros: no kind
}

TEST(HighScores, InsertionShiftsTheEntriesBelow) {
    // The comparison is true for equal scores, which puts a new result above an older equal one. A
    // score of 55 fails against 100, 90, 80, 70 and 60 and enters before 50, at place 5.
    auto higherIsBetter = [](int a, int b) { return a >= b; };
    struct Case {
        int score;
        int place;
        const char* tenth;  // the tenth entry afterwards
    };
    const Case cases[] = {
        {10, 9, ""},     // equal to the tenth: enters at place 9, the old tenth drops out
        {9, -1, "P9"},   // below all ten: no entry
        {100, 0, "P8"},  // equal to the first goes above it
        {55, 5, "P8"},
    };
    for (const Case& c : cases) {
        HighScoreEntry table[kHighScoresPerCategory];
        FillTable(table);
        EXPECT_EQ(InsertHighScore(table, c.score, higherIsBetter), c.place) << c.score;
        // InsertHighScore leaves the name of the new entry blank, so a 10 that enters at place 9
        // reads as "" here. An entry higher up pushes P8 down to the tenth place.
        EXPECT_STREQ(table[9].szName, c.tenth) << c.score;
        if (c.place >= 0) {
            EXPECT_EQ(table[c.place].nScore, c.score);
            // Place 9 has nothing below it, and table[10] would be past the end. Elsewhere the old
            // holder must now be one lower: after 55 enters at 5, P5 is at 6.
            if (c.place < 9) {
                EXPECT_STREQ(table[c.place + 1].szName, ("P" + std::to_string(c.place)).c_str());
            }
        }
    }
    // Lower is better: 5 beats everything.
    HighScoreEntry table[kHighScoresPerCategory];
    FillTable(table);
    EXPECT_EQ(InsertHighScore(table, 5, [](int a, int b) { return a <= b; }), 0);
}

TEST(HighScores, LatestPositionsMoveDownAndLeaveAtTen) {
    int32_t latest[10];
    std::fill(std::begin(latest), std::end(latest), -1);
    // The call stores the place for its slot and moves down the slots whose entries the new one
    // pushed; -1 marks a slot without an entry.
    ShiftLatestHighScorePositions(latest, 0, 4);
    ShiftLatestHighScorePositions(latest, 1, 2);  // above slot 0's entry: slot 0 moves to 5
    EXPECT_EQ(latest[0], 5);
    EXPECT_EQ(latest[1], 2);
    ShiftLatestHighScorePositions(latest, 2, 7);  // below both: nobody moves
    EXPECT_EQ(latest[0], 5);
    EXPECT_EQ(latest[1], 2);
    // Slot 0 is put at the last place by hand, so one more entry above it gives 10, which becomes
    // -1. Slots 1 and 2 only go from 2 to 3 and from 7 to 8.
    latest[0] = 9;
    ShiftLatestHighScorePositions(latest, 3, 0);  // pushes slot 0 to 10: out of the table
    EXPECT_EQ(latest[0], -1);
    EXPECT_EQ(latest[1], 3);
    EXPECT_EQ(latest[2], 8);
    EXPECT_EQ(latest[3], 0);
}

class HighScoreFileTest : public dravo_test::SandboxTest {
protected:
    HighScoreFileTest() {
        m_game.key = "solarc";
        m_game.categories = 3;
        // Category 1 runs from 2000 at place 0 to 1910 at place 9. The categories start 1000
        // apart, so a default score also shows its category.
        m_game.defaultScore = [](int category, int place) { return 1000 * (category + 1) - 10 * place; };
        m_game.premadeFace = [](int face, int32_t numbers[3]) {
            numbers[0] = 3300000 + face;
            numbers[1] = 3310000 + face;
            numbers[2] = face;
        };
    }
    VApplication m_app{dravo_test::Headless()};
    HighScoreGame m_game;
};

TEST_F(HighScoreFileTest, MissingFileIsWrittenWithDefaults) {
    HighScoreEntry entries[kHighScoresPerCategory];
    // Asking for category 1 alone still creates the file for all three categories, 3 * 1520 = 4560
    // bytes.
    ASSERT_TRUE(ReadHighScoreFile(m_game, 1, entries, kHighScoresPerCategory));
    EXPECT_EQ(m_root.Read("user/data/solarc.hs").size(), 3u * kHighScoreCategorySize);
    EXPECT_EQ(entries[0].nScore, 2000);
    EXPECT_EQ(entries[9].nScore, 1910);
    EXPECT_EQ(entries[0].nKind, HIGHSCORE_STOCK_FACE);
    EXPECT_NE(entries[0].szName[0], 0);
    EXPECT_EQ(entries[0].anPremadeFace[0] - 3300000, entries[0].anPremadeFace[2]);

    // A category written back keeps the others.
    entries[0] = Entry("Winner", 5000);
    ASSERT_TRUE(WriteHighScoreCategory(m_game, 1, entries));
    const std::string before = m_root.Read("user/data/solarc.hs");
    HighScoreEntry read[kHighScoresPerCategory];
    ASSERT_TRUE(ReadHighScoreFile(m_game, 1, read, 1));
    EXPECT_STREQ(read[0].szName, "Winner");
    ASSERT_TRUE(ReadHighScoreFile(m_game, 2, read, kHighScoresPerCategory));
    EXPECT_EQ(read[0].nScore, 3000);
    EXPECT_EQ(before.substr(0, kHighScoreCategorySize), m_root.Read("user/data/solarc.hs").substr(0, 1520));
    EXPECT_FALSE(ReadHighScoreFile(m_game, 3, read, 1));  // no such category
}

TEST_F(HighScoreFileTest, DamagedFilesGiveDefaultsAndStayUntouched) {
    HighScoreEntry table[kHighScoresPerCategory];
    FillTable(table);
    std::vector<uint8_t> good;
    for (int c = 0; c < 3; ++c) AppendHighScores(good, table, kHighScoresPerCategory);
    struct Damage {
        const char* what;
        size_t offset;  // in category 1
        int value;      // -1: cut the file there instead
    };
    const Damage damages[] = {
        {"empty file", 0, -1},
        {"cut inside the category", kHighScoreCategorySize - 1, -1},
        {"name without its end", 51, 'x'},
        {"unknown kind 0", 56, 0},
        {"unknown kind 4", 56, 4},
        {"human with a character", 60, 5},
    };
    for (const Damage& d : damages) {
        std::vector<uint8_t> bytes = good;
        if (d.value < 0) {
            // The cut is measured from the start of category 1: 1520 + 1519 = 3039 bytes, one
            // short of its end. Offset 0 means a file with no bytes at all.
            bytes.resize(d.offset == 0 ? 0 : kHighScoreCategorySize + d.offset);
        } else {
            std::vector<uint8_t> name(bytes.begin() + kHighScoreCategorySize,
                                      bytes.begin() + kHighScoreCategorySize + 52);
            // All 52 bytes are filled, because with only byte 51 changed the zero after the short
            // name would still end it.
            if (d.offset == 51) std::fill(name.begin(), name.end(), 'x');
            std::copy(name.begin(), name.end(), bytes.begin() + kHighScoreCategorySize);
            if (d.offset != 51) StoreLE<int32_t>(&bytes[kHighScoreCategorySize + d.offset], d.value);
        }
        const std::string file(bytes.begin(), bytes.end());
        m_root.Write("user/data/solarc.hs", file);
        HighScoreEntry read[kHighScoresPerCategory];
        ASSERT_TRUE(ReadHighScoreFile(m_game, 1, read, kHighScoresPerCategory)) << d.what;
        // An entry taken from the file would have at most 100; 2000 is the default for category 1,
        // place 0. The read still reports success.
        EXPECT_EQ(read[0].nScore, 2000) << d.what;  // the default table
        EXPECT_EQ(m_root.Read("user/data/solarc.hs"), file) << d.what;
    }
    // Damage in another category does not spoil this one.
    std::vector<uint8_t> bytes = good;
    // Without a category offset, byte 56 is the kind of the first entry in category 0, and 9 is no
    // known kind.
    StoreLE<int32_t>(&bytes[56], 9);
    m_root.Write("user/data/solarc.hs", std::string(bytes.begin(), bytes.end()));
    HighScoreEntry read[1];
    ASSERT_TRUE(ReadHighScoreFile(m_game, 1, read, 1));
    EXPECT_STREQ(read[0].szName, "P0");
    // Writing category 1 mends category 0 with defaults.
    ASSERT_TRUE(WriteHighScoreCategory(m_game, 1, table));
    ASSERT_TRUE(ReadHighScoreFile(m_game, 0, read, 1));
    EXPECT_EQ(read[0].nScore, 1000);
}

}  // namespace highscores_tests
