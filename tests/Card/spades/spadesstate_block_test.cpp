// The Spades blocks as file formats: the live block of saved games and the profile block of
// game 20, pinned byte by byte.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Card/cardgamemodule.h"
#include "Card/spades/spadesgamedata.h"
#include "Card/spades/spadesmodule.h"
#include "Card/spades/spadesselfplay.h"
#include "Card/spades/spadesstate.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "tests/Card/support/olderprofile.h"
#include "tests/support/apptestfixture.h"
#include "tests/support/bytes.h"

namespace spadesstate_block_tests {

using dravo_test::Int16At;
using dravo_test::Int32At;
using dravo_test::ValueAt;

// Offsets into the written block, kept as plain numbers so that a moved field fails the test. They
// follow from the element sizes: six four-byte values a side give 1584 + 24 = 1608, and thirteen
// tricks of 12 bytes give 1632 + 156 = 1788.
constexpr size_t kLines0 = 48, kLines1 = 816, kValues0 = 1584, kValues1 = 1608, kTricks = 1632, kSeats = 1788;

// Builds the block that both the layout test and the damage test start from, so a value changed
// here must also be changed in their expectations. Neighbouring fields mostly get different
// values, which makes two swapped fields show up.
SpadesStateBlock FilledBlock() {
    SpadesStateBlock b;
    // Three different bytes, so a wrong byte order or a shortened write would read back as another
    // number.
    b.m_nGamesStarted = 0x030201;
    b.m_nHandNumber = 7;
    b.m_nTrickNumber = 5;
    b.m_nDealer = 3;
    b.m_nLeader = 2;
    b.m_anBags[0] = 4;
    b.m_anBags[1] = 9;
    b.m_anTotalBags[0] = 14;
    b.m_anTotalBags[1] = 29;
    b.m_abBagPenalty[1] = 1;
    // One score is negative, so the sign has to survive the trip through the bytes.
    b.m_anScore[0] = -120;
    b.m_anScore[1] = 431;
    b.m_bClaimOffered = 1;
    b.m_bHandScored = 1;
    b.m_bTrickSweepStarted = 1;
    b.m_bPlayPauseDone = 1;
    b.m_nSeatToAct = 1;
    // The first line of side 0 and the last line of side 1 are filled, which checks both ends of
    // the text area. The values below are picked the same way.
    std::strcpy(b.m_aaLines[0][0], "start");
    std::strcpy(b.m_aaLines[1][5], "end");
    b.m_aanValues[0][0] = -120;
    b.m_aanValues[1][5] = SPADES_NO_VALUE;
    b.m_aTricks[0] = {2, {MakeCard(2, CLUBS), MakeCard(3, CLUBS), MakeCard(14, CLUBS), MakeCard(5, CLUBS)}};
    // Trick 3 is filled only in part and tricks 1 and 2 are left alone, so the layout test can
    // also see the default leader of -1.
    b.m_aTricks[3].m_nLeader = 1;
    b.m_aTricks[3].m_aCards[2] = MakeCard(9, HEARTS);
    b.m_aSeats[0].m_nBid = 4;
    b.m_aSeats[0].m_bDoubleNil = 0;
    b.m_aSeats[0].m_nCardPlayed = MakeCard(12, SPADES);
    b.m_aSeats[0].m_aHand[0] = MakeCard(10, DIAMONDS);
    b.m_aSeats[1].m_nBid = 0;
    b.m_aSeats[1].m_bDoubleNil = 1;
    b.m_aSeats[2].m_aHand[12] = MakeCard(14, SPADES);
    b.m_aSeats[4 - 1].m_bLongSuit = 1;
    return b;
}

TEST(SpadesStateBlockTest, TheLiveBlockHasItsFieldsAtTheirOffsets) {
    const SpadesStateBlock b = FilledBlock();
    // The buffer starts as 0xEE rather than zero, so a byte that Write leaves untouched, padding
    // included, can't pass for a written zero.
    std::vector<uint8_t> bytes(SPADES_STATE_BLOCK_SIZE, 0xEE);
    ASSERT_TRUE(b.Write(bytes.data(), bytes.size()));
    EXPECT_EQ(Int32At(bytes, 0), 0x030201);
    EXPECT_EQ(Int32At(bytes, 4), 7);
    EXPECT_EQ(bytes[8], 5);
    EXPECT_EQ(bytes[9], 3);
    EXPECT_EQ(bytes[10], 2);
    EXPECT_EQ(bytes[11], 4);
    EXPECT_EQ(bytes[12], 9);
    EXPECT_EQ(Int32At(bytes, 16), 14);
    EXPECT_EQ(Int32At(bytes, 20), 29);
    EXPECT_EQ(bytes[24], 0);
    EXPECT_EQ(bytes[25], 1);
    EXPECT_EQ(Int32At(bytes, 28), -120);
    EXPECT_EQ(Int32At(bytes, 32), 431);
    // Claim offered, standings shown, hand scored, game end, remark, sweep, bid pause, play pause.
    const std::vector<uint8_t> flags(bytes.begin() + 36, bytes.begin() + 44);
    EXPECT_EQ(flags, (std::vector<uint8_t>{1, 0, 1, 0, 0, 1, 0, 1}));
    EXPECT_EQ(Int32At(bytes, 44), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[kLines0]), "start");
    EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[kLines1 + 5 * SPADES_LINE_SIZE]), "end");
    EXPECT_EQ(Int32At(bytes, kValues0), -120);
    // The sixth value of side 1 lies 5 * 4 = 20 bytes past the start of its row.
    EXPECT_EQ(Int32At(bytes, kValues1 + 20), SPADES_NO_VALUE);
    // Tricks of 12 bytes: the leader, then the cards by seat.
    EXPECT_EQ(Int32At(bytes, kTricks), 2);
    // The cards begin after the four-byte leader, two bytes each, so seat 2's card is at 4 + 2 * 2
    // = 8 within the trick.
    EXPECT_EQ(Int16At(bytes, kTricks + 4 + 2 * 2), MakeCard(14, CLUBS));
    EXPECT_EQ(Int32At(bytes, kTricks + 12), -1);
    EXPECT_EQ(Int32At(bytes, kTricks + 3 * 12), 1);
    EXPECT_EQ(Int16At(bytes, kTricks + 3 * 12 + 4 + 2 * 2), MakeCard(9, HEARTS));
    // Seats of 32 bytes: bid, double nil, card played, hand, long suit, padding.
    EXPECT_EQ(ValueAt(bytes, kSeats + 0, 1), 4);
    EXPECT_EQ(bytes[kSeats + 1], 0);
    EXPECT_EQ(Int16At(bytes, kSeats + 2), MakeCard(12, SPADES));
    EXPECT_EQ(Int16At(bytes, kSeats + 4), MakeCard(10, DIAMONDS));
    EXPECT_EQ(ValueAt(bytes, kSeats + 32, 1), 0);
    EXPECT_EQ(bytes[kSeats + 32 + 1], 1);
    // Seat 2 was given no bid, and its single byte must read back as -1. ValueAt is used because a
    // plain uint8_t would compare as 255.
    EXPECT_EQ(ValueAt(bytes, kSeats + 64, 1), -1);
    EXPECT_EQ(Int16At(bytes, kSeats + 64 + 4 + 12 * 2), MakeCard(14, SPADES));
    // The long suit flag follows the hand: 4 + 13 * 2 = 30 within the seat, and seat 3 starts at 3
    // * 32 = 96.
    EXPECT_EQ(bytes[kSeats + 96 + 30], 1);
    EXPECT_EQ(bytes[kSeats + 96 + 31], 0);
    // Bytes 13 to 15 bring the total bags to offset 16, and bytes 26 and 27 bring the scores to
    // offset 28.
    for (size_t pad : {13, 14, 15, 26, 27}) EXPECT_EQ(bytes[pad], 0) << pad;

    // The fields filled are a layout, not a position play reaches: the reader refuses them.
    SpadesStateBlock back;
    EXPECT_FALSE(back.Read(bytes.data(), bytes.size()));
}

TEST(SpadesStateBlockTest, ASavedGameIsTheLiveBlockThenTheHandStartBlock) {
    // A game saved in the play of a hand: the table as it stands, then the table after the bids.
    const std::vector<uint8_t> bytes = SpadesSelfPlay(SpadesGameData()).PlayGame(11, 120, 1).saved;
    // This has to stop the test on a wrong size, because the iterators below cut the vector at the
    // block size.
    ASSERT_EQ(bytes.size(), SPADES_SAVED_GAME_SIZE);
    SpadesState restored;
    ASSERT_TRUE(restored.ReadSavedGame(bytes.data(), bytes.size()));
    std::vector<uint8_t> live(SPADES_STATE_BLOCK_SIZE), start(SPADES_STATE_BLOCK_SIZE);
    ASSERT_TRUE(restored.Live().Write(live.data(), live.size()));
    ASSERT_TRUE(restored.HandStart().Write(start.data(), start.size()));
    EXPECT_EQ(live, std::vector<uint8_t>(bytes.begin(), bytes.begin() + SPADES_STATE_BLOCK_SIZE));
    EXPECT_EQ(start, std::vector<uint8_t>(bytes.begin() + SPADES_STATE_BLOCK_SIZE, bytes.end()));
    // The two halves must differ here, otherwise the comparisons above could not tell the live
    // block from the hand start block if they were swapped.
    EXPECT_GT(restored.Live().m_nTrickNumber, restored.HandStart().m_nTrickNumber);
    EXPECT_EQ(bytes[8], restored.Live().m_nTrickNumber);

    std::vector<uint8_t> again(SPADES_SAVED_GAME_SIZE);
    ASSERT_TRUE(restored.WriteSavedGame(again.data(), again.size()));
    EXPECT_EQ(again, bytes);
    // One byte short of the full size is enough for a refusal.
    EXPECT_FALSE(restored.ReadSavedGame(bytes.data(), bytes.size() - 1));
}

// Each row of the table spoils one place in a fresh copy of the written bytes. Most rows store
// their value at their offset; two need more than one byte changed, and the loop recognises them
// by the offset alone.
TEST(SpadesStateBlockTest, DamagedBlocksAreRefusedAndChangeNothing) {
    const SpadesStateBlock good = FilledBlock();
    std::vector<uint8_t> bytes(SPADES_STATE_BLOCK_SIZE);
    ASSERT_TRUE(good.Write(bytes.data(), bytes.size()));
    struct Damage {
        size_t at;
        uint8_t value;
    };
    const Damage cases[] = {
        {8, 15},                                // trick number
        {9, 4},                                 // dealer
        {12, 20},                               // carried bags
        {36, 2},                                // a step flag
        {kSeats, 14},                           // a bid
        {kSeats + 4, 0x01},                     // a card of rank 1 (10D becomes 1D)
        {kSeats + 32 + 4 + 1, 0x01},            // a card twice: the queen of spades in two hands
        {kLines0 + SPADES_LINE_SIZE - 1, 'x'},  // a line without its end
    };
    for (const Damage& d : cases) {
        std::vector<uint8_t> damaged = bytes;
        // Seat 0 already has the queen of spades as its played card. Writing rank 12 and then the
        // suit into the first card of seat 1's hand makes the duplicate; the row's own value is
        // not used.
        if (d.at == kSeats + 32 + 4 + 1) {
            damaged[kSeats + 32 + 4] = 12;
            damaged[kSeats + 32 + 5] = SPADES;
        } else if (d.at == kLines0 + SPADES_LINE_SIZE - 1) {
            // The whole line is overwritten because "start" is followed by its own zero byte, so
            // changing only the last byte would still leave a terminated string.
            std::memset(&damaged[kLines0], 'x', SPADES_LINE_SIZE);
        } else {
            damaged[d.at] = d.value;
        }
        // The damaged bytes hold hand number 7, so 99 still being there afterwards shows that the
        // refused read did not store it.
        SpadesStateBlock read = good;
        read.m_nHandNumber = 99;
        EXPECT_FALSE(read.Read(damaged.data(), damaged.size())) << d.at;
        EXPECT_EQ(read.m_nHandNumber, 99);
    }
}

// Only the counters are set, so the option bytes checked below are the defaults of a new
// SpadesGameData.
TEST(SpadesGameDataTest, TheProfileBlockHasItsFieldsAtTheirOffsetsAndItsDefaults) {
    std::vector<uint8_t> bytes(SPADES_GAME_DATA_SIZE, 0xEE);
    SpadesGameData d;
    d.m_nGamesPlayed = 11;
    d.m_nGamesWon = 5;
    d.m_nNilBids = 4;
    d.m_nNilBidsMade = 3;
    d.m_nDoubleNilBids = 2;
    d.m_nDoubleNilBidsMade = 1;
    ASSERT_TRUE(d.Write(bytes.data(), bytes.size()));
    EXPECT_EQ(bytes[0], 1);
    for (int pad : {1, 2, 3, 13, 14, 15}) EXPECT_EQ(bytes[pad], 0) << pad;
    EXPECT_EQ(Int32At(bytes, 4), 500);
    EXPECT_EQ(Int32At(bytes, 8), -300);
    EXPECT_EQ(bytes[12], 0);
    EXPECT_EQ(Int32At(bytes, 16), 2);
    const int counters[] = {11, 5, 4, 3, 2, 1};
    // Six counters of four bytes run from offset 20 to 44, the data size that the module row
    // gives.
    for (int i = 0; i < 6; i++) EXPECT_EQ(Int32At(bytes, 20 + 4 * i), counters[i]) << i;

    // Out-of-range options read as their defaults.
    bytes[0] = 7;
    dravo_test::SetValueAt(bytes, 4, 2000, 4);
    dravo_test::SetValueAt(bytes, 16, 9, 4);
    SpadesGameData read;
    // Unlike the live block, a profile with bad options is still read: 7, 2000 and 9 each give way
    // to a default, while the games played stay at 11.
    ASSERT_TRUE(read.Read(bytes.data(), bytes.size()));
    EXPECT_EQ(read.m_bFinishEarly, 1);
    EXPECT_EQ(read.m_nWinningScore, 500);
    EXPECT_EQ(read.m_nSkillLevel, 2);
    EXPECT_EQ(read.m_nGamesPlayed, 11);
}

TEST(SpadesGameDataTest, TheRowRegistersGameTwentyWithItsDefaults) {
    EXPECT_EQ(kSpadesModule.nGame, 20);
    EXPECT_EQ(kSpadesModule.nDataSize, 44);
    EXPECT_TRUE(kSpadesModule.bRoomLanded);
    EXPECT_NE(kSpadesModule.pfnCreateDescriptor, nullptr);
    uint8_t block[SPADES_GAME_DATA_SIZE] = {};
    ASSERT_TRUE(kSpadesModule.pfnInitGameData(block));
    SpadesGameData d;
    ASSERT_TRUE(d.Read(block, sizeof block));
    EXPECT_EQ(d.m_bFinishEarly, 1);
    EXPECT_EQ(d.m_nWinningScore, 500);
    EXPECT_EQ(d.m_nLosingScore, -300);
    EXPECT_EQ(d.m_bSortAscending, 0);
    EXPECT_EQ(d.m_nSkillLevel, 2);
}

using SpadesProfileTest = card_test::OlderProfileTest;

TEST_F(SpadesProfileTest, AProfileWrittenBeforeGameTwentyLoadsWithItsDefaultsAndNothingElseChanges) {
    Player q;
    SaveThenLoadWith(kSpadesModule, q);
    // A fatal assertion inside the helper returns only from the helper, so the test must check for
    // it before using the player.
    if (HasFatalFailure()) return;
    SpadesGameData d;
    ASSERT_TRUE(d.Read(q.GetGameData(SPADES_GAME_NUMBER), SPADES_GAME_DATA_SIZE));
    EXPECT_EQ(d.m_bFinishEarly, 1);
    EXPECT_EQ(d.m_nWinningScore, 500);
    EXPECT_EQ(d.m_nLosingScore, -300);
    EXPECT_EQ(d.m_nSkillLevel, 2);
    EXPECT_EQ(d.m_nGamesPlayed, 0);
    ExpectGrownAndStable(q, SPADES_GAME_DATA_SIZE);
}

}  // namespace spadesstate_block_tests
