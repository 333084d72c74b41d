// The classic Cribbage table's saved record byte by byte, its move texts and the rows of a
// count's breakdown.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Card/cribbage/older/cribdialogs.h"
#include "Card/cribbage/older/cribgame.h"
#include "Card/cribbage/older/cribsaverecord.h"

namespace cribsaverecord_tests {

// A record with a distinct value in every field group.
CribSaveRecord Sample() {
    // Fields left unset keep the record's defaults, which the offset test relies on: tray slot 1
    // is not assigned here and must come out as -1, stored as 0xFF.
    CribSaveRecord r;
    // Four different bytes, so a swapped byte order shows: little-endian puts 0x04 first and 0x01
    // last.
    r.nGameNumber = 0x01020304;
    r.nHandNumber = 7;
    r.nDealer = 1;
    r.nCurPlayer = 0;
    r.nStarter = 40;
    r.bGoEnabled = 1;
    // Rank 1..13 goes in the low four bits and suit 0..3 above them. For i = 51, 51 % 13 + 1 is 13
    // (0x0D) and 51 / 13 is 3 (0x30), which gives 0x3D.
    for (int i = 0; i < 52; i++) r.cards[i] = static_cast<uint8_t>((i % 13 + 1) | (i / 13) << 4);
    r.trayCards[0] = 3;
    r.playedCards[0] = 9;
    r.playedCards[1] = 17;
    r.cribCards[3] = 22;
    for (int i = 0; i < 6; i++) {
        r.handCards[0][i] = static_cast<int8_t>(i);
        r.handCards[1][i] = static_cast<int8_t>(10 + i);
    }
    r.score[0] = 121;
    r.score[1] = 60;
    for (int i = 0; i < 4; i++) {
        r.pegValue[0][i] = static_cast<int8_t>(i + 1);
        // North's pegs run from -1 to -4. They check that negative values survive as signed bytes,
        // and the values below -1 are part of what makes this sample unacceptable to Accepts.
        r.pegValue[1][i] = static_cast<int8_t>(-1 - i);
        r.pegPriority[1][i] = static_cast<int8_t>(i + 3);
    }
    r.count = 27;
    r.series = 3;
    r.nSkillLevel = 3;
    for (int i = 0; i < 7; i++) r.options[i] = static_cast<int8_t>(i + 1);
    return r;
}

TEST(CribSaveRecordTest, FieldsLieAtTheirOffsets) {
    // The 0xEE filler differs from the bytes expected at the other checked offsets, so a byte that
    // Write leaves alone can be told from one it wrote.
    std::vector<uint8_t> bytes(CRIB_SAVE_RECORD_SIZE, 0xEE);
    Sample().Write(bytes.data());
    // Integers little-endian.
    EXPECT_EQ(bytes[0], 0x04);
    EXPECT_EQ(bytes[3], 0x01);
    EXPECT_EQ(bytes[4], 7);
    // The hand number starts at byte 4 and the dealer at byte 8, so the hand number takes four
    // bytes while the dealer, current player, starter and go flag take one each.
    EXPECT_EQ(bytes[8], 1);
    EXPECT_EQ(bytes[10], 40);
    EXPECT_EQ(bytes[11], 1);
    EXPECT_EQ(bytes[12], 0x01) << "the first card, ace of the first suit";
    EXPECT_EQ(bytes[12 + 51], 0x3D) << "the last card, king of the fourth suit";
    EXPECT_EQ(bytes[64], 3);
    EXPECT_EQ(bytes[65], 0xFF) << "an empty tray slot is -1";
    EXPECT_EQ(bytes[66], 9);
    EXPECT_EQ(bytes[67], 17);
    // The crib's fourth slot is at 79, which puts the start of the crib at byte 76.
    EXPECT_EQ(bytes[79], 22);
    EXPECT_EQ(bytes[80], 0);
    EXPECT_EQ(bytes[86], 10) << "North's hand after South's six";
    EXPECT_EQ(bytes[108], 121);
    EXPECT_EQ(bytes[109], 60);
    EXPECT_EQ(bytes[116], 1);
    EXPECT_EQ(bytes[120], 0xFF);
    // Peg priorities are stored seat by seat, four to a seat from byte 124, so North's first one
    // lies four bytes in.
    EXPECT_EQ(bytes[124 + 4], 3);
    EXPECT_EQ(bytes[138], 27) << "the count";
    EXPECT_EQ(bytes[139], 3) << "the series";
    EXPECT_EQ(bytes[140], 3);
    EXPECT_EQ(bytes[143], 0);
    EXPECT_EQ(bytes[144], 1);
    EXPECT_EQ(bytes[150], 7);
    EXPECT_EQ(bytes[151], 0xEE) << "the last byte is reserved and not written";
}

TEST(CribSaveRecordTest, WriteReadWriteIsIdentical) {
    // Both buffers start zeroed because Write skips the reserved last byte; different fillers
    // would make the comparison fail there.
    std::vector<uint8_t> first(CRIB_SAVE_RECORD_SIZE, 0), second(CRIB_SAVE_RECORD_SIZE, 0);
    Sample().Write(first.data());
    CribSaveRecord read;
    // Read keeps out-of-range values as they are; range checking belongs to Accepts, which a
    // caller has to ask separately.
    read.Read(first.data());
    read.Write(second.data());
    EXPECT_EQ(first, second);
    // The sample's options and North's pegs lie past their ranges: no table wrote it.
    EXPECT_FALSE(CribSaveRecord::Accepts(first.data(), first.size()));
    CribSaveRecord usable = Sample();
    // Zero options and pegs at -1 bring the sample back into range, so the same record is now
    // accepted.
    for (int8_t& option : usable.options) option = 0;
    for (int8_t& peg : usable.pegValue[1]) peg = -1;
    usable.Write(first.data());
    EXPECT_TRUE(CribSaveRecord::Accepts(first.data(), first.size()));
    // The north seat pegs on the board's side 2, as a table writes it; no seat on side 1.
    usable.side[1] = 2;
    usable.Write(first.data());
    EXPECT_TRUE(CribSaveRecord::Accepts(first.data(), first.size()));
    usable.side[0] = 1;
    usable.Write(first.data());
    EXPECT_FALSE(CribSaveRecord::Accepts(first.data(), first.size()));
    EXPECT_FALSE(CribSaveRecord::Accepts(first.data(), first.size() - 1));
    EXPECT_FALSE(CribSaveRecord::Accepts(nullptr, first.size()));
}

TEST(CribMoveTest, DescribesEachKind) {
    struct Case {
        std::vector<uint8_t> bytes;
        const char* text;
    };
    // The seed is read from byte 13 as a signed value, so 0xFE prints as -2. A deal names four of
    // its cards and then an ellipsis, and a play's second byte selects which of the three texts is
    // used.
    const Case cases[] = {
        {{CRIB_MOVE_NONE}, "NONE"},
        {{CRIB_MOVE_SEEDAI, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFE}, "SEEDAI: seed = -2"},
        {{CRIB_MOVE_DEAL, 1, 2, 3, 4, 5}, "DEAL: card1 = 1, card2 = 2, card3 = 3, card4 = 4, ..."},
        {{CRIB_MOVE_PLAY, CRIB_PLAY_CRIB, 4, 1, 0}, "PLAY TO CRIB: card1 = 4, card2 = 1"},
        {{CRIB_MOVE_PLAY, CRIB_PLAY_CARD, 3}, "PLAY TO TRICK: card = 3"},
        {{CRIB_MOVE_PLAY, CRIB_PLAY_GO}, "GO!"},
    };
    for (const Case& c : cases) {
        CribMove move;
        // The copy is as long as the case's list, so a case must not hold more bytes than the move
        // has room for.
        std::memcpy(move.bytes, c.bytes.data(), c.bytes.size());
        char text[128];
        Cribbage_Game::DescribeMove(move, text, sizeof text);
        EXPECT_STREQ(text, c.text);
    }
}

TEST(CribScoreRowsTest, RowsOfACount) {
    struct Case {
        CribCountParts parts;
        std::vector<std::string> keys;
        int total;
    };
    // The parts are points, not numbers of combinations. In the second case 4 points of fifteens
    // make two rows of 2, and 4 of pairs two more. In the third, 8 pair points split into three of
    // a kind (6) and a pair (2). A pair with a 6-point run becomes one double-run row worth 8.
    const Case cases[] = {
        {{0, 2, 6, 0, 0}, {"SID_CRIBBAGE_DOUBLERUNFOR_FORMAT"}, 8},
        {{4, 4, 0, 0, 1},
         {"SID_CRIBBAGE_FIFTEENFOR_FORMAT", "SID_CRIBBAGE_FIFTEENFOR_FORMAT", "SID_CRIBBAGE_PAIRFOR_FORMAT",
          "SID_CRIBBAGE_PAIRFOR_FORMAT", "SID_CRIBBAGE_NOBSFOR_FORMAT"},
         9},
        {{0, 8, 0, 4, 0},
         {"SID_CRIBBAGE_THREEFOR_FORMAT", "SID_CRIBBAGE_PAIRFOR_FORMAT", "SID_CRIBBAGE_FLUSHFOR_FORMAT"},
         12},
        {{8, 0, 12, 0, 0},
         {"SID_CRIBBAGE_FIFTEENFOR_FORMAT", "SID_CRIBBAGE_FIFTEENFOR_FORMAT",
          "SID_CRIBBAGE_FIFTEENFOR_FORMAT", "SID_CRIBBAGE_FIFTEENFOR_FORMAT", "SID_CRIBBAGE_RUN3FOR_FORMAT",
          "SID_CRIBBAGE_RUN3FOR_FORMAT", "SID_CRIBBAGE_RUN3FOR_FORMAT", "SID_CRIBBAGE_RUN3FOR_FORMAT"},
         20},
        {{0, 0, 0, 0, 0}, {}, 0},
    };
    for (const Case& c : cases) {
        CribScoreRow rows[CRIB_MAX_ROWS];
        const int n = CribBuildScoreRows(c.parts, rows);
        // This has to stop the test on a mismatch, because the loop below indexes the expected
        // keys up to n.
        ASSERT_EQ(n, static_cast<int>(c.keys.size()));
        int total = 0;
        for (int i = 0; i < n; i++) {
            EXPECT_EQ(rows[i].key, c.keys[static_cast<size_t>(i)]);
            total += rows[i].adds;
        }
        // The rows' points must add up to the parts' sum, so merging or splitting rows neither
        // loses points nor counts them twice.
        EXPECT_EQ(total, c.total);
    }
}

}  // namespace cribsaverecord_tests
