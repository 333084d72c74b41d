// The Tarot blocks as file formats: the live block of saved games and the profile block of
// game 24, pinned byte by byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Card/cardgamemodule.h"
#include "Card/tarot/tarotgamedata.h"
#include "Card/tarot/tarotmodule.h"
#include "Card/tarot/tarotselfplay.h"
#include "Card/tarot/tarotstate.h"
#include "shell/player.h"
#include "tests/Card/support/olderprofile.h"
#include "tests/Card/tarot/tarottesttable.h"
#include "tests/support/bytes.h"

namespace tarotstate_block_tests {

using dravo_test::Int16At;
using dravo_test::Int32At;
using dravo_test::ValueAt;
using tarot_test::CardOf;

// These offsets follow from the fields before them. The deck starts at 122 and holds 78 two-byte
// cards, so it ends at 278, and two bytes of padding bring the tricks to 280; 18 tricks of 12
// bytes reach 496, and four seat records of 252 bytes reach 1504. Resizing an earlier array moves
// the later offsets and breaks the format.
constexpr size_t kTricks = 280, kTrickSize = 12, kSeats = 496, kSeatSize = 252, kSummary = 1504,
                 kHandScore = 3168;

// Starts from a default block and sets the first or last slots of its arrays, so an array of the
// wrong length shows up in the bytes. What is left alone matters too: the defaults of trick 2 and
// seat 2 are read back below. The game count 0x030201 has three different bytes, which a swapped
// or narrowed integer would not keep.
TarotStateBlock FilledBlock() {
    TarotStateBlock b;
    b.m_nGameCount = 0x030201;
    b.m_nHandNumber = 7;
    b.m_nTrickNumber = 5;
    b.m_nDealer = 3;
    b.m_nLeader = 2;
    b.m_nTaker = 1;
    b.m_bClaimOffered = 1;
    b.m_bGameOverHandled = 1;
    b.m_bPauseDone = 1;
    b.m_nEvent = TAROT_EVENT_BIGTRICK;
    b.m_nEventSeat = 3;
    b.m_nActiveSeat = 2;
    b.m_bExcuseOwed = 1;
    b.m_nPhase = TAROT_PHASE_PLAY;
    b.m_nPoigneeSeat = 0;
    b.m_nPoigneeLevel = 2;
    b.m_bReserved = 1;
    b.m_awChien[0] = CardOf("2C");
    b.m_awOriginalChien[5] = CardOf("RH");
    b.m_awTakerHand[17] = CardOf("21T");
    b.m_awDeck[0] = CardOf("1E");
    b.m_awDeck[77] = CardOf("VD");
    b.m_aTricks[0].m_nLeader = 2;
    b.m_aTricks[0].m_awCards[3] = CardOf("CS");
    b.m_aTricks[17].m_awCards[0] = CardOf("9T");
    b.m_aSeats[0].m_nScore = -174;
    b.m_aSeats[0].m_cBid = TAROT_BID_GARDECONTRE;
    b.m_aSeats[0].m_awHand[0] = CardOf("DD");
    b.m_aSeats[0].m_awHand[23] = CardOf("3T");
    b.m_aSeats[0].m_awPoignee[14] = CardOf("4T");
    b.m_aSeats[0].m_wCardPlayed = CardOf("5T");
    b.m_aSeats[0].m_awWon[0] = CardOf("6T");
    b.m_aSeats[0].m_awWon[77] = CardOf("7T");
    b.m_aSeats[0].m_nPoignee = 3;
    b.m_aSeats[0].m_bMisere = 1;
    b.m_aSeats[0].m_bChelem = 1;
    b.m_aSeats[1].m_cBid = TAROT_BID_PASS;
    b.m_aSeats[3].m_nScore = 58;
    std::strcpy(b.m_aszSummary[0], "Taker");
    std::strcpy(b.m_aszSummary[12], "Misere");
    b.m_anHandScore[0] = -138;
    b.m_anHandScore[3] = 46;
    return b;
}

TEST(TarotStateBlockTest, TheLiveBlockHasItsFieldsAtTheirOffsets) {
    const TarotStateBlock b = FilledBlock();
    // The 0xEE filler makes bytes that Write skips visible: padding is expected as 0, so the
    // writer has to clear it and not just step over it.
    std::vector<uint8_t> bytes(TAROT_STATE_BLOCK_SIZE, 0xEE);
    ASSERT_TRUE(b.Write(bytes.data(), bytes.size()));
    const int32_t head[] = {0x030201, 7, 5, 3, 2, 1};
    for (int i = 0; i < 6; i++) EXPECT_EQ(Int32At(bytes, 4 * i), head[i]) << 4 * i;
    // Claim offered, hand scored, game over handled, trick swept, pause done, padding.
    const std::vector<uint8_t> flags(bytes.begin() + 24, bytes.begin() + 32);
    EXPECT_EQ(flags, (std::vector<uint8_t>{1, 0, 1, 0, 1, 0, 0, 0}));
    EXPECT_EQ(Int32At(bytes, 32), TAROT_EVENT_BIGTRICK);
    EXPECT_EQ(Int32At(bytes, 36), 3);
    EXPECT_EQ(Int32At(bytes, 40), 2);
    EXPECT_EQ(bytes[44], 1);
    // Padding before wider fields: 45 to 47 align the phase to 48, 61 aligns the two-byte chien
    // cards to 62, and 278 and 279 align the first trick's leader to 280.
    for (int pad : {45, 46, 47, 61, 278, 279}) EXPECT_EQ(bytes[pad], 0) << pad;
    EXPECT_EQ(Int32At(bytes, 48), TAROT_PHASE_PLAY);
    EXPECT_EQ(Int32At(bytes, 52), 0);
    EXPECT_EQ(Int32At(bytes, 56), 2);
    EXPECT_EQ(bytes[60], 1);
    EXPECT_EQ(Int16At(bytes, 62), CardOf("2C"));
    EXPECT_EQ(Int16At(bytes, 74 + 2 * 5), CardOf("RH"));
    EXPECT_EQ(Int16At(bytes, 86 + 2 * 17), CardOf("21T"));
    EXPECT_EQ(Int16At(bytes, 122), CardOf("1E"));
    EXPECT_EQ(Int16At(bytes, 122 + 2 * 77), CardOf("VD"));
    // Tricks of 12 bytes: the leader, then the cards by seat.
    EXPECT_EQ(Int32At(bytes, kTricks), 2);
    EXPECT_EQ(Int16At(bytes, kTricks + 4 + 2 * 3), CardOf("CS"));
    // Trick 2 was left untouched. Its leader is -1 and not 0, because 0 is a seat, South.
    EXPECT_EQ(Int32At(bytes, kTricks + kTrickSize), -1);
    EXPECT_EQ(Int16At(bytes, kTricks + 17 * kTrickSize + 4), CardOf("9T"));
    // Seat records of 252 bytes.
    EXPECT_EQ(Int32At(bytes, kSeats), -174);
    EXPECT_EQ(bytes[kSeats + 4], TAROT_BID_GARDECONTRE);
    EXPECT_EQ(bytes[kSeats + 5], 0);
    EXPECT_EQ(Int16At(bytes, kSeats + 6), CardOf("DD"));
    // Inside a seat record 24 hand slots from 6 end at 54, 15 poignee slots end at 84, the card
    // played takes 84 and 85, and 78 won slots from 86 end at 242, with two bytes of padding
    // before the integer at 244.
    EXPECT_EQ(Int16At(bytes, kSeats + 6 + 2 * 23), CardOf("3T"));
    EXPECT_EQ(Int16At(bytes, kSeats + 54 + 2 * 14), CardOf("4T"));
    EXPECT_EQ(Int16At(bytes, kSeats + 84), CardOf("5T"));
    EXPECT_EQ(Int16At(bytes, kSeats + 86), CardOf("6T"));
    EXPECT_EQ(Int16At(bytes, kSeats + 86 + 2 * 77), CardOf("7T"));
    EXPECT_EQ(Int32At(bytes, kSeats + 244), 3);
    EXPECT_EQ(bytes[kSeats + 248], 1);
    EXPECT_EQ(bytes[kSeats + 249], 1);
    EXPECT_EQ(bytes[kSeats + kSeatSize + 4], 0);
    // Seat 2 made no bid, stored as -1 in one signed byte, which keeps it apart from seat 1's
    // pass, stored as 0. The poignee field starts at -1 as well.
    EXPECT_EQ(ValueAt(bytes, kSeats + 2 * kSeatSize + 4, 1), -1);
    EXPECT_EQ(Int32At(bytes, kSeats + 2 * kSeatSize + 244), -1);
    EXPECT_EQ(Int32At(bytes, kSeats + 3 * kSeatSize), 58);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[kSummary])), "Taker");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[kSummary + 12 * TAROT_LINE_SIZE])), "Misere");
    EXPECT_EQ(Int32At(bytes, kHandScore), -138);
    EXPECT_EQ(Int32At(bytes, kHandScore + 12), 46);

    // The fields filled are a layout, not a position play reaches: the reader refuses them.
    TarotStateBlock back;
    EXPECT_FALSE(back.Read(bytes.data(), bytes.size()));
}

// Reading a save and writing its two blocks out one by one has to give the two halves of the file,
// and writing the whole again has to give the same bytes, so a load loses nothing that a later
// save needs.
TEST(TarotStateBlockTest, ASavedGameIsTheLiveBlockThenTheHandStartBlock) {
    // A game saved in play, its hand-start block made when the first bid was asked for.
    const std::vector<uint8_t> saved = TarotSelfPlay(TarotGameData(), false).PlayGame(11, 150, 1).saved;
    ASSERT_EQ(saved.size(), TAROT_SAVED_GAME_SIZE);
    TarotState restored;
    ASSERT_TRUE(restored.ReadSavedGame(saved.data(), saved.size()));
    std::vector<uint8_t> live(TAROT_STATE_BLOCK_SIZE), start(TAROT_STATE_BLOCK_SIZE);
    ASSERT_TRUE(restored.Live().Write(live.data(), live.size()));
    ASSERT_TRUE(restored.HandStart().Write(start.data(), start.size()));
    EXPECT_TRUE(std::equal(live.begin(), live.end(), saved.begin()));
    EXPECT_TRUE(std::equal(start.begin(), start.end(), saved.begin() + TAROT_STATE_BLOCK_SIZE));
    // Offset 8 is the trick number. The live half is past trick 1 while the hand-start half still
    // stands at it, so the halves differ and swapping them would be caught.
    EXPECT_GT(Int32At(saved, 8), 1);
    EXPECT_EQ(Int32At(saved, TAROT_STATE_BLOCK_SIZE + 8), 1);

    std::vector<uint8_t> again(TAROT_SAVED_GAME_SIZE);
    ASSERT_TRUE(restored.WriteSavedGame(again.data(), again.size()));
    EXPECT_EQ(again, saved);
    EXPECT_FALSE(restored.ReadSavedGame(saved.data(), saved.size() - 1));
}

TEST(TarotStateBlockTest, BeforeTheDealOnlyTheDeckHoldsCards) {
    TarotState state;
    state.Init();
    state.NewGame();
    std::vector<uint8_t> bytes(TAROT_SAVED_GAME_SIZE);
    ASSERT_TRUE(state.WriteSavedGame(bytes.data(), bytes.size()));
    TarotState restored;
    EXPECT_TRUE(restored.ReadSavedGame(bytes.data(), bytes.size()));
    // A card of the undealt deck now lies in a hand as well. The writer still accepts the
    // position; the check on where cards may lie belongs to the reader.
    state.Live().m_aSeats[2].m_awHand[0] = state.Live().m_awDeck[5];
    ASSERT_TRUE(state.WriteSavedGame(bytes.data(), bytes.size()));
    EXPECT_FALSE(restored.ReadSavedGame(bytes.data(), bytes.size()));
}

TEST(TarotStateBlockTest, DamagedBlocksAreRefusedAndChangeNothing) {
    const TarotStateBlock good = FilledBlock();
    std::vector<uint8_t> bytes(TAROT_STATE_BLOCK_SIZE);
    ASSERT_TRUE(good.Write(bytes.data(), bytes.size()));
    // One change to the block: value goes to the offset at, and a nonzero high to the byte after
    // it. A zero high leaves the neighbouring byte as it was.
    struct Damage {
        size_t at;
        uint8_t value;
        uint8_t high;  // the next byte, for a card
    };
    const Damage cases[] = {
        {8, 20, 0},                                  // trick number
        {12, 4, 0},                                  // dealer
        {20, 4, 0},                                  // taker
        {24, 2, 0},                                  // a step flag
        {32, 15, 0},                                 // the event
        {48, 11, 0},                                 // the phase
        {56, 4, 0},                                  // the poignee level
        {122, 22, TAROT_TRUMPS},                     // trump 22
        {kTricks, 4, 0},                             // a trick's leader
        {kSeats + 4, 5, 0},                          // a bid of 5
        {kSeats + 6, 15, CLUBS},                     // a card of rank 15
        {kSeats + kSeatSize + 6, 2, CLUBS},          // a card twice: the chien's two of clubs held
        {kSeats + 244, 4, 0},                        // a poignee of 4
        {kSeats + 248, 2, 0},                        // misere flag
        {kSummary + TAROT_LINE_SIZE - 1, 'x', 'x'},  // a line without its end
    };
    for (const Damage& d : cases) {
        std::vector<uint8_t> damaged = bytes;
        // A line ends at a zero byte, so the 'x' case fills the first summary line through to its
        // last byte; changing the last byte alone would leave the zero after "Taker" in place.
        for (size_t i = 0; i < TAROT_LINE_SIZE && d.value == 'x'; i++) damaged[kSummary + i] = 'x';
        damaged[d.at] = d.value;
        if (d.high != 0 && d.value != 'x') damaged[d.at + 1] = d.high;
        TarotStateBlock read = good;
        // The bytes hold hand number 7 and the target gets 99, so a Read that copied fields in
        // before it refused the block would show as a 7.
        read.m_nHandNumber = 99;
        EXPECT_FALSE(read.Read(damaged.data(), damaged.size())) << d.at;
        EXPECT_EQ(read.m_nHandNumber, 99);
    }
}

TEST(TarotGameDataTest, TheProfileBlockHasItsFieldsAtTheirOffsetsAndItsDefaults) {
    std::vector<uint8_t> bytes(TAROT_GAME_DATA_SIZE, 0xEE);
    // Options the test does not set keep their defaults, with points taken and card values on. The
    // five counters get different numbers, so two of them swapped would show.
    TarotGameData d;
    d.m_bFinishEarly = 1;
    d.m_bDeclareBeforePlaying = 1;
    d.m_nGamesPlayed = 11;
    d.m_nGamesWon = 5;
    d.m_nSlamsBid = 4;
    d.m_nSlamsMade = 3;
    d.m_nPoigneesDeclared = 2;
    ASSERT_TRUE(d.Write(bytes.data(), bytes.size()));
    // Sort ascending, finish early, taker leads, misere, declare before playing, points taken,
    // card values, legal plays.
    const std::vector<uint8_t> flags(bytes.begin(), bytes.begin() + 8);
    EXPECT_EQ(flags, (std::vector<uint8_t>{0, 1, 0, 0, 1, 1, 1, 0}));
    // Ten integers follow the eight flag bytes, at offsets 8 to 44, which makes a block of 48
    // bytes. The first five are options; the statistics start at 28.
    const int32_t ints[] = {TAROT_END_HANDS, 8, 1000, 3117072, 2, 11, 5, 4, 3, 2};
    for (int i = 0; i < 10; i++) EXPECT_EQ(Int32At(bytes, 8 + 4 * i), ints[i]) << 8 + 4 * i;

    // Out-of-range options read as their defaults; the back is always the tarot deck's.
    bytes[0] = 2;
    bytes[5] = 7;
    dravo_test::SetValueAt(bytes, 8, 3, 4);
    dravo_test::SetValueAt(bytes, 12, 9, 4);
    // 500 is an accepted winning score and comes back unchanged, while its neighbours, an end of
    // game of 3, 9 hands, another back and skill level 0, fall back to their defaults.
    dravo_test::SetValueAt(bytes, 16, 500, 4);
    dravo_test::SetValueAt(bytes, 20, 3150650, 4);
    dravo_test::SetValueAt(bytes, 24, 0, 4);
    TarotGameData read;
    // Read succeeds and mends single options, where the reader of the state block refuses the
    // whole. A bad option costs its own setting and not the statistics, as the 2 poignees at the
    // end show.
    ASSERT_TRUE(read.Read(bytes.data(), bytes.size()));
    EXPECT_EQ(read.m_bSortAscending, 0);
    EXPECT_EQ(read.m_bShowPointsTaken, 1);
    EXPECT_EQ(read.m_nEndOfGame, TAROT_END_HANDS);
    EXPECT_EQ(read.m_nHands, 8);
    EXPECT_EQ(read.m_nWinningScore, 500);
    EXPECT_EQ(read.m_nCardBack, 3117072);
    EXPECT_EQ(read.m_nSkillLevel, 2);
    EXPECT_EQ(read.m_nPoigneesDeclared, 2);
}

TEST(TarotGameDataTest, TheRowRegistersGameTwentyFourWithItsDefaults) {
    EXPECT_EQ(kTarotModule.nGame, 24);
    EXPECT_EQ(kTarotModule.nDataSize, 48);
    EXPECT_EQ(kTarotModule.nRoomId, 3117000);
    EXPECT_EQ(kTarotModule.nFixedCardBack, 3117072);
    EXPECT_TRUE(kTarotModule.bFixedFaces);
    EXPECT_TRUE(kTarotModule.bRoomLanded);
    uint8_t block[TAROT_GAME_DATA_SIZE];
    std::memset(block, 0, sizeof block);
    // Offset 28 is the number of games played, the first statistic. The 9 put there has to survive
    // pfnInitGameData, which resets the options before it; pfnInitStatistics then clears the block
    // from 28 to its end.
    block[28] = 9;
    ASSERT_TRUE(kTarotModule.pfnInitGameData(block));
    const uint8_t options[] = {0, 0, 0, 0, 0, 1, 1, 0};
    EXPECT_EQ(std::memcmp(block, options, sizeof options), 0);
    const int32_t ints[] = {TAROT_END_HANDS, 8, 1000, 3117072, 2, 9};
    for (int i = 0; i < 6; i++) EXPECT_EQ(Int32At(block, 8 + 4 * i), ints[i]) << 8 + 4 * i;
    ASSERT_TRUE(kTarotModule.pfnInitStatistics(block));
    for (size_t at = 28; at < TAROT_GAME_DATA_SIZE; at++) EXPECT_EQ(block[at], 0) << at;
}

using TarotProfileTest = card_test::OlderProfileTest;

TEST_F(TarotProfileTest, AProfileWrittenBeforeGameTwentyFourLoadsWithItsDefaultsAndNothingElseChanges) {
    Player q;
    SaveThenLoadWith(kTarotModule, q);
    // An ASSERT that fails inside the helper returns from the helper alone, so the test has to
    // stop itself before it reads from a player that may not have been loaded.
    if (HasFatalFailure()) return;
    TarotGameData d;
    ASSERT_TRUE(d.Read(q.GetGameData(TAROT_GAME_NUMBER), TAROT_GAME_DATA_SIZE));
    EXPECT_EQ(d.m_bSortAscending, 0);
    EXPECT_EQ(d.m_bShowPointsTaken, 1);
    EXPECT_EQ(d.m_bShowCardValues, 1);
    EXPECT_EQ(d.m_nHands, 8);
    EXPECT_EQ(d.m_nWinningScore, 1000);
    EXPECT_EQ(d.m_nSkillLevel, 2);
    EXPECT_EQ(d.m_nGamesPlayed, 0);
    ExpectGrownAndStable(q, TAROT_GAME_DATA_SIZE);
}

}  // namespace tarotstate_block_tests
