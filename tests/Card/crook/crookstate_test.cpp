// The Crook rules state: the 776-byte record and the 16-byte profile block, the seat positions,
// the deal and the refills, matches with pending takes, builds, discards, the points of takes,
// sweeps, 5s and most cards, and the end of a game with its leader and ties.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "Card/cardselfplay.h"
#include "Card/crook/crookstate.h"
#include "kivlib/stringlookup.h"
#include "tests/Card/crook/crooktesthost.h"
#include "tests/support/bytes.h"

namespace crookstate_tests {

using namespace crook_test;
using dravo_test::Int16At;
using dravo_test::Int32At;

// A record with a distinct value in every field; the 40 cards spread over hands, taken piles,
// table and stock.
CrookRecord FilledRecord() {
    // Counts to 40 by source: n 0 to 11 fills three hands of four, 12 to 17 gives three seats two
    // taken cards, 18 to 27 goes to the table except n 20, and 28 to 39 leaves twelve in the
    // stock. The damage rows below rely on these slots, so changing the spread means checking them
    // again.
    CrookRecord r;
    r.m_nGamesDealt = 0x01020304;
    r.m_nHandNumber = 3;
    r.m_nTurn = 17;
    r.m_nCurrentPlayer = 2;
    r.m_nPlayers = 3;
    r.m_nDealer = 1;
    r.m_nGameState = CROOK_GS_PICK_A_CARD;
    r.m_nPrevGameState = CROOK_GS_DEAL;
    // Dealt and refilled once: twelve cards in the stock.
    int n = 0, table = 0, stock = 0;
    // n is ten times the suits already done plus rank - 1, so n 20 is the 1 of the third suit and
    // n 21 its 2. With n 18 and 19 in table slots 0 and 1, that 2 lands in slot 2.
    for (int suit = CLUBS; suit <= SPADES; suit++)
        for (int rank = 1; rank <= 10; rank++, n++) {
            const CardCode card = MakeCard(rank, suit);
            if (n < 12)
                r.m_aSeats[n % 3].m_aHand[n / 3] = card;
            else if (n < 18)
                r.m_aSeats[n % 3].m_aTaken[(n - 12) / 3] = card;
            else if (n == 20)
                continue;  // built onto the next table card
            else if (n < 28)
                r.m_aTable[table++] = card;
            else
                r.m_aStock[stock++] = card;
        }
    // A build of two cards on the table: the 2 with the 1 built onto it stands as a 3.
    r.m_aTable[2] = WithRank(r.m_aTable[2], 3);
    // The nine table slots now stand for ten cards, which brings the total to 12 + 6 + 10 + 12 =
    // 40.
    r.m_anBuildSize[2] = 2;
    for (int seat = 0; seat < 3; seat++) r.m_aSeats[seat].m_nScore = 11 * (seat + 1);
    r.m_nSelectedHand = 2;
    r.m_abTableSelected[1] = 1;
    r.m_abTableSelected[4] = 1;
    r.m_bTakePending = 1;
    // Six cards taken, each of them this turn.
    r.m_nTurnTakenTotal = 6;
    // Set to 1 rather than left at zero, so the layout test can see this byte at offset 768.
    r.m_bSpare = 1;
    r.m_nVariation = CROOK_TOURNAMENT;
    return r;
}

// The buffer starts as 0xEE, so a byte that Write skips shows up as 0xEE and not as a zero that
// looks right. A failed Write is reported here but does not stop the test.
std::vector<uint8_t> Bytes(const CrookRecord& r) {
    std::vector<uint8_t> out(CROOK_RECORD_SIZE, 0xEE);
    EXPECT_TRUE(r.Write(out.data(), out.size()));
    return out;
}

// Pins every offset by number, since a round trip alone would also pass if Write and Read moved a
// field together. The parts run: 32 bytes of head, four seats of 92, the selections from 400, the
// table from 442, build sizes from 524, the turn's total at 684, the stock from 688 and the
// variation at 772.
TEST(CrookRecord, LayoutIsPinnedAndRoundTripsByteExact) {
    const CrookRecord r = FilledRecord();
    const auto bytes = Bytes(r);
    const int32_t head[] = {0x01020304, 3, 17, 2, 3, 1, CROOK_GS_PICK_A_CARD, CROOK_GS_DEAL};
    for (size_t i = 0; i < 8; i++) EXPECT_EQ(Int32At(bytes, 4 * i), head[i]) << i;
    for (int seat = 0; seat < 4; seat++) {
        // A seat takes 4 hand cards of 2 bytes, 40 taken cards of 2 bytes and a 4-byte score: 8 +
        // 80 + 4 = 92. Seat 3 therefore starts at 308 and ends at 400, where the selected hand
        // card follows.
        const size_t at = 32 + 92 * seat;
        const CrookSeatRecord& s = r.m_aSeats[seat];
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(Int16At(bytes, at + 2 * i), s.m_aHand[i]) << seat << " hand " << i;
        for (int i = 0; i < 40; i++)
            EXPECT_EQ(Int16At(bytes, at + 8 + 2 * i), s.m_aTaken[i]) << seat << " taken " << i;
        EXPECT_EQ(Int32At(bytes, at + 88), s.m_nScore);
    }
    EXPECT_EQ(bytes[400], 2);
    for (int i = 0; i < 40; i++) EXPECT_EQ(bytes[401 + i], r.m_abTableSelected[i]) << i;
    EXPECT_EQ(bytes[441], 1);
    for (int i = 0; i < 40; i++) {
        EXPECT_EQ(Int16At(bytes, 442 + 2 * i), r.m_aTable[i]) << "table " << i;
        EXPECT_EQ(Int32At(bytes, 524 + 4 * i), r.m_anBuildSize[i]) << "build " << i;
        EXPECT_EQ(Int16At(bytes, 688 + 2 * i), r.m_aStock[i]) << "stock " << i;
    }
    // The table ends at 442 + 80 = 522 and the build sizes start at 524, so these two bytes are
    // padding. They must be written as zero, as must the three after the spare byte, for equal
    // records to give equal bytes.
    EXPECT_EQ(bytes[522], 0);
    EXPECT_EQ(bytes[523], 0);
    EXPECT_EQ(Int32At(bytes, 684), 6);
    EXPECT_EQ(bytes[768], 1);
    for (int i = 769; i < 772; i++) EXPECT_EQ(bytes[i], 0) << i;
    EXPECT_EQ(Int32At(bytes, 772), CROOK_TOURNAMENT);

    CrookRecord back;
    ASSERT_TRUE(back.Read(bytes.data(), bytes.size()));
    // Comparing the written bytes covers all the stored fields at once, so a field that Read drops
    // is caught without a check of its own.
    EXPECT_EQ(Bytes(back), bytes);
}

// Each row spoils its own fresh copy of the valid filled record, so a refusal can be traced to
// that one change. Bytes also expects Write to succeed, which means a damaged record can still be
// written and it is Read that has to refuse it.
TEST(CrookRecord, DamagedRecordsAreRefusedAndChangeNothing) {
    struct Damage {
        const char* what;
        void (*apply)(CrookRecord&);
    };
    const Damage damages[] = {
        {"a game state past 3", [](CrookRecord& r) { r.m_nGameState = 4; }},
        {"one seat", [](CrookRecord& r) { r.m_nPlayers = 1; }},
        {"a seat to play past 3", [](CrookRecord& r) { r.m_nCurrentPlayer = 4; }},
        {"a selected hand card past 3", [](CrookRecord& r) { r.m_nSelectedHand = 4; }},
        {"a rank of 11", [](CrookRecord& r) { r.m_aTable[0] = MakeCard(11, CLUBS); }},
        {"a gap in the stock", [](CrookRecord& r) { r.m_aStock[0] = EMPTY_CARD; }},
        {"a build of no cards", [](CrookRecord& r) { r.m_anBuildSize[5] = 0; }},
        {"a variation of 3", [](CrookRecord& r) { r.m_nVariation = 3; }},
        {"more than 40 cards", [](CrookRecord& r) { r.m_aSeats[3].m_aHand[0] = MakeCard(4, HEARTS); }},
        {"a card short", [](CrookRecord& r) { r.m_aStock[11] = EMPTY_CARD; }},
        {"a stock no refill leaves",
         [](CrookRecord& r) {
             // The card moves from the stock to seat 0's first free taken slot, so the total stays
             // 40 and the stock has no gap. What is wrong is the count of 11: three seats start
             // from 24 and go down by 12.
             r.m_aSeats[0].m_aTaken[2] = r.m_aStock[11];
             r.m_aStock[11] = EMPTY_CARD;
         }},
        {"a build short of its cards", [](CrookRecord& r) { r.m_aTable[2] = WithRank(r.m_aTable[2], 2); }},
        {"play after the hand's end", [](CrookRecord& r) { r.m_nPrevGameState = CROOK_GS_HAND_OVER; }},
        {"no seats at the deal of a game under way",
         [](CrookRecord& r) {
             // Replaces the filled record with a default one, so the four fields set next are the
             // only differences from a default record.
             r = CrookRecord();
             r.m_nGamesDealt = 2;
             r.m_nHandNumber = 1;
             r.m_nDealer = 0;
             r.m_nTurn = 1;
         }},
    };
    const auto good = Bytes(FilledRecord());
    for (const Damage& damage : damages) {
        CrookRecord bad = FilledRecord();
        damage.apply(bad);
        // The target already holds a valid game, so a Read that copied some fields before refusing
        // would show as changed bytes.
        CrookRecord target = FilledRecord();
        EXPECT_FALSE(target.Read(Bytes(bad).data(), CROOK_RECORD_SIZE)) << damage.what;
        EXPECT_EQ(Bytes(target), good) << damage.what;
    }
    CrookRecord target;
    // The contents are valid here, so the missing last byte is the one reason to refuse.
    EXPECT_FALSE(target.Read(good.data(), CROOK_RECORD_SIZE - 1));
}

// The filled record played out: the hands and the stock gone to seat 0's taken pile, nothing
// chosen, the hand's end reached from play.
CrookRecord PlayedOutRecord() {
    // Seat 0 starts with two taken cards and gains twelve from the hands and twelve from the
    // stock, making 26. With two each for seats 1 and 2 and ten on the table, the record still
    // adds up to 40.
    CrookRecord r = FilledRecord();
    int taken = 0;
    while (r.m_aSeats[0].m_aTaken[taken] != EMPTY_CARD) taken++;
    // Exchanging each slot with EMPTY_CARD moves the card instead of copying it; a copy left
    // behind would be counted twice.
    for (CrookSeatRecord& seat : r.m_aSeats)
        for (CardCode& card : seat.m_aHand)
            if (card != EMPTY_CARD) r.m_aSeats[0].m_aTaken[taken++] = std::exchange(card, EMPTY_CARD);
    for (CardCode& card : r.m_aStock)
        if (card != EMPTY_CARD) r.m_aSeats[0].m_aTaken[taken++] = std::exchange(card, EMPTY_CARD);
    r.m_nSelectedHand = -1;
    r.m_bTakePending = 0;
    std::fill(std::begin(r.m_abTableSelected), std::end(r.m_abTableSelected), 0);
    r.m_nGameState = CROOK_GS_HAND_OVER;
    r.m_nPrevGameState = CROOK_GS_PICK_A_CARD;
    return r;
}

// The hand's end is saved (its standings show again on restore); the results stage the
// standings' step passes through is not, since nothing would move the flow on from it.
TEST(CrookRecord, TheHandsEndIsSavedButNotTheResults) {
    // This one object takes the good record first and is then offered the refused ones, so the
    // last check can show that none of them changed it.
    CrookRecord read;
    ASSERT_TRUE(read.Read(Bytes(PlayedOutRecord()).data(), CROOK_RECORD_SIZE));
    for (const int previous : {CROOK_GS_PICK_A_CARD, CROOK_GS_HAND_OVER}) {
        CrookRecord results = PlayedOutRecord();
        results.m_nGameState = CROOK_GS_RESULTS;
        results.m_nPrevGameState = previous;
        EXPECT_FALSE(read.Read(Bytes(results).data(), CROOK_RECORD_SIZE)) << previous;
    }
    // The hand's end is accepted when it was reached from play, as the first read shows, but not
    // straight from the deal.
    CrookRecord fromTheDeal = PlayedOutRecord();
    fromTheDeal.m_nPrevGameState = CROOK_GS_DEAL;
    EXPECT_FALSE(read.Read(Bytes(fromTheDeal).data(), CROOK_RECORD_SIZE));
    EXPECT_EQ(Bytes(read), Bytes(PlayedOutRecord()));
}

// The variation sits in the last four bytes, behind three counters. It outlives the options reset
// and goes back to quick play with the statistics reset, so the two calls must run in this order
// for both effects to show.
TEST(CrookGameData, StatisticsResetGoesBackToQuickPlay) {
    uint8_t block[CROOK_GAME_DATA_SIZE] = {};
    CrookGameData data;
    data.m_nGamesPlayed = 7;
    data.m_nGamesWon = 3;
    data.m_nGamesTied = 1;
    data.m_nVariation = CROOK_TOURNAMENT;
    ASSERT_TRUE(data.Write(block, sizeof block));
    EXPECT_EQ(Int32At(std::vector<uint8_t>(block, block + 16), 12), CROOK_TOURNAMENT);
    ASSERT_TRUE(CrookGameData::InitGameDataBlock(block));
    EXPECT_EQ(block[12], CROOK_TOURNAMENT) << "the block has no options to reset";
    ASSERT_TRUE(CrookGameData::InitStatisticsBlock(block));
    const std::vector<uint8_t> bytes(block, block + 16);
    for (size_t at : {0, 4, 8}) EXPECT_EQ(Int32At(bytes, at), 0) << at;
    EXPECT_EQ(Int32At(bytes, 12), CROOK_QUICK_PLAY);
}

TEST(CrookState, SeatPositionsForTwoToFourSeats) {
    // Rows are for two, three and four seats. The loop stops at the number of seats, so the
    // entries past it, such as the last two of the first row, are filler and are not compared.
    const int expected[3][4] = {
        {CROOK_SOUTH, CROOK_NORTH, CROOK_NORTH, CROOK_EAST},
        {CROOK_SOUTH, CROOK_WEST, CROOK_EAST, CROOK_EAST},
        {CROOK_SOUTH, CROOK_WEST, CROOK_NORTH, CROOK_EAST},
    };
    for (int seats = 2; seats <= 4; seats++)
        for (int seat = 0; seat < seats; seat++)
            EXPECT_EQ(CrookState::GetSeatPosition(seat, seats), expected[seats - 2][seat])
                << seats << " " << seat;
}

// The stock before each refill, and that every refill fills each hand to four from the seat
// after the dealer.
TEST(CrookState, TheStockSplitsEvenlyOverTheRefills) {
    // The first number is 40 less four table cards and four per seat: 28, 24 or 20. Each refill
    // then takes up to four per seat, so two seats go 28, 20, 12, 4 and share the last 4 as two
    // each.
    const std::vector<std::vector<int>> stocks = {{28, 20, 12, 4}, {24, 12}, {20, 4}};
    for (int seats = 2; seats <= 4; seats++) {
        SeedSelfPlayRandom(seats);
        CrookTestHost host;
        CrookState state(&host);
        state.Init();
        state.NewGame(seats);
        state.NextTurn();
        state.DealAtOnce();
        EXPECT_EQ(state.CountTableCards(), 4);
        std::vector<int> seen;
        while (state.CountStockCards() > 0) {
            // Emptying the slots stands in for playing the hands out. The cards go nowhere, so the
            // table keeps its four and a refill that put a card there would show. The hand count
            // is checked before a refill, so the size of the hands after the last one is not
            // looked at.
            for (int seat = 0; seat < seats; seat++) {
                EXPECT_EQ(state.CountHandCards(seat), 4) << seats;
                for (int i = 0; i < 4; i++) state.SetHandCard(seat, i, EMPTY_CARD);
            }
            seen.push_back(state.CountStockCards());
            state.RefillAtOnce();
            EXPECT_EQ(state.CountTableCards(), 4) << "nothing left over for the table";
        }
        EXPECT_EQ(seen, stocks[seats - 2]) << seats << " seats";
    }
}

// Seven cards over three seats give 7 / 3 = 2 each, and the one left over goes to the table.
TEST(CrookState, ARefillOfAShortStockSharesItAndTablesTheRest) {
    CrookTestHost host;
    CrookState state(&host);
    SetPosition(state, 0, {}, {}, 3);
    for (CardCode card : Ranks({1, 2, 3, 4, 5, 6, 7})) state.DealToStock(card);
    int extra = 0;
    // The return value is the number of cards for all hands together, 3 * 2 = 6, not the number
    // per seat; the remainder comes back through the pointer.
    EXPECT_EQ(state.GetRefillCount(&extra), 6);
    EXPECT_EQ(extra, 1);
    state.RefillAtOnce();
    for (int seat = 0; seat < 3; seat++) EXPECT_EQ(state.CountHandCards(seat), 2);
    EXPECT_EQ(state.CountTableCards(), 1);
    EXPECT_EQ(state.CountStockCards(), 0);
    EXPECT_EQ(state.GetGameState(), CROOK_GS_PICK_A_CARD);
}

// Hand 5 on a table of 2, 3, 5: either take first, the other stays pending, then the hand card.
TEST(CrookState, AMatchTakesEitherSumAndThePendingOneAfter) {
    for (bool fiveFirst : {true, false}) {
        CrookTestHost host;
        CrookState state(&host);
        // The table cards are all black, so no points for a red take mix into the score below.
        SetPosition(state, 0, Ranks({5, 9}), {MakeCard(2, CLUBS), MakeCard(3, CLUBS), MakeCard(5, SPADES)});
        state.SelectHandCard(0);
        if (fiveFirst) {
            state.ToggleTableCard(2);
        } else {
            state.ToggleTableCard(0);
            state.ToggleTableCard(1);
        }
        ASSERT_TRUE(state.IsMatchLegal(0));
        // Takes the table cards but leaves the 5 in the hand, which is what lets it take a second
        // sum. TakeWithHandCard ends the match by moving the hand card too.
        state.TakeSelectedCards(0);
        ASSERT_TRUE(state.CanMakeSum(5)) << "the other sum is still there";
        // From here until the hand card is taken, building, discarding and changing the selected
        // hand card are all closed.
        state.SetTakePending();
        EXPECT_FALSE(state.IsBuildLegal(0));
        EXPECT_FALSE(state.MayDiscard(0));
        state.SelectHandCard(1);
        EXPECT_EQ(state.GetSelectedHandIndex(), 0) << "the pending card stays selected";
        ASSERT_TRUE(state.SelectSum(5));
        ASSERT_TRUE(state.IsMatchLegal(0));
        state.TakeSelectedCards(0);
        EXPECT_FALSE(state.CanMakeSum(5));
        state.TakeWithHandCard(0);
        EXPECT_EQ(state.CountTakenCards(0), 4);
        // A point a table card and 4 for the 5; the hand 5 sweeps with 3 points taken: 5 and 4.
        EXPECT_EQ(state.GetScore(0), 3 + 4 + 5 + 4) << fiveFirst;
        EXPECT_FALSE(state.IsTakePending());
    }
}

TEST(CrookState, SelectSumPrefersACardAloneThenTheEarlierCards) {
    CrookTestHost host;
    CrookState state(&host);
    SetPosition(state, 0, {}, Ranks({1, 3, 4, 2, 6}));
    // 4 + 2 and 1 + 3 + 2 also make 6 from earlier cards, yet the 6 alone in slot 4 wins.
    ASSERT_TRUE(state.SelectSum(6));
    EXPECT_EQ(state.CountSelectedTableCards(), 1);
    EXPECT_TRUE(state.IsTableCardSelected(4));
    SetPosition(state, 0, {}, Ranks({1, 3, 4, 2, 2}));
    ASSERT_TRUE(state.SelectSum(5));
    // 1 + 4 comes before any sum that needs a later card.
    EXPECT_EQ(state.CountSelectedTableCards(), 2);
    EXPECT_TRUE(state.IsTableCardSelected(0));
    EXPECT_TRUE(state.IsTableCardSelected(2));
    // The whole table adds up to 12, so no choice of cards reaches 20.
    EXPECT_FALSE(state.SelectSum(20));
}

TEST(CrookState, BuildsNeedTheTotalInHandAndStayAtTenOrLess) {
    struct Case {
        std::vector<int> hand;
        int table;
        bool legal;
    };
    const Case cases[] = {
        {{2, 5}, 3, true},    // 2 on 3 with a 5 kept
        {{2, 6}, 3, false},   // no 5 to take it later
        {{5, 2}, 3, false},   // 5 on 3 makes 8, not held
        {{6, 10}, 5, false},  // 11 is over ten
        {{4, 10}, 6, true},   // exactly ten
    };
    for (const Case& c : cases) {
        CrookTestHost host;
        CrookState state(&host);
        std::vector<CardCode> hand;
        for (int rank : c.hand) hand.push_back(MakeCard(rank, SPADES));
        SetPosition(state, 1, hand, {MakeCard(c.table, HEARTS)});
        // Slot 0 is the card being played, so the total has to be found among the other hand
        // cards.
        state.SelectHandCard(0);
        state.ToggleTableCard(0);
        EXPECT_EQ(state.IsBuildLegal(1), c.legal) << c.hand[0] << " on " << c.table;
    }
    CrookTestHost host;
    CrookState state(&host);
    SetPosition(state, 1, {MakeCard(2, SPADES), MakeCard(5, SPADES)}, {MakeCard(3, HEARTS)});
    state.SelectHandCard(0);
    state.ToggleTableCard(0);
    // Plays the selected 2 onto the 3 in table slot 0. The pile stays in that slot, and the card
    // and the selection leave the hand.
    state.MakeBuild(1);
    EXPECT_EQ(state.GetTableCard(0), MakeCard(5, HEARTS)) << "the table card's suit, the total as rank";
    EXPECT_EQ(state.GetBuildSize(0), 2);
    EXPECT_EQ(state.CountHandCards(1), 1);
    // The hand closes up after the build: the 5 kept in slot 1 is picked from slot 0 in the next
    // step.
    EXPECT_EQ(state.GetSelectedHandIndex(), -1);
    // Taken, the built 5 scores its two cards and the 5's extra once.
    state.SelectHandCard(0);
    state.ToggleTableCard(0);
    ASSERT_TRUE(state.IsMatchLegal(1));
    state.TakeSelectedCards(1);
    // There are no sweep points although the table is now empty, because those come with
    // TakeWithHandCard, which is not called here.
    EXPECT_EQ(state.GetScore(1), 2 + 4);
    // The pile moves as one card even though it scored as two.
    EXPECT_EQ(state.CountTakenCards(1), 1);
}

TEST(CrookState, NoDiscardWhileAMatchOrABuildExists) {
    struct Case {
        std::vector<int> hand;
        std::vector<int> table;
        bool mayDiscard;
    };
    const Case cases[] = {
        {{7, 9}, {3, 4}, false},  // 7 = 3 + 4
        {{2, 5}, {3, 9}, false},  // 2 builds 3 up to 5
        {{2, 6}, {9, 10}, true},
    };
    for (const Case& c : cases) {
        CrookTestHost host;
        CrookState state(&host);
        std::vector<CardCode> hand, table;
        for (int rank : c.hand) hand.push_back(MakeCard(rank, SPADES));
        for (int rank : c.table) table.push_back(MakeCard(rank, CLUBS));
        SetPosition(state, 0, hand, table);
        EXPECT_FALSE(state.MayDiscard(0)) << "nothing selected";
        // Selects the second card, although in the first two rows it is the first card that can
        // match or build. The discard is refused all the same, so the whole hand is looked at and
        // not just the selected card.
        state.SelectHandCard(1);
        EXPECT_EQ(state.MayDiscard(0), c.mayDiscard) << c.hand[0];
    }
}

// A table pile scores the cards it holds; the sweep scores by the points the turn took.
TEST(CrookState, PointsOfRedTakesSweepsAndFives) {
    struct Case {
        const char* what;
        std::vector<CardCode> table;
        int firstPile;  // cards in the first table pile
        int hand;
        int points;
    };
    const CardCode ones[] = {MakeCard(1, CLUBS), MakeCard(1, DIAMONDS), MakeCard(1, HEARTS),
                             MakeCard(1, SPADES)};
    const Case cases[] = {
        {"red take and a sweep of 2", {MakeCard(1, DIAMONDS), MakeCard(2, HEARTS)}, 1, 3, 10 + 2 + 5},
        {"two reds of one suit", {MakeCard(1, HEARTS), MakeCard(2, HEARTS)}, 1, 3, 2 + 5},
        {"sweep of 3 scores 5", {ones[0], ones[1], ones[2]}, 1, 3, 3 + 5},
        {"sweep of 4 scores 1", {ones[0], ones[1], ones[2], ones[3]}, 1, 4, 4 + 1},
        {"sweep of 7 scores 1", {MakeCard(6, CLUBS)}, 7, 6, 7 + 1},
        {"sweep of 8 scores 10", {MakeCard(6, CLUBS)}, 8, 6, 8 + 10},
        {"a 5 adds 4 on the table and in hand", {MakeCard(5, CLUBS)}, 1, 5, 1 + 4 + 5 + 4},
        {"no sweep with a card left", {MakeCard(6, CLUBS), MakeCard(9, CLUBS)}, 1, 6, 1 + 1},
    };
    for (const Case& c : cases) {
        CrookTestHost host;
        CrookState state(&host);
        SetPosition(state, 0, {MakeCard(c.hand, SPADES)}, c.table);
        // Writes the pile size straight into the live record, so one card can stand for seven or
        // eight without building it up.
        state.Live().m_anBuildSize[0] = c.firstPile;
        state.SelectHandCard(0);
        ASSERT_TRUE(state.SelectSum(c.hand)) << c.what;
        ASSERT_TRUE(state.IsMatchLegal(0)) << c.what;
        // The table cards must go first: the sweep depends on the table being empty and on the
        // points this take has added to the turn.
        state.TakeSelectedCards(0);
        state.TakeWithHandCard(0);
        EXPECT_EQ(state.GetScore(0), c.points) << c.what;
    }
}

// Seats 1, 2 and 3 tie with three cards each against two for seat 0, and the 15 points go
// undivided to seat 1.
TEST(CrookState, MostCardsGoesToTheFirstSeatWithTheMost) {
    CrookTestHost host;
    CrookState state(&host);
    SetPosition(state, 0, {}, {});
    for (int seat = 0; seat < 4; seat++)
        for (int i = 0; i < (seat == 0 ? 2 : 3); i++)
            state.TakeCard(seat, MakeCard(1 + i, 1 + seat), 0, false);
    state.AwardMostCards();
    const int expected[] = {0, 15, 0, 0};
    for (int seat = 0; seat < 4; seat++) EXPECT_EQ(state.GetScore(seat), expected[seat]) << seat;
    // Setting the position again clears the piles and the scores, so the award now meets four
    // seats tied at no cards and must give nothing.
    SetPosition(state, 0, {}, {});
    state.AwardMostCards();
    for (int seat = 0; seat < 4; seat++) EXPECT_EQ(state.GetScore(seat), 0) << "nobody took a card";
}

TEST(CrookState, GameEndsAfterAHandInQuickPlayAndAtAHundredInTournament) {
    for (int variation : {CROOK_QUICK_PLAY, CROOK_TOURNAMENT}) {
        CrookTestHost host(variation);
        CrookState state(&host);
        state.Init();
        SetPosition(state, 0, {}, {});
        state.Live().m_nVariation = variation;
        // The 99 and 100 sit on either side of the tournament limit. The score belongs to seat 2,
        // so a computer seat can end the game as well as the human.
        state.SetScore(2, 99);
        EXPECT_EQ(state.IsGameOver(), variation == CROOK_QUICK_PLAY);
        state.SetScore(2, 100);
        EXPECT_TRUE(state.IsGameOver());
        // A single card in the stock keeps the game going in both variations, whatever the scores.
        state.DealToStock(MakeCard(1, CLUBS));
        EXPECT_FALSE(state.IsGameOver()) << "cards are left";
    }
}

// Seat 0 is the human. GetLeader(true) gives the first seat with the top score, human included,
// while GetLeader(false) looks for a computer seat at the top and gives -1 if there is none.
// DidHumanWin uses the same flag to decide whether a shared top counts.
TEST(CrookState, LeaderTiesAndTheStandingsTitle) {
    CrookTestHost host;
    CrookState state(&host);
    SetPosition(state, 0, {}, {}, 3);
    state.SetScore(0, 30);
    state.SetScore(1, 40);
    state.SetScore(2, 40);
    ASSERT_TRUE(state.IsGameOver());
    EXPECT_EQ(state.GetLeader(true), 1);
    EXPECT_TRUE(state.IsTie());
    EXPECT_FALSE(state.DidHumanWin(true));
    EXPECT_EQ(state.GetStandingsTitle(), GetString("SID_CROOK_TIE"));

    // Now 40, 40, 40: the human shares the top, so the flag decides both answers.
    state.SetScore(0, 40);
    EXPECT_EQ(state.GetLeader(true), 0);
    EXPECT_EQ(state.GetLeader(false), 1) << "a computer sharing the top replaces the human";
    EXPECT_FALSE(state.DidHumanWin(false));
    EXPECT_TRUE(state.DidHumanWin(true)) << "a shared top counts for the human";

    // Now 40, 41, 40: one seat is ahead, so the tie is gone although two seats below it are still
    // level.
    state.SetScore(1, 41);
    EXPECT_FALSE(state.IsTie());
    EXPECT_EQ(state.GetLeader(false), 1);
    state.SetScore(0, 50);
    EXPECT_EQ(state.GetLeader(false), -1) << "the human leads";
    EXPECT_TRUE(state.DidHumanWin(false));
}

}  // namespace crookstate_tests
