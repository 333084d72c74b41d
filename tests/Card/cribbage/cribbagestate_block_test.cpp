// The Cribbage blocks as file formats: the 884-byte record of saved games and the 44-byte
// profile block of game 7, pinned byte by byte.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Card/cribbage/cribbagegamedata.h"
#include "Card/cribbage/cribbagemodule.h"
#include "Card/cribbage/cribbagestate.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "tests/Card/support/olderprofile.h"
#include "tests/support/apptestfixture.h"
#include "tests/support/bytes.h"

namespace cribbagestate_block_tests {

using dravo_test::Int16At;
using dravo_test::Int32At;
using dravo_test::ValueAt;

// Each seat block is 164 bytes: 448 + 164 = 612, and 612 + 164 = 776, where the board style
// follows. A seat's field is checked at the seat's offset plus its own, so 620 below is seat 1's
// score at kSeat1 + 8.
constexpr size_t kSeat0 = 448, kSeat1 = 612;

// Builds a record that Read accepts, with telling values in many fields so that one written at the
// wrong offset shows up. The offset test and the damage test both start from it, so its cards,
// counts and scores have to stay consistent when a value here is changed.
CribbageGameState FilledRecord() {
    CribbageGameState b;
    b.m_nMatchNumber = 3;
    b.m_nGameNumber = 2;
    b.m_nHandNumber = 5;
    b.m_nRound = 1;
    b.m_nDealer = 1;
    b.m_nCurrentPlayer = 0;
    b.m_bMatchEndShown = 1;
    b.m_bComputerReady = 1;
    b.m_nHandsThisGame = 5;
    b.m_nReserved36 = 1;
    b.m_nStarter = MakeCard(11, HEARTS);
    b.m_aDeck[0] = MakeCard(11, HEARTS);
    // Twelve of the 52 cards were dealt, so the deck holds 40, in slots 0 to 39. Fixing the first
    // and the last leaves slots 1 to 38 for the fill at the end.
    b.m_aDeck[39] = MakeCard(13, SPADES);
    // Each seat dealt six: four played, two laid in the crib.
    const CardCode dealt[2][6] = {{MakeCard(2, DIAMONDS), MakeCard(4, DIAMONDS), MakeCard(6, DIAMONDS),
                                   MakeCard(KING, DIAMONDS), MakeCard(9, SPADES), MakeCard(8, CLUBS)},
                                  {MakeCard(3, DIAMONDS), MakeCard(5, DIAMONDS), MakeCard(10, DIAMONDS),
                                   MakeCard(7, CLUBS), MakeCard(1, DIAMONDS), MakeCard(4, CLUBS)}};
    // The dealt hands repeat cards that also lie in the crib or among the played cards, so the
    // pack fill below leaves them out. The memcpy needs m_aDealtHands to have this same layout of
    // two rows of six.
    std::memcpy(b.m_aDealtHands, dealt, sizeof dealt);
    b.m_aCrib[0] = MakeCard(1, DIAMONDS);
    b.m_aCrib[1] = MakeCard(4, CLUBS);
    b.m_aCrib[2] = MakeCard(8, CLUBS);
    b.m_aCrib[3] = MakeCard(9, SPADES);
    for (CribbagePlayerState& p : b.players) p.m_bPickedCribCards = 1;
    // Eight cards played, the count of the last three 27.
    const int played[] = {2, 3, 4, 5, 6, 10, KING};
    for (int i = 0; i < 7; i++) {
        b.m_aPlayed[i] = MakeCard(played[i], DIAMONDS);
        b.m_aPlayedRanks[i] = played[i];
    }
    b.m_aPlayed[7] = MakeCard(7, CLUBS);
    // The running sequence is the last three cards played, ten, king and seven: 10 + 10 + 7 = 27,
    // as a king counts ten. The played cards, this number and the count have to change together.
    b.m_nSequenceCards = 3;
    b.count = 27;
    b.m_aPlayedRanks[7] = 7;
    b.m_count.m_nFifteenPoints = 16;
    b.m_count.m_nNobsPoints = 1;
    b.m_peg.m_nPegFifteen = 2;
    b.m_peg.m_nPegLastCard = 1;
    b.m_nMugginsPegged = 12;
    b.m_bHandMugginsDone = 1;
    b.m_bCribMugginsDone = 1;  // the dealer entered the crib's quick count
    b.m_bCribShown = 1;
    b.m_nStage = CRIBBAGE_STAGE_QUICKDIALOG;
    b.m_bQuickCountMode = 1;
    b.quickInfo.crib[3] = 0x0402;
    b.quickInfo.hands[1][5] = -1;
    b.quickInfo.startScores[1] = 77;
    b.quickInfo.finalScoreSeats[4] = 1;
    b.quickInfo.finalScores[0] = 9;
    b.quickInfo.finalScoreCount = 3;
    b.quickInfo.savedPlayer = 1;
    b.quickInfo.entryPoints[0][1] = 14;
    b.quickInfo.entryPoints[1][0] = 6;
    b.quickInfo.curGuess = 2;
    b.m_bDealDone = 1;
    b.players[0].m_bHandFaceUp = 1;
    b.players[0].m_bChoosingPlay = 1;
    b.players[0].m_nScore = 45;
    b.players[0].m_aLineEvents[1] = 16;
    b.players[0].lineEventCount = 2;
    b.players[0].m_aCribRanks[1] = 13;
    b.players[1].m_nScore = 121;
    b.players[1].m_aPegHoles[2] = 3;
    b.players[1].m_nTrack = 1;
    b.players[1].m_nPegColor = 1;
    b.players[1].m_nGamesWonCopy = 6;
    b.players[1].m_nGamesWon = 6;
    b.players[1].m_nOpponentMinValue = 9;
    b.players[1].m_nLastPoints = 4;
    b.players[1].m_bScoredLastCard = 1;
    b.players[1].m_bHandMugginsDone = 1;
    b.m_nBoardStyle = 4;
    b.m_aShade[7][1] = 321;
    b.m_aShadePriority[0] = 12;
    b.m_aShadeShown[7] = 1;
    // The cards placed nowhere else fill the deck's free slots: the pack is whole.
    bool placed[52] = {};
    // Marks a card as used. An empty slot has no index in the pack and is skipped, so whole arrays
    // can be passed however few cards they hold.
    const auto place = [&](CardCode card) {
        if (StandardCardIndex(card) >= 0) placed[StandardCardIndex(card)] = true;
    };
    for (const CribbagePlayerState& p : b.players)
        for (CardCode card : p.m_aHand) place(card);
    for (CardCode card : b.m_aCrib) place(card);
    for (CardCode card : b.m_aCribSelection) place(card);
    for (CardCode card : b.m_aPlayed) place(card);
    // The starter needs no call of its own, because it still lies in deck slot 0.
    for (CardCode card : b.m_aDeck) place(card);
    // Four crib cards, eight played and two in the deck make 14, so the 38 missing cards fill
    // slots 1 to 38 exactly. The search for a free slot relies on that sum to stay within the
    // deck.
    int slot = 1;
    for (int suit = CLUBS; suit <= SPADES; suit++)
        for (int rank = 1; rank <= KING; rank++) {
            const CardCode card = MakeCard(rank, suit);
            if (placed[StandardCardIndex(card)]) continue;
            while (b.m_aDeck[slot] != EMPTY_CARD) slot++;
            b.m_aDeck[slot] = card;
        }
    return b;
}

TEST(CribbageStateBlockTest, TheRecordHasItsFieldsAtTheirOffsetsAndZeroReservedBytes) {
    const CribbageGameState b = FilledRecord();
    // The buffer starts as 0xEE, so a reserved byte that Write skipped would keep that value and
    // fail the zero check below.
    std::vector<uint8_t> bytes(CRIBBAGE_STATE_SIZE, 0xEE);
    ASSERT_TRUE(b.Write(bytes.data(), bytes.size()));
    EXPECT_EQ(Int32At(bytes, 0), 3);
    EXPECT_EQ(Int32At(bytes, 4), 2);
    EXPECT_EQ(Int32At(bytes, 8), 5);
    EXPECT_EQ(Int32At(bytes, 16), 1);
    EXPECT_EQ(bytes[25], 1);
    EXPECT_EQ(bytes[28], 1);
    EXPECT_EQ(Int32At(bytes, 32), 5);
    EXPECT_EQ(bytes[36], 1);
    EXPECT_EQ(Int16At(bytes, 38), MakeCard(11, HEARTS));
    // Two rows of six cards, two bytes each: seat 1's sixth card is index 1 * 6 + 5 = 11, at byte
    // 62.
    EXPECT_EQ(Int16At(bytes, 40 + 2 * 11), MakeCard(4, CLUBS));
    EXPECT_EQ(Int16At(bytes, 64), MakeCard(11, HEARTS));
    EXPECT_EQ(Int16At(bytes, 64 + 2 * 39), MakeCard(13, SPADES));
    EXPECT_EQ(Int16At(bytes, 168), MakeCard(1, DIAMONDS));
    EXPECT_EQ(Int16At(bytes, 178 + 14), MakeCard(7, CLUBS));
    EXPECT_EQ(Int32At(bytes, 196), 3);
    EXPECT_EQ(Int32At(bytes, 200), 27);
    EXPECT_EQ(Int32At(bytes, 204 + 28), 7);
    EXPECT_EQ(bytes[296], 16);
    EXPECT_EQ(bytes[300], 1);
    EXPECT_EQ(bytes[301], 2);
    EXPECT_EQ(bytes[305], 1);
    EXPECT_EQ(Int32At(bytes, 308), 12);
    EXPECT_EQ(bytes[312], 1);
    EXPECT_EQ(bytes[313], 1);
    EXPECT_EQ(bytes[314], 1);
    EXPECT_EQ(Int32At(bytes, 316), CRIBBAGE_STAGE_QUICKDIALOG);
    EXPECT_EQ(bytes[320], 1);
    // The quick-count record.
    EXPECT_EQ(Int16At(bytes, 322), 0xFFFF);
    EXPECT_EQ(Int16At(bytes, 328), 0x0402);
    // Int16At gives the two bytes unsigned, 0xFFFF for the unset crib slot 0 above, while ValueAt
    // extends the sign, so the same pattern is -1 here.
    EXPECT_EQ(ValueAt(bytes, 330 + 2 * 11, 2), -1);
    EXPECT_EQ(Int32At(bytes, 360), 77);
    EXPECT_EQ(Int32At(bytes, 368 + 16), 1);
    EXPECT_EQ(Int32At(bytes, 388), 9);
    // A final score that was not set is stored as -1, which keeps it apart from a score of 0.
    EXPECT_EQ(Int32At(bytes, 392), -1);
    EXPECT_EQ(Int32At(bytes, 408), 3);
    EXPECT_EQ(bytes[412], 1);
    // Entries by kind and seat: hand 0, hand 1, crib 0, crib 1.
    EXPECT_EQ(Int32At(bytes, 416), -1);
    EXPECT_EQ(Int32At(bytes, 420), 14);
    EXPECT_EQ(Int32At(bytes, 424), 6);
    EXPECT_EQ(Int32At(bytes, 428), -1);
    EXPECT_EQ(Int32At(bytes, 432), -1);
    EXPECT_EQ(Int32At(bytes, 440), 2);
    EXPECT_EQ(bytes[444], 1);
    // The seats.
    EXPECT_EQ(bytes[kSeat0], 1);
    EXPECT_EQ(bytes[kSeat0 + 4], 1);
    EXPECT_EQ(Int32At(bytes, kSeat0 + 8), 45);
    // Peg holes and line events that were not set are -1 as well. The event queue is ten ints from
    // seat offset 24, so entry 1 is at 28 and the count follows at 64.
    EXPECT_EQ(Int32At(bytes, kSeat0 + 12), -1);
    EXPECT_EQ(Int32At(bytes, kSeat0 + 28), 16);
    EXPECT_EQ(Int32At(bytes, kSeat0 + 32), -1);
    EXPECT_EQ(Int32At(bytes, kSeat0 + 64), 2);
    EXPECT_EQ(Int32At(bytes, kSeat0 + 80), 13);
    EXPECT_EQ(Int32At(bytes, 620), 121);
    EXPECT_EQ(Int32At(bytes, kSeat1 + 20), 3);
    EXPECT_EQ(Int32At(bytes, kSeat1 + 88), 1);
    EXPECT_EQ(Int32At(bytes, kSeat1 + 92), 1);
    EXPECT_EQ(Int32At(bytes, kSeat1 + 100), 6);
    EXPECT_EQ(Int32At(bytes, kSeat1 + 104), 6);
    EXPECT_EQ(Int32At(bytes, kSeat1 + 108), 9);
    EXPECT_EQ(Int32At(bytes, kSeat1 + 112), 4);
    EXPECT_EQ(Int32At(bytes, kSeat1 + 116), 1);
    EXPECT_EQ(bytes[kSeat1 + 160], 1);
    EXPECT_EQ(Int32At(bytes, 776), 4);
    // The shades are eight rows of two ints, so m_aShade[7][1] is int 15, 60 bytes in. They end at
    // 844, where eight priority ints begin; those end at 876, and the last of the eight shown
    // flags is byte 883, the end of the record.
    EXPECT_EQ(Int32At(bytes, 780 + 60), 321);
    EXPECT_EQ(Int32At(bytes, 844), 12);
    EXPECT_EQ(bytes[883], 1);

    // These are the gaps between the fields. Byte 36 is not listed although its field is called
    // reserved, because its value is kept.
    std::vector<size_t> reserved = {24,  26,  27,  29,  30,  31,  37,  194, 195, 306, 307, 315, 321,
                                    354, 355, 364, 365, 366, 367, 413, 414, 415, 445, 446, 447};
    for (size_t at = 236; at < 292; at++) reserved.push_back(at);
    // Gaps inside a seat are given from the seat's start, so both seats are held to the same
    // layout.
    for (size_t seat : {kSeat0, kSeat1}) {
        for (size_t at : {5, 6, 7, 84, 85, 86, 87, 96, 97, 98, 99, 161, 162, 163})
            reserved.push_back(seat + at);
        for (size_t at = 140; at < 160; at++) reserved.push_back(seat + at);
    }
    for (size_t at : reserved) EXPECT_EQ(bytes[at], 0) << at;

    // Reading the bytes and writing them again must give the same block, which also covers set
    // fields that have no offset check above.
    CribbageGameState back;
    ASSERT_TRUE(back.Read(bytes.data(), bytes.size()));
    std::vector<uint8_t> again(CRIBBAGE_STATE_SIZE);
    ASSERT_TRUE(back.Write(again.data(), again.size()));
    EXPECT_EQ(again, bytes);
    // One byte less than the record is refused, so a cut-off save is not taken for a whole one.
    EXPECT_FALSE(back.Read(bytes.data(), bytes.size() - 1));

    // The crib tray and the hands hold cards only before the play is over.
    CribbageGameState discard = FilledRecord();
    // This record is written but not read back: the nine of spades is also in the crib and the two
    // of hearts also in the deck, so the pack is no longer whole. Only the offsets matter: the
    // tray begins at 292, so slot 1 is at 294, and a hand begins at seat offset 120, so slot 3 is
    // at 126.
    discard.m_aCribSelection[1] = MakeCard(9, SPADES);
    discard.players[1].m_aHand[3] = MakeCard(2, HEARTS);
    ASSERT_TRUE(discard.Write(bytes.data(), bytes.size()));
    EXPECT_EQ(Int16At(bytes, 294), MakeCard(9, SPADES));
    EXPECT_EQ(Int16At(bytes, kSeat1 + 126), MakeCard(2, HEARTS));
}

TEST(CribbageStateBlockTest, DamagedRecordsAreRefusedAndChangeNothing) {
    std::vector<uint8_t> bytes(CRIBBAGE_STATE_SIZE);
    ASSERT_TRUE(FilledRecord().Write(bytes.data(), bytes.size()));
    struct Damage {
        size_t at;
        int width;
        int64_t value;
    };
    // Each case spoils one field of a valid record. The dealer, count, score, games won and line
    // events are each one past their limit. The last case lays the seven of clubs over the four in
    // crib slot 1, so one card is in the pack twice and another is gone.
    const Damage cases[] = {
        {316, 4, 3},                   // a stage the flow does not have
        {16, 4, 2},                    // dealer
        {200, 4, 32},                  // count past 31
        {620, 4, 122},                 // score past 121
        {kSeat1 + 104, 4, 8},          // games won past 7
        {kSeat0 + 64, 4, 11},          // line events past the queue
        {168, 2, MakeCard(14, 2)},     // a card outside the ace-low pack
        {170, 2, MakeCard(7, CLUBS)},  // the played seven of clubs again in the crib
    };
    for (const Damage& d : cases) {
        // A fresh copy for each case, so a refusal can only come from the one change made to it.
        std::vector<uint8_t> damaged = bytes;
        dravo_test::SetValueAt(damaged, d.at, static_cast<uint64_t>(d.value), d.width);
        CribbageGameState read;
        // The filled record has hand number 5, so the 99 would be lost if Read stored that field
        // before refusing the record.
        read.m_nHandNumber = 99;
        EXPECT_FALSE(read.Read(damaged.data(), damaged.size())) << d.at;
        EXPECT_EQ(read.m_nHandNumber, 99);
    }
}

TEST(CribbageGameDataTest, TheProfileBlockHasItsFieldsItsDefaultsAndKeepsTheReservedInt) {
    std::vector<uint8_t> bytes(CRIBBAGE_GAME_DATA_SIZE, 0);
    ASSERT_TRUE(kCribbageModule.pfnInitGameData(bytes.data()));
    EXPECT_EQ(Int32At(bytes, 0), 2);
    // The seven one-byte options. Byte 6 is the card sorting, 1 by default, and byte 10 the quick
    // count, off by default.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 4, bytes.begin() + 11),
              (std::vector<uint8_t>{0, 0, 1, 0, 1, 0, 0}));

    CribbageGameData d;
    d.m_nGamesPlayed = 11;
    d.m_nGamesWonStat = 5;
    d.m_nReserved20 = 77;
    d.m_nHighestHand = 24;
    d.m_nHighestCrib = 16;
    d.m_nMatchesPlayed = 3;
    d.m_nMatchesWon = 2;
    d.m_nSkunks = 4;
    d.m_nDoubleSkunks = 1;
    d.m_bQuickCount = 1;
    std::fill(bytes.begin(), bytes.end(), 0xEE);
    ASSERT_TRUE(d.Write(bytes.data(), bytes.size()));
    EXPECT_EQ(bytes[10], 1);
    // Padding up to the next four-byte boundary, after the option bytes and after the highest hand
    // and crib at 24 and 25.
    for (int pad : {11, 26, 27}) EXPECT_EQ(bytes[pad], 0) << pad;
    const int ints[][2] = {{12, 11}, {16, 5}, {20, 77}, {28, 3}, {32, 2}, {36, 4}, {40, 1}};
    for (const auto& field : ints) EXPECT_EQ(Int32At(bytes, field[0]), field[1]) << field[0];
    EXPECT_EQ(bytes[24], 24);
    EXPECT_EQ(bytes[25], 16);

    // Resetting the statistics keeps the options and the reserved int.
    ASSERT_TRUE(kCribbageModule.pfnInitStatistics(bytes.data()));
    CribbageGameData reset;
    ASSERT_TRUE(reset.Read(bytes.data(), bytes.size()));
    EXPECT_EQ(reset.m_nGamesPlayed, 0);
    EXPECT_EQ(reset.m_nHighestHand, 0);
    EXPECT_EQ(reset.m_nDoubleSkunks, 0);
    EXPECT_EQ(reset.m_nReserved20, 77);
    EXPECT_EQ(reset.m_bQuickCount, 1);

    // Out-of-range options read as their defaults.
    bytes[0] = 9;
    bytes[6] = 3;
    CribbageGameData read;
    // Unlike the saved game, a profile block with bad options is still accepted: Read returns true
    // and puts the default in their place, here skill 9 becomes 2 and sorting 3 becomes 1.
    ASSERT_TRUE(read.Read(bytes.data(), bytes.size()));
    EXPECT_EQ(read.m_nSkillLevel, 2);
    EXPECT_EQ(read.m_nCardSorting, 1);
}

// The numbers are written out instead of taken from the constants, so a change to the game number,
// the room id or the block size fails here.
TEST(CribbageGameDataTest, TheRowRegistersGameSevenWithItsRoom) {
    EXPECT_EQ(kCribbageModule.nGame, 7);
    EXPECT_EQ(kCribbageModule.nRoomId, 3102000);
    EXPECT_EQ(kCribbageModule.nDataSize, 44);
    EXPECT_EQ(kCribbageModule.nMinPlayers, 2);
    EXPECT_TRUE(kCribbageModule.bRoomLanded);
    EXPECT_NE(kCribbageModule.pfnCreateDescriptor, nullptr);
    EXPECT_STREQ(kCribbageModule.pszNameKey, "SID_CRIBBAGE_CRIBBAGE");
}

using CribbageProfileTest = card_test::OlderProfileTest;

TEST_F(CribbageProfileTest, AProfileWrittenBeforeGameSevenLoadsWithItsDefaultsAndNothingElseChanges) {
    Player q;
    SaveThenLoadWith(kCribbageModule, q);
    // A fatal assertion inside the helper returns only from the helper, so the test has to stop
    // itself before it reads a profile that may not have loaded.
    if (HasFatalFailure()) return;
    CribbageGameData d;
    ASSERT_TRUE(d.Read(q.GetGameData(CRIBBAGE_GAME_NUMBER), CRIBBAGE_GAME_DATA_SIZE));
    // These match what pfnInitGameData gives a new block: skill 2 and sorting 1.
    EXPECT_EQ(d.m_nSkillLevel, 2);
    EXPECT_EQ(d.m_nCardSorting, 1);
    EXPECT_EQ(d.m_nOlderTrack, 1);
    EXPECT_EQ(d.m_bMuggins, 0);
    EXPECT_EQ(d.m_nGamesPlayed, 0);
    ExpectGrownAndStable(q, CRIBBAGE_GAME_DATA_SIZE);
}

}  // namespace cribbagestate_block_tests
