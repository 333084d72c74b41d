// The War rules state: the 692-byte record and the 24-byte profile block, the deal, battles and
// wars, collecting, game over and the repeated position of a game played to the last card.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "Card/cardselfplay.h"
#include "Card/war/warstate.h"
#include "shell/card/logicaldeck.h"
#include "tests/Card/war/wartesthost.h"
#include "tests/support/bytes.h"

namespace warstate_tests {

using namespace war_test;
using dravo_test::Int16At;
using dravo_test::Int32At;

// A record with a distinct value in every field; the deck is spread over all six piles.
WarRecord FilledRecord() {
    WarRecord r;
    r.m_nGamesDealt = 0x01020304;
    r.m_nTurn = 77;
    r.m_nResult = WAR_RESULT_NONE;
    r.m_bGameOverTalked = 0;
    r.m_bGameOverShown = 0;
    r.m_bComputerWaited = 1;
    // The running number n places the 52 cards: even n go to south, odd n to north. Cards 0 to 3
    // fill two battle slots per seat, 4 to 9 three war slots, and 10 to 51 hand slots 0 to 20, so
    // each seat holds 2 + 3 + 21 = 26 cards and no pile has a gap.
    int n = 0;
    for (int suit = CLUBS; suit <= SPADES; suit++)
        for (int rank = TWO; rank <= ACEHIGH; rank++, n++) {
            WarSeatRecord& seat = r.m_aSeats[n % 2];
            const CardCode card = MakeCard(rank, suit);
            if (n < 4)
                seat.m_aBattle[n / 2] = card;
            else if (n < 10)
                seat.m_aWar[(n - 4) / 2] = card;
            else
                seat.m_aHand[(n - 10) / 2] = card;
        }
    // North's face-up cards tie south's, as a battle with two wars declared.
    std::swap(r.m_aSeats[WAR_NORTH].m_aBattle[0], r.m_aSeats[WAR_NORTH].m_aHand[1]);
    // South's battle cards are n = 0 and 2, the two and four of the first suit. North's hand slots
    // 1 and 2 hold n = 13 and 15, the two and four of the next suit, so the swaps make both pairs
    // tie without losing or doubling a card.
    std::swap(r.m_aSeats[WAR_NORTH].m_aBattle[1], r.m_aSeats[WAR_NORTH].m_aHand[2]);
    r.m_aSeats[0].m_nWarsWon = 5;
    r.m_aSeats[1].m_nWarsWon = 2;
    r.m_aSeats[0].m_abUnitDestroyed[1] = 1;
    r.m_aSeats[1].m_abUnitDestroyed[2] = 1;
    // Aims run from -2 to 2; both ends are used here so that the signed 32-bit fields are tested
    // with negative values too.
    r.m_aSeats[0].m_anUnitAim[0] = -2;
    r.m_aSeats[0].m_anUnitAim[2] = 1;
    r.m_aSeats[1].m_anUnitAim[1] = 2;
    r.m_nMargin = 11;
    r.m_nTies = 9;
    r.m_bAceCaptured = 1;
    return r;
}

std::vector<uint8_t> Bytes(const WarRecord& r) {
    // The buffer starts as 0xEE, so a byte that Write left alone, padding included, would show up
    // in the layout test instead of passing as zero.
    std::vector<uint8_t> out(WAR_RECORD_SIZE, 0xEE);
    EXPECT_TRUE(r.Write(out.data(), out.size()));
    return out;
}

TEST(WarRecord, LayoutIsPinnedAndRoundTripsByteExact) {
    const WarRecord r = FilledRecord();
    const auto bytes = Bytes(r);
    EXPECT_EQ(Int32At(bytes, 0), 0x01020304);
    EXPECT_EQ(Int32At(bytes, 4), 77);
    EXPECT_EQ(Int32At(bytes, 8), 0);
    // Bytes 12 to 15 are the two game-over stage flags, the computer's pause flag, set in the
    // filled record, and one byte of padding.
    const uint8_t flags[] = {0, 0, 1, 0};
    for (size_t i = 0; i < sizeof flags; i++) EXPECT_EQ(bytes[12 + i], flags[i]) << 12 + i;
    for (int seat = 0; seat < 2; seat++) {
        // A seat takes 332 bytes: south's start at 16, north's at 16 + 332 = 348, and the closing
        // fields at 348 + 332 = 680.
        const size_t at = seat == 0 ? 16 : 348;
        const WarSeatRecord& s = r.m_aSeats[seat];
        // Each pile is 52 two-byte cards, 104 bytes, so hand, battle and war start at 0, 104 and
        // 208 within the seat, and the wars won follow at 312.
        for (int i = 0; i < 52; i++) {
            EXPECT_EQ(Int16At(bytes, at + 2 * i), s.m_aHand[i]) << seat << " hand " << i;
            EXPECT_EQ(Int16At(bytes, at + 104 + 2 * i), s.m_aBattle[i]) << seat << " battle " << i;
            EXPECT_EQ(Int16At(bytes, at + 208 + 2 * i), s.m_aWar[i]) << seat << " war " << i;
        }
        EXPECT_EQ(Int32At(bytes, at + 312), s.m_nWarsWon);
        // The three one-byte flags end at 318; the padding byte at 319 brings the four-byte aims
        // to 320.
        for (int unit = 0; unit < 3; unit++) {
            EXPECT_EQ(bytes[at + 316 + unit], s.m_abUnitDestroyed[unit]);
            EXPECT_EQ(Int32At(bytes, at + 320 + 4 * unit), s.m_anUnitAim[unit]);
        }
        EXPECT_EQ(bytes[at + 319], 0);  // padding
    }
    EXPECT_EQ(Int32At(bytes, 680), 11);
    EXPECT_EQ(Int32At(bytes, 684), 9);
    EXPECT_EQ(bytes[688], 1);
    for (int i = 689; i < 692; i++) EXPECT_EQ(bytes[i], 0) << i;

    WarRecord back;
    ASSERT_TRUE(back.Read(bytes.data(), bytes.size()));
    // Comparing the written bytes covers each stored field at once, including the empty slots of
    // the piles.
    EXPECT_EQ(Bytes(back), bytes);
}

TEST(WarRecord, DamagedRecordsAreRefusedAndChangeNothing) {
    struct Damage {
        const char* what;
        void (*apply)(WarRecord&);
    };
    // Each entry breaks one rule of an otherwise valid record. The missing card is taken from slot
    // 20, the last one used, so that no gap arises as well, while the gap case swaps the first
    // card with the empty slot 30 and keeps the deck complete.
    const Damage damages[] = {
        {"a result past 3", [](WarRecord& r) { r.m_nResult = 4; }},
        {"a negative turn", [](WarRecord& r) { r.m_nTurn = -1; }},
        {"a card twice", [](WarRecord& r) { r.m_aSeats[1].m_aHand[0] = r.m_aSeats[0].m_aHand[0]; }},
        {"a card missing", [](WarRecord& r) { r.m_aSeats[0].m_aHand[20] = EMPTY_CARD; }},
        {"a gap in a pile",
         [](WarRecord& r) { std::swap(r.m_aSeats[0].m_aHand[0], r.m_aSeats[0].m_aHand[30]); }},
        {"a card outside the deck", [](WarRecord& r) { r.m_aSeats[0].m_aHand[0] = MakeCard(JOKER, 1); }},
        {"north behind in the battle",
         [](WarRecord& r) {
             // North's second battle card moves to hand slot 21, the first free one. The deck
             // stays complete and the piles have no gaps, so the only fault is that north, which
             // opens each battle, has fewer battle cards than south.
             r.m_aSeats[1].m_aHand[21] = r.m_aSeats[1].m_aBattle[1];
             r.m_aSeats[1].m_aBattle[1] = EMPTY_CARD;
         }},
        {"an aim past 2", [](WarRecord& r) { r.m_aSeats[1].m_anUnitAim[0] = 3; }},
        {"a destroyed flag of 2", [](WarRecord& r) { r.m_aSeats[0].m_abUnitDestroyed[0] = 2; }},
        {"a stage byte of 2", [](WarRecord& r) { r.m_bGameOverShown = 2; }},
        {"more wars declared than battles", [](WarRecord& r) { r.m_nTies = 77; }},
    };
    for (const Damage& damage : damages) {
        WarRecord bad = FilledRecord();
        damage.apply(bad);
        std::vector<uint8_t> bytes(WAR_RECORD_SIZE);
        // Write does not check the rules, so a damaged record can be turned into bytes; the
        // refusal is the task of Read.
        ASSERT_TRUE(bad.Write(bytes.data(), bytes.size()));
        WarRecord kept = FilledRecord();
        // The turn is set to 5, which differs from the turn in the bytes, so a Read that copied
        // fields before refusing them would be noticed.
        kept.m_nTurn = 5;
        EXPECT_FALSE(kept.Read(bytes.data(), bytes.size())) << damage.what;
        EXPECT_EQ(kept.m_nTurn, 5) << damage.what;
    }
    const auto good = Bytes(FilledRecord());
    WarRecord r;
    // A buffer one byte short and a null pointer with the right size are both refused.
    EXPECT_FALSE(r.Read(good.data(), good.size() - 1)) << "short";
    EXPECT_FALSE(r.Read(nullptr, good.size()));
}

TEST(WarGameData, BlockDefaultsAndLayout) {
    uint8_t block[WAR_GAME_DATA_SIZE];
    std::fill(std::begin(block), std::end(block), 0);
    ASSERT_TRUE(WarGameData::InitGameDataBlock(block));
    EXPECT_EQ(Int32At(block, 0), 0);
    EXPECT_EQ(block[4], 1);
    EXPECT_EQ(Int32At(block, 8), 6);
    WarGameData data;
    ASSERT_TRUE(data.Read(block, sizeof block));
    // Four different values show which offset belongs to which field: the spare at 0, then played,
    // won and tied at 12, 16 and 20.
    data.m_nSpare = 9;
    data.m_nGamesPlayed = 4;
    data.m_nGamesWon = 2;
    data.m_nGamesTied = 1;
    ASSERT_TRUE(data.Write(block, sizeof block));
    EXPECT_EQ(Int32At(block, 0), 9);
    EXPECT_EQ(Int32At(block, 12), 4);
    EXPECT_EQ(Int32At(block, 16), 2);
    EXPECT_EQ(Int32At(block, 20), 1);
    // Resetting the statistics clears only the three counters; the spare value in the first four
    // bytes must survive it.
    ASSERT_TRUE(WarGameData::InitStatisticsBlock(block));
    EXPECT_EQ(Int32At(block, 0), 9) << "options stay";
    EXPECT_EQ(Int32At(block, 12), 0);
    EXPECT_EQ(Int32At(block, 16), 0);
    EXPECT_EQ(Int32At(block, 20), 0);
    // A wars-to-win value the page cannot give takes the default.
    block[8] = 4;
    // Byte 8 is the low byte of the stored 6, so the block now holds 4. Read still succeeds and
    // replaces just this value, so one bad option does not cost the player the rest of the block.
    ASSERT_TRUE(data.Read(block, sizeof block));
    EXPECT_EQ(data.m_nWarsToWin, 6);
}

class WarStateTest : public ::testing::Test {
protected:
    // Must come before the state, which is built with its address and is destroyed first.
    WarTestHost host;
    WarState state{&host};
};

TEST_F(WarStateTest, TheDealAlternatesFromSouthAndNorthOpensEveryBattle) {
    SeedSelfPlayRandom(4242);
    state.Init();
    // The same seed again makes a separate deck shuffle into the order that Init has just dealt.
    // This works only as long as Init draws no random number before its shuffle.
    SeedSelfPlayRandom(4242);
    LogicalDeck deck;
    deck.Build(0);
    deck.Shuffle(true);
    // Card i goes to seat i % 2 at hand slot i / 2: card 0 is south's top card, card 1 north's,
    // and card 51 lands in north's slot 25.
    for (int i = 0; i < 52; i++)
        EXPECT_EQ(state.GetPlayerCard(i % 2, WAR_PILE_HAND, i / 2), deck.DealCard()) << i;
    EXPECT_EQ(state.GetCardCount(WAR_SOUTH, WAR_PILE_HAND), 26);
    EXPECT_EQ(state.GetCardCount(WAR_NORTH, WAR_PILE_HAND), 26);
    EXPECT_EQ(state.GetTurn(), 1);
    EXPECT_EQ(state.Live().m_nGamesDealt, 1);
    EXPECT_GE(host.m_nRestartCleared, 1);
    EXPECT_EQ(state.GetCurrentPlayer(), WAR_NORTH);
    EXPECT_TRUE(state.IsUntouched());
    const CardCode top = state.GetPlayerCard(WAR_NORTH, WAR_PILE_HAND, 0);
    // PlayCard takes no seat or card: it plays slot 0 of the current player's hand, so a battle is
    // two calls, north's and then south's. The winner stays -1 until the second card decides it.
    const WarPlay play = state.PlayCard();
    EXPECT_EQ(play.seat, WAR_NORTH);
    EXPECT_EQ(play.card, top);
    EXPECT_EQ(play.winner, -1);
    EXPECT_EQ(state.GetTurn(), 1) << "the opening card counts no turn";
    EXPECT_EQ(state.GetCurrentPlayer(), WAR_SOUTH);
    EXPECT_TRUE(state.IsUntouched()) << "north has played its first card";
    state.PlayCard();
    EXPECT_EQ(state.GetCurrentPlayer(), WAR_NORTH);
    EXPECT_FALSE(state.IsUntouched()) << "the first battle is over";
    state.NewGame();
    EXPECT_EQ(state.Live().m_nGamesDealt, 2);
}

TEST_F(WarStateTest, ADecidedBattleCollectsTheWinnersCardsFirst) {
    // North opens with a 9, south answers with a 9: war. Each lays three, then north's 4 loses to
    // south's king.
    SetHands(state,
             {MakeCard(9, CLUBS), MakeCard(2, CLUBS), MakeCard(3, CLUBS), MakeCard(ACEHIGH, CLUBS),
              MakeCard(KING, CLUBS), MakeCard(5, CLUBS)},
             {MakeCard(9, HEARTS), MakeCard(2, HEARTS), MakeCard(ACEHIGH, HEARTS), MakeCard(6, HEARTS),
              MakeCard(4, HEARTS), MakeCard(7, HEARTS)});
    state.PlayCard();
    // The second nine ties. Five cards are left in each hand, so both lay three: south the 2, 3
    // and ace, north the 2, ace and 6. South keeps king and 5, north 4 and 7, and north opens
    // again.
    const WarPlay war = state.PlayCard();
    EXPECT_EQ(war.winner, -1);
    EXPECT_EQ(war.warCards[WAR_SOUTH][0], MakeCard(2, CLUBS));
    EXPECT_EQ(war.warCards[WAR_SOUTH][2], MakeCard(ACEHIGH, CLUBS));
    EXPECT_EQ(war.warCards[WAR_NORTH][1], MakeCard(ACEHIGH, HEARTS));
    EXPECT_EQ(state.Live().m_nTies, 1);
    EXPECT_EQ(state.GetCurrentPlayer(), WAR_NORTH);
    state.PlayCard();
    const WarPlay decided = state.PlayCard();
    EXPECT_EQ(decided.winner, WAR_SOUTH);
    // The margin is the difference in rank of the two deciding cards; the tied nines and the war
    // cards do not enter into it.
    EXPECT_EQ(state.Live().m_nMargin, KING - 4);
    EXPECT_EQ(state.GetWarsWon(WAR_SOUTH), 1);
    EXPECT_TRUE(state.Live().m_bAceCaptured) << "north's ace was among its war cards";
    // The collected cards go under the card still in hand, the winner's own first. Within a seat
    // battle and war cards alternate while both last: battle 9 and K with war 2, 3 and A gives 9,
    // 2, K, 3, A.
    const std::vector<CardCode> expected = {
        MakeCard(5, CLUBS),                                                                        // kept
        MakeCard(9, CLUBS),       MakeCard(2, CLUBS),  MakeCard(KING, CLUBS), MakeCard(3, CLUBS),  // south's
        MakeCard(ACEHIGH, CLUBS),  // south's war 3
        MakeCard(9, HEARTS),      MakeCard(2, HEARTS), MakeCard(4, HEARTS),   MakeCard(ACEHIGH, HEARTS),
        MakeCard(6, HEARTS),
    };
    EXPECT_EQ(Pile(state, WAR_SOUTH, WAR_PILE_HAND), expected);
    EXPECT_EQ(Pile(state, WAR_NORTH, WAR_PILE_HAND), std::vector<CardCode>{MakeCard(7, HEARTS)});
    EXPECT_EQ(state.CountTableCards(), 0);
    // North's 7 beats south's 5: north takes its own card back first.
    state.PlayCard();
    EXPECT_EQ(state.PlayCard().winner, WAR_NORTH);
    EXPECT_EQ(Pile(state, WAR_NORTH, WAR_PILE_HAND),
              (std::vector<CardCode>{MakeCard(7, HEARTS), MakeCard(5, CLUBS)}));
}

// Counters at the most a save holds stay there as play goes on, so every position stays savable.
TEST_F(WarStateTest, CountersAtTheSavedLimitStayThereAndTheRecordIsStillAccepted) {
    // Without a limit of wars the huge counts set below cannot end the game before the counters
    // are tested.
    state.SetWarsToWin(0);
    // A tie, three war cards each, then south's king wins the war; the rest of the pack follows.
    std::vector<CardCode> south = {MakeCard(9, CLUBS), MakeCard(2, CLUBS), MakeCard(3, CLUBS),
                                   MakeCard(4, CLUBS), MakeCard(KING, CLUBS)};
    std::vector<CardCode> north = {MakeCard(9, HEARTS), MakeCard(2, HEARTS), MakeCard(3, HEARTS),
                                   MakeCard(6, HEARTS), MakeCard(4, HEARTS)};
    // The other 42 cards go to the shorter hand, south first when equal, so both reach 26. The
    // whole pack is needed because a record with a card missing is refused.
    for (int suit = CLUBS; suit <= SPADES; suit++)
        for (int rank = TWO; rank <= ACEHIGH; rank++) {
            const CardCode card = MakeCard(rank, suit);
            if (std::find(south.begin(), south.end(), card) == south.end() &&
                std::find(north.begin(), north.end(), card) == north.end())
                (south.size() <= north.size() ? south : north).push_back(card);
        }
    SetHands(state, south, north);
    for (WarSeatRecord& seat : state.Live().m_aSeats) seat.m_nWarsWon = kSavedCountLimit;
    // Ties equal to the turn are accepted at this limit, although 77 ties at turn 77 are refused
    // in the damage test; otherwise a game with both counters full could not be saved.
    state.Live().m_nTurn = state.Live().m_nTies = state.Live().m_nGamesDealt = kSavedCountLimit;
    // Four plays are the tied nines and the deciding pair, so both a war declared and a war won
    // try to raise a full counter.
    for (int play = 0; play < 4; play++) state.PlayCard();
    EXPECT_EQ(state.GetWarsWon(WAR_SOUTH), kSavedCountLimit);
    EXPECT_EQ(state.Live().m_nTies, kSavedCountLimit);
    EXPECT_EQ(state.GetTurn(), kSavedCountLimit);
    uint8_t block[WAR_RECORD_SIZE];
    ASSERT_TRUE(state.Live().Write(block, sizeof block));
    EXPECT_TRUE(WarRecord::Accepts(block, sizeof block));
    // A new deal would raise the count of games dealt, which must also stop at the limit.
    state.NewGame();
    EXPECT_EQ(state.Live().m_nGamesDealt, kSavedCountLimit);
    ASSERT_TRUE(state.Live().Write(block, sizeof block));
    EXPECT_TRUE(WarRecord::Accepts(block, sizeof block));
}

TEST_F(WarStateTest, AWarLaysUpToThreeAndKeepsOneCard) {
    struct Case {
        int left;  // cards in each hand after the tied pair
        int laid;
    };
    // Each seat lays the smaller of three and the cards left minus one: 4 left lays 3, 3 lays 2,
    // and 1 lays none, so a card always remains to decide the war.
    for (const Case c : {Case{4, 3}, Case{3, 2}, Case{2, 1}, Case{1, 0}, Case{10, 3}}) {
        std::vector<CardCode> south = {MakeCard(8, CLUBS)}, north = {MakeCard(8, HEARTS)};
        for (int i = 0; i < c.left; i++) {
            south.push_back(MakeCard(2 + i % 13, SPADES));
            north.push_back(MakeCard(2 + i % 13, DIAMONDS));
        }
        SetHands(state, south, north);
        state.PlayCard();
        const WarPlay play = state.PlayCard();
        EXPECT_EQ(state.GetResult(), WAR_RESULT_NONE) << c.left;
        EXPECT_EQ(state.GetCardCount(WAR_SOUTH, WAR_PILE_WAR), c.laid) << c.left;
        EXPECT_EQ(state.GetCardCount(WAR_NORTH, WAR_PILE_WAR), c.laid) << c.left;
        EXPECT_EQ(state.GetCardCount(WAR_SOUTH, WAR_PILE_HAND), c.left - c.laid) << c.left;
        // War cards are reported from slot 0 on, and slots with no card laid hold EMPTY_CARD; with
        // two cards left only slot 0 is filled.
        for (int j = 0; j < 3; j++)
            EXPECT_EQ(play.warCards[WAR_NORTH][j] != EMPTY_CARD, j < c.laid) << c.left;
    }
}

TEST_F(WarStateTest, GameOverPrecedence) {
    struct Case {
        const char* what;
        int southCards, northCards, southWars, northWars, warsToWin, result;
    };
    // The order shows in the cases where two conditions hold: both hands empty is a tie whatever
    // the wars, and south's reached limit wins over north's and even over south's own empty hand,
    // as 3 wars of 3 with no cards still gives south the game.
    const Case cases[] = {
        {"both hands empty", 0, 0, 5, 5, 3, WAR_RESULT_TIE},
        {"north empty", 5, 0, 0, 3, 3, WAR_RESULT_SOUTH},
        {"south reached its wars", 5, 5, 3, 3, 3, WAR_RESULT_SOUTH},
        {"south empty", 0, 5, 3, 0, 6, WAR_RESULT_NORTH},
        {"south empty before its wars count", 0, 5, 3, 0, 3, WAR_RESULT_SOUTH},
        {"north reached its wars", 5, 5, 2, 3, 3, WAR_RESULT_NORTH},
        {"wars beyond the limit", 5, 5, 8, 0, 9, WAR_RESULT_NONE},
        {"no limit", 5, 5, 20, 20, 0, WAR_RESULT_NONE},
    };
    for (const Case& c : cases) {
        host.SetOptions(c.warsToWin, true);
        std::vector<CardCode> south, north;
        for (int i = 0; i < c.southCards; i++) south.push_back(MakeCard(2 + i, CLUBS));
        for (int i = 0; i < c.northCards; i++) north.push_back(MakeCard(2 + i, HEARTS));
        SetHands(state, south, north);
        // One state serves all cases, so the result of the case before is cleared first.
        state.Live().m_nResult = WAR_RESULT_NONE;
        state.Live().m_aSeats[0].m_nWarsWon = c.southWars;
        state.Live().m_aSeats[1].m_nWarsWon = c.northWars;
        state.CheckGameOver();
        EXPECT_EQ(state.GetResult(), c.result) << c.what;
    }
}

TEST_F(WarStateTest, ATieWithAnEmptyHandEndsAtOnceWithTheCardsOnTheTable) {
    // South's only card ties and its hand is then empty, so it has nothing left to decide a war
    // with. North, with a 3 left, wins the game, yet the battle has no winner and both nines stay
    // on the table.
    SetHands(state, {MakeCard(9, CLUBS)}, {MakeCard(9, HEARTS), MakeCard(3, HEARTS)});
    state.PlayCard();
    const int turn = state.GetTurn();
    const WarPlay play = state.PlayCard();
    EXPECT_EQ(state.GetResult(), WAR_RESULT_NORTH);
    EXPECT_EQ(state.GetWinner(), WAR_NORTH);
    EXPECT_EQ(play.winner, -1);
    EXPECT_EQ(state.CountTableCards(), 2);
    EXPECT_EQ(state.GetTurn(), turn) << "no turn counted";

    // With one card each the tie empties both hands, and the game has no winner at all.
    SetHands(state, {MakeCard(9, CLUBS)}, {MakeCard(9, HEARTS)});
    state.Live().m_nResult = WAR_RESULT_NONE;
    state.PlayCard();
    state.PlayCard();
    EXPECT_EQ(state.GetResult(), WAR_RESULT_TIE);
    EXPECT_EQ(state.GetWinner(), -1);
    EXPECT_FALSE(state.DidHumanWin());
}

TEST_F(WarStateTest, TheCloseFlag) {
    struct Case {
        int south, north;
        bool war, close;
    };
    // Cards two ranks apart are the borderline: 8 over 6 is close and 7 over 5 is not, but with a
    // war on the table 7 over 5 and even 4 over 2 are. Three apart, as 10 over 7, is not close.
    const Case cases[] = {
        {9, 7, false, true},          {7, 9, false, true}, {8, 6, false, true},
        {7, 5, false, false},         {7, 5, true, true},  {10, 7, false, false},
        {ACEHIGH, KING, false, true}, {4, 2, true, true},  {4, 2, false, false},
    };
    for (const Case& c : cases) {
        std::vector<CardCode> south, north;
        if (c.war) {
            // The threes tie with two cards left in each hand, so one ten is laid as a war card
            // and the card under test is the last, which decides the war.
            south = {MakeCard(3, CLUBS), MakeCard(10, CLUBS), MakeCard(c.south, CLUBS)};
            north = {MakeCard(3, HEARTS), MakeCard(10, HEARTS), MakeCard(c.north, HEARTS)};
        } else {
            south = {MakeCard(c.south, CLUBS), MakeCard(10, CLUBS)};
            north = {MakeCard(c.north, HEARTS), MakeCard(10, HEARTS)};
        }
        SetHands(state, south, north);
        state.Live().m_nResult = WAR_RESULT_NONE;
        if (c.war) {
            state.PlayCard();
            state.PlayCard();
            ASSERT_EQ(state.GetCardCount(WAR_SOUTH, WAR_PILE_WAR), 1);
        }
        state.PlayCard();
        const WarPlay play = state.PlayCard();
        EXPECT_EQ(play.close, c.close) << c.south << " " << c.north << (c.war ? " war" : "");
        EXPECT_EQ(play.winner, c.south > c.north ? WAR_SOUTH : WAR_NORTH);
    }
}

TEST_F(WarStateTest, TheAceFlagCountsOnlyTheLosersWarCards) {
    // South's own ace among its war cards is no capture.
    SetHands(state, {MakeCard(5, CLUBS), MakeCard(ACEHIGH, CLUBS), MakeCard(KING, CLUBS), MakeCard(2, CLUBS)},
             {MakeCard(5, HEARTS), MakeCard(4, HEARTS), MakeCard(6, HEARTS), MakeCard(3, HEARTS)});
    // The fives tie, each seat lays two of its three cards, and the last ones decide: north's 3
    // beats south's 2 and takes the ace and king. In the next hand south's last card is a 9, so
    // the ace goes back to its owner.
    for (int i = 0; i < 4; i++) state.PlayCard();
    EXPECT_EQ(state.GetWarsWon(WAR_NORTH), 1);
    EXPECT_TRUE(state.Live().m_bAceCaptured) << "north took south's ace";
    SetHands(state, {MakeCard(5, CLUBS), MakeCard(ACEHIGH, CLUBS), MakeCard(KING, CLUBS), MakeCard(9, CLUBS)},
             {MakeCard(5, HEARTS), MakeCard(4, HEARTS), MakeCard(6, HEARTS), MakeCard(3, HEARTS)});
    for (int i = 0; i < 4; i++) state.PlayCard();
    EXPECT_FALSE(state.Live().m_bAceCaptured);
    // A plain battle clears it.
    state.Live().m_bAceCaptured = 1;
    SetHands(state, {MakeCard(5, CLUBS), MakeCard(2, CLUBS)}, {MakeCard(4, HEARTS), MakeCard(3, HEARTS)});
    state.PlayCard();
    state.PlayCard();
    EXPECT_FALSE(state.Live().m_bAceCaptured);
    EXPECT_EQ(state.GetWarsWon(WAR_SOUTH), 0) << "no war on the table";
}

TEST_F(WarStateTest, TurnHintsAndHumanSeats) {
    SeedSelfPlayRandom(7);
    state.Init();
    EXPECT_EQ(state.GetTurnHintId(), 0) << "north is a computer";
    state.PlayCard();
    // The test host counts south as human, so a hint appears as soon as the turn passes to it.
    EXPECT_EQ(state.GetTurnHintId(), WAR_HINT_PLAY);
    host.m_human[1] = true;
    SetHands(state, {MakeCard(5, CLUBS), MakeCard(2, CLUBS), MakeCard(3, CLUBS)},
             {MakeCard(5, HEARTS), MakeCard(4, HEARTS), MakeCard(6, HEARTS)});
    // The fives tie and each seat lays one war card. North opens again, now as a human, and gets
    // the hint for a battle that goes on instead of the one for a plain play.
    state.PlayCard();
    state.PlayCard();
    EXPECT_EQ(state.GetCurrentPlayer(), WAR_NORTH);
    EXPECT_EQ(state.GetTurnHintId(), WAR_HINT_ANSWER) << "after a war";
    host.m_human[1] = false;
}

TEST_F(WarStateTest, ARepeatedPositionEndsTheGameAsATie) {
    // Four battles bring this position back: south 3C 2C, north 2D 3D. No war is won in the round,
    // so no limit of wars would end it either.
    const std::vector<CardCode> south = {MakeCard(3, CLUBS), MakeCard(2, CLUBS)};
    const std::vector<CardCode> north = {MakeCard(2, DIAMONDS), MakeCard(3, DIAMONDS)};
    for (int warsToWin : {0, 3}) {
        host.SetOptions(warsToWin, true);
        SetHands(state, south, north);
        state.Live().m_nResult = WAR_RESULT_NONE;
        int battles = 0;
        // The cap of 40 battles lets the test fail instead of running forever if the game does not
        // end.
        while (!state.IsGameOver() && battles < 40) {
            state.PlayCard();
            state.PlayCard();
            battles++;
            // Cards only move between hands and table, so the four must all be there after every
            // battle.
            ASSERT_EQ(CountAllCards(state), 4);
        }
        EXPECT_EQ(state.GetResult(), WAR_RESULT_TIE) << warsToWin;
        EXPECT_LE(battles, 12) << warsToWin;
    }
}

TEST_F(WarStateTest, SavedGameIsTheSnapshot) {
    SeedSelfPlayRandom(99);
    state.Init();
    state.TakeSnapshot();
    // A copy, taken before the play below changes the live record, to compare the saved bytes
    // with.
    const WarRecord before = state.Snapshot();
    state.PlayCard();
    std::vector<uint8_t> saved(WAR_RECORD_SIZE);
    // Saving writes the snapshot and not the live record, so TakeSnapshot must run at each point
    // that a save should be able to return to.
    ASSERT_TRUE(state.WriteSavedGame(saved.data(), saved.size()));
    EXPECT_EQ(saved, Bytes(before)) << "the play after the snapshot is not saved";
    WarState other(&host);
    ASSERT_TRUE(other.ReadSavedGame(saved.data(), saved.size()));
    // Reading a save fills both records, so the restored game can be saved again before it takes a
    // snapshot of its own.
    EXPECT_EQ(Bytes(other.Live()), saved);
    EXPECT_EQ(Bytes(other.Snapshot()), saved);
    // In the first state the turn has passed to south; the restored one is back before north's
    // opening card.
    EXPECT_EQ(other.GetCurrentPlayer(), WAR_NORTH);
}

}  // namespace warstate_tests
