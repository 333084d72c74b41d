// The Gin blocks byte by byte: the 696-byte position at its offsets, the 44-byte profile block
// with its defaults, and the damaged positions a saved game must not bring back.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "Card/gin/gingamedata.h"
#include "Card/gin/ginmodule.h"
#include "Card/gin/ginstate.h"
#include "tests/Card/gin/gintesttable.h"

namespace ginstate_block_tests {

using namespace gin_test;

// Reads four bytes as a little-endian signed number, whatever the byte order of the machine. The
// top byte is made unsigned before the shift, since a byte of 128 or more moved up 24 places would
// not fit an int; FF FF FF FF comes out as -1. There is no bounds check, so at + 3 must lie inside
// the vector.
int32_t Int32At(const std::vector<uint8_t>& bytes, size_t at) {
    return static_cast<int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                static_cast<uint32_t>(bytes[at + 3]) << 24);
}

// Little-endian as well, but the two bytes stay unsigned: the result runs from 0 to 65535 and
// compares directly with a card value.
int Uint16At(const std::vector<uint8_t>& bytes, size_t at) {
    return bytes[at] | bytes[at + 1] << 8;
}

// The record's fifteen integers in their order in the block.
std::vector<int32_t*> RecordFields(GinPlayerRecord& p) {
    // The place in this list is the place in the block: entry i is expected at record offset 4 *
    // i, so the fifteen fill bytes 0 to 59 and the hand follows at 60. The pointers lead into p
    // itself, so writing through them changes the record, and they last only as long as it does.
    return {&p.m_nMatchTotal, &p.m_nGamesWon,   &p.m_nGameTotal, &p.m_nHandsWon,      &p.m_nHandsTotal,
            &p.m_nHandScore,  &p.m_nBoxBonus,   &p.m_nGameBonus, &p.m_nShutoutBonus,  &p.m_nLaidOff,
            &p.m_nDeadwood,   &p.m_nHandPoints, &p.m_nGinBonus,  &p.m_nUndercutBonus, &p.m_nSpadeBonus};
}

// A dealt position with a distinct value in every field.
GinStateBlock Marked() {
    GinState state;
    StartHand(state, 1, "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC", "AD 2D 3D 4D 5D 6D 7D 8D 9D 10D", "QS KS",
              "JD QD KD", 5);
    // The calls above name 26 cards (11 + 10 + 2 + 3); this brings in the others, so that the deal
    // has all 52.
    FillStock(state, 0);
    GinStateBlock b = state.Block();
    // These values overwrite what the deal set and need not agree with each other, because the
    // block is only written and read back by layout, never offered as a saved game.
    b.m_nMatchNumber = 101;
    b.m_nGameNumber = 102;
    b.m_nHandNumber = 103;
    b.m_nTurnNumber = 104;
    b.m_nDealer = 1;
    b.m_nCurrentPlayer = 0;
    b.m_nActivePlayer = 1;
    b.m_nKnockLimit = 7;
    b.m_nKnocker = 0;
    b.m_bKnockArmed = 1;
    b.m_bAwaitingDiscard = 1;
    b.m_bAwaitingUpCardChoice = 1;
    b.m_nCommentEvent = GIN_EVENT_WONMATCH;
    b.m_nCommentPlayer = 1;
    b.m_nUpCard = CardOf("JD");
    b.m_bHandEndShown = 1;
    b.m_bMatchEndDone = 1;
    b.m_bHandScored = 1;
    b.m_bThinkPauseDone = 1;
    for (int seat = 0; seat < GIN_NUM_PLAYERS; seat++) {
        GinPlayerRecord& p = b.m_aPlayers[seat];
        // Seat and index can be read off the value: 2003 is field 3 of seat 1. A swapped pair of
        // fields or of records therefore shows up in the offset checks.
        for (int i = 0; i < 15; i++) *RecordFields(p)[i] = 1000 * (seat + 1) + i;
        p.m_nDrawnCard = p.m_aHand[0];
        p.m_nKnockTarget = 4 + seat;
    }
    b.m_aPlayers[0].m_aKnownCards[0] = CardOf("JC");
    b.m_aPlayers[1].m_aDiscardHistory[0] = CardOf("KD");
    return b;
}

TEST(GinStateBlock, ThePositionRoundTripsAtItsOffsets) {
    const GinStateBlock b = Marked();
    std::vector<uint8_t> bytes(GIN_STATE_BLOCK_SIZE);
    ASSERT_TRUE(b.Write(bytes.data(), bytes.size()));
    // Nine four-byte integers from offset 0, ending at byte 35; the first flag follows at 36.
    const int32_t head[] = {101, 102, 103, 104, 1, 0, 1, 7, 0};
    for (int i = 0; i < 9; i++) EXPECT_EQ(Int32At(bytes, 4 * i), head[i]) << "offset " << 4 * i;
    EXPECT_EQ(bytes[36], 1);
    EXPECT_EQ(bytes[37], 1);
    EXPECT_EQ(bytes[38], 1);
    EXPECT_EQ(Int32At(bytes, 40), GIN_EVENT_WONMATCH);
    EXPECT_EQ(Int32At(bytes, 44), 1);
    EXPECT_EQ(Uint16At(bytes, 48), b.m_aStock[0]);
    // A slot well inside the pile shows that the stride is two bytes: 48 + 62 = 110.
    EXPECT_EQ(Uint16At(bytes, 48 + 2 * 31), b.m_aStock[31]);
    // The stock begins at 48 and takes 104 bytes, room for 52 two-byte cards, which puts the
    // discards at 152. They take as many again, so the up card stands at 256.
    EXPECT_EQ(Uint16At(bytes, 152), CardOf("JD"));
    EXPECT_EQ(Uint16At(bytes, 152 + 4), CardOf("KD"));
    EXPECT_EQ(Uint16At(bytes, 256), CardOf("JD"));
    for (int at = 258; at <= 261; at++) EXPECT_EQ(bytes[at], 1) << "offset " << at;
    for (int seat = 0; seat < GIN_NUM_PLAYERS; seat++) {
        // A record is 216 bytes long: 264 + 216 = 480 for the second, and 480 + 216 = 696 is the
        // end of the block.
        const size_t record = seat == 0 ? 264 : 480;
        const GinPlayerRecord& p = b.m_aPlayers[seat];
        for (int i = 0; i < 15; i++) EXPECT_EQ(Int32At(bytes, record + 4 * i), 1000 * (seat + 1) + i);
        EXPECT_EQ(Uint16At(bytes, record + 60), p.m_aHand[0]);
        // Eleven cards of two bytes fill 60 to 81, so the known cards start at 82. Their 22 bytes
        // lead to the history at 104, whose 104 bytes lead to the drawn card at 208.
        EXPECT_EQ(Uint16At(bytes, record + 60 + 20), p.m_aHand[10]);
        EXPECT_EQ(Uint16At(bytes, record + 82), p.m_aKnownCards[0]);
        EXPECT_EQ(Uint16At(bytes, record + 104), p.m_aDiscardHistory[0]);
        EXPECT_EQ(Uint16At(bytes, record + 208), p.m_nDrawnCard);
        EXPECT_EQ(Int32At(bytes, record + 212), 4 + seat);
    }

    // Read back field by field (no play reaches these values), the layout writes the same bytes.
    GinStateBlock read;
    ByteReader reader(bytes.data(), bytes.size());
    // Transfer is called directly because it moves the fields without asking whether the position
    // makes sense; a saved game with these values would be turned down.
    GinStateBlock::Transfer(reader, read);
    ASSERT_TRUE(reader.Ok());
    std::vector<uint8_t> again(GIN_STATE_BLOCK_SIZE);
    ASSERT_TRUE(read.Write(again.data(), again.size()));
    EXPECT_EQ(again, bytes);
}

// A dealt position play reaches: South holds eleven cards after its draw, in turn 3 after North,
// the dealer, took the up card and discarded.
GinStateBlock Playable() {
    GinState state;
    StartHand(state, 1, "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC", "AD 2D 3D 4D 5D 6D 7D 8D 9D 10D", "QS KS",
              "JD QD KD", 3);
    FillStock(state, 0);
    GinStateBlock b = state.Block();
    // South, seat 0, is the one to play and holds the eleven cards. The known card below must be
    // in the hand of its own seat, as the table of damage shows, and JC is.
    b.m_nCurrentPlayer = 0;
    b.m_aPlayers[0].m_aKnownCards[0] = CardOf("JC");
    b.m_aPlayers[1].m_aDiscardHistory[0] = CardOf("KD");
    return b;
}

TEST(GinStateBlock, AFreshAndAnUndealtPositionAreUsable) {
    GinState state;
    std::vector<uint8_t> bytes(GIN_STATE_BLOCK_SIZE);
    ASSERT_TRUE(state.WriteSavedGame(bytes.data(), bytes.size()));
    EXPECT_TRUE(GinStateBlock::Accepts(bytes.data(), bytes.size()));
    state.NewMatch();
    ASSERT_TRUE(state.WriteSavedGame(bytes.data(), bytes.size()));
    EXPECT_TRUE(GinStateBlock::Accepts(bytes.data(), bytes.size()));
    // Found by fuzzing: the deal keeps the turn, which the discards then do not give.
    GinStateBlock late = state.Block();
    late.m_nTurnNumber = 9985;
    // Write encodes the impossible turn without complaint; the refusal has to come from Accepts.
    ASSERT_TRUE(late.Write(bytes.data(), bytes.size()));
    EXPECT_FALSE(GinStateBlock::Accepts(bytes.data(), bytes.size()));
}

TEST(GinStateBlock, ADamagedPositionIsRefusedAndChangesNothing) {
    const GinStateBlock good = Playable();
    // Each row changes a fresh copy of the good position, so the change it names is the reason for
    // the refusal. The text is printed when a row fails.
    const std::vector<std::pair<const char*, std::function<void(GinStateBlock&)>>> damage = {
        {"dealer 2", [](GinStateBlock& b) { b.m_nDealer = 2; }},
        {"seat to play -1", [](GinStateBlock& b) { b.m_nCurrentPlayer = -1; }},
        {"turn -1", [](GinStateBlock& b) { b.m_nTurnNumber = -1; }},
        {"turn set back", [](GinStateBlock& b) { b.m_nTurnNumber = 2; }},
        {"a knocker with no knock", [](GinStateBlock& b) { b.m_nKnocker = 1; }},
        {"hand number huge", [](GinStateBlock& b) { b.m_nHandNumber = INT32_MAX; }},
        {"knock limit 11", [](GinStateBlock& b) { b.m_nKnockLimit = 11; }},
        {"knocker 2", [](GinStateBlock& b) { b.m_nKnocker = 2; }},
        {"remark 1", [](GinStateBlock& b) { b.m_nCommentEvent = 1; }},
        {"flag 2", [](GinStateBlock& b) { b.m_bHandScored = 2; }},
        {"total past the limit",
         [](GinStateBlock& b) { b.m_aPlayers[1].m_nMatchTotal = -kGinMatchTotalLimit - 1; }},
        {"hands won past the total", [](GinStateBlock& b) { b.m_aPlayers[0].m_nHandsWon = 1; }},
        {"eleven cards each",
         [](GinStateBlock& b) {
             // The card moves from the stock to North, so the 52 stay whole and only the number of
             // cards in the hands is wrong.
             AddCard(b.m_aPlayers[1].m_aHand, GIN_HAND_SIZE, PopLastCard(b.m_aStock, GIN_PILE_SIZE));
         }},
        {"knock target 11", [](GinStateBlock& b) { b.m_aPlayers[0].m_nKnockTarget = 11; }},
        {"rank 14", [](GinStateBlock& b) { b.m_aPlayers[0].m_aHand[3] = MakeCard(14, CLUBS); }},
        {"suit 5", [](GinStateBlock& b) { b.m_aStock[0] = MakeCard(2, 5); }},
        {"card after the end",
         [](GinStateBlock& b) {
             // KD leaves slot 2 and returns in slot 5: no card is lost or doubled, but the pile
             // now has empty slots before a card.
             b.m_aDiscards[2] = EMPTY_CARD;
             b.m_aDiscards[5] = CardOf("KD");
         }},
        {"card twice", [](GinStateBlock& b) { b.m_aStock[0] = b.m_aPlayers[1].m_aHand[0]; }},
        {"a card missing", [](GinStateBlock& b) { RemoveCard(b.m_aStock, GIN_PILE_SIZE, b.m_aStock[4]); }},
        {"known card not held", [](GinStateBlock& b) { b.m_aPlayers[1].m_aKnownCards[0] = CardOf("QS"); }},
        {"history card unknown", [](GinStateBlock& b) { b.m_aPlayers[0].m_aDiscardHistory[0] = 0x0700; }},
        {"drawn card unknown", [](GinStateBlock& b) { b.m_aPlayers[0].m_nDrawnCard = FACE_DOWN_CARD; }},
    };
    std::vector<uint8_t> goodBytes(GIN_STATE_BLOCK_SIZE);
    ASSERT_TRUE(good.Write(goodBytes.data(), goodBytes.size()));
    // The untouched position has to pass first, or the refusals below would prove nothing about
    // the changes.
    ASSERT_TRUE(GinStateBlock::Accepts(goodBytes.data(), goodBytes.size()));
    for (const auto& [what, change] : damage) {
        GinStateBlock bad = good;
        change(bad);
        std::vector<uint8_t> bytes(GIN_STATE_BLOCK_SIZE);
        ASSERT_TRUE(bad.Write(bytes.data(), bytes.size()));
        GinState state;
        state.NewMatch();
        // A copy taken before the load, to compare with the state after the refusal.
        const GinStateBlock before = state.Block();
        EXPECT_FALSE(state.ReadSavedGame(bytes.data(), bytes.size())) << what;
        EXPECT_EQ(state.Block().m_nMatchNumber, before.m_nMatchNumber) << what;
    }
    // A game's winner may stand below zero: the scoring reaches it.
    GinStateBlock below = good;
    below.m_aPlayers[1].m_nMatchTotal = -300;
    std::vector<uint8_t> belowBytes(GIN_STATE_BLOCK_SIZE);
    ASSERT_TRUE(below.Write(belowBytes.data(), belowBytes.size()));
    EXPECT_TRUE(GinStateBlock::Accepts(belowBytes.data(), belowBytes.size()));
    GinState state;
    // These bytes were accepted at full length, so one byte too few is all that is wrong here.
    EXPECT_FALSE(state.ReadSavedGame(goodBytes.data(), GIN_STATE_BLOCK_SIZE - 1));
    // A null pointer with the right size must give false and not be read.
    EXPECT_FALSE(state.ReadSavedGame(nullptr, GIN_STATE_BLOCK_SIZE));
}

TEST(GinGameDataBlock, ANewBlockPlaysPlainGinToFiveHundredAtSkillTwo) {
    // Both init calls work on this one block, the options first and then the counters.
    std::vector<uint8_t> block(GIN_GAME_DATA_SIZE, 0);
    ASSERT_TRUE(kGinModule.pfnInitGameData(block.data()));
    ASSERT_TRUE(kGinModule.pfnInitStatistics(block.data()));
    EXPECT_EQ(kGinModule.nGame, 18);
    EXPECT_EQ(kGinModule.nDataSize, 44);
    EXPECT_EQ(Int32At(block, 0), 2);
    EXPECT_EQ(block[4], 0);
    EXPECT_EQ(block[5], GIN_VARIANT_GIN);
    EXPECT_EQ(block[6], GIN_MATCH_BYPOINTS);
    // The number of games has its default even though the match goes by points, so both targets
    // are always stored.
    EXPECT_EQ(block[7], 5);
    EXPECT_EQ(Int32At(block, 8), 500);
    // Eight four-byte counters, the last at 40, which ends the block at byte 44.
    for (size_t at = 12; at <= 40; at += 4) EXPECT_EQ(Int32At(block, at), 0) << "offset " << at;
}

TEST(GinGameDataBlock, EveryFieldRoundTripsAtItsOffset) {
    GinGameData d;
    d.m_nSkillLevel = 3;
    d.m_bReservedFlag = 1;
    d.m_nVariant = GIN_VARIANT_OKLAHOMA;
    d.m_nMatchKind = GIN_MATCH_BYGAMES;
    d.m_nMatchGames = 3;
    d.m_nMatchPoints = 1000;
    // Listed in block order, because counter i is expected at offset 12 + 4 * i: the last, number
    // 7, holds 18 at offset 40.
    int32_t* counters[] = {&d.m_nMatchesPlayed, &d.m_nMatchesWon,       &d.m_nGamesPlayed,
                           &d.m_nBestGameScore, &d.m_nAverageGameScore, &d.m_nHandsPlayed,
                           &d.m_nBestHandScore, &d.m_nAverageHandScore};
    for (int i = 0; i < 8; i++) *counters[i] = 11 + i;
    std::vector<uint8_t> block(GIN_GAME_DATA_SIZE);
    ASSERT_TRUE(d.Write(block.data(), block.size()));
    EXPECT_EQ(Int32At(block, 0), 3);
    EXPECT_EQ(block[4], 1);
    // Plain numbers are used here instead of the constants, so renumbering a variant or match
    // kind, which would change the meaning of stored blocks, fails the test.
    EXPECT_EQ(block[5], 2);
    EXPECT_EQ(block[6], 1);
    EXPECT_EQ(block[7], 3);
    EXPECT_EQ(Int32At(block, 8), 1000);
    for (int i = 0; i < 8; i++) EXPECT_EQ(Int32At(block, 12 + 4 * i), 11 + i);
    GinGameData read;
    ASSERT_TRUE(read.Read(block.data(), block.size()));
    std::vector<uint8_t> again(GIN_GAME_DATA_SIZE);
    ASSERT_TRUE(read.Write(again.data(), again.size()));
    EXPECT_EQ(again, block);
}

TEST(GinGameDataBlock, OptionsOutOfRangeReadAsTheirDefaults) {
    std::vector<uint8_t> block(GIN_GAME_DATA_SIZE, 0);
    // Setting the low byte is enough, as the other three are zero and the number is little-endian.
    block[0] = 9;  // skill 9
    block[5] = 7;  // variant 7
    block[6] = 0;  // match kind 0
    block[7] = 40;
    block[8] = 1;  // one point
    block[12] = 0xFF;
    block[13] = 0xFF;
    block[14] = 0xFF;
    block[15] = 0xFF;  // matches played -1
    GinGameData d;
    // Unlike a damaged position, which is refused whole, a block with bad options still loads, and
    // each bad value is replaced on its own.
    ASSERT_TRUE(d.Read(block.data(), block.size()));
    const GinGameData defaults;
    EXPECT_EQ(d.m_nSkillLevel, defaults.m_nSkillLevel);
    EXPECT_EQ(d.m_nVariant, defaults.m_nVariant);
    EXPECT_EQ(d.m_nMatchKind, defaults.m_nMatchKind);
    EXPECT_EQ(d.m_nMatchGames, defaults.m_nMatchGames);
    EXPECT_EQ(d.m_nMatchPoints, defaults.m_nMatchPoints);
    // The four FF bytes read as -1, and a count below zero becomes 0.
    EXPECT_EQ(d.m_nMatchesPlayed, 0);
}

}  // namespace ginstate_block_tests
