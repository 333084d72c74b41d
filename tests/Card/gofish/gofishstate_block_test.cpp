// The 512-byte position block of saved games, and the profile block of game 2.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "Card/gofish/gofishmodule.h"
#include "shell/gameregistry.h"
#include "tests/Card/gofish/gofishtesttable.h"
#include "tests/support/bytes.h"

namespace gofishstate_block_tests {

using namespace gofish_test;

using dravo_test::Int16At;
using dravo_test::Int32At;

// Seat s holds every suit of HandSize(s) / 4 ranks from FirstRank(s) down.
int HandSize(int s) {
    // Together the seats hold 4 + 8 + 4 + 8 = 24 cards, which is six full ranks.
    return s % 2 == 0 ? 4 : 8;
}
int FirstRank(int s) {
    // Seat 0 gets the aces, seat 1 the kings and queens, seat 2 the jacks, and seat 3 the tens and
    // nines, so no rank is held twice.
    return ACEHIGH - (s == 0 ? 0 : s == 1 ? 1 : s == 2 ? 3 : 4);
}

// A block with a distinct value in every field, each one a real game can reach.
GoFishStateBlock FilledBlock() {
    GoFishStateBlock b;
    // Four different bytes make a wrong byte order visible.
    b.m_nGameCount = 0x01020304;
    b.m_nHandCount = 7;
    b.m_nTurnCount = 3;
    b.m_bFreshGame = 1;
    b.m_nDealer = 3;
    b.m_nCurrentPlayer = 2;
    b.m_nChosenPlayer = 1;
    // The highest index Read accepts; the damage cases show 40 being refused.
    b.m_nChosenCardIndex = 39;
    for (int i = 0; i < GOFISH_STOCK_SIZE; i++) b.m_aStock[i] = MakeCard(2 + i % 13, 1 + i / 13);
    // All 32 slots count as drawn, so stock cards that also appear in the hands do not upset the
    // count of the pack.
    b.m_nStockPosition = 32;
    b.m_nStage = GOFISH_GS_WAITING_FOR_GO_FISH;
    b.m_nPreviousStage = GOFISH_GS_STANDINGS;
    b.m_bDrewAskedRank = 1;
    // The whole pack: the stock drawn, the hands hold the aces down to the nines, and the books
    // laid are the seven ranks gone.
    for (int s = 0; s < GOFISH_NUM_PLAYERS; s++) {
        GoFishSeatRecord& seat = b.m_aSeats[s];
        for (int i = 0; i < HandSize(s); i++) seat.m_aHand[i] = MakeCard(FirstRank(s) - i / 4, 1 + i % 4);
        // The books come to 1 + 2 + 3 + 1 = 7, which with the six ranks held makes 13.
        seat.m_nBooks = static_cast<int8_t>(s == 3 ? 1 : s + 1);
        seat.m_nTurnBooks = s;
        for (int o = 0; o < GOFISH_NUM_PLAYERS; o++) seat.m_aCardsTakenFrom[o] = (s + o) % 4;
    }
    return b;
}

std::vector<uint8_t> Bytes(const GoFishStateBlock& b) {
    // The 0xEE filling exposes any byte that Write leaves untouched, the reserved ones included.
    std::vector<uint8_t> bytes(GOFISH_STATE_BLOCK_SIZE, 0xEE);
    EXPECT_TRUE(b.Write(bytes.data(), bytes.size()));
    return bytes;
}

TEST(GoFishStateBlock, LayoutRoundTripsByteForByte) {
    const std::vector<uint8_t> once = Bytes(FilledBlock());
    EXPECT_EQ(Int32At(once, 0), 0x01020304);
    EXPECT_EQ(Int32At(once, 4), 7);
    EXPECT_EQ(Int32At(once, 8), 3);
    EXPECT_EQ(once[12], 1);
    EXPECT_EQ(once[13], 3);
    EXPECT_EQ(once[14], 2);
    EXPECT_EQ(once[15], 1);
    EXPECT_EQ(once[16], 39);
    EXPECT_EQ(once[17], 0);  // reserved bytes are written as zero
    EXPECT_EQ(Int16At(once, 18), MakeCard(TWO, CLUBS));
    // Stock cards take two bytes each from offset 18, so slot 31 lies at 18 + 62 = 80. FilledBlock
    // gives it rank 2 + 31 % 13 = 7 and suit 1 + 31 / 13 = 3.
    EXPECT_EQ(Int16At(once, 80), MakeCard(7, DIAMONDS + 1));  // stock slot 31
    EXPECT_EQ(once[82], 32);
    EXPECT_EQ(once[83], 0);
    EXPECT_EQ(Int32At(once, 84), GOFISH_GS_WAITING_FOR_GO_FISH);
    EXPECT_EQ(Int32At(once, 88), GOFISH_GS_STANDINGS);
    EXPECT_EQ(once[92], 1);
    EXPECT_EQ(once[93] | once[94] | once[95], 0);
    for (int s = 0; s < GOFISH_NUM_PLAYERS; s++) {
        // The seat records follow a 96-byte header and take 104 bytes each: 96 + 4 * 104 = 512.
        const size_t seat = 96 + 104 * s;
        const int last = HandSize(s) - 1;
        EXPECT_EQ(Int16At(once, seat), MakeCard(FirstRank(s), CLUBS)) << s;
        // For seat 1 the last index is 7, so the card is one rank below the king, the queen of
        // spades.
        EXPECT_EQ(Int16At(once, seat + 2 * last), MakeCard(FirstRank(s) - last / 4, SPADES)) << s;
        EXPECT_EQ(Int16At(once, seat + 2 * (last + 1)), EMPTY_CARD) << s;
        EXPECT_EQ(once[seat + 80], s == 3 ? 1 : 1 + s) << s;
        EXPECT_EQ(Int32At(once, seat + 84), s) << s;
        for (int o = 0; o < GOFISH_NUM_PLAYERS; o++) EXPECT_EQ(Int32At(once, seat + 88 + 4 * o), (s + o) % 4);
    }
    // Seat 3 starts at 408 and its last counter is 88 + 12 bytes in; the value is (3 + 3) % 4 = 2.
    EXPECT_EQ(Int32At(once, 508), 2);  // the last field ends the block

    GoFishStateBlock back;
    ASSERT_TRUE(back.Read(once.data(), once.size()));
    // Writing the block again compares all the stored fields at once, without an equality operator
    // on the struct.
    EXPECT_EQ(Bytes(back), once);

    // Reserved bytes are ignored when read.
    std::vector<uint8_t> dirty = once;
    // The last two offsets fall in the three-byte gap between a seat's book count at 80 and its
    // turn books at 84, for seats 0 and 3.
    for (size_t at : {17u, 83u, 93u, 95u, 96u + 81u, 408u + 83u}) dirty[at] = 0x5A;
    ASSERT_TRUE(back.Read(dirty.data(), dirty.size()));
    EXPECT_EQ(Bytes(back), once);
}

TEST(GoFishStateBlock, DamagedBlocksAreRefusedAndChangeNothing) {
    // The size is passed to Read apart from the bytes, so the short case still has a full buffer
    // behind it.
    struct Case {
        const char* what;
        size_t size;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    // The first group breaks the size, a single range or the shape of a hand. The last four keep
    // each value in range but spoil the total: two books for seat 0 make 14 ranks with the six
    // held, and stock position 31 puts back a seven although the sevens are booked.
    const Case cases[] = {
        {"one byte short", GOFISH_STATE_BLOCK_SIZE - 1, [](std::vector<uint8_t>&) {}},
        {"dealer not a seat", GOFISH_STATE_BLOCK_SIZE, [](std::vector<uint8_t>& b) { b[13] = 4; }},
        {"current player negative", GOFISH_STATE_BLOCK_SIZE, [](std::vector<uint8_t>& b) { b[14] = 0xFF; }},
        {"chosen player 4", GOFISH_STATE_BLOCK_SIZE, [](std::vector<uint8_t>& b) { b[15] = 4; }},
        {"chosen index past the hand", GOFISH_STATE_BLOCK_SIZE, [](std::vector<uint8_t>& b) { b[16] = 40; }},
        {"stock position 33", GOFISH_STATE_BLOCK_SIZE, [](std::vector<uint8_t>& b) { b[82] = 33; }},
        {"stage 11", GOFISH_STATE_BLOCK_SIZE, [](std::vector<uint8_t>& b) { b[84] = 11; }},
        {"previous stage negative", GOFISH_STATE_BLOCK_SIZE, [](std::vector<uint8_t>& b) { b[91] = 0x80; }},
        {"a stock card of no suit", GOFISH_STATE_BLOCK_SIZE, [](std::vector<uint8_t>& b) { b[19] = 0; }},
        {"a hand card of rank 15", GOFISH_STATE_BLOCK_SIZE, [](std::vector<uint8_t>& b) { b[96] = 15; }},
        {"a gap in a hand", GOFISH_STATE_BLOCK_SIZE,
         [](std::vector<uint8_t>& b) { b[96 + 2] = b[96 + 3] = 0; }},
        {"fourteen books", GOFISH_STATE_BLOCK_SIZE, [](std::vector<uint8_t>& b) { b[96 + 80] = 14; }},
        // The hands, the stock still to draw and the books make the pack.
        {"a card missing from the end of a hand", GOFISH_STATE_BLOCK_SIZE,
         [](std::vector<uint8_t>& b) { b[96 + 3 * 104 + 14] = b[96 + 3 * 104 + 15] = 0; }},
        {"a book with no rank gone", GOFISH_STATE_BLOCK_SIZE,
         [](std::vector<uint8_t>& b) { b[96 + 80] = 2; }},
        {"a book too few", GOFISH_STATE_BLOCK_SIZE, [](std::vector<uint8_t>& b) { b[96 + 80] = 0; }},
        {"a drawn card still to draw", GOFISH_STATE_BLOCK_SIZE, [](std::vector<uint8_t>& b) { b[82] = 31; }},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh valid block, so a refusal can come only from its own
        // damage.
        std::vector<uint8_t> bytes = Bytes(FilledBlock());
        c.damage(bytes);
        GoFishStateBlock block;
        // The stored game count is 0x01020304, so a Read that copied the field before refusing
        // would overwrite the 99.
        block.m_nGameCount = 99;
        EXPECT_FALSE(block.Read(bytes.data(), c.size)) << c.what;
        EXPECT_EQ(block.m_nGameCount, 99) << c.what;
    }
    GoFishStateBlock block;
    EXPECT_FALSE(block.Read(nullptr, GOFISH_STATE_BLOCK_SIZE));
    uint8_t small[GOFISH_STATE_BLOCK_SIZE - 1];
    EXPECT_FALSE(block.Write(small, sizeof small));
}

TEST(GoFishStateBlock, SaveWritesTheSnapshotAndRestoreResumesTheLiveBlock) {
    Table t;
    t.SetHand(0, "2C 2D 9H");
    // Reading a block checks that hands, stock and books make up the pack, so the bare three-card
    // hand has to be completed before it can be restored.
    MakePackWhole(t.state);
    t.state.TakeSnapshot();
    t.SetHand(0, "KS");  // after the snapshot: not saved
    std::vector<uint8_t> saved(GOFISH_STATE_BLOCK_SIZE);
    ASSERT_TRUE(t.game.SaveState(saved.data(), saved.size()));
    EXPECT_FALSE(t.game.SaveState(saved.data(), saved.size() - 1));

    Table other;
    // The count is taken before the restore because only the increase matters: a successful
    // restore cues the room script exactly once.
    const int cues = other.room.m_roomScript.m_nCues;
    ASSERT_TRUE(other.game.RestoreState(saved.data(), saved.size()));
    EXPECT_EQ(HandText(other.state, 0), "2C 2D 9H");
    EXPECT_EQ(other.room.m_roomScript.m_nCues, cues + 1);

    // A damaged block leaves the game as it was.
    saved[13] = 9;
    // This hand differs from the saved one, so a refused restore that still replaced the state
    // would show.
    other.SetHand(0, "AS");
    EXPECT_FALSE(other.game.RestoreState(saved.data(), saved.size()));
    EXPECT_EQ(HandText(other.state, 0), "AS");
}

TEST(GoFishGameData, BlockLayoutDefaultsAndRegistration) {
    GoFishGameData d;
    d.m_nSkill = 3;
    // The value is above 65535, so a field cut to 16 bits would not come back intact.
    d.m_nGamesPlayed = 70000;
    d.m_nGamesWon = 12;
    std::vector<uint8_t> block(GOFISH_GAME_DATA_SIZE);
    ASSERT_TRUE(d.Write(block.data(), block.size()));
    EXPECT_EQ(Int32At(block, 0), 3);
    EXPECT_EQ(Int32At(block, 4), 70000);
    EXPECT_EQ(Int32At(block, 8), 12);
    GoFishGameData back;
    EXPECT_FALSE(back.Read(block.data(), block.size() - 1));
    ASSERT_TRUE(back.Read(block.data(), block.size()));
    EXPECT_EQ(back.m_nGamesPlayed, 70000);

    // The registration has to come first, since the queries below look the game up by its number.
    RegisterCardGameData(kGoFishModule);
    EXPECT_EQ(GetSizeOfGameSpecificSettings(GOFISH_GAME_NUMBER), GOFISH_GAME_DATA_SIZE);
    EXPECT_EQ(GetGameMinPlayers(GOFISH_GAME_NUMBER), 4);
    // Starting from zeros shows that the skill of 1 is written by SetGamePlayerData.
    std::vector<uint8_t> fresh(GOFISH_GAME_DATA_SIZE, 0);
    SetGamePlayerData(GOFISH_GAME_NUMBER, fresh.data());
    EXPECT_EQ(Int32At(fresh, 0), 1);  // beginner
    EXPECT_EQ(Int32At(fresh, 4), 0);
    EXPECT_EQ(Int32At(fresh, 8), 0);
    // Clearing the statistics keeps the skill.
    InitGameStatistics(GOFISH_GAME_NUMBER, block.data());
    // The block still holds the skill 3, 70000 games and 12 wins written at the start, so the
    // zeros below come from the clearing.
    EXPECT_EQ(Int32At(block, 0), 3);
    EXPECT_EQ(Int32At(block, 4), 0);
    EXPECT_EQ(Int32At(block, 8), 0);
    // The registry outlives this test, so it is reset to keep the registration from reaching other
    // tests.
    ResetGameDataRegistry();
}

}  // namespace gofishstate_block_tests
