/*
 * Checks a deck kept as an array with an index, top, of the next card to deal. Build fills the
 * array in a fixed order, DealCard walks top down to -1, and Shuffle(true) makes the whole array
 * dealable again. Dealing starts at the array's end, so the last built card comes out first and
 * preset slots count back from there. ArrangeFromIni swaps the cards named in the settings into
 * place; it must come after any shuffle and before the deal, with the same hand count, hand size
 * and dealing order.
 */
#include "shell/card/logicaldeck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "kivlib/platform/random.h"
#include "tests/support/apptestfixture.h"

namespace logicaldeck_tests {

using dravo_test::AppSandboxTest;

class LogicalDeckTest : public AppSandboxTest {};

// Copies numCards entries whatever top is. Dealing lowers top but leaves the array alone, so cards
// already dealt are included.
std::vector<CardCode> Contents(const LogicalDeck& deck) {
    return std::vector<CardCode>(deck.cards, deck.cards + deck.numCards);
}

// Works on a copy, so the deck's own order stays as it was. Sorting lets two decks be compared by
// content, duplicates included.
std::vector<CardCode> Sorted(std::vector<CardCode> cards) {
    std::sort(cards.begin(), cards.end());
    return cards;
}

TEST_F(LogicalDeckTest, BuildsEveryDeckType) {
    struct Case {
        int type;
        int numCards;
        CardCode first;
        CardCode last;
        int copiesOfEachCard;
    };
    const Case cases[] = {
        {0, 52, MakeCard(2, CLUBS), MakeCard(14, SPADES), 1},
        {1, 104, MakeCard(2, CLUBS), MakeCard(14, SPADES), 2},
        {2, 208, MakeCard(1, CLUBS), MakeCard(13, SPADES), 4},
        {3, 312, MakeCard(1, CLUBS), MakeCard(13, SPADES), 6},
        {4, 416, MakeCard(1, CLUBS), MakeCard(13, SPADES), 8},
        {5, 52, MakeCard(1, CLUBS), MakeCard(13, SPADES), 1},
        {6, 104, MakeCard(1, CLUBS), MakeCard(13, SPADES), 2},
        {7, 53, MakeCard(2, CLUBS), MakeCard(15, ANY_SUIT), 1},
        {8, 54, MakeCard(2, CLUBS), MakeCard(15, DIAMONDS), 1},
        {9, 0, 0, 0, 0},
        {10, 0, 0, 0, 0},
        {11, 0, 0, 0, 0},
        {12, 41, MakeCard(1, CLUBS), MakeCard(15, CLUBS), 1},
        {13, 108, MakeCard(2, CLUBS), MakeCard(15, DIAMONDS), 2},
        {14, 78, MakeCard(1, CLUBS), MakeCard(1, TAROT_EXCUSE), 1},
        {15, 32, MakeCard(7, CLUBS), MakeCard(14, SPADES), 1},
        {16, 32, MakeCard(7, CLUBS), MakeCard(14, SPADES), 1},
        {17, 48, MakeCard(9, CLUBS), MakeCard(14, SPADES), 2},
        {18, 40, MakeCard(1, CLUBS), MakeCard(10, SPADES), 1},
    };
    for (const Case& c : cases) {
        LogicalDeck deck;
        deck.Build(c.type);
        EXPECT_EQ(deck.deckType, c.type);
        ASSERT_EQ(deck.numCards, c.numCards) << c.type;
        EXPECT_EQ(deck.top, c.numCards - 1) << c.type;
        EXPECT_EQ(deck.IsEmpty(), c.numCards == 0) << c.type;
        // Types 9 to 11 build an empty deck, which has no first or last card to look at. They
        // raise no assertion, unlike type 19 below.
        if (c.numCards == 0) continue;
        EXPECT_EQ(deck.cards[0], c.first) << c.type;
        EXPECT_EQ(deck.cards[c.numCards - 1], c.last) << c.type;
        std::map<CardCode, int> copies;
        for (CardCode card : Contents(deck)) copies[card]++;
        for (const auto& [card, n] : copies) EXPECT_EQ(n, c.copiesOfEachCard) << c.type << " " << card;

        // Shuffled and dealt out, the deck gives back exactly the cards it was built with.
        std::vector<CardCode> built = Contents(deck);
        deck.Shuffle(true);
        std::vector<CardCode> dealt;
        while (!deck.IsEmpty()) dealt.push_back(deck.DealCard());
        EXPECT_EQ(Sorted(dealt), Sorted(built)) << c.type;
    }
    EXPECT_EQ(CountAsserts("false"), 0);

    LogicalDeck unknown;
    unknown.Build(19);
    EXPECT_EQ(unknown.numCards, 0);
    EXPECT_TRUE(unknown.IsEmpty());
    EXPECT_EQ(CountAsserts("false"), 1);
}

TEST(LogicalDeck, TarotAndDoubledDecksInOrder) {
    LogicalDeck tarot;
    tarot.Build(14);
    // The suit cards fill indexes 0 to 55, so trump t is at 55 + t: trump 1 at 56, trump 21 at 76,
    // and the excuse follows at 77.
    for (int t = 1; t <= 21; t++) EXPECT_EQ(tarot.cards[55 + t], MakeCard(t, TAROT_TRUMPS)) << t;
    EXPECT_EQ(tarot.cards[77], MakeCard(1, TAROT_EXCUSE));
    EXPECT_EQ(tarot.cards[55], MakeCard(ACEHIGH, SPADES));

    LogicalDeck doubled;
    doubled.Build(17);
    // The two copies of a card lie side by side: the nines of clubs are at 0 and 1, so the ten
    // comes at 2.
    for (int i = 0; i < 48; i += 2) EXPECT_EQ(doubled.cards[i], doubled.cards[i + 1]) << i;
    EXPECT_EQ(doubled.cards[2], MakeCard(10, CLUBS));

    LogicalDeck jokers;
    jokers.Build(13);
    EXPECT_EQ(jokers.cards[52], MakeCard(JOKER, CLUBS));
    EXPECT_EQ(jokers.cards[54], MakeCard(2, CLUBS));  // the second pack follows the first pair of jokers
}

TEST_F(LogicalDeckTest, DealsFromTheTopUntilEmpty) {
    LogicalDeck deck;
    deck.Build(0);
    EXPECT_EQ(deck.DealCard(), MakeCard(14, 4));
    EXPECT_EQ(deck.DealCard(), MakeCard(13, 4));
    EXPECT_EQ(deck.DealCard(), MakeCard(12, 4));
    for (int i = 3; i < 52; i++) EXPECT_NE(deck.DealCard(), EMPTY_CARD);
    EXPECT_TRUE(deck.IsEmpty());
    EXPECT_EQ(CountAsserts("FALSE"), 0);
    EXPECT_EQ(deck.DealCard(), EMPTY_CARD);
    EXPECT_EQ(deck.top, -1);
    EXPECT_EQ(CountAsserts("FALSE"), 1);
}

TEST_F(LogicalDeckTest, PutCardWritesAtTopAndRaisesIt) {
    LogicalDeck deck;
    deck.Build(0);
    deck.DealCard();
    deck.PutCard(2, HEARTS);
    // One deal lowered top from 51 to 50. The card overwrites index 50 and top goes back to 51, so
    // the next deal gives the ace of spades that is still at 51.
    EXPECT_EQ(deck.cards[50], MakeCard(2, HEARTS));
    EXPECT_EQ(deck.top, 51);
    EXPECT_EQ(deck.DealCard(), MakeCard(14, SPADES));

    deck.SetTop(-1);
    deck.PutCard(2, HEARTS);
    EXPECT_EQ(deck.top, -1);
    EXPECT_EQ(CountAsserts("false"), 1);
}

TEST_F(LogicalDeckTest, ShuffleIsAPermutationThatRepeatsFromASeed) {
    LogicalDeck ordered;
    ordered.Build(1);
    LogicalDeck deck;
    deck.Build(1);
    // Dealing one card first puts top at 102, so 103 afterwards shows that Shuffle(true) takes
    // dealt cards back in.
    deck.DealCard();
    deck.Shuffle(true);
    EXPECT_EQ(deck.top, 103);
    EXPECT_NE(Contents(deck), Contents(ordered));
    EXPECT_EQ(Sorted(Contents(deck)), Sorted(Contents(ordered)));

    m_app.GetRandom()->SetSeed(99);
    LogicalDeck a;
    a.Build(0);
    a.Shuffle(true);
    m_app.GetRandom()->SetSeed(99);
    LogicalDeck b;
    b.Build(0);
    b.Shuffle(true);
    EXPECT_EQ(Contents(a), Contents(b));

    // A given generator's draws; restarting it repeats the shuffle.
    Random generator(7);
    LogicalDeck c;
    c.Build(0);
    c.Shuffle(true, &generator);
    generator.Restart();
    LogicalDeck d;
    d.Build(0);
    d.Shuffle(true, &generator);
    EXPECT_EQ(Contents(c), Contents(d));

    // Shuffle(false) leaves top where it was, at 50 after one deal.
    d.DealCard();
    d.Shuffle(false);
    EXPECT_EQ(d.top, 50);
}

TEST_F(LogicalDeckTest, MoveCardToSwapsOrRefuses) {
    LogicalDeck deck;
    deck.Build(0);
    EXPECT_TRUE(deck.MoveCardTo(MakeCard(2, CLUBS), 51));
    EXPECT_EQ(deck.cards[51], MakeCard(2, CLUBS));
    EXPECT_EQ(deck.cards[0], MakeCard(14, SPADES));

    EXPECT_FALSE(deck.MoveCardTo(MakeCard(2, CLUBS), 52));
    EXPECT_FALSE(deck.MoveCardTo(MakeCard(2, CLUBS), -1));
    EXPECT_EQ(CountAsserts("(0<=pos) && (pos<numCards)"), 2);
    // This deck has no joker. One log line in all means that the two positions refused above wrote
    // none.
    EXPECT_FALSE(deck.MoveCardTo(MakeCard(JOKER, CLUBS), 10));
    EXPECT_EQ(CountInLog("problem arranging deck"), 1);
}

// Deals like the games do: round the hands one card at a time, or hand by hand.
std::vector<std::vector<CardCode>> Deal(LogicalDeck& deck, int hands, int perHand, bool roundRobin) {
    // Card i of hand h is deal number i * hands + h round robin, and h * perHand + i hand by hand,
    // counting from 0. With 4 hands, hands[3][1] is number 7, so it comes from index 51 - 7 = 44
    // of a full 52-card deck.
    std::vector<std::vector<CardCode>> out(hands);
    if (roundRobin) {
        for (int i = 0; i < perHand; i++)
            for (int h = 0; h < hands; h++) out[h].push_back(deck.DealCard());
    } else {
        for (int h = 0; h < hands; h++)
            for (int i = 0; i < perHand; i++) out[h].push_back(deck.DealCard());
    }
    return out;
}

// The named cards land where the deal takes them wherever the shuffle left them, also in a
// slot the deal fills before theirs.
TEST_F(LogicalDeckTest, PresetDealRoundRobin) {
    // Keys are the name given to ArrangeFromIni, then Hand and a number from 0. Hand 2 has no
    // entry, so its cards are left to the shuffle.
    WriteSettings("HeartsHand0=AS KS\nHeartsHand1=2C\nHeartsHand3=QH 3D JH\n");
    LogicalDeck shuffled;
    shuffled.Build(0);
    // Many seeds are tried because a wanted card may start in another wanted slot, and a later
    // swap must not push out a card already placed.
    for (int seed = 0; seed < 200; seed++) {
        m_app.GetRandom()->SetSeed(seed);
        LogicalDeck deck;
        deck.Build(0);
        deck.Shuffle(true);
        deck.ArrangeFromIni(4, 13, "Hearts", true);
        EXPECT_EQ(Sorted(Contents(deck)), Sorted(Contents(shuffled))) << seed;

        auto hands = Deal(deck, 4, 13, true);
        EXPECT_EQ(hands[0][0], MakeCard(14, SPADES)) << seed;
        EXPECT_EQ(hands[0][1], MakeCard(13, SPADES)) << seed;
        EXPECT_EQ(hands[1][0], MakeCard(2, CLUBS)) << seed;
        EXPECT_EQ(hands[3][0], MakeCard(12, HEARTS)) << seed;
        EXPECT_EQ(hands[3][1], MakeCard(3, DIAMONDS)) << seed;
        EXPECT_EQ(hands[3][2], MakeCard(11, HEARTS)) << seed;
    }
    EXPECT_EQ(CountInLog("problem arranging deck"), 0);

    // Unshuffled, the ace of spades lies in hand 0's first slot, which names nothing.
    WriteSettings("TestHand1=AS\n");
    LogicalDeck ordered;
    ordered.Build(0);
    ordered.ArrangeFromIni(4, 13, "Test", true);
    auto hands = Deal(ordered, 4, 13, true);
    // Hand 1's first slot is index 50, where the king of spades lies. The swap sends the king to
    // index 51, and so to hand 0.
    EXPECT_EQ(hands[1][0], MakeCard(14, SPADES));
    EXPECT_EQ(hands[0][0], MakeCard(13, SPADES));
    EXPECT_EQ(CountInLog("problem arranging deck"), 0);
}

TEST_F(LogicalDeckTest, PresetDealHandByHandWithJoker) {
    WriteSettings("RummyHand0=9C\nRummyHand1=JoA 2D\n");
    for (int seed = 0; seed < 200; seed++) {
        m_app.GetRandom()->SetSeed(seed);
        LogicalDeck deck;
        deck.Build(7);
        deck.Shuffle(true);
        deck.ArrangeFromIni(2, 5, "Rummy", false);
        auto hands = Deal(deck, 2, 5, false);
        EXPECT_EQ(hands[0][0], MakeCard(9, CLUBS)) << seed;
        EXPECT_EQ(hands[1][0], MakeCard(JOKER, ANY_SUIT)) << seed;
        EXPECT_EQ(hands[1][1], MakeCard(2, DIAMONDS)) << seed;
    }
    EXPECT_EQ(CountInLog("problem arranging deck"), 0);
}

TEST_F(LogicalDeckTest, PresetAceRetriesTheOtherRankOnlyRoundRobin) {
    WriteSettings("TestHand0=AS\n");
    LogicalDeck deck;
    deck.Build(5);  // aces low
    deck.Shuffle(true);
    // AS is first looked for as the high ace, rank 14, which this deck lacks. That failure is
    // logged, then rank 1 is tried and lands at index 51.
    deck.ArrangeFromIni(4, 13, "Test", true);
    EXPECT_EQ(deck.cards[51], MakeCard(1, SPADES));
    EXPECT_EQ(CountInLog("problem arranging deck"), 1);
    EXPECT_EQ(CountAsserts("success"), 0);

    LogicalDeck other;
    other.Build(5);
    other.Shuffle(true);
    std::vector<CardCode> before = Contents(other);
    other.ArrangeFromIni(4, 13, "Test", false);
    EXPECT_EQ(Contents(other), before);
    EXPECT_EQ(CountInLog("problem arranging deck"), 2);

    WriteSettings("TestHand0=5T\n");  // neither try can succeed
    LogicalDeck none;
    none.Build(5);
    // Neither this preset nor the ace below can be placed. Only an ace gets a second try, and
    // "success" is asserted when that fails too, so the five leaves the count at 0.
    none.ArrangeFromIni(1, 1, "Test", true);
    EXPECT_EQ(CountAsserts("success"), 0);
    WriteSettings("TestHand0=AT\n");
    none.ArrangeFromIni(1, 1, "Test", true);
    EXPECT_EQ(CountAsserts("success"), 1);
}

TEST_F(LogicalDeckTest, PresetCardNamedTwiceLeavesTheSecondSlotAlone) {
    WriteSettings("TestHand0=2C 2C 9Z\n");
    LogicalDeck deck;
    deck.Build(0);
    // One hand of three cards uses indexes 51, 50 and 49. The first 2C swaps with the ace of
    // spades; the second must not pull it out again, and 9Z names no card of this deck.
    deck.ArrangeFromIni(1, 3, "Test", false);
    EXPECT_EQ(deck.cards[51], MakeCard(2, CLUBS));
    EXPECT_EQ(deck.cards[50], MakeCard(13, SPADES));  // still the built order
    EXPECT_EQ(deck.cards[49], MakeCard(12, SPADES));
    EXPECT_EQ(deck.cards[0], MakeCard(14, SPADES));
    EXPECT_EQ(CountInLog("problem arranging deck"), 1);
}

TEST_F(LogicalDeckTest, PresetDealAllowsAtMostFiveHands) {
    WriteSettings("TestHand5=2C\n");
    LogicalDeck deck;
    deck.Build(0);
    // Hands count from 0, so with at most five the last one read is hand 4, and TestHand5 is left
    // out.
    deck.ArrangeFromIni(6, 2, "Test", true);
    EXPECT_EQ(CountAsserts("nHands <= 5"), 1);
    EXPECT_EQ(deck.cards[0], MakeCard(2, CLUBS));  // the sixth hand is not read
}

}  // namespace logicaldeck_tests
