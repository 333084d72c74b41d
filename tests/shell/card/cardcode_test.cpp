/*
 * Pins down the packed card code and the functions that work on fixed arrays of such codes. Most
 * tests write a hand as card text, turn it into one array slot per token, call a function with the
 * array and its capacity, and compare the text of the result. Empty slots matter throughout: some
 * functions stop at the first one, others look past it. Tests that expect a reported failure run
 * in the sandbox fixture and count the failed assertions by their expression text, as a total that
 * grows during the test.
 */
#include "shell/card/cardcode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kivlib/kivshell.h"
#include "tests/support/apptestfixture.h"
#include "tests/support/shell/cardtext.h"

namespace cardcode_tests {

using dravo_test::AppSandboxTest;

// Cards from a card text ("AS 10H ..."); "-" is an empty slot.
std::vector<CardCode> Cards(const std::string& text) {
    // Each token takes one slot, "-" included, so the number of tokens is the capacity that the
    // tests pass along with data(). "2C 5C - -" gives a capacity of 4 with two cards in it.
    return dravo_test::CardsFromText(text);
}

std::string Text(const std::vector<CardCode>& cards) {
    return dravo_test::CardsText(cards);
}

// Base of the tests that look at reported assertions through CountAsserts; tests that need no such
// count use plain TEST.
class CardCodeTest : public AppSandboxTest {};

// The rank sits in the low byte and the suit in the byte above it: rank 14 and suit 4 give 4 * 256
// + 14 = 0x040E. WithRank and WithSuit replace one half and keep the other. The face-down code
// reads as 255 in both halves and does not count as a real card, whereas a joker without a suit
// does.
TEST(CardCode, PacksRankAndSuit) {
    EXPECT_EQ(MakeCard(14, 4), 0x040E);
    EXPECT_EQ(GetRank(0x040E), 14);
    EXPECT_EQ(GetSuit(0x040E), 4);
    EXPECT_EQ(GetRank(FACE_DOWN_CARD), 255);
    EXPECT_EQ(GetSuit(FACE_DOWN_CARD), 255);
    EXPECT_EQ(WithRank(MakeCard(QUEEN, SPADES), TWO), MakeCard(TWO, SPADES));
    EXPECT_EQ(WithSuit(MakeCard(QUEEN, SPADES), HEARTS), MakeCard(QUEEN, HEARTS));
    EXPECT_FALSE(IsRealCard(EMPTY_CARD));
    EXPECT_FALSE(IsRealCard(FACE_DOWN_CARD));
    EXPECT_TRUE(IsRealCard(MakeCard(JOKER, ANY_SUIT)));
}

TEST(CardCode, OnlyClubsAndSpadesAreBlack) {
    // Indexed by suit, 0 to 6. Red is the plain opposite of black, so suit 0, the tarot trumps (5)
    // and suit 6 are expected to be red as well.
    const bool black[] = {false, true, false, false, true, false, false};
    for (int suit = 0; suit <= 6; suit++) {
        CardCode card = MakeCard(5, suit);
        EXPECT_EQ(IsBlackCard(card), black[suit] ? 1 : 0) << suit;
        EXPECT_EQ(CardIsBlack(card), black[suit]) << suit;
        EXPECT_EQ(IsRedCard(card), !black[suit]) << suit;
    }
}

// The index n counts tokens from 0, and an index past the last token gives rank 0 and suit 0
// without a report. A letter's meaning depends on its place: in "CD" the C is rank 12 and the D is
// diamonds, while in "DS" the D is rank 13. A small "a" is the low ace, rank 1; a capital "A" is
// rank 14.
TEST_F(CardCodeTest, ParsesCardTextTokens) {
    struct Case {
        const char* text;
        int n;
        int rank;
        int suit;
    };
    const Case cases[] = {
        {"AS 10H JoC", 0, 14, 4},
        {"AS 10H JoC", 1, 10, 3},
        {"AS 10H JoC", 2, 15, 1},
        {"AS 10H JoC", 3, 0, 0},
        {"aD", 0, 1, 2},
        {"21T", 0, 21, 5},
        {"1E", 0, 1, 6},
        {"JoA", 0, 15, 0},
        {"JH", 0, 11, 3},
        {"VH", 0, 11, 3},
        {"CD", 0, 12, 2},
        {"QC", 0, 12, 1},
        {"DS", 0, 13, 4},
        {"KS", 0, 13, 4},
        {"RC", 0, 14, 1},
        {"9D", 0, 9, 2},
        {"", 0, 0, 0},
        {"AS ", 1, 0, 0},
        {"AS KS", 5, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting from -1 shows that the parser really writes the zeros expected for a missing
        // token, instead of leaving the variables alone.
        int rank = -1;
        int suit = -1;
        ParseCardText(c.text, c.n, &rank, &suit);
        EXPECT_EQ(rank, c.rank) << c.text << " #" << c.n;
        EXPECT_EQ(suit, c.suit) << c.text << " #" << c.n;
    }
    EXPECT_EQ(CountAsserts("FALSE"), 0);
}

// Rank and suit are read independently: an unreadable half is reported and its output keeps the
// old value, here 7, while the other half is still stored.
TEST_F(CardCodeTest, UnreadableTokensReportAndLeaveOutputs) {
    int rank = 7;
    int suit = 7;
    ParseCardText("0S", 0, &rank, &suit);  // a leading zero is no rank
    EXPECT_EQ(rank, 7);
    EXPECT_EQ(suit, 4);
    rank = 7;
    suit = 7;
    ParseCardText("KX", 0, &rank, &suit);
    EXPECT_EQ(rank, 13);
    EXPECT_EQ(suit, 7);
    rank = 7;
    suit = 7;
    ParseCardText("AS  KH", 1, &rank, &suit);  // two spaces make an empty token
    EXPECT_EQ(rank, 7);
    EXPECT_EQ(suit, 7);
    rank = 7;
    suit = 7;
    ParseCardText("1", 0, &rank, &suit);  // no suit letter: only the terminator is read
    EXPECT_EQ(rank, 1);
    EXPECT_EQ(suit, 7);
    // One report for each unread half: the rank of "0S", the suit of "KX", both halves of the
    // empty token and the suit of "1", so 1 + 1 + 2 + 1 = 5.
    EXPECT_EQ(CountAsserts("FALSE"), 5);
}

// The tarot flag picks the letters for the high ranks: 11 to 14 are J, Q, K, A without it and V,
// C, D, R with it. Rank 1 without the flag is also written as A. A suit without a letter, such as
// 9, leaves just the rank.
TEST(CardCode, WritesCardText) {
    struct Case {
        int rank;
        int suit;
        bool tarot;
        const char* text;
    };
    const Case cases[] = {
        {1, 4, false, "AS"},  {14, 4, false, "AS"},  {12, 2, true, "CD"},   {21, 5, true, "21T"},
        {15, 0, false, "Jo"}, {15, 1, false, "JoC"}, {10, 3, false, "10H"}, {11, 1, false, "JC"},
        {13, 3, false, "KH"}, {11, 1, true, "VC"},   {13, 3, true, "DH"},   {14, 4, true, "RS"},
        {1, 6, true, "1E"},   {12, 5, true, "12T"},  {2, 9, false, "2"},
    };
    for (const Case& c : cases) {
        char buf[CARD_TEXT_SIZE];
        GetCardText(buf, c.rank, c.suit, c.tarot);
        EXPECT_STREQ(buf, c.text) << c.rank << "/" << c.suit << "/" << c.tarot;
    }
}

TEST(CardCode, CardTextRoundTripsEveryDeckCard) {
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        // Starts at 2 because rank 1 would not survive the trip: it is written as "A", which reads
        // back as 14.
        for (int rank = 2; rank <= JOKER; rank++) {
            char buf[CARD_TEXT_SIZE];
            GetCardText(buf, rank, suit, false);
            int r = 0;
            int s = 0;
            ParseCardText(buf, 0, &r, &s);
            EXPECT_EQ(MakeCard(r, s), MakeCard(rank, suit)) << buf;
        }
    }
}

// The key is "SID_CARD_" followed by the card text, so the tarot flag affects it too, and a low
// ace shares its key with the high ace of the same suit.
TEST(CardCode, CardNameKeyComesFromTheCardText) {
    kivShell shell;  // without string tables a key reads as itself
    EXPECT_STREQ(GetCardName(QUEEN, SPADES, false), "SID_CARD_QS");
    EXPECT_STREQ(GetCardName(21, TAROT_TRUMPS, true), "SID_CARD_21T");
    EXPECT_STREQ(GetCardName(1, HEARTS, false), "SID_CARD_AH");
}

// AddCard fills the first empty slot and leaves a full array unchanged with a report. InsertCardAt
// shifts the later cards right from a zero-based index, and the card it pushes out is not
// reported. The sorted inserts compare ranks first and expect an array already in that order.
TEST_F(CardCodeTest, AddsAndInsertsIntoArrays) {
    std::vector<CardCode> a = Cards("2C 5C - -");
    AddCard(a.data(), 4, MakeCard(9, HEARTS));
    EXPECT_EQ(Text(a), "2C 5C 9H -");

    std::vector<CardCode> full = Cards("2C 3C 4C");
    AddCard(full.data(), 3, MakeCard(9, HEARTS));
    EXPECT_EQ(Text(full), "2C 3C 4C");
    EXPECT_EQ(CountAsserts("false"), 1);

    InsertCardAt(full.data(), 3, MakeCard(ACEHIGH, SPADES), 1);  // the last slot's card falls off
    EXPECT_EQ(Text(full), "2C AS 3C");

    std::vector<CardCode> asc = Cards("2C 5C 5S 9H - -");
    InsertCardAscending(asc.data(), 6, MakeCard(5, SPADES));  // after the equal card
    EXPECT_EQ(Text(asc), "2C 5C 5S 5S 9H -");
    InsertCardAscending(asc.data(), 6, MakeCard(KING, CLUBS));  // at the first empty slot
    EXPECT_EQ(Text(asc), "2C 5C 5S 5S 9H KC");
    InsertCardAscending(asc.data(), 6, MakeCard(ACEHIGH, CLUBS));  // no place left
    EXPECT_EQ(Text(asc), "2C 5C 5S 5S 9H KC");
    // One report from AddCard and one from the last ascending insert; InsertCardAt added none
    // although it dropped 4C.
    EXPECT_EQ(CountAsserts("false"), 2);

    std::vector<CardCode> desc = Cards("KS 9H 2C - -");
    InsertCardDescending(desc.data(), 5, MakeCard(10, DIAMONDS));
    EXPECT_EQ(Text(desc), "KS 10D 9H 2C -");
    InsertCardDescending(desc.data(), 5, MakeCard(2, DIAMONDS));  // equal ranks: the higher suit first
    EXPECT_EQ(Text(desc), "KS 10D 9H 2D 2C");
}

TEST_F(CardCodeTest, InsertsAfterAGivenCard) {
    struct Case {
        const char* before;
        const char* card;
        const char* after;
        const char* expected;
        int asserts;
    };
    const Case cases[] = {
        {"2C 5C 9H -", "3D", "5C", "2C 5C 3D 9H", 0},
        {"2C 5C - -", "3D", "KS", "2C 5C 3D -", 0},  // absent: the first empty slot
        {"2C 5C 9H", "3D", "KS", "2C 5C 9H", 1},     // absent from a full array
        {"2C 5C 9H", "3D", "9H", "2C 5C 9H", 1},     // after the last slot
    };
    // The assertion count is never reset between cases, so it is compared with the running sum of
    // the expected reports.
    int asserts = 0;
    for (const Case& c : cases) {
        std::vector<CardCode> a = Cards(c.before);
        InsertCardAfter(a.data(), static_cast<int>(a.size()), Cards(c.card)[0], Cards(c.after)[0]);
        EXPECT_EQ(Text(a), c.expected) << c.before;
        asserts += c.asserts;
        EXPECT_EQ(CountAsserts("false"), asserts) << c.before;
    }
}

// RemoveCard takes out the first match alone and closes the hole, so the second 2C stays. A card
// that is absent changes nothing and is not reported.
TEST_F(CardCodeTest, RemovesAndPopsCards) {
    std::vector<CardCode> a = Cards("2C 5C 2C 9H");
    RemoveCard(a.data(), 4, MakeCard(2, CLUBS));
    EXPECT_EQ(Text(a), "5C 2C 9H -");
    RemoveCard(a.data(), 4, MakeCard(ACEHIGH, CLUBS));
    EXPECT_EQ(Text(a), "5C 2C 9H -");

    std::vector<CardCode> gap = Cards("5C - 9H 2D");  // empty slots do not stop the search
    RemoveCard(gap.data(), 4, MakeCard(2, DIAMONDS));
    EXPECT_EQ(Text(gap), "5C - 9H -");

    // The last card is the one before the first empty slot: in "5C 2C 9H -" that is 9H, and the
    // second last is 2C.
    EXPECT_EQ(GetLastCard(a.data(), 4), MakeCard(9, HEARTS));
    EXPECT_EQ(GetSecondLastCard(a.data(), 4), MakeCard(2, CLUBS));
    EXPECT_EQ(PopLastCard(a.data(), 4), MakeCard(9, HEARTS));
    EXPECT_EQ(Text(a), "5C 2C - -");
    EXPECT_EQ(CountAsserts("false"), 0);

    // With slot 0 empty the array counts as having no cards, even though 5C lies behind it. Asking
    // for a card that is not there returns EMPTY_CARD, and the three such calls bring the total to
    // 3.
    std::vector<CardCode> empty = Cards("- 5C");
    EXPECT_EQ(PopLastCard(empty.data(), 2), EMPTY_CARD);
    EXPECT_EQ(Text(empty), "- 5C");
    EXPECT_EQ(GetLastCard(empty.data(), 2), EMPTY_CARD);
    std::vector<CardCode> one = Cards("5C -");
    EXPECT_EQ(GetSecondLastCard(one.data(), 2), EMPTY_CARD);
    EXPECT_EQ(CountAsserts("false"), 3);
}

// ANY_RANK and ANY_SUIT act as wildcards, and the lowest matching index wins. The search ends at
// the first empty slot or at the capacity, whichever comes first, which is why 9H in slot 6 is out
// of reach.
TEST_F(CardCodeTest, FindsAndCountsUntilTheFirstEmptySlot) {
    std::vector<CardCode> a = Cards("2C QS JoC 7T 5C - 9H");
    EXPECT_EQ(FindCard(a.data(), 7, ANY_RANK, ANY_SUIT), 0);
    EXPECT_EQ(FindCard(a.data(), 7, QUEEN, ANY_SUIT), 1);
    EXPECT_EQ(FindCard(a.data(), 7, ANY_RANK, TAROT_TRUMPS), 3);
    EXPECT_EQ(FindCard(a.data(), 7, MakeCard(5, CLUBS)), 4);
    EXPECT_EQ(FindCard(a.data(), 7, 9, HEARTS), -1);  // behind the empty slot
    EXPECT_EQ(FindCard(a.data(), 3, 5, CLUBS), -1);   // beyond the capacity
    std::vector<CardCode> none = Cards("- 2C");
    EXPECT_EQ(FindCard(none.data(), 2, ANY_RANK, ANY_SUIT), -1);

    EXPECT_TRUE(HasCard(a.data(), 7, MakeCard(QUEEN, SPADES)));
    EXPECT_FALSE(HasCard(a.data(), 7, MakeCard(QUEEN, HEARTS)));
    EXPECT_EQ(CountAsserts("false"), 0);
    EXPECT_TRUE(HasCard(a.data(), 7, EMPTY_CARD));  // reported, then "any card at all"
    EXPECT_FALSE(HasCard(none.data(), 2, EMPTY_CARD));
    EXPECT_EQ(CountAsserts("false"), 2);

    EXPECT_EQ(CountPackedCards(a.data(), 7), 5);
    EXPECT_EQ(CountPackedCards(a.data(), 3), 3);  // never past the capacity
    // Counts 2C and 5C. The joker is stored with suit clubs but is left out here, while
    // SumRanksOfSuit below does add its 15.
    EXPECT_EQ(CountCardsOfSuit(a.data(), 7, CLUBS), 2);
    EXPECT_EQ(CountCardsOfSuit(a.data(), 7, ANY_SUIT), 5);  // the joker and the trump 7 count
    EXPECT_EQ(CountTarotCardsOfSuit(a.data(), 7, TAROT_TRUMPS), 1);
    // Both bounds are included: QS (12), 7T and 5C (5) lie in the range, 2C and the joker (15) do
    // not.
    EXPECT_EQ(CountCardsInRange(a.data(), 7, ANY_SUIT, 5, 12), 3);
    EXPECT_EQ(CountCardsOfRank(a.data(), 7, 9), 0);
    EXPECT_EQ(SumRanksOfSuit(a.data(), 7, CLUBS), 2 + 15 + 5);

    std::vector<CardCode> trumps = Cards("21T 16T 1T 3S");
    EXPECT_EQ(CountCardsOfSuit(trumps.data(), 4, ANY_SUIT), 2);  // trumps above 15 are no suit cards
    EXPECT_EQ(CountTarotCardsOfSuit(trumps.data(), 4, TAROT_TRUMPS), 3);
}

// The spades are 3, 9, 12 and 14, so the second highest is 12 and the second lowest is 9. A rank
// of 0 means that there is no such card. Unlike FindCard, these functions look past an empty slot.
TEST_F(CardCodeTest, FindsTheNthHighestAndLowestOfASuit) {
    std::vector<CardCode> hand = Cards("3S KH 9S - AS 2D QS");  // cards after a gap still count
    EXPECT_EQ(GetHighestRankOfSuit(hand.data(), 7, SPADES), 14);
    EXPECT_EQ(GetNthHighestRankOfSuit(2, hand.data(), 7, SPADES), 12);
    EXPECT_EQ(GetNthHighestRankOfSuit(4, hand.data(), 7, SPADES), 3);
    EXPECT_EQ(GetNthHighestRankOfSuit(5, hand.data(), 7, SPADES), 0);
    EXPECT_EQ(GetLowestRankOfSuit(hand.data(), 7, SPADES), 3);
    EXPECT_EQ(GetNthLowestRankOfSuit(2, hand.data(), 7, SPADES), 9);
    EXPECT_EQ(GetLowestRankOfSuit(hand.data(), 7, CLUBS), 0);

    std::vector<CardCode> oneSpade = Cards("2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC 4S");
    EXPECT_EQ(GetNthLowestRankOfSuit(2, oneSpade.data(), 13, SPADES), 0);
    EXPECT_EQ(CountAsserts("n > 0"), 0);
    // Positions count from 1. Asking for position 0 is reported and gives 0, whereas asking for
    // more cards than the suit has gives 0 silently.
    EXPECT_EQ(GetNthHighestRankOfSuit(0, oneSpade.data(), 13, SPADES), 0);
    EXPECT_EQ(CountAsserts("n > 0"), 1);
}

// Suits rise in the order of their numbers, and equal ranks are ordered by suit. The descending
// sort is the exact mirror of the rising one, so the empty slots come first; functions that stop
// at the first empty slot would find no cards in its result.
TEST(CardCode, SortsBySuitAndByRank) {
    std::vector<CardCode> a = Cards("- 9H 2S 9C - AH 2C");
    SortCardsBySuit(a.data(), 7);
    EXPECT_EQ(Text(a), "2C 9C 9H AH 2S - -");
    a = Cards("- 9H 2S 9C - AH 2C");
    SortCardsByRank(a.data(), 7);
    EXPECT_EQ(Text(a), "2C 2S 9C 9H AH - -");
    a = Cards("- 9H 2S 9C - AH 2C");
    SortCardsByRankDescending(a.data(), 7);
    EXPECT_EQ(Text(a), "- - AH 9H 9C 2S 2C");
}

TEST(CardCode, SortsWithEachTrumpSuitLast) {
    struct Case {
        int trump;
        const char* expected;
    };
    // Each suit by rising rank; trumps last, colours alternating.
    const Case cases[] = {
        {CLUBS, "3D KD 2S 4H 5C JC"},  {DIAMONDS, "5C JC 4H 2S 3D KD"},     {HEARTS, "5C JC 3D KD 2S 4H"},
        {SPADES, "3D KD 5C JC 4H 2S"}, {TAROT_TRUMPS, "3D KD 5C JC 4H 2S"}, {0, "5C JC 3D KD 4H 2S"},
    };
    // Tarot trumps give the same order as spades. Trump 0 means no trump and gives the plain suit
    // order clubs, diamonds, hearts, spades, where the two red suits stand side by side.
    for (const Case& c : cases) {
        std::vector<CardCode> hand = Cards("4H JC KD 2S 5C 3D");
        SortCardsWithTrump(hand.data(), 6, c.trump);
        EXPECT_EQ(Text(hand), c.expected) << c.trump;
    }
}

TEST(CardCode, SuitOrderPutsTarotTrumpsAndTheExcuseLast) {
    std::vector<CardCode> hand = Cards("1E 5T - 3C 21T 2H 1T");
    // The four suits are not a list from left to right: hearts are passed before clubs, yet 3C
    // comes out ahead of 2H.
    SortCardsInSuitOrder(hand.data(), 7, HEARTS, CLUBS, SPADES, DIAMONDS);
    char buf[CARD_TEXT_SIZE];
    std::string out;
    // Written out by hand to set the tarot flag, since without it rank 1 is written as "A". Each
    // token adds a space, so the expected text ends in one.
    for (CardCode c : hand) {
        GetCardText(buf, GetRank(c), GetSuit(c), true);
        out += c == EMPTY_CARD ? std::string("- ") : std::string(buf) + " ";
    }
    EXPECT_EQ(out, "3C 2H 1E 1T 5T 21T - ");
}

// True means that the first card belongs behind the second. For two suits that are both not named
// as last, the answer is false in either direction, so such a pair keeps its present order. With 0
// as the last suit, the suit numbers decide instead.
TEST(CardCode, OrderingTestsWithSuitsLast) {
    const CardCode c5 = MakeCard(5, CLUBS), c9 = MakeCard(9, CLUBS), d2 = MakeCard(2, DIAMONDS),
                   h3 = MakeCard(3, HEARTS), s4 = MakeCard(4, SPADES);
    EXPECT_TRUE(CardSortsAfterWithSuitLast(c9, c5, HEARTS));  // one suit: by rank
    EXPECT_TRUE(CardSortsAfterWithSuitLast(h3, s4, HEARTS));
    EXPECT_FALSE(CardSortsAfterWithSuitLast(s4, h3, HEARTS));
    EXPECT_FALSE(CardSortsAfterWithSuitLast(s4, c5, HEARTS));  // neither last: not reordered
    EXPECT_FALSE(CardSortsAfterWithSuitLast(c5, s4, HEARTS));
    EXPECT_TRUE(CardSortsAfterWithSuitLast(s4, c5, 0));

    EXPECT_TRUE(CardSortsAfterWithTwoSuitsLast(h3, d2, CLUBS, HEARTS));
    // Of the two last suits the second one goes to the very end, so clubs stay ahead of hearts but
    // behind spades.
    EXPECT_FALSE(CardSortsAfterWithTwoSuitsLast(c5, h3, CLUBS, HEARTS));
    EXPECT_TRUE(CardSortsAfterWithTwoSuitsLast(c5, s4, CLUBS, HEARTS));
    EXPECT_FALSE(CardSortsAfterWithTwoSuitsLast(s4, d2, CLUBS, HEARTS));
    EXPECT_TRUE(CardSortsAfterWithTwoSuitsLast(c5, d2, CLUBS, 0));
    EXPECT_TRUE(CardSortsAfterWithTwoSuitsLast(s4, d2, 0, HEARTS));  // by suit
}

TEST_F(CardCodeTest, TrumpSuitPositions) {
    // Rows: suit 1..4; columns: trump 1, 2, 3, 4 with (flagA, flagB) = (true, false).
    const int expected[4][4] = {{4, 2, 2, 2}, {1, 4, 1, 1}, {3, 1, 4, 3}, {2, 3, 3, 4}};
    // Each column holds the positions 1 to 4 once, with the trump suit at 4. With clubs as trump
    // the column reads 4, 1, 3, 2, which means diamonds, spades, hearts, clubs.
    for (int suit = 1; suit <= 4; suit++) {
        for (int trump = 1; trump <= 4; trump++) {
            EXPECT_EQ(GetTrumpSuitPosition(suit, trump, true, false), expected[suit - 1][trump - 1])
                << suit << "/" << trump;
        }
    }
    // Swapping the flags changes the places: clubs under trump spades move from 2 to 1, and
    // diamonds under trump clubs from 1 to 2. With both flags off the call gives 0 and one report.
    EXPECT_EQ(GetTrumpSuitPosition(CLUBS, SPADES, false, true), 1);
    EXPECT_EQ(GetTrumpSuitPosition(DIAMONDS, CLUBS, false, true), 2);
    EXPECT_EQ(GetTrumpSuitPosition(TAROT_TRUMPS, CLUBS, false, false), 0);
    EXPECT_EQ(CountAsserts("false"), 1);
}

TEST_F(CardCodeTest, AdjacentShuffleKeepsTheCards) {
    std::vector<CardCode> a = Cards("2C 3C 4C 5C 6C 7C 8C 9C");
    std::vector<CardCode> before = a;
    ShuffleCardsAdjacent(a.data(), 8);
    EXPECT_NE(a, before);
    // Sorting undoes the shuffle for the comparison. This works because the starting hand is one
    // suit in rising rank, so its codes are already in ascending order.
    std::sort(a.begin(), a.end());
    EXPECT_EQ(a, before);
}

}  // namespace cardcode_tests
