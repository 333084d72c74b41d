// The evaluator over its cases (sets, straights, flushes, the bug and wild cards, seven cards,
// low hands, the special hands), over every five-card hand, and the best-hand choices built on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "Card/poker/pokerhand.h"
#include "tests/Card/poker/pokertesthand.h"
#include "tests/support/apptestfixture.h"

namespace pokerhandevaluate_tests {

using namespace poker_test;

// The switches stand in the order high, ace high, ace low, straights and flushes, four flush,
// tigers, dogs, which is also the order of the arguments to Evaluate. Tables of hands written as
// text are evaluated under these sets and compared as text. Wider checks count the results of all
// five-card hands, and compare the best-hand choices on seeded random hands with plain nested
// loops that try each subset. Both rely on values being ordered, with the larger winning for high
// and the smaller for low.
constexpr Switches kHighAceLowOff{true, true, false, true, false, false, false};
// Low with the ace low only, where straights and flushes still count, so 5 4 3 2 a is no longer
// the best low.
constexpr Switches kLowStraights{false, false, true, true, false, false, false};
// Deuce-to-seven: aces only high, straights and flushes count against the hand.
constexpr Switches kDeuceToSeven{false, true, false, true, false, false, false};
// High with the ace low only: As Ks Qs Js 9s becomes a king-high flush ending in a low ace. The
// dog switch is on, but without a high ace there is no ace-to-nine dog.
constexpr Switches kHighAceHighOff{true, false, true, true, false, true, true};
constexpr Switches kEverySwitch{true, true, true, true, true, true, true};
constexpr Switches kFourFlush{true, true, true, true, true, false, false};
// Low with four flushes counted and the ace low, so a wild card beside four suited cards becomes
// the lowest value that forms no pair or straight.
constexpr Switches kLowFourFlush{false, false, true, true, true, false, false};
// Straights and flushes are off here, so 7 6 5 4 3 is a plain seven high and a wild card may
// complete it.
constexpr Switches kLowAceHighDogs{false, true, false, false, false, false, true};
// With straights and tigers both on, a wild card has to avoid both shapes.
constexpr Switches kLowAceHighStraightsTigers{false, true, false, true, false, true, false};

class PokerEvaluateTest : public dravo_test::AppSandboxTest {
protected:
    // Counts assertions of any text, where CountAsserts looks for one particular expression.
    int CountAllAsserts() const { return CountInLog("Assert: "); }
};

// The expected text gives the category, then the main rank, then up to four kickers. A dash is an
// unused place, and a small a is an ace counted low.
struct EvaluateCase {
    const char* hand;
    Switches switches;
    const char* expected;
};

// The low wild card cases show the search for a value. With W 3 4 5 6 and straights and tigers
// counting, a two or a seven makes a straight and an eight makes the 8-to-3 tiger, so the card
// becomes a nine. With W 2 4 5 7 and dogs counting, a three or a six makes a 7-to-2 dog, so it
// becomes an eight.
TEST_F(PokerEvaluateTest, CasesGiveTheirValues) {
    // The bug and the wild card differ in sets. Beside four sevens the bug stays an ace kicker,
    // while a wild card beside two kings makes three of them.
    const EvaluateCase cases[] = {
        // Empty and short hands: sets as usual, no straight, flush or special hand.
        {"", kHigh, "NoPair(-; - - - -)"},
        {"", kAceToFive, "NoPair(-; - - - -)"},
        {"As", kHigh, "NoPair(A; - - - -)"},
        {"W", kHigh, "NoPair(A; - - - -)"},
        {"W W", kHigh, "OnePair(A; - - - -)"},
        {"BUG BUG", kHigh, "OnePair(A; - - - -)"},
        {"9s 7s 5s W", kFourFlush, "FourFlush(A; 9 7 5 -)"},
        {"As Ad", kHigh, "OnePair(A; - - - -)"},
        {"Kc Qd 2h", kHigh, "NoPair(K; Q 2 - -)"},
        {"Ks Kd Qh Qs", kHigh, "TwoPair(K; Q - - -)"},
        {"2s 2d 2h", kHigh, "ThreeOfAKind(2; - - - -)"},
        {"9s 8s 7s 6s", kHigh, "NoPair(9; 8 7 6 -)"},
        // High.
        {"2c 2d 5h 9s Kd", kHigh, "OnePair(2; K 9 5 -)"},
        {"Ac 2d 3h 4s 5c", kHigh, "Straight(5; - - - -)"},
        {"Ac 2d 3h 4s 5c", kHighAceLowOff, "NoPair(A; 5 4 3 2)"},
        {"As Ks Qs Js Ts", kHigh, "StraightFlush(A; - - - -)"},
        // The bug: a filler of straights and flushes, otherwise an ace.
        {"BUG Ks Qs Js Ts", kHigh, "StraightFlush(A; - - - -)"},
        {"BUG 2s 3s 4s 5s", kHigh, "StraightFlush(6; - - - -)"},
        {"BUG 2s 3d 4s 5s", kHigh, "Straight(6; - - - -)"},
        {"BUG 9s 7s 4s 2s", kHigh, "Flush(A; 9 7 4 2)"},
        {"BUG 7h 7s 7d 7c", kHigh, "FourOfAKind(7; A - - -)"},
        {"BUG Kh Ks Kd 2c", kHigh, "ThreeOfAKind(K; A 2 - -)"},
        {"As Ad BUG Kh Qh", kHigh, "ThreeOfAKind(A; K Q - -)"},
        {"BUG BUG Ks Kd 2c", kHigh, "TwoPair(A; K 2 - -)"},
        {"BUG 7c 7d Kh 2c", kHigh, "OnePair(7; A K 2 -)"},
        // Wild cards join the largest set.
        {"W W Ks Kd 2c", kHigh, "FourOfAKind(K; 2 - - -)"},
        {"W Ks Kd Qh Qc", kHigh, "FullHouse(K; Q - - -)"},
        {"W 7c 7d Kh 2c", kHigh, "ThreeOfAKind(7; K 2 - -)"},
        {"W 9h 7h 5h 3h", kHigh, "Flush(A; 9 7 5 3)"},
        {"W 2c 3d 4h 5s", kHigh, "Straight(6; - - - -)"},
        {"W W W W W", kHigh, "FiveOfAKind(A; - - - -)"},
        {"W W W W 2c", kHigh, "FiveOfAKind(2; - - - -)"},
        // Seven cards.
        {"As Ad Kh Kc Qd Qs 2c", kHigh, "TwoPair(A; K Q - -)"},
        {"As Ad Ah Ks Kd Kh Qc", kHigh, "FullHouse(A; K - - -)"},
        {"7s 7d 7h 7c Ks Kd Kh", kHigh, "FourOfAKind(7; K - - -)"},
        {"7s 7d W Ac Ks Kd Kh", kHigh, "FourOfAKind(K; A - - -)"},
        {"Ts 9s 8s 7s 6s 5d 4c", kHigh, "StraightFlush(T; - - - -)"},
        // Ace-to-five low: wild cards take the lowest value that pairs nothing.
        {"Ac 2d 3h 4s 5c", kAceToFive, "NoPair(5; 4 3 2 a)"},
        {"2c 3d 4h 5s Ac 8d", kAceToFive, "NoPair(5; 4 3 2 a)"},
        {"W 2c 3d 4h 6s", kAceToFive, "NoPair(6; 4 3 2 a)"},
        {"BUG Ac 3d 4h 6s", kAceToFive, "OnePair(a; 6 4 3 -)"},
        {"W 3c 3d 4h 5s", kAceToFive, "OnePair(3; 5 4 a -)"},
        {"W 7c 7d Kh 2c", kAceToFive, "OnePair(7; K 2 a -)"},
        {"W 3c 3d 4h 4s", kAceToFive, "TwoPair(4; 3 a - -)"},
        {"W 3c 3d 3h 3s", kAceToFive, "FourOfAKind(3; a - - -)"},
        {"W W W", kAceToFive, "NoPair(3; 2 a - -)"},
        {"W W W W W", kAceToFive, "NoPair(5; 4 3 2 a)"},
        {"BUG Ac Ad Ah As", kAceToFive, "FiveOfAKind(a; - - - -)"},
        // Low with straights counting: the wild cards step past the straight.
        {"W 2c 3d 4h 5s", kLowStraights, "NoPair(7; 5 4 3 2)"},
        {"W W W W W", kLowStraights, "NoPair(6; 4 3 2 a)"},
        {"7c 5d 4h 3s 2c", kDeuceToSeven, "NoPair(7; 5 4 3 2)"},
        {"Ac 2d 3h 4s 5c", kDeuceToSeven, "NoPair(A; 5 4 3 2)"},
        {"Qs Js Ts 9s 8s", kDeuceToSeven, "StraightFlush(Q; - - - -)"},
        // The low set with the ace either way takes the smaller of the two.
        {"Ac 2d 3h 4s 5c", kLowEitherAce, "NoPair(5; 4 3 2 a)"},
        {"Kc Qd Jh Tc As", kLowEitherAce, "NoPair(K; Q J T a)"},
        {"As Ks Qs Js 9s", kHighAceHighOff, "Flush(K; Q J 9 a)"},
        // Dogs and tigers.
        {"As Kd Qh Jc 9s", kEverySwitch, "Dog(A; K Q J 9)"},
        {"7s 6d 5h 4c 2s", kEverySwitch, "Dog(7; 6 5 4 2)"},
        {"Ks Qd Jh Tc 8s", kEverySwitch, "Tiger(K; Q J T 8)"},
        {"8s 7d 6h 5c 3s", kEverySwitch, "Tiger(8; 7 6 5 3)"},
        {"As Ks Qs Js 9s", kEverySwitch, "DogFlush(A; K Q J 9)"},
        {"7h 6h 5h 4h 2h", kEverySwitch, "DogFlush(7; 6 5 4 2)"},
        {"Kd Qd Jd Td 8d", kEverySwitch, "TigerFlush(K; Q J T 8)"},
        {"8c 7c 6c 5c 3c", kEverySwitch, "TigerFlush(8; 7 6 5 3)"},
        {"BUG Kd Qh Jh 9c", kEverySwitch, "Tiger(K; Q J 9 8)"},
        {"Ks 8s 3s 2s W Qh Jh", kEverySwitch, "TigerFlush(K; Q J T 8)"},
        // Four flush: above one pair, below two pair.
        {"As Ks Qs 2s 2d", kFourFlush, "FourFlush(A; K Q 2 2)"},
        {"As Ks Qs Js", kFourFlush, "FourFlush(A; K Q J -)"},
        {"As Ks Qs 2s 2d Qd", kFourFlush, "TwoPair(Q; 2 A - -)"},
        {"9s 7s 5s 3s W", kLowFourFlush, "FourFlush(9; 7 5 3 a)"},
        {"5s 4s 3s 2s W", kLowFourFlush, "FourFlush(5; 4 3 2 7)"},
        // Low hands that count dogs or tigers: the bug is the dog's ace, wild cards step past
        // the shapes.
        {"BUG Kd Qh Jc 9s", kLowAceHighDogs, "Dog(A; K Q J 9)"},
        {"W 3c 4d 5h 7s", kLowAceHighDogs, "NoPair(7; 6 5 4 3)"},
        {"W 2c 4d 5h 7s", kLowAceHighDogs, "NoPair(8; 7 5 4 2)"},
        {"W 3c 4d 5h 6s", kLowAceHighStraightsTigers, "NoPair(9; 6 5 4 3)"},
    };
    for (const EvaluateCase& c : cases) {
        const PokerHand hand = HandOf(c.hand);
        EXPECT_EQ(TextOf(Evaluate(hand, c.switches)), c.expected) << c.hand;
        // This also sends the text through HandOf and back, so the hands in the table must be
        // spelled and spaced the way TextOf writes them.
        EXPECT_EQ(TextOf(hand), c.hand) << "evaluating changes nothing";
    }
    EXPECT_EQ(CountAllAsserts(), 0) << LogText();
}

// The first byte holds the category in its upper half and the main rank in its lower half; the
// kicker word holds four ranks, highest place first. A pair of twos with K 9 5 is 0x22 and 0xD950,
// the last zero being an unused place. A low ace is 1 and a high ace is 0xE.
TEST_F(PokerEvaluateTest, FirstBytesAndKickerWordsAreTheOrderOfHands) {
    const PokerHandValue low = Evaluate(HandOf("Ac 2d 3h 4s 5c"), kAceToFive);
    EXPECT_EQ(low.ucCategoryAndStrength, 0x15);
    EXPECT_EQ(low.usKickers, 0x4321);
    const PokerHandValue pair = Evaluate(HandOf("2c 2d 5h 9s Kd"), kHigh);
    EXPECT_EQ(pair.ucCategoryAndStrength, 0x22);
    EXPECT_EQ(pair.usKickers, 0xD950);
    const PokerHandValue royal = Evaluate(HandOf("As Ks Qs Js Ts"), kHigh);
    EXPECT_EQ(royal.ucCategoryAndStrength, 0xCE);
    EXPECT_TRUE(royal.IsRoyalFlush());
    // An empty hand still has the category for no pair, 0x10, so it differs from the zero value
    // returned when evaluation is refused.
    const PokerHandValue empty = Evaluate(PokerHand(), kHigh);
    EXPECT_EQ(empty.ucCategoryAndStrength, 0x10);
    EXPECT_EQ(empty.usKickers, 0);

    // Suits never enter a value: the same values in other suits tie.
    EXPECT_EQ(Evaluate(HandOf("Kc Kd 9h 5s 2d"), kHigh), Evaluate(HandOf("Ks Kh 9c 5d 2s"), kHigh));
    EXPECT_EQ(Evaluate(HandOf("8c 6d 4h 3s 2d"), kAceToFive), Evaluate(HandOf("8s 6h 4c 3d 2s"), kAceToFive));
}

// An ace needs at least one allowed position. With neither, the call logs one assertion and
// returns zero in both parts, although this hand holds a pair of sevens.
TEST_F(PokerEvaluateTest, BothAceSwitchesOffReportsAndGivesNoValue) {
    const PokerHand hand = HandOf("As Kd 7c 7h 2s");
    const PokerHandValue v = hand.Evaluate(true, false, false, true, false, false, false);
    EXPECT_EQ(v.ucCategoryAndStrength, 0);
    EXPECT_EQ(v.usKickers, 0);
    EXPECT_EQ(CountAsserts("s.bAllowAceHigh || s.bAllowAceLow"), 1);
}

// Counts of the high categories and the distinct values of every five-card hand.
struct Tally {
    // One counter for each value of the upper half of the first byte, which can be 0 to 15.
    std::array<int, 16> categories{};
    int royal = 0;
    int distinct = 0;
    // Starts at the largest number so that the first key replaces it.
    uint32_t smallest = UINT32_MAX;
};

// Every five-card hand of the 52.
Tally EnumerateFiveCardHands(const Switches& s) {
    std::vector<PokerCard> deck;
    // A card's byte has the suit in the upper half, 0x10 to 0x40, and the rank in the lower half,
    // starting at 0.
    for (uint8_t suit = 0x10; suit <= 0x40; suit += 0x10)
        for (uint8_t rank = 0; rank <= AceRank.ucRank; ++rank)
            deck.emplace_back(PokerCardRank(rank), PokerCardSuit(suit));
    Tally t;
    // The order key is the first byte followed by the 16-bit kicker word, 24 bits together, so one
    // flag for each possible key is enough to count distinct values without sorting.
    std::vector<bool> seen(1u << 24);
    PokerHand hand;
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c)
                for (int d = c + 1; d < 52; ++d)
                    for (int e = d + 1; e < 52; ++e) {
                        // One hand is reused for all the combinations, so it must be emptied
                        // before the next five cards go in.
                        hand.Clear();
                        for (int i : {a, b, c, d, e}) hand.AddCard(deck[i]);
                        const PokerHandValue v =
                            hand.Evaluate(s.high, s.aceHigh, s.aceLow, s.straightsAndFlushes, s.fourFlush,
                                          s.tigers, s.dogs);
                        ++t.categories[v.ucCategoryAndStrength >> 4];
                        // This compares the whole first byte, rank included. Royal flushes are
                        // therefore counted here and also among the straight flushes.
                        if (v.ucCategoryAndStrength == RoyalFlush.ucCategory) ++t.royal;
                        const uint32_t key = v.GetOrderKey();
                        if (!seen[key]) {
                            seen[key] = true;
                            ++t.distinct;
                        }
                        if (key < t.smallest) t.smallest = key;
                    }
    return t;
}

// The nine category counts add up to 2,598,960, so no hand is lost or counted twice. The 4 royal
// flushes are already part of the 40 straight flushes.
void ExpectHighCounts(const Tally& t) {
    EXPECT_EQ(t.categories[StraightFlush.ucCategory >> 4], 40);
    EXPECT_EQ(t.royal, 4);
    EXPECT_EQ(t.categories[FourOfAKind.ucCategory >> 4], 624);
    EXPECT_EQ(t.categories[FullHouse.ucCategory >> 4], 3744);
    EXPECT_EQ(t.categories[Flush.ucCategory >> 4], 5108);
    EXPECT_EQ(t.categories[Straight.ucCategory >> 4], 10200);
    EXPECT_EQ(t.categories[ThreeOfAKind.ucCategory >> 4], 54912);
    EXPECT_EQ(t.categories[TwoPair.ucCategory >> 4], 123552);
    EXPECT_EQ(t.categories[OnePair.ucCategory >> 4], 1098240);
    EXPECT_EQ(t.categories[NoPair.ucCategory >> 4], 1302540);
    EXPECT_EQ(t.distinct, 7462);
}

TEST_F(PokerEvaluateTest, EveryFiveCardHandHighAndAceToFive) {
    ExpectHighCounts(EnumerateFiveCardHands(kHigh));
    const Tally low = EnumerateFiveCardHands(kAceToFive);
    // Without straights and flushes only the ranks matter. That leaves 1287 values without a pair,
    // 2860 with one pair, 858 each for two pair and three of a kind, and 156 each for full houses
    // and four of a kind: 6175.
    EXPECT_EQ(low.distinct, 6175);
    // The best low is 5 4 3 2 a: first byte 0x15, then the kickers 0x4321.
    EXPECT_EQ(low.smallest, 0x154321u);
    EXPECT_EQ(CountAllAsserts(), 0);
}

// The first cards of a deck shuffled by a seeded generator.
PokerHand RandomHand(std::mt19937& rng, int size) {
    std::vector<uint8_t> bytes;
    for (uint8_t suit = 0x10; suit <= 0x40; suit += 0x10)
        for (uint8_t rank = 0; rank <= AceRank.ucRank; ++rank)
            bytes.push_back(static_cast<uint8_t>(suit | rank));
    // The standard does not fix how shuffle uses the generator, so the same seed may deal other
    // hands with another library. The tests stay valid because they compute the expected result
    // from the hand dealt.
    std::shuffle(bytes.begin(), bytes.end(), rng);
    PokerHand hand;
    for (int i = 0; i < size; ++i) {
        PokerCard card;
        card.SetSuitAndRank(bytes[static_cast<size_t>(i)]);
        hand.AddCard(card);
    }
    return hand;
}

// The first best five-card subset in lexicographic order of positions.
PokerHand BruteBestFive(const PokerHand& hand, const Switches& s) {
    const int n = hand.GetSize();
    PokerHand best;
    PokerHandValue bestValue;
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c)
                for (int d = c + 1; d < n; ++d)
                    for (int e = d + 1; e < n; ++e) {
                        PokerHand five;
                        for (int i : {a, b, c, d, e}) five.AddCard(hand.GetCard(static_cast<int16_t>(i)));
                        const PokerHandValue v = Evaluate(five, s);
                        // The size test accepts the first subset without comparing it to the
                        // default value. The strict comparisons afterwards keep the earlier subset
                        // on a tie.
                        const bool better = best.GetSize() == 0 || (s.high ? v > bestValue : v < bestValue);
                        if (better) {
                            best = five;
                            bestValue = v;
                        }
                    }
    return best;
}

TEST_F(PokerEvaluateTest, BestFiveIsTheFirstBestSubset) {
    std::mt19937 rng(113);
    for (int round = 0; round < 150; ++round) {
        // Rounds alternate between six and seven cards, giving 6 or 21 subsets to compare.
        const PokerHand hand = RandomHand(rng, 6 + round % 2);
        for (const Switches& s : {kHigh, kAceToFive}) {
            const PokerHand best = hand.GetBestFive(s.high, s.aceHigh, s.aceLow, s.straightsAndFlushes,
                                                    s.fourFlush, s.tigers, s.dogs);
            // Comparing text checks the suits and the order of the chosen cards, which an equal
            // value would not show.
            EXPECT_EQ(TextOf(best), TextOf(BruteBestFive(hand, s))) << TextOf(hand);
        }
    }
    // Ties keep the first subset in enumeration order.
    EXPECT_EQ(TextOf(HandOf("As Ad Kh Kc Qd Qs 2c").GetBestFive(true, true, true, true, false, false, false)),
              "As Ad Kh Kc Qd");
    EXPECT_EQ(TextOf(HandOf("9c 8d 7h 6s 5c 5d").GetBestFive(true, true, true, true, false, false, false)),
              "9c 8d 7h 6s 5c");
    // Five cards or fewer: the same cards in the same order.
    EXPECT_EQ(TextOf(HandOf("2c Kd 7h").GetBestFive(true, true, true, true, false, false, false)),
              "2c Kd 7h");
    EXPECT_EQ(CountAllAsserts(), 0);
}

// The best of every two own cards with every three widow cards, by brute force.
PokerHandValue BruteOwnAndWidow(const PokerHand& own, const PokerHand& widow, int* candidates) {
    PokerHandValue best;
    *candidates = 0;
    for (int a = 0; a < own.GetSize(); ++a)
        for (int b = a + 1; b < own.GetSize(); ++b)
            for (int c = 0; c < widow.GetSize(); ++c)
                for (int d = c + 1; d < widow.GetSize(); ++d)
                    for (int e = d + 1; e < widow.GetSize(); ++e) {
                        PokerHand hand;
                        hand.AddCard(own.GetCard(static_cast<int16_t>(a)));
                        hand.AddCard(own.GetCard(static_cast<int16_t>(b)));
                        for (int i : {c, d, e}) hand.AddCard(widow.GetCard(static_cast<int16_t>(i)));
                        const PokerHandValue v = Evaluate(hand, kHigh);
                        // The count rises before the test, so the first combination is accepted
                        // whatever the default value is.
                        if (++*candidates == 1 || v > best) best = v;
                    }
    return best;
}

TEST_F(PokerEvaluateTest, OwnAndWidowUsesExactlyTwoOwnCards) {
    std::mt19937 rng(4113);
    for (int round = 0; round < 40; ++round) {
        const PokerHand nine = RandomHand(rng, 9);
        const int ownCount = round % 2 ? 4 : 2;
        PokerHand own, widow;
        // The conditional picks one of the two hands itself, not a copy, so the card lands in the
        // right one. With two own cards the widow gets seven and is then cut to five from the
        // front.
        for (int16_t i = 0; i < nine.GetSize(); ++i) (i < ownCount ? own : widow).AddCard(nine.GetCard(i));
        while (widow.GetSize() > 5) widow.RemoveCard(widow.GetCard(0));
        int candidates = 0;
        const PokerHandValue expected = BruteOwnAndWidow(own, widow, &candidates);
        // Five widow cards offer 10 groups of three. Two own cards form one pair, giving 10
        // combinations; four form six pairs, giving 60.
        EXPECT_EQ(candidates, ownCount == 2 ? 10 : 60);
        const PokerHand best = own.GetBestOwnAndWidowHand(widow, true, true, true, true, false, false, false);
        ASSERT_EQ(best.GetSize(), 5);
        // Taking the widow's cards out of the result leaves the own cards. This works because all
        // nine come from one deck, so no card is in both hands.
        EXPECT_EQ((best - widow).GetSize(), 2) << "two own cards";
        // Only the values are compared here, since different cards can tie for best.
        EXPECT_EQ(TextOf(Evaluate(best, kHigh)), TextOf(expected)) << TextOf(own) << " / " << TextOf(widow);
        EXPECT_EQ(own.EvaluateOwnAndWidow(widow, true, true, true, true, false, false, false), expected);
    }
    // Four aces with K K K: two aces and the three kings.
    const PokerHand aces = HandOf("As Ad Ah Ac");
    const PokerHand kings = HandOf("Ks Kd Kh");
    // A third ace would exceed the two own cards allowed, so the aces count as a pair below the
    // three kings.
    EXPECT_EQ(TextOf(aces.EvaluateOwnAndWidow(kings, true, true, true, true, false, false, false)),
              "FullHouse(K; A - - -)");
    // A short widow is used whole: two own cards and the widow.
    EXPECT_EQ(
        TextOf(HandOf("2c 2d").GetBestOwnAndWidowHand(kings, true, true, true, true, false, false, false)),
        "2c 2d Ks Kd Kh");
    // Two own cards and a widow of two give a hand of four, which is accepted without an
    // assertion.
    EXPECT_EQ(HandOf("As Ad Ah Ac")
                  .GetBestOwnAndWidowHand(HandOf("Ks Kd"), true, true, true, true, false, false, false)
                  .GetSize(),
              4);
    EXPECT_EQ(CountAllAsserts(), 0);
    // Three own cards is not an accepted count. The result is ignored; the check is that one
    // assertion is logged.
    HandOf("As Ad Ah").GetBestOwnAndWidowHand(kings, true, true, true, true, false, false, false);
    EXPECT_EQ(CountAsserts("(shSize == 4) || (shSize == 2)"), 1);
}

// The smaller value wins here, so ranks are turned round: the first byte is 0x1F minus the rank.
// An ace gives 0x1F - 14 = 0x11, a king 0x12 and a two 0x1D. Without a card of the suit it is
// 0xFE, which loses to them all.
TEST_F(PokerEvaluateTest, SuitCardValuesAreLowCompared) {
    auto first = [](const PokerHandValue& v) { return v.ucCategoryAndStrength; };
    EXPECT_EQ(first(HandOf("As 7d").GetHighSpadeValue()), 0x11);
    EXPECT_EQ(first(HandOf("2s 7d").GetHighSpadeValue()), 0x1D);
    // The king decides, not the two, because the highest card of the suit is taken.
    EXPECT_EQ(first(HandOf("Ks 2s 7d").GetHighSpadeValue()), 0x12);
    const PokerHandValue none = HandOf("7d 8h").GetHighSpadeValue();
    EXPECT_EQ(first(none), 0xFE);
    EXPECT_EQ(none.usKickers, 0);
    EXPECT_EQ(first(HandOf("Ah Kh").GetSuitCardValue(HeartsSuit, false)), 0x11);
    EXPECT_EQ(first(HandOf("Kh 2s").GetSuitCardValue(HeartsSuit, false)), 0x1D);
    // Holding the queen of spades gives 0x11, the same value as the ace in the suit comparison,
    // and not a value based on her rank.
    EXPECT_EQ(first(HandOf("3c Qs").GetQueenOfSpadesValue()), 0x11);
    EXPECT_EQ(first(HandOf("3c Qh").GetQueenOfSpadesValue()), 0xFE);
    EXPECT_EQ(CountAllAsserts(), 0);
    // A wild card has no place in these comparisons and is reported even though the queen of
    // spades is present.
    HandOf("W Qs").GetQueenOfSpadesValue();
    EXPECT_EQ(CountAsserts("cardSuit != WildSuit.ucSuit"), 1);
}

}  // namespace pokerhandevaluate_tests
