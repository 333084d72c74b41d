/*
 * Pins down the byte layout of the saved position and of the player's options, and checks that
 * unusable input is turned away. A filled sample block is serialised, compared with literal
 * offsets and values, then read back and serialised again, so writing and reading are each tested
 * against the same bytes. The damage cases start from those bytes and spoil one field at a time.
 * The saved game test follows a snapshot out to a buffer and into a second state, and the last
 * test takes the options block through the game registry, which must know the module before it can
 * size, fill or clear a block.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Card/crazyeights/crazyeightsgamedata.h"
#include "Card/crazyeights/crazyeightsmodule.h"
#include "Card/crazyeights/crazyeightsstate.h"
#include "shell/gameregistry.h"
#include "tests/Card/crazyeights/crazytesttable.h"
#include "tests/support/bytes.h"

namespace crazyeightsstate_block_tests {

using namespace crazy_test;

// Uses EXPECT because gtest's ASSERT macros return without a value and so cannot stand in a
// function that returns a vector. A failed write is reported, but the caller still gets a
// full-length buffer.
std::vector<uint8_t> Bytes(const CrazyStateBlock& b) {
    std::vector<uint8_t> out(CRAZY_STATE_BLOCK_SIZE);
    EXPECT_TRUE(b.Write(out.data(), out.size()));
    return out;
}

using dravo_test::ValueAt;

// A block with a distinct value in every field, and the cards split between the piles and the
// hands so that it also reads back as a usable position.
CrazyStateBlock SampleBlock() {
    CrazyStateBlock b;
    b.m_nGamesStarted = 0x01020304;
    b.m_nHandNumber = 7;
    b.m_nDealer = 2;
    b.m_nCurrentSeat = 1;
    b.m_nChosenSuit = HEARTS;
    // Penalties above 100 come from the queen of spades: 105 when she is played, one less for each
    // card drawn, so 103 means three are still owed.
    b.m_nPenalty = 103;
    b.m_nDirection = CRAZY_REVERSED;
    b.m_nPasses = 3;
    b.m_bHumanActed = 1;
    b.m_nReserved33 = 0x21;
    b.m_nDrawnCard = MakeCard(9, CLUBS);
    // Both tops are the index of the last card, with -1 for an empty pile, which is why the loop
    // below increments before it stores.
    b.m_nDrawTop = -1;
    b.m_nDiscardTop = -1;
    // Runs from 0 to 51 over the pack: 20 cards go to the draw pile (AC to 7D), 10 to the discards
    // (8D to 4H) and 22 round the hands. Seat 2 takes n = 32 and 36 first, which are 7H and JH.
    int n = 0;
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        for (int rank = 1; rank <= KING; rank++, n++) {
            const CardCode c = MakeCard(rank, suit);
            if (n < 20)
                b.m_aDrawPile[++b.m_nDrawTop] = c;
            else if (n < 30)
                b.m_aDiscardPile[++b.m_nDiscardTop] = c;
            else
                AddCard(b.m_aSeats[(n - 30) % 4].m_aHand, CRAZY_PILE_SIZE, c);
        }
    }
    b.m_bStatisticsRecorded = 1;
    b.m_nReserved253 = 0x35;
    b.m_bThinkingPauseTaken = 1;
    b.m_bResultsShown = 1;
    b.m_nActiveSeat = 3;
    b.m_nLastEvent = CRAZY_EVENT_REVERSE;
    b.m_nEventSeat = 0;
    b.m_nDrawnThisTurn = 5;
    b.m_nTwosInARow = 2;
    b.m_nStatusMessage = 11;
    b.m_bAnnounce = 1;
    b.m_bHotSeatPromptNeeded = 1;
    b.m_bHotSeatPromptShown = 1;
    for (int s = 0; s < 4; s++) {
        CrazySeatRecord& r = b.m_aSeats[s];
        r.m_nScore = 100 + s;
        r.m_nPreviousScore = 90 + s;
        r.m_nPlayedInARow = 4 + s;
        r.m_bHasDrawn = static_cast<int8_t>(s & 1);
        r.m_nLargestHand = 11 + s;
        // The two suit arrays are marked in opposite directions so that swapping them would show.
        // Seat 2 gets index 3 here and index 2 in the next one.
        r.m_abNamedSuit[s + 1] = 1;
        r.m_abCouldNotFollow[4 - s] = 1;
        for (int i = 0; i < 5; i++) r.m_anReserved[i] = 1000 * s + i;
    }
    return b;
}

// Every field at its offset; seat fields are given for seat 2 (record at 284 + 2 * 156).
TEST(CrazyStateBlock, RoundTripsAtTheExactOffsets) {
    const CrazyStateBlock b = SampleBlock();
    const std::vector<uint8_t> bytes = Bytes(b);
    // 908 is the 284 bytes before the seats plus four records of 156. It is an ASSERT because the
    // table below indexes into these bytes.
    ASSERT_EQ(bytes.size(), 908u);
    struct Field {
        size_t offset;
        int width;
        int64_t value;
    };
    const size_t seat2 = 284 + 2 * 156;
    // clang-format off
    const Field fields[] = {
        {0, 4, 0x01020304}, {4, 4, 7}, {8, 4, 2}, {12, 4, 1}, {16, 4, HEARTS}, {20, 4, 103},
        {24, 4, 1}, {28, 4, 3}, {32, 1, 1}, {33, 1, 0x21}, {34, 2, MakeCard(9, CLUBS)},
        {36, 2, MakeCard(1, CLUBS)}, {36 + 2 * 19, 2, MakeCard(7, DIAMONDS)}, {36 + 2 * 20, 2, 0},
        {140, 4, 19},
        {144, 2, MakeCard(8, DIAMONDS)}, {144 + 2 * 9, 2, MakeCard(4, HEARTS)}, {144 + 2 * 10, 2, 0},
        {248, 4, 9},
        {252, 1, 1}, {253, 1, 0x35}, {254, 1, 1}, {255, 1, 1},
        {256, 4, 3}, {260, 4, CRAZY_EVENT_REVERSE}, {264, 4, 0}, {268, 4, 5}, {272, 4, 2}, {276, 4, 11},
        {280, 1, 1}, {281, 1, 1}, {282, 1, 1}, {283, 1, 0},
        {seat2 + 0, 2, MakeCard(7, HEARTS)}, {seat2 + 2, 2, MakeCard(JACK, HEARTS)},
        {seat2 + 104, 4, 102}, {seat2 + 108, 4, 92}, {seat2 + 112, 4, 6}, {seat2 + 116, 1, 0},
        {seat2 + 117, 1, 0}, {seat2 + 120, 4, 13},
        {seat2 + 124 + 3, 1, 1}, {seat2 + 124 + 2, 1, 0}, {seat2 + 129 + 2, 1, 1}, {seat2 + 129 + 3, 1, 0},
        {seat2 + 134, 1, 0}, {seat2 + 136, 4, 2000}, {seat2 + 136 + 16, 4, 2004},
        {284 + 3 * 156 + 104, 4, 103}, {284 + 156 + 116, 1, 1},
    };
    // clang-format on
    for (const Field& f : fields)
        EXPECT_EQ(ValueAt(bytes, f.offset, f.width), f.value) << "offset " << f.offset;

    CrazyStateBlock back;
    ASSERT_TRUE(back.Read(bytes.data(), bytes.size()));
    // Compares serialised forms, not the structs in memory, so padding between members cannot
    // affect the result.
    EXPECT_EQ(Bytes(back), bytes);
    EXPECT_EQ(back.m_aSeats[2].m_anReserved[4], 2004);
    EXPECT_EQ(back.m_nDrawnCard, MakeCard(9, CLUBS));
}

TEST(CrazyStateBlock, DamagedBlocksAreRefusedAndChangeNothing) {
    const std::vector<uint8_t> good = Bytes(SampleBlock());
    // Makes a damage function that stores v at the given offset, low byte first. The inner lambda
    // captures by value because it outlives this call, and the unsigned cast makes -1 come out as
    // four 0xff bytes.
    auto set32 = [](size_t at, int32_t v) {
        return [at, v](std::vector<uint8_t>& b) {
            for (int i = 0; i < 4; i++) b[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
        };
    };
    auto set16 = [](size_t at, uint16_t v) {
        return [at, v](std::vector<uint8_t>& b) {
            b[at] = static_cast<uint8_t>(v);
            b[at + 1] = static_cast<uint8_t>(v >> 8);
        };
    };
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    const size_t seat0 = 284;
    // Several cases sit just past a limit: a pile has slots 0 to 51, so a top of 52 is the first
    // bad one. The duplicate works because AC is already at the bottom of the draw pile, and the
    // empty slot at index 3 lies below the top of 19.
    const Case cases[] = {
        {"dealer out of range", set32(8, 4)},
        {"current seat negative", set32(12, -1)},
        {"chosen suit 5", set32(16, 5)},
        {"penalty 100", set32(20, 100)},
        {"penalty -3", set32(20, -3)},
        {"direction 2", set32(24, 2)},
        {"five passes", set32(28, 5)},
        {"draw top past the pile", set32(140, 52)},
        {"draw top below -1", set32(140, -2)},
        {"discard top past the pile", set32(248, 60)},
        {"active seat 4", set32(256, 4)},
        {"event 12", set32(260, 12)},
        {"event seat -2", set32(264, -2)},
        {"status 18", set32(276, 18)},
        {"games counter at the limit", set32(0, 0x7fffffff)},
        {"score negative", set32(seat0 + 104, -5)},
        {"a joker in a hand", set16(seat0, MakeCard(JOKER, CLUBS))},
        {"an ace high on the draw pile", set16(36, MakeCard(ACEHIGH, CLUBS))},
        {"a card twice", set16(seat0, MakeCard(1, CLUBS))},
        {"an empty slot inside a pile", set16(36 + 2 * 3, 0)},
        {"a gap inside a hand", set16(seat0 + 2 * 1, 0)},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so a refusal can be put down to that one change.
        std::vector<uint8_t> damaged = good;
        c.damage(damaged);
        CrazyStateBlock b = SampleBlock();
        // A marker that differs from the counter in the damaged bytes. If Read copied anything
        // into this field before it finished checking, 55 would be gone.
        b.m_nGamesStarted = 55;
        EXPECT_FALSE(b.Read(damaged.data(), damaged.size())) << c.what;
        EXPECT_EQ(b.m_nGamesStarted, 55) << c.what;
    }
    // Wrong buffers rather than wrong contents: one byte short for reading, null with a full size,
    // and one byte short for writing.
    CrazyStateBlock b;
    EXPECT_FALSE(b.Read(good.data(), good.size() - 1));
    EXPECT_FALSE(b.Read(nullptr, good.size()));
    uint8_t small[CRAZY_STATE_BLOCK_SIZE - 1];
    EXPECT_FALSE(b.Write(small, sizeof small));
}

// A saved game holds the snapshot; restoring writes both blocks.
TEST(CrazyStateBlock, SavedGameHoldsTheSnapshotAndRestoresBothBlocks) {
    Table t;
    t.SetHand(0, "2C 3C");
    t.SetHand(1, "4D");
    t.FillDrawPile();
    t.state.TakeSnapshot();
    const std::vector<uint8_t> snapshot = Bytes(t.state.Snapshot());
    t.state.Live().m_nPasses = 2;  // the live block moves on after the snapshot
    std::vector<uint8_t> saved(CRAZY_SAVED_GAME_SIZE);
    ASSERT_TRUE(t.state.WriteSavedGame(saved.data(), saved.size()));
    // Vector equality compares lengths too, so a saved game is exactly one block. The two passes
    // set on the live block must not appear in it.
    EXPECT_EQ(saved, snapshot);

    CrazyState other;
    ASSERT_TRUE(other.ReadSavedGame(saved.data(), saved.size()));
    EXPECT_EQ(Bytes(other.Live()), snapshot);
    EXPECT_EQ(Bytes(other.Snapshot()), snapshot);

    // The low byte of the little-endian current seat.
    saved[12] = 9;  // current seat out of range
    // Another marker: a refused restore must leave the live block as it was, even though the
    // earlier one succeeded.
    other.Live().m_nPasses = 1;
    EXPECT_FALSE(other.ReadSavedGame(saved.data(), saved.size()));
    EXPECT_EQ(other.Live().m_nPasses, 1);
}

TEST(CrazyGameData, BlockLayoutDefaultsAndRegistration) {
    CrazyGameData d;
    d.m_nGameType = CRAZY_GAMETYPE_VERYCRAZY;
    d.m_bAutoDraw = 1;
    d.m_bReshuffle = 1;
    d.m_nScoreTarget = 300;
    d.m_nSkillLevel = 3;
    // Too big for 16 bits, so the third byte of the counter is used: 70000 is 0x11170, stored as
    // 70 11 01 00.
    d.m_nGamesPlayed = 70000;
    d.m_nGamesWon = 12;
    uint8_t once[CRAZY_GAME_DATA_SIZE];
    // Filled with a non-zero pattern so that a byte Write skipped would show. The two bytes after
    // the flags, at offsets 6 and 7, have to be written as zero.
    std::memset(once, 0xEE, sizeof once);
    ASSERT_TRUE(d.Write(once, sizeof once));
    const uint8_t expected[CRAZY_GAME_DATA_SIZE] = {1, 0, 0, 0, 1,    1,    0, 0, 0x2c, 1, 0, 0,
                                                    3, 0, 0, 0, 0x70, 0x11, 1, 0, 12,   0, 0, 0};
    EXPECT_EQ(0, std::memcmp(once, expected, sizeof once));
    CrazyGameData back;
    ASSERT_TRUE(back.Read(once, sizeof once));
    uint8_t twice[CRAZY_GAME_DATA_SIZE];
    ASSERT_TRUE(back.Write(twice, sizeof twice));
    EXPECT_EQ(0, std::memcmp(once, twice, sizeof once));
    EXPECT_FALSE(back.Read(once, CRAZY_GAME_DATA_SIZE - 1));

    // A new profile block: Normal, manual draw, no reshuffle, no scoring, intermediate.
    RegisterCardGameData(kCrazyEightsModule);
    EXPECT_EQ(GetSizeOfGameSpecificSettings(CRAZY_GAME_NUMBER), CRAZY_GAME_DATA_SIZE);
    uint8_t fresh[CRAZY_GAME_DATA_SIZE] = {};
    SetGamePlayerData(CRAZY_GAME_NUMBER, fresh);
    // The 2 at offset 12 is the skill level; the elements not listed are zero by initialisation.
    const uint8_t defaults[CRAZY_GAME_DATA_SIZE] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
    EXPECT_EQ(0, std::memcmp(fresh, defaults, sizeof fresh));
    // Clearing the statistics keeps the options.
    InitGameStatistics(CRAZY_GAME_NUMBER, once);
    // The buffer still held the target of 300, 70000 games played and 12 won from the first write,
    // so the zero counts below come from the clearing.
    ASSERT_TRUE(back.Read(once, sizeof once));
    EXPECT_EQ(back.m_nScoreTarget, 300);
    EXPECT_EQ(back.m_nGamesPlayed, 0);
    EXPECT_EQ(back.m_nGamesWon, 0);
}

}  // namespace crazyeightsstate_block_tests
