// The Skat records as file formats: the 552-byte live record, the saved game of twelve
// records and the profile block of game 12, pinned byte by byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "Card/cardgamemodule.h"
#include "Card/skat/skatgamedata.h"
#include "Card/skat/skatmodule.h"
#include "Card/skat/skatstate.h"
#include "shell/player.h"
#include "tests/Card/skat/skattesttable.h"
#include "tests/Card/support/olderprofile.h"
#include "tests/support/bytes.h"

namespace skatstate_block_tests {

using dravo_test::Int16At;
using dravo_test::Int32At;
using dravo_test::ValueAt;
using skat_test::CardOf;

// Fills records and option blocks with chosen values, writes them out and compares the bytes at
// literal offsets, so a field that moves or changes width fails even where Write and Read still
// agree with each other. FilledRecord supplies the layout sample; the reader tests first remove
// its impossible parts and let CompletePack deal out the missing cards, because the reader refuses
// inconsistent positions. The options are checked through SkatGameData, a state's host block, the
// module row and a reloaded profile. A seat's part starts at 300 + 84 * seat, so three seats end
// at 552.
constexpr size_t kPlayers = 300, kSeatSize = 84;

// Several array entries are set at a far index, such as hand slot 11 and deck place 31, which pins
// the element size as well as the start of the array. The game number 0x030201 has a different
// value in each byte, so a changed byte order shows. The price is an impossible position: trick 5
// is current, yet trick 10 has a card and a winner.
SkatStateRecord FilledRecord() {
    SkatStateRecord b;
    b.m_bNoGameInProgress = 1;
    b.m_nGameNumber = 0x030201;
    b.m_nHandNumber = 7;
    b.m_nTrickNumber = 5;
    b.m_bRequestedFinishHandEarly = 1;
    b.m_nConcedingPlayer = 2;
    b.m_nDealer = 1;
    b.m_nDeclarer = 2;
    b.m_nCurrentPlayer = 0;
    b.m_nActivePlayer = 1;
    b.m_lastEvent = {SKAT_LE_KONTRA, 2, 1, 1};
    b.m_nContract = SKATCT_HEARTS;
    b.m_nAnnouncements = SKATA_SCHWARZ;
    b.m_bHandGame = 1;
    b.m_nMultiplier = 4;
    b.m_bSkatSpoiledMatadors = 1;
    b.m_nBid = 44;
    b.m_voids[1][TRUMPS - CLUBS] = {1, 3};
    b.m_nGameStage = SKAT_GS_PLAYING;
    b.m_nRamschStage = RAMSCH_GS_PLAYING;
    b.m_skat[1] = CardOf("7D");
    b.m_originalSkat[0] = CardOf("JD");
    b.m_passedSkat[1] = CardOf("AS");
    b.m_deck[31] = CardOf("10H");
    b.m_trickWinner[9] = 2;
    SkatPlayerRecord& p = b.m_players[1];
    p.m_hand[11] = CardOf("QC");
    p.m_originalHand[0] = CardOf("KC");
    p.m_playedCard[9] = CardOf("8S");
    // A negative score checks that the sign survives in the four bytes at seat + 64.
    p.m_nScore = -120;
    p.m_nContract = SKATCT_GRAND;
    p.m_bPassedUpRichTrick = 1;
    p.m_nAnnouncements = SKATA_SCHNEIDER;
    p.m_bPassed = 1;
    p.m_bHasBid = 1;
    p.m_bLookedAtSkat = 0;
    p.m_bTookSkat = 1;
    p.m_nKontraTrick = 2;
    return b;
}

TEST(SkatStateRecordTest, TheLiveRecordHasItsFieldsAtTheirOffsetsAndRoundTrips) {
    const SkatStateRecord b = FilledRecord();
    // The buffer starts as 0xEE so that a byte Write leaves untouched cannot pass for a written
    // zero; the padding check at the end depends on this.
    std::vector<uint8_t> bytes(SKAT_RECORD_SIZE, 0xEE);
    ASSERT_TRUE(b.Write(bytes.data(), bytes.size()));
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(Int32At(bytes, 4), 0x030201);
    EXPECT_EQ(Int32At(bytes, 8), 7);
    EXPECT_EQ(bytes[12], 5);
    EXPECT_EQ(bytes[13], 1);
    EXPECT_EQ(Int32At(bytes, 16), 2);
    // Dealer, declarer, current and active player take one byte each from offset 20, unlike the
    // conceding player just before them, which takes four.
    const std::vector<uint8_t> seats(bytes.begin() + 20, bytes.begin() + 24);
    EXPECT_EQ(seats, (std::vector<uint8_t>{1, 2, 0, 1}));
    EXPECT_EQ(Int32At(bytes, 24), SKAT_LE_KONTRA);
    EXPECT_EQ(Int32At(bytes, 28), 2);
    EXPECT_EQ(bytes[32], 1);
    EXPECT_EQ(bytes[33], 1);
    EXPECT_EQ(Int32At(bytes, 36), SKATCT_HEARTS);
    EXPECT_EQ(bytes[40], SKATA_SCHWARZ);
    EXPECT_EQ(bytes[41], 1);
    EXPECT_EQ(Int32At(bytes, 44), 4);
    EXPECT_EQ(bytes[48], 1);
    EXPECT_EQ(Int32At(bytes, 52), 44);
    // Voids: seat (outer), suit clubs..trumps (inner), 8 bytes each.
    EXPECT_EQ(bytes[56 + (5 + 4) * 8], 1);
    // Seat 1 skips five entries and trumps four more, so the flag is at 56 + 9 * 8 = 128 and the
    // trick at 132. Fifteen entries end at 176, where the game stage begins.
    EXPECT_EQ(Int32At(bytes, 56 + (5 + 4) * 8 + 4), 3);
    EXPECT_EQ(Int32At(bytes, 176), SKAT_GS_PLAYING);
    EXPECT_EQ(Int32At(bytes, 180), RAMSCH_GS_PLAYING);
    EXPECT_EQ(Int16At(bytes, 186), CardOf("7D"));
    EXPECT_EQ(Int16At(bytes, 188), CardOf("JD"));
    EXPECT_EQ(Int16At(bytes, 194), CardOf("AS"));
    EXPECT_EQ(Int16At(bytes, 196 + 31 * 2), CardOf("10H"));
    // Only trick 10 was given a winner, so trick 1 still has the fresh record's -1, meaning nobody
    // has taken it; a zero here would name seat 0.
    EXPECT_EQ(Int32At(bytes, 260), -1);
    EXPECT_EQ(Int32At(bytes, 260 + 9 * 4), 2);
    // Seat 1 starts at 384. Twelve hand cards of two bytes fill 0 to 23, ten original cards 24 to
    // 43 and ten played cards 44 to 63, which puts the score at 64.
    const size_t seat = kPlayers + kSeatSize;
    EXPECT_EQ(Int16At(bytes, seat + 0 + 11 * 2), CardOf("QC"));
    EXPECT_EQ(Int16At(bytes, seat + 24), CardOf("KC"));
    EXPECT_EQ(Int16At(bytes, seat + 44 + 9 * 2), CardOf("8S"));
    EXPECT_EQ(Int32At(bytes, seat + 64), -120);
    EXPECT_EQ(Int32At(bytes, seat + 68), SKATCT_GRAND);
    const std::vector<uint8_t> flags(bytes.begin() + seat + 72, bytes.begin() + seat + 78);
    EXPECT_EQ(flags, (std::vector<uint8_t>{1, SKATA_SCHNEIDER, 1, 1, 0, 1}));
    EXPECT_EQ(Int32At(bytes, seat + 80), 2);
    // Seat 0 as a fresh record has it: looked at the skat, no Kontra.
    EXPECT_EQ(bytes[kPlayers + 76], 1);
    // These gaps after one-byte fields, with 57 to 59 inside the first void entry, must be written
    // as zero. Whole saves are compared byte for byte, so stray padding would make equal states
    // look different.
    for (size_t pad : {1, 2, 3, 14, 15, 34, 35, 42, 43, 49, 50, 51, 57, 58, 59})
        EXPECT_EQ(bytes[pad], 0) << pad;

    // The fields filled are a layout, not a position play reaches: the reader refuses them.
    SkatStateRecord back;
    EXPECT_FALSE(back.Read(bytes.data(), bytes.size()));
}

// The cards of the pack not yet in the record go to the skat's free places, then to each seat's
// tricks before the current one, then to the hands (packed from the front) up to ten cards less
// those played: the record holds the whole pack as play leaves it.
void CompletePack(SkatStateRecord& r) {
    // Only the skat, the hands and the played cards count as holding a card. The original hands,
    // the original skat and the deck are copies of the deal and are ignored. The played cards have
    // fewer places than a hand has slots, hence the bound on i.
    const auto holds = [&](CardCode card) {
        for (CardCode c : r.m_skat)
            if (c == card) return true;
        for (const SkatPlayerRecord& p : r.m_players)
            for (int i = 0; i < SKAT_HAND_SLOTS; i++)
                if (p.m_hand[i] == card || (i < SKAT_NUM_TRICKS && p.m_playedCard[i] == card)) return true;
        return false;
    };
    // Packing comes before placing because place takes the index of the first free slot as the
    // number of cards held. The write index never passes the read position, so no card is
    // overwritten before it is copied.
    for (SkatPlayerRecord& p : r.m_players) {
        int to = 0;
        for (CardCode card : p.m_hand)
            if (card != EMPTY_CARD) p.m_hand[to++] = card;
        while (to < SKAT_HAND_SLOTS) p.m_hand[to++] = EMPTY_CARD;
    }
    const auto place = [&](CardCode card) {
        for (CardCode& c : r.m_skat)
            if (c == EMPTY_CARD) return void(c = card);
        for (SkatPlayerRecord& p : r.m_players)
            for (int t = 1; t < r.m_nTrickNumber; t++)
                if (p.m_playedCard[t - 1] == EMPTY_CARD) return void(p.m_playedCard[t - 1] = card);
        for (SkatPlayerRecord& p : r.m_players) {
            // At trick 5 the limit is 10 - 5 + 1 = 6 cards a hand, so 2 in the skat, 3 * 4 played
            // and 3 * 6 held make 32. The limit is at most 10 in a hand of 12 slots, so a full
            // hand, where find returns the end, is never written to.
            CardCode* free = std::find(p.m_hand, p.m_hand + SKAT_HAND_SLOTS, EMPTY_CARD);
            if (free - p.m_hand < SKAT_HAND_SIZE - r.m_nTrickNumber + 1) return void(*free = card);
        }
    };
    // Cards already in the record are skipped, so a test can fix a card's place beforehand. With
    // 7D in the skat's second place, the first card dealt, 7C, takes the first.
    for (int suit = CLUBS; suit <= SPADES; suit++)
        for (int rank = SEVEN; rank <= ACEHIGH; rank++)
            if (!holds(MakeCard(rank, suit))) place(MakeCard(rank, suit));
}

TEST(SkatStateRecordTest, DamagedRecordsAreRefusedAndChangeNothing) {
    SkatStateRecord good = FilledRecord();
    good.m_players[1].m_hand[11] = EMPTY_CARD;
    // The queen of clubs moves to the front, where packing keeps it at slot 0 of seat 1, so that
    // the duplicate case below has a known card to repeat.
    good.m_players[1].m_hand[0] = CardOf("QC");
    good.m_players[1].m_playedCard[9] = EMPTY_CARD;
    good.m_trickWinner[9] = -1;
    // Seat 0 took the first four tricks and leads the fifth.
    for (int t = 0; t < 4; t++) good.m_trickWinner[t] = 0;
    CompletePack(good);
    std::vector<uint8_t> bytes(SKAT_RECORD_SIZE);
    ASSERT_TRUE(good.Write(bytes.data(), bytes.size()));
    ASSERT_TRUE(SkatStateRecord().Read(bytes.data(), bytes.size()));
    struct Damage {
        size_t at;
        uint8_t value;
    };
    const Damage cases[] = {
        {0, 2},                          // a flag
        {12, 12},                        // trick number
        {12, 2},                         // trick 2 again with tricks 3 and 4 played
        {20, 3},                         // dealer
        {24, 12},                        // last event
        {36, 8},                         // contract
        {40, 8},                         // announcements
        {176, 11},                       // game stage
        {180, 6},                        // Ramsch stage
        {kPlayers + kSeatSize, 0x06},    // a six: not in the 32-card pack
        {kPlayers + 2 * kSeatSize, 0},   // the queen of clubs held twice
        {kPlayers + kSeatSize + 68, 7},  // a seat's contract of Ramsch
    };
    for (const Damage& d : cases) {
        std::vector<uint8_t> damaged = bytes;
        damaged[d.at] = d.value;
        // A card takes two bytes, so the table's single byte cannot plant one. This case writes
        // the whole queen into seat 2's first slot while seat 1 still holds it.
        if (d.at == kPlayers + 2 * kSeatSize) {
            dravo_test::SetValueAt(damaged, d.at, CardOf("QC"), 2);
        }
        // The target starts as a valid record with hand number 99, while the bytes say 7. If 99 is
        // still there after the refusal, the reader did not copy the hand number before it had
        // finished checking.
        SkatStateRecord read = good;
        read.m_nHandNumber = 99;
        EXPECT_FALSE(read.Read(damaged.data(), damaged.size())) << d.at;
        EXPECT_EQ(read.m_nHandNumber, 99);
    }
    EXPECT_FALSE(SkatStateRecord().Read(bytes.data(), bytes.size() - 1));
}

// Each change of a good record in play at trick 5, taken or refused.
TEST(SkatStateRecordTest, ChangesOfARecordInPlayAreTakenOrRefused) {
    // The same repair as in the test above, except that the queen of clubs is dropped and
    // CompletePack deals it like the other missing cards.
    SkatStateRecord good = FilledRecord();
    good.m_players[1].m_hand[11] = EMPTY_CARD;
    good.m_players[1].m_playedCard[9] = EMPTY_CARD;
    good.m_trickWinner[9] = -1;
    for (int t = 0; t < 4; t++) good.m_trickWinner[t] = 0;
    CompletePack(good);
    ASSERT_TRUE(SkatStateRecord::IsUsable(good));
    struct Change {
        const char* what;
        void (*apply)(SkatStateRecord&);
        bool usable;
    };
    // Each hand holds six cards in slots 0 to 5, so slot 6 is empty and a swap with it moves a
    // card: passing one from seat 1 to seat 0 leaves five and seven. Swapping a held card with a
    // played one keeps the counts and is taken. Seat 0 won trick 4 and nobody has played to trick
    // 5, so naming seat 1 as the one to play is refused.
    const Change changes[] = {
        {"nothing", [](SkatStateRecord&) {}, true},
        {"a held card and another seat's played card swapped",
         [](SkatStateRecord& r) { std::swap(r.m_players[0].m_hand[0], r.m_players[1].m_playedCard[0]); },
         true},
        {"two held cards swapped",
         [](SkatStateRecord& r) { std::swap(r.m_players[2].m_hand[0], r.m_players[2].m_hand[1]); }, true},
        {"a held card played as well",
         [](SkatStateRecord& r) { r.m_players[1].m_playedCard[0] = r.m_players[0].m_hand[0]; }, false},
        {"a six held", [](SkatStateRecord& r) { r.m_players[2].m_hand[2] = MakeCard(SIX, CLUBS); }, false},
        {"a gap in a hand", [](SkatStateRecord& r) { r.m_players[0].m_hand[0] = EMPTY_CARD; }, false},
        {"a card played at a trick not reached",
         [](SkatStateRecord& r) { std::swap(r.m_players[2].m_hand[5], r.m_players[2].m_playedCard[5]); },
         false},
        {"a card passed to another hand",
         [](SkatStateRecord& r) { std::swap(r.m_players[1].m_hand[5], r.m_players[0].m_hand[6]); }, false},
        {"a skat card in a hand",
         [](SkatStateRecord& r) { std::swap(r.m_skat[0], r.m_players[0].m_hand[6]); }, false},
        {"a seat's flag", [](SkatStateRecord& r) { r.m_players[2].m_bHasBid = 2; }, false},
        {"a seat's score", [](SkatStateRecord& r) { r.m_players[2].m_nScore = kSavedCountLimit + 1; }, false},
        {"a trick's winner", [](SkatStateRecord& r) { r.m_trickWinner[3] = 3; }, false},
        {"a void flag", [](SkatStateRecord& r) { r.m_voids[2][1].m_bVoid = 2; }, false},
        {"the seat to play", [](SkatStateRecord& r) { r.m_nCurrentPlayer = 1; }, false},
    };
    for (const Change& c : changes) {
        // Every change starts from its own copy, so an earlier change cannot cause a later
        // refusal.
        SkatStateRecord changed = good;
        c.apply(changed);
        EXPECT_EQ(SkatStateRecord::IsUsable(changed), c.usable) << c.what;
    }
}

TEST(SkatStateRecordTest, ASavedGameIsTheLiveRecordTheDealAndTheTenTricks) {
    skat_test::SkatOptionsHost host;
    SkatState state(&host);
    state.Init();
    std::vector<uint8_t> bytes(SKAT_SAVED_GAME_SIZE);
    EXPECT_EQ(bytes.size(), 6624u);
    // Only the live record gets this bid, so the zero found in the deal's record shows that the
    // two are stored separately.
    state.Live().m_nBid = 23;
    ASSERT_TRUE(state.WriteSavedGame(bytes.data(), bytes.size()));
    EXPECT_EQ(Int32At(bytes, 52), 23);
    EXPECT_EQ(Int32At(bytes, SKAT_RECORD_SIZE + 52), 0);  // the deal
    // The live record and the deal come first, so trick n starts at (n + 1) * 552: trick 1 at
    // 1104, trick 10 at 6072.
    EXPECT_EQ(bytes[2 * SKAT_RECORD_SIZE + 12], 1);       // trick 1's snapshot
    EXPECT_EQ(Int16At(bytes, SKAT_RECORD_SIZE + 196), state.Live().m_deck[0]);

    SkatState restored(&host);
    ASSERT_TRUE(restored.ReadSavedGame(bytes.data(), bytes.size()));
    std::vector<uint8_t> again(SKAT_SAVED_GAME_SIZE);
    ASSERT_TRUE(restored.WriteSavedGame(again.data(), again.size()));
    EXPECT_EQ(again, bytes);
    EXPECT_FALSE(restored.ReadSavedGame(bytes.data(), bytes.size() - 1));
    // A damaged snapshot refuses the whole save.
    bytes[11 * SKAT_RECORD_SIZE + 176] = 40;
    // The save holds bid 23, so a 30 that survives the failed read shows that the live record was
    // not replaced before the last snapshot was checked.
    restored.Live().m_nBid = 30;
    EXPECT_FALSE(restored.ReadSavedGame(bytes.data(), bytes.size()));
    EXPECT_EQ(restored.GetBid(), 30);
}

TEST(SkatGameDataTest, TheProfileBlockHasItsFieldsAtTheirOffsetsAndItsDefaults) {
    std::vector<uint8_t> bytes(SKAT_GAME_DATA_SIZE, 0xEE);
    SkatGameData d;
    for (int i = 0; i < SKATSTAT_COUNT; i++) d.m_anStatistics[i] = 100 + i;
    ASSERT_TRUE(d.Write(bytes.data(), bytes.size()));
    // In order: skill level, game type, points to win, number of hands and Ramsch version, four
    // bytes each. The twelve flag bytes follow at 20 and the statistics at 32.
    const int32_t options[] = {2, 1, 0, 6, 0};
    for (int i = 0; i < 5; i++) EXPECT_EQ(Int32At(bytes, 4 * i), options[i]) << 4 * i;
    const std::vector<uint8_t> flags(bytes.begin() + 20, bytes.begin() + 32);
    EXPECT_EQ(flags, (std::vector<uint8_t>{1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0}));
    for (int i = 0; i < SKATSTAT_COUNT; i++) EXPECT_EQ(Int32At(bytes, 32 + 4 * i), 100 + i) << i;
    EXPECT_EQ(32 + 4 * SKATSTAT_COUNT, SKAT_GAME_DATA_SIZE);

    // Values outside the settings page's choices read as their defaults.
    struct Bad {
        size_t at;
        int32_t value;
    };
    const Bad cases[] = {{0, 4}, {4, 3}, {8, 700}, {12, 7}, {16, 3}};
    for (const Bad& c : cases) {
        std::vector<uint8_t> bad = bytes;
        dravo_test::SetInt32At(bad, c.at, c.value);
        // Each case also spoils one flag, offset 0 with byte 20 and offset 16 with byte 24, since
        // a flag of 2 must fall back to its default too.
        bad[20 + c.at / 4] = 2;
        SkatGameData read;
        // Level 3 is valid but not the default, so a reader that merely skipped a bad level would
        // leave 3 and fail the comparison. Comparing the whole block also shows that the
        // statistics survive a bad setting.
        read.m_nSkillLevel = 3;
        ASSERT_TRUE(read.Read(bad.data(), bad.size()));
        std::vector<uint8_t> out(SKAT_GAME_DATA_SIZE);
        ASSERT_TRUE(read.Write(out.data(), out.size()));
        EXPECT_EQ(out, bytes) << c.at;
    }
    // Valid choices other than the defaults must come through unchanged, or the fallback would be
    // wiping out real settings.
    dravo_test::SetInt32At(bytes, 4, SKAT_GAMETYPE_POINTS);
    dravo_test::SetInt32At(bytes, 8, 1000);
    dravo_test::SetInt32At(bytes, 12, 36);
    SkatGameData read;
    ASSERT_TRUE(read.Read(bytes.data(), bytes.size()));
    EXPECT_EQ(read.m_nGameType, SKAT_GAMETYPE_POINTS);
    EXPECT_EQ(read.m_nPointsToWin, 1000);
    EXPECT_EQ(read.m_nNumberOfHands, 36);
    // A points game without a target plays to 500.
    dravo_test::SetInt32At(bytes, 8, 0);
    ASSERT_TRUE(read.Read(bytes.data(), bytes.size()));
    EXPECT_EQ(read.m_nGameType, SKAT_GAMETYPE_POINTS);
    EXPECT_EQ(read.m_nPointsToWin, 500);
}

TEST(SkatGameDataTest, TheStateReadsAndWritesTheOptionsLive) {
    skat_test::SkatOptionsHost host;
    SkatState state(&host);
    state.SetAllowKontra(true);
    state.SetRamschVersion(SKATR_SCHIEBERAMSCH);
    state.SetStatistic(SKATSTAT_DURCHMARSCH, 5);
    EXPECT_EQ(host.block[24], 1);
    EXPECT_EQ(Int32At(host.block, 16), SKATR_SCHIEBERAMSCH);
    EXPECT_EQ(Int32At(host.block, 104), 5);
    // The byte is changed behind the state's back, so the getter must look at the host's block
    // again and not at what the setter last stored.
    host.block[24] = 0;
    EXPECT_FALSE(state.GetAllowKontra());
    EXPECT_EQ(state.GetStatistic(SKATSTAT_DURCHMARSCH), 5);
}

// The state keeps the block it decoded last: every question still answers from the bytes and
// the host as they are when it is asked.
TEST(SkatGameDataTest, EachQuestionSeesTheBlockAndTheHostAsTheyAreThen) {
    skat_test::SkatOptionsHost first, second;
    SkatState state(&first);
    EXPECT_EQ(state.GetSkillLevel(), 2);
    first.block[0] = 3;
    EXPECT_EQ(state.GetSkillLevel(), 3);
    first.block[0] = 9;  // out of range: the default
    EXPECT_EQ(state.GetSkillLevel(), 2);
    // Returning to 3 after the fallback shows that a default given for a bad value does not stick
    // once the byte is valid again.
    first.block[0] = 3;
    EXPECT_EQ(state.GetSkillLevel(), 3);
    EXPECT_FALSE(state.GetCardSorting());

    // Another host's block, differing in one flag.
    second.block[0] = 3;
    // The skill level is made equal in both blocks, so only this flag can reveal an answer still
    // taken from the first host.
    second.block[27] = 1;
    state.SetHost(&second);
    EXPECT_TRUE(state.GetCardSorting());
    EXPECT_EQ(state.GetSkillLevel(), 3);
    state.SetHost(&first);
    EXPECT_FALSE(state.GetCardSorting());

    // A host without a block: the defaults, whatever was read before.
    CardGameHost none;
    state.SetHost(&none);
    EXPECT_EQ(state.GetSkillLevel(), 2);
    EXPECT_EQ(state.GetStatistic(SKATSTAT_GAMES_PLAYED), 0);
}

TEST(SkatGameDataTest, TheRowRegistersGameTwelveForThreeSeatsWithItsDefaults) {
    EXPECT_EQ(kSkatModule.nGame, 12);
    EXPECT_EQ(kSkatModule.nDataSize, 108);
    EXPECT_EQ(kSkatModule.nRoomId, 3118000);
    EXPECT_EQ(kSkatModule.nMinPlayers, 3);
    EXPECT_TRUE(kSkatModule.bRoomLanded);
    EXPECT_NE(kSkatModule.pfnCreateDescriptor, nullptr);
    uint8_t block[SKAT_GAME_DATA_SIZE];
    std::memset(block, 0, sizeof block);
    // Offset 32 is the first statistic, games played. Setting up the options must keep this 9,
    // while resetting the statistics must clear it and keep the options; the two functions are
    // checked against each other on one block.
    block[32] = 9;
    ASSERT_TRUE(kSkatModule.pfnInitGameData(block));
    SkatGameData d;
    ASSERT_TRUE(d.Read(block, sizeof block));
    EXPECT_EQ(d.m_nSkillLevel, 2);
    EXPECT_EQ(d.m_nNumberOfHands, 6);
    EXPECT_EQ(d.m_bShowKeys, 1);
    EXPECT_EQ(d.m_anStatistics[SKATSTAT_GAMES_PLAYED], 9);
    ASSERT_TRUE(kSkatModule.pfnInitStatistics(block));
    ASSERT_TRUE(d.Read(block, sizeof block));
    EXPECT_EQ(d.m_anStatistics[SKATSTAT_GAMES_PLAYED], 0);
    EXPECT_EQ(d.m_nNumberOfHands, 6);
}

using SkatProfileTest = card_test::OlderProfileTest;

TEST_F(SkatProfileTest, AProfileWrittenBeforeGameTwelveLoadsWithItsDefaultsAndNothingElseChanges) {
    Player q;
    SaveThenLoadWith(kSkatModule, q);
    // A fatal assertion inside a helper ends only the helper, so the test has to stop here itself
    // before it reads a player that may not have loaded.
    if (HasFatalFailure()) return;
    SkatGameData d;
    ASSERT_TRUE(d.Read(q.GetGameData(SKAT_GAME_NUMBER), SKAT_GAME_DATA_SIZE));
    EXPECT_EQ(d.m_nSkillLevel, 2);
    EXPECT_EQ(d.m_nGameType, SKAT_GAMETYPE_HANDS);
    EXPECT_EQ(d.m_nNumberOfHands, 6);
    EXPECT_EQ(d.m_bSkatToLastTrick, 1);
    EXPECT_EQ(d.m_anStatistics[SKATSTAT_GAMES_PLAYED], 0);
    ExpectGrownAndStable(q, SKAT_GAME_DATA_SIZE);
}

}  // namespace skatstate_block_tests
