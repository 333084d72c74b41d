// The Pitch blocks as file formats: the live block of saved games and the profile block of
// game 6, pinned byte by byte.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Card/cardgamemodule.h"
#include "Card/pitch/pitchgamedata.h"
#include "Card/pitch/pitchmodule.h"
#include "Card/pitch/pitchselfplay.h"
#include "Card/pitch/pitchstate.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "tests/Card/support/olderprofile.h"
#include "tests/support/apptestfixture.h"
#include "tests/support/bytes.h"

namespace pitchstate_block_tests {

using dravo_test::Int16At;
using dravo_test::Int32At;
using dravo_test::ValueAt;

// Pins the bytes of two records: the table block, which a saved game holds twice, and the 28-byte
// block of options and counters in a player's profile. The tests write a record into a buffer,
// compare it at fixed offsets, and read bytes back to see what is kept, replaced by a default or
// refused. Seat n begins at 54 + 82n, so seat 3 begins at 300 and the four seat records end at
// 382. Moving or resizing a field changes the format of files already on disk, and these offsets
// then fail.
constexpr size_t kSeats = 54, kSeatSize = 82;

PitchStateBlock FilledBlock() {
    PitchStateBlock b;
    // Three different low bytes, so a wrong width or byte order would change the number read back.
    b.m_nGameCount = 0x030201;
    b.m_nHandNumber = 7;
    b.m_cTrickNumber = 5;
    b.m_cDealer = 3;
    b.m_cLeader = 2;
    b.m_cTrump = HEARTS;
    b.m_acSuitLedCount[CLUBS] = 1;
    b.m_acSuitLedCount[HEARTS] = 3;
    b.m_bHandScored = 1;
    b.m_bTrickSwept = 1;
    b.m_bPlayPaused = 1;
    b.m_bStandingsShown = 1;
    b.m_nTurnSeat = 1;
    b.m_nHighWinner = 0;
    b.m_nLowWinner = 1;
    b.m_nJackWinner = 2;
    b.m_nGameWinner = 3;
    b.m_nLastEvent = PITCH_EVENT_TRICK;
    b.m_nLastEventSeat = 2;
    b.m_bSouthOvercalled = 1;
    b.m_bSouthBid = 1;
    // A negative score needs a signed byte: a set bidder can fall below zero.
    b.m_aSeat[0].m_cScore = -3;
    b.m_aSeat[0].m_cBid = 4;
    b.m_aSeat[0].m_wTrickCard = MakeCard(12, HEARTS);
    b.m_aSeat[0].m_awHand[0] = MakeCard(10, DIAMONDS);
    b.m_aSeat[0].m_awTaken[0] = MakeCard(2, CLUBS);
    b.m_aSeat[0].m_awPlayed[4] = MakeCard(12, HEARTS);
    b.m_aSeat[0].m_abShowedOut[SPADES] = 1;
    // 0 is a pass. Seat 2's bid is left untouched and shows the default of -1, so the two values
    // stay distinct in the bytes.
    b.m_aSeat[1].m_cBid = 0;
    b.m_aSeat[1].m_cScore = 10;
    // The last of the 24 taken slots. One seat may win all six tricks and so hold every dealt
    // card, 4 x 6.
    b.m_aSeat[3].m_awTaken[23] = MakeCard(14, SPADES);
    return b;
}

TEST(PitchStateBlockTest, TheLiveBlockHasItsFieldsAtTheirOffsets) {
    const PitchStateBlock b = FilledBlock();
    // The 0xEE fill exposes any byte that Write leaves untouched, padding included, because the
    // padding is expected to be 0.
    std::vector<uint8_t> bytes(PITCH_STATE_BLOCK_SIZE, 0xEE);
    ASSERT_TRUE(b.Write(bytes.data(), bytes.size()));
    EXPECT_EQ(Int32At(bytes, 0), 0x030201);
    EXPECT_EQ(Int32At(bytes, 4), 7);
    EXPECT_EQ(bytes[8], 5);
    EXPECT_EQ(bytes[9], 3);
    EXPECT_EQ(bytes[10], 2);
    EXPECT_EQ(bytes[11], HEARTS);
    const std::vector<uint8_t> led(bytes.begin() + 12, bytes.begin() + 17);
    EXPECT_EQ(led, (std::vector<uint8_t>{0, 1, 0, 3, 0}));
    // Hand scored, game over handled, trick swept, bid paused, play paused, smudge remark,
    // standings shown.
    const std::vector<uint8_t> flags(bytes.begin() + 17, bytes.begin() + 24);
    EXPECT_EQ(flags, (std::vector<uint8_t>{1, 0, 1, 0, 1, 0, 1}));
    // In order from offset 24: turn seat, the winners of High, Low, Jack and Game, the last event
    // and its seat. Seven four-byte values end at 52, where the two flags about south's bidding
    // follow.
    const int32_t ints[] = {1, 0, 1, 2, 3, PITCH_EVENT_TRICK, 2};
    for (int i = 0; i < 7; i++) EXPECT_EQ(Int32At(bytes, 24 + 4 * i), ints[i]) << 24 + 4 * i;
    EXPECT_EQ(bytes[52], 1);
    EXPECT_EQ(bytes[53], 1);
    // Seat records: score, bid, trick card, hand, taken, played, show-out flags, padding.
    EXPECT_EQ(ValueAt(bytes, kSeats + 0, 1), -3);
    EXPECT_EQ(bytes[kSeats + 1], 4);
    EXPECT_EQ(Int16At(bytes, kSeats + 2), MakeCard(12, HEARTS));
    EXPECT_EQ(Int16At(bytes, kSeats + 4), MakeCard(10, DIAMONDS));
    // Cards take two bytes, so six hand cards fill 4 to 15 of the record, 24 taken cards fill 16
    // to 63, six played cards fill 64 to 75, and five show-out flags fill 76 to 80.
    EXPECT_EQ(Int16At(bytes, kSeats + 16), MakeCard(2, CLUBS));
    EXPECT_EQ(Int16At(bytes, kSeats + 64 + 2 * 4), MakeCard(12, HEARTS));
    EXPECT_EQ(bytes[kSeats + 76 + SPADES], 1);
    EXPECT_EQ(bytes[kSeats + 81], 0);
    EXPECT_EQ(bytes[kSeats + kSeatSize], 10);
    EXPECT_EQ(bytes[kSeats + kSeatSize + 1], 0);
    EXPECT_EQ(ValueAt(bytes, kSeats + 2 * kSeatSize + 1, 1), -1);
    // The last taken slot of the last seat: 300 + 16 + 46 = 362. An error in any array length or
    // in the record size would move it.
    EXPECT_EQ(Int16At(bytes, kSeats + 3 * kSeatSize + 16 + 23 * 2), MakeCard(14, SPADES));
    EXPECT_EQ(bytes[382], 0);
    EXPECT_EQ(bytes[383], 0);

    // The fields filled are a layout, not a position play reaches: the reader refuses them.
    PitchStateBlock back;
    EXPECT_FALSE(back.Read(bytes.data(), bytes.size()));
}

TEST(PitchStateBlockTest, ASavedGameIsTheLiveBlockThenTheHandStartBlock) {
    // A game saved in the play of a hand: the table as it stands, then the table after the bids.
    const std::vector<uint8_t> bytes = PitchSelfPlay(PitchGameData(), false).PlayGame(11, 60, 1).saved;
    ASSERT_EQ(bytes.size(), PITCH_SAVED_GAME_SIZE);
    PitchState restored;
    ASSERT_TRUE(restored.ReadSavedGame(bytes.data(), bytes.size()));
    std::vector<uint8_t> live(PITCH_STATE_BLOCK_SIZE), start(PITCH_STATE_BLOCK_SIZE);
    ASSERT_TRUE(restored.Live().Write(live.data(), live.size()));
    ASSERT_TRUE(restored.HandStart().Write(start.data(), start.size()));
    EXPECT_EQ(live, std::vector<uint8_t>(bytes.begin(), bytes.begin() + PITCH_STATE_BLOCK_SIZE));
    // The second half runs to the end of the buffer, so the comparison also proves that a saved
    // game is exactly two blocks long with nothing after them.
    EXPECT_EQ(start, std::vector<uint8_t>(bytes.begin() + PITCH_STATE_BLOCK_SIZE, bytes.end()));
    // The halves differ, so a reader that swapped them or read one of them twice would fail here.
    EXPECT_GT(restored.Live().m_cTrickNumber, restored.HandStart().m_cTrickNumber);
    EXPECT_EQ(bytes[8], restored.Live().m_cTrickNumber);

    std::vector<uint8_t> again(PITCH_SAVED_GAME_SIZE);
    ASSERT_TRUE(restored.WriteSavedGame(again.data(), again.size()));
    EXPECT_EQ(again, bytes);
    // One byte short is refused; the size is checked as well as the contents.
    EXPECT_FALSE(restored.ReadSavedGame(bytes.data(), bytes.size() - 1));
}

TEST(PitchStateBlockTest, DamagedBlocksAreRefusedAndChangeNothing) {
    const PitchStateBlock good = FilledBlock();
    std::vector<uint8_t> bytes(PITCH_STATE_BLOCK_SIZE);
    ASSERT_TRUE(good.Write(bytes.data(), bytes.size()));
    struct Damage {
        size_t at;
        uint8_t value;
    };
    const Damage cases[] = {
        {8, 8},                          // trick number
        {9, 4},                          // dealer
        {11, 5},                         // trump
        {13, 7},                         // a suit led in seven tricks
        {18, 2},                         // a step flag
        {24, 4},                         // the turn seat
        {44, 7},                         // the last event
        {kSeats + 1, 1},                 // a bid of 1
        {kSeats + 4, 0x01},              // a card of rank 1 (10D becomes 1D)
        {kSeats + kSeatSize + 4, 0x02},  // a card twice: the two of clubs held and taken
        {kSeats + 4 + 2, 0x0C},          // a hand card lying on the table: the queen of hearts
        {kSeats + 76 + 1, 2},            // a show-out flag
    };
    for (const Damage& d : cases) {
        std::vector<uint8_t> damaged = bytes;
        damaged[d.at] = d.value;
        // A card is a rank byte followed by a suit byte. These two cases put a whole card into the
        // slot, so the suit byte is changed too.
        if (d.at == kSeats + kSeatSize + 4) damaged[d.at + 1] = CLUBS;
        if (d.at == kSeats + 4 + 2) damaged[d.at + 1] = HEARTS;
        PitchStateBlock read = good;
        // A marker unlike the 7 in the bytes: had Read copied fields before refusing, the 99 would
        // be gone.
        read.m_nHandNumber = 99;
        EXPECT_FALSE(read.Read(damaged.data(), damaged.size())) << d.at;
        EXPECT_EQ(read.m_nHandNumber, 99);
    }
}

TEST(PitchGameDataTest, TheProfileBlockHasItsFieldsAtTheirOffsetsAndItsDefaults) {
    std::vector<uint8_t> bytes(PITCH_GAME_DATA_SIZE, 0xEE);
    PitchGameData d;
    d.m_bDealerMayMatch = 1;
    d.m_nGamesPlayed = 11;
    d.m_nGamesWon = 5;
    d.m_nSmudgesBid = 4;
    d.m_nSmudgesMade = 3;
    ASSERT_TRUE(d.Write(bytes.data(), bytes.size()));
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[1], 11);
    // Padding is written as 0, so equal records give equal bytes whatever the buffer held before.
    for (int pad : {2, 3, 10, 11}) EXPECT_EQ(bytes[pad], 0) << pad;
    EXPECT_EQ(Int32At(bytes, 4), 2);
    EXPECT_EQ(bytes[8], 0);
    EXPECT_EQ(bytes[9], 1);
    const int counters[] = {11, 5, 4, 3};
    for (int i = 0; i < 4; i++) EXPECT_EQ(Int32At(bytes, 12 + 4 * i), counters[i]) << i;

    // Out-of-range options read as their defaults; 7 and 21 are winning scores.
    bytes[0] = 7;
    bytes[1] = 9;
    // Skill levels run from 1 to 3, so 4 falls back to 2.
    dravo_test::SetValueAt(bytes, 4, 4, 4);
    bytes[8] = 3;
    PitchGameData read;
    ASSERT_TRUE(read.Read(bytes.data(), bytes.size()));
    EXPECT_EQ(read.m_bSortAscending, 0);
    EXPECT_EQ(read.m_cWinningScore, 11);
    EXPECT_EQ(read.m_nSkillLevel, 2);
    EXPECT_EQ(read.m_bDealerMustBid, 0);
    // Each option is judged by itself: the valid one keeps its value beside four damaged ones, and
    // the counters stay as well.
    EXPECT_EQ(read.m_bDealerMayMatch, 1);
    EXPECT_EQ(read.m_nGamesPlayed, 11);
    for (int score : {7, 21}) {
        bytes[1] = static_cast<uint8_t>(score);
        ASSERT_TRUE(read.Read(bytes.data(), bytes.size()));
        EXPECT_EQ(read.m_cWinningScore, score);
    }
}

TEST(PitchGameDataTest, TheRowRegistersGameSixWithItsDefaults) {
    EXPECT_EQ(kPitchModule.nGame, 6);
    // Twelve bytes of options and padding, then four counters of four bytes each.
    EXPECT_EQ(kPitchModule.nDataSize, 28);
    EXPECT_EQ(kPitchModule.nRoomId, 3116000);
    EXPECT_TRUE(kPitchModule.bRoomLanded);
    uint8_t block[PITCH_GAME_DATA_SIZE];
    std::memset(block, 0, sizeof block);
    // Offset 12 is the games-played counter. Setting up the options leaves it at 9, and only the
    // statistics call further down clears it.
    block[12] = 9;
    ASSERT_TRUE(kPitchModule.pfnInitGameData(block));
    PitchGameData d;
    ASSERT_TRUE(d.Read(block, sizeof block));
    EXPECT_EQ(d.m_bSortAscending, 0);
    EXPECT_EQ(d.m_cWinningScore, 11);
    EXPECT_EQ(d.m_nSkillLevel, 2);
    EXPECT_EQ(d.m_bDealerMustBid, 0);
    EXPECT_EQ(d.m_bDealerMayMatch, 0);
    EXPECT_EQ(d.m_nGamesPlayed, 9);
    ASSERT_TRUE(kPitchModule.pfnInitStatistics(block));
    ASSERT_TRUE(d.Read(block, sizeof block));
    EXPECT_EQ(d.m_nGamesPlayed, 0);
}

using PitchProfileTest = card_test::OlderProfileTest;

TEST_F(PitchProfileTest, AProfileWrittenBeforeGameSixLoadsWithItsDefaultsAndNothingElseChanges) {
    Player q;
    SaveThenLoadWith(kPitchModule, q);
    // A fatal failure inside a helper returns from the helper alone, so the test has to stop
    // itself before it uses a player that may not be loaded.
    if (HasFatalFailure()) return;
    PitchGameData d;
    ASSERT_TRUE(d.Read(q.GetGameData(PITCH_GAME_NUMBER), PITCH_GAME_DATA_SIZE));
    EXPECT_EQ(d.m_cWinningScore, 11);
    EXPECT_EQ(d.m_nSkillLevel, 2);
    EXPECT_EQ(d.m_bDealerMustBid, 0);
    EXPECT_EQ(d.m_bDealerMayMatch, 0);
    EXPECT_EQ(d.m_nGamesPlayed, 0);
    ExpectGrownAndStable(q, PITCH_GAME_DATA_SIZE);
}

}  // namespace pitchstate_block_tests
