// The Rummy 500 saved position and profile block: every field at its offset, a write-read-write
// that gives the same bytes, damaged positions refused, the profile defaults and the options copy.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "Card/rummy500/rummyai.h"
#include "Card/rummy500/rummygame.h"
#include "Card/rummy500/rummystate.h"
#include "tests/Card/rummy500/rummytesttable.h"
#include "tests/support/apptestfixture.h"

namespace rummystate_block_tests {

using namespace rummy_test;

// Reads four bytes, lowest first. The top byte is cast to uint32_t before the shift, so a byte of
// 0x80 or more does not run into the sign bit of an int. The outer cast then gives negatives back:
// D8 FF FF FF reads as -40.
int32_t Int32At(const std::vector<uint8_t>& bytes, size_t at) {
    return static_cast<int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                static_cast<uint32_t>(bytes[at + 3]) << 24);
}
// Zero-extends its two bytes, lowest first, so the result runs from 0 to 65535 and never comes out
// negative: 01 02 reads as 513. The tests use it for card codes, which are two bytes wide.
int Int16At(const std::vector<uint8_t>& bytes, size_t at) {
    return bytes[at] | bytes[at + 1] << 8;
}

class RummyBlockTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        // The hooks are constructed before the state and the game, so they can only be pointed at
        // them here, ahead of Init.
        hooks.state = &state;
        hooks.game = &game;
        state.Init();
        // A dealt hand in its first turn.
        SetPosition(state, 1, "2C 3C 4C 9H JD", "5S 5H 5D KC", "7D 8S", {"10H JH QH", "6C 6D 6S"}, 0);
    }
    // Uses EXPECT rather than ASSERT because a gtest ASSERT returns without a value, which a
    // function returning bytes does not allow.
    std::vector<uint8_t> Save() const {
        std::vector<uint8_t> bytes(RUMMY_STATE_BLOCK_SIZE);
        EXPECT_TRUE(state.WriteSavedGame(bytes.data(), bytes.size()));
        return bytes;
    }

    // Declaration order matters: members are constructed from top to bottom, and each one below
    // takes a pointer or reference to those above it.
    TestHooks hooks;
    RummyState state{&hooks};
    RummyAI ai{state};
    RummyGame game{&state, &ai, &hooks};
};

TEST_F(RummyBlockTest, EveryFieldLiesAtItsOffsetAndTheBytesComeBackTheSame) {
    // A reference into the live state, so each assignment below changes what the next Save writes,
    // with no rule of play applied in between.
    RummyStateBlock& b = state.Block();
    b.m_nGameNumber = 3;
    b.m_nHandNumber = 4;
    b.m_nTurnNumber = 5;
    b.m_bDealing = 1;
    b.m_nActivePlayer = 1;
    b.m_nPendingEvent = RUMMY_EVENT_BIG_MOVE;
    b.m_nEventPlayer = 1;
    b.m_moves.m_aMoves[0] = {RUMMY_MOVE_LAY, 1, CardOf("7C"), 7, 2};
    b.m_moves.m_nNumMoves = 1;
    b.m_bStandingsShown = 1;
    b.m_bThreeAcesSaid = 1;
    b.m_scores.m_bComputedScores = 1;
    b.m_scores.m_nHandWinner = 1;
    b.m_scores.m_aSeats[1].m_nPenalty = 23;
    b.m_scores.m_bPenalty1 = 1;
    RummyPlayerRecord& north = state.Player(1);
    north.m_nTotal = -40;
    north.m_nMeldPoints = 30;
    north.m_nPreviousTotal = -70;
    north.m_bTookOrMelded = 1;
    north.m_bHasDrawn = 1;
    north.m_bDrewFromStock = 1;
    north.m_nDiscardStarter = CardOf("8S");
    north.m_nNumTaken = 2;
    // The 5S is in seat 1's hand. A known card that is not held is refused on reading, so another
    // card here would make the read back below fail.
    SetCards(north.m_aKnownCards, RUMMY_FULL_HAND_SIZE, "5S");
    SetCards(north.m_aDiscarded, RUMMY_FULL_HAND_SIZE, "2D");
    north.m_nLastDrawn = CardOf("KC");

    const std::vector<uint8_t> bytes = Save();
    EXPECT_EQ(Int32At(bytes, 0), 3);
    EXPECT_EQ(Int32At(bytes, 4), 4);
    EXPECT_EQ(Int32At(bytes, 8), 5);
    EXPECT_EQ(Int32At(bytes, 12), 1);  // dealer
    EXPECT_EQ(bytes[16], 1);
    EXPECT_EQ(Int32At(bytes, 20), 0);  // current
    EXPECT_EQ(Int32At(bytes, 24), 1);
    EXPECT_EQ(bytes[28], 0);  // no deal pending in a dealt hand
    EXPECT_EQ(Int32At(bytes, 32), RUMMY_EVENT_BIG_MOVE);
    EXPECT_EQ(Int32At(bytes, 36), 1);
    // The stock takes 52 two-byte codes, 40 to 144, and the discards another 52, up to 248. One
    // single code follows at 248, and the melds start at 250 with 13 codes, or 26 bytes, each.
    EXPECT_EQ(Int16At(bytes, 40), b.m_aStock[0]);
    EXPECT_EQ(Int16At(bytes, 144), CardOf("7D"));
    EXPECT_EQ(Int16At(bytes, 146), CardOf("8S"));
    EXPECT_EQ(Int16At(bytes, 248), CardOf("7D"));
    EXPECT_EQ(Int16At(bytes, 250), CardOf("10H"));
    EXPECT_EQ(Int16At(bytes, 250 + 26), CardOf("6C"));
    // Each meld has a row and a column here, 8 bytes together: 640 is the row of meld 0, 648 that
    // of meld 1 and 656 that of meld 2, which has no cards and so holds -1.
    EXPECT_EQ(Int32At(bytes, 640), 0);
    EXPECT_EQ(Int32At(bytes, 648), 1);  // the second meld went to the emptier row
    EXPECT_EQ(Int32At(bytes, 656), -1);
    // One move is 20 bytes: the card at 768 fills two, and the next number starts at 772. The
    // second move therefore begins at 780, and the count at 1160 comes after 20 entries, since 760
    // + 20 * 20 = 1160.
    EXPECT_EQ(Int32At(bytes, 760), RUMMY_MOVE_LAY);
    EXPECT_EQ(Int32At(bytes, 764), 1);
    EXPECT_EQ(Int16At(bytes, 768), CardOf("7C"));
    EXPECT_EQ(Int32At(bytes, 772), 7);
    EXPECT_EQ(Int32At(bytes, 776), 2);
    EXPECT_EQ(Int32At(bytes, 780), 0);  // the second move, cleared
    EXPECT_EQ(Int32At(bytes, 784), -1);
    EXPECT_EQ(Int32At(bytes, 1160), 1);
    EXPECT_EQ(Int32At(bytes, 1164), -1);
    EXPECT_EQ(bytes[1168], 1);
    EXPECT_EQ(bytes[1171], 0);
    EXPECT_EQ(bytes[1172], 1);
    EXPECT_EQ(bytes[1176], 1);
    EXPECT_EQ(Int32At(bytes, 1180), 1);
    EXPECT_EQ(Int32At(bytes, 1192), -1);  // reserved
    EXPECT_EQ(Int32At(bytes, 1176 + 52 + 24), 23);
    EXPECT_EQ(bytes[1176 + 83], 1);
    EXPECT_EQ(Int16At(bytes, 1260 + 40), CardOf("2C"));
    // Seat records are 356 bytes long, so seat 1 starts at 1260 + 356 = 1616. The hand lies 40
    // bytes into either record, as the 2C of seat 0 and the 5S of seat 1 show.
    const size_t n = 1616;
    EXPECT_EQ(Int32At(bytes, n + 12), -40);
    EXPECT_EQ(Int32At(bytes, n + 16), 30);
    EXPECT_EQ(Int32At(bytes, n + 20), -70);
    EXPECT_EQ(bytes[n + 28], 1);
    EXPECT_EQ(bytes[n + 30], 1);
    EXPECT_EQ(bytes[n + 31], 0);
    EXPECT_EQ(bytes[n + 33], 1);
    EXPECT_EQ(Int16At(bytes, n + 34), CardOf("8S"));
    EXPECT_EQ(Int32At(bytes, n + 36), 2);
    EXPECT_EQ(Int16At(bytes, n + 40), CardOf("5S"));
    EXPECT_EQ(Int16At(bytes, n + 144), CardOf("5S"));
    EXPECT_EQ(Int16At(bytes, n + 248), CardOf("2D"));
    EXPECT_EQ(Int16At(bytes, n + 352), CardOf("KC"));

    // A second state does the reading, so the bytes written again can only come from what was
    // read, not from values still lying in the first one.
    RummyState other(&hooks);
    ASSERT_TRUE(other.ReadSavedGame(bytes.data(), bytes.size()));
    std::vector<uint8_t> again(RUMMY_STATE_BLOCK_SIZE);
    ASSERT_TRUE(other.WriteSavedGame(again.data(), again.size()));
    EXPECT_EQ(again, bytes);
    // The length has to match as well: the same good bytes, given as one byte fewer, are refused.
    EXPECT_FALSE(other.ReadSavedGame(bytes.data(), bytes.size() - 1));
    // Byte 28 was 0 above. Changing just this field and seeing the byte turn to 1 ties the offset
    // to it.
    b.m_bDealPending = 1;
    EXPECT_EQ(Save()[28], 1);
}

TEST_F(RummyBlockTest, ADamagedPositionIsRefusedAndChangesNothing) {
    // Each entry breaks one rule of an otherwise good position, so a refusal can be traced to that
    // rule. The text names the case when a check fails.
    const std::vector<std::pair<const char*, std::function<void(RummyStateBlock&)>>> damages = {
        {"dealer 2", [](RummyStateBlock& b) { b.m_nDealer = 2; }},
        {"current -1", [](RummyStateBlock& b) { b.m_nCurrentPlayer = -1; }},
        {"turns negative", [](RummyStateBlock& b) { b.m_nTurnNumber = -1; }},
        {"unknown event", [](RummyStateBlock& b) { b.m_nPendingEvent = 7; }},
        {"flag 2", [](RummyStateBlock& b) { b.m_bThinkPauseDone = 2; }},
        {"card twice", [](RummyStateBlock& b) { b.m_aPlayers[0].m_aHand[0] = b.m_aPlayers[1].m_aHand[0]; }},
        {"not a card", [](RummyStateBlock& b) { b.m_aStock[0] = MakeCard(1, 9); }},
        {"card after the end",
         [](RummyStateBlock& b) {
             // The card moves rather than being copied, so none is lost or doubled. What breaks is
             // the packing: the hand holds five cards, leaving places 5 to 19 empty before this
             // one, and the stock now starts with a gap.
             b.m_aPlayers[0].m_aHand[20] = b.m_aStock[0];
             b.m_aStock[0] = EMPTY_CARD;
         }},
        {"a card lost",
         [](RummyStateBlock& b) { b.m_aStock[CountPackedCards(b.m_aStock, RUMMY_PILE_SIZE) - 1] = 0; }},
        {"meld without a slot", [](RummyStateBlock& b) { b.m_aMeldSlots[0][0] = b.m_aMeldSlots[0][1] = -1; }},
        {"slot out of range", [](RummyStateBlock& b) { b.m_aMeldSlots[1][1] = 11; }},
        {"two melds on one slot",
         [](RummyStateBlock& b) {
             // Row and column are both copied from meld 0, so each number is in range by itself
             // and only the shared place is wrong.
             b.m_aMeldSlots[1][0] = b.m_aMeldSlots[0][0];
             b.m_aMeldSlots[1][1] = b.m_aMeldSlots[0][1];
         }},
        {"empty meld with a slot",
         [](RummyStateBlock& b) { b.m_aMeldSlots[5][0] = b.m_aMeldSlots[5][1] = 0; }},
        {"moves beyond the list", [](RummyStateBlock& b) { b.m_moves.m_nNumMoves = RUMMY_MAX_MOVES; }},
        {"known card not held", [](RummyStateBlock& b) { b.m_aPlayers[0].m_aKnownCards[0] = b.m_aStock[0]; }},
        {"hand winner 2", [](RummyStateBlock& b) { b.m_scores.m_nHandWinner = 2; }},
    };
    const std::vector<uint8_t> good = Save();
    for (const auto& [what, damage] : damages) {
        // The damage goes into a copy. The live state stays good for the next case and for the
        // comparison with the bytes saved before the loop.
        RummyStateBlock block = state.Block();
        damage(block);
        std::vector<uint8_t> bytes(RUMMY_STATE_BLOCK_SIZE);
        // Write does not judge the position. It must succeed even on damaged values, which leaves
        // the refusal to ReadSavedGame.
        ASSERT_TRUE(block.Write(bytes.data(), bytes.size())) << what;
        EXPECT_FALSE(state.ReadSavedGame(bytes.data(), bytes.size())) << what;
        // Saving again after the refusal shows that a failed read leaves no half-loaded position
        // behind.
        EXPECT_EQ(Save(), good) << what;
    }
}

TEST(RummyGameDataBlock, DefaultsAndTheOptionsCopy) {
    uint8_t block[RUMMY_GAME_DATA_SIZE];
    // Cleared first, so that a byte the call might leave alone compares as 0 and not as whatever
    // was on the stack.
    std::memset(block, 0, sizeof block);
    ASSERT_TRUE(RummyGameData::InitGameDataBlock(block));
    // Fourteen values are given and the language sets the rest to 0, so the comparison also
    // requires every later byte, the game counts among them, to start at 0.
    const uint8_t defaults[RUMMY_GAME_DATA_SIZE] = {2, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 1};
    EXPECT_EQ(std::memcmp(block, defaults, sizeof block), 0);

    RummyGameData from;
    from.m_nSkillLevel = 3;
    from.m_bTopDiscardMustMeld = 0;
    from.m_bPassOnEmptyStock = 1;
    from.m_bWinnerAddsPoints = 0;
    from.m_bLowCardsFive = 1;
    from.m_bWarnBadPick = 0;
    from.m_bReserved13 = 0;
    from.m_nGamesPlayed = 9;
    RummyGameData to;
    to.m_nGamesPlayed = 4;
    to.m_nGamesWon = 2;
    // Options travel, a player's record does not: the 9 games played in the source must not
    // replace the 4 played and 2 won in the target.
    RummyGameData::CopyOptions(from, to);
    uint8_t a[RUMMY_GAME_DATA_SIZE];
    uint8_t b[RUMMY_GAME_DATA_SIZE];
    uint8_t before[RUMMY_GAME_DATA_SIZE];
    ASSERT_TRUE(from.Write(a, sizeof a));
    ASSERT_TRUE(to.Write(b, sizeof b));
    ASSERT_TRUE(RummyGameData().Write(before, sizeof before));
    // The first 12 bytes are the copied part. Bytes 12 and 13 keep their default of 1, although
    // the source had m_bWarnBadPick and m_bReserved13 at 0.
    EXPECT_EQ(std::memcmp(a, b, 12), 0);
    EXPECT_EQ(b[12], 1);
    EXPECT_EQ(b[13], 1);
    EXPECT_EQ(Int32At(std::vector<uint8_t>(b, b + sizeof b), 16), 4);
    EXPECT_EQ(Int32At(std::vector<uint8_t>(b, b + sizeof b), 20), 2);

    // A value out of range reads as its default.
    block[6] = 7;
    block[0] = 9;
    RummyGameData read;
    // Unlike a saved position, a profile block with bad values is still accepted: Read succeeds
    // and replaces the 7 by 1 and the 9 by 2.
    ASSERT_TRUE(read.Read(block, sizeof block));
    EXPECT_EQ(read.m_bTopDiscardMustMeld, 1);
    EXPECT_EQ(read.m_nSkillLevel, 2);
}

}  // namespace rummystate_block_tests
