// The hand analyses of the other variations: hold'em strength and counts, starting-hand classes,
// Omaha features, lows and board tallies, the stud index, straight completions, lows and the
// pass of three, hole-card odds and completion tallies; the counts are checked against plain
// enumerations through Evaluate on a few seeded positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "Card/poker/pokerhand.h"
#include "Card/poker/pokersuitbag.h"
#include "tests/Card/poker/pokertesthand.h"
#include "tests/support/apptestfixture.h"

namespace pokerhandanalysis_tests {

using namespace poker_test;

// Checks the analysis methods of PokerHand against fixed tables and against slow enumerations
// written out here. For the enumerations a seeded RandomHand deals a position, Unseen lists the
// cards left, BagOf packs them where a method takes a bag, and High scores the finished hands, so
// the expected counts come from Evaluate and not from the counting code. Totals are also compared
// with the number of combinations, which catches a case counted twice or left out. Where bad input
// is tried on purpose, the check for an empty assertion log comes before it, because the log keeps
// growing within a test.
class PokerAnalysisTest : public dravo_test::AppSandboxTest {};

// Fixes one set of evaluation flags for the high hand, so that values compared with each other in
// the enumerations always come from the same ranking.
PokerHandValue High(const PokerHand& hand) {
    return hand.Evaluate(true, true, true, true, false, false, false);
}

// The 52 ordinary cards less those of `known`.
std::vector<PokerCard> Unseen(const PokerHand& known) {
    std::vector<PokerCard> cards;
    // The suit is the high part of the card byte and 0x40 is spades, so the list starts with
    // spades, then hearts. Tests that shorten the list keep cards from this end.
    for (uint8_t suit : {0x40, 0x30, 0x20, 0x10})
        for (uint8_t rank = 0; rank <= AceRank.ucRank; ++rank) {
            const PokerCard card{PokerCardRank(rank), PokerCardSuit(suit)};
            if (!known.ContainsCard(card)) cards.push_back(card);
        }
    return cards;
}

// Packs a card list into the form the counting methods take. Clear runs before the first card, so
// the bag holds the given cards and nothing else.
PokerSuitBag BagOf(const std::vector<PokerCard>& cards) {
    PokerSuitBag bag;
    bag.Clear();
    for (const PokerCard& card : cards) bag.AddCard(card);
    return bag;
}

// A seeded deal of `count` distinct ordinary cards.
PokerHand RandomHand(std::mt19937& random, int count, const PokerHand& avoid = PokerHand()) {
    std::vector<PokerCard> cards = Unseen(avoid);
    // The result of std::shuffle for a given seed differs between standard libraries, so tests
    // that use these hands compare with an enumeration and not with fixed numbers.
    std::shuffle(cards.begin(), cards.end(), random);
    PokerHand hand;
    // The index is not checked: count must not exceed the cards left after `avoid`.
    for (int i = 0; i < count; ++i) hand.AddCard(cards[static_cast<size_t>(i)]);
    return hand;
}

TEST_F(PokerAnalysisTest, HoldemStrengthClassesAndShares) {
    // Many cases sit on either side of a class border: 9h 7h gives 3 but 9s 7d only 2, and 8h 7h
    // gives 4 but 8s 7d only 3, so being suited can raise the class.
    const struct {
        const char* hand;
        int strength;
    } cases[] = {{"As Kd", 6}, {"Qs Qd", 6}, {"Js Td", 5}, {"Ac 2d", 4}, {"Ah 2h", 4}, {"9s 9d", 4},
                 {"8s 8d", 4}, {"9s 8d", 4}, {"7s 7d", 4}, {"8h 7h", 4}, {"7h 6h", 4}, {"8s 7d", 3},
                 {"2s 2d", 3}, {"Ks 2d", 3}, {"9h 7h", 3}, {"9s 7d", 2}, {"Js 2d", 2}, {"7h 2h", 2},
                 {"7s 2d", 1}, {"7s 3d", 1}, {"5s 2d", 1}};
    for (const auto& c : cases) EXPECT_EQ(HandOf(c.hand).GetHoldemStrength(), c.strength) << c.hand;
    // 1326 is the number of two-card holdings, 52 * 51 / 2, so a share is the fraction of all
    // deals that fall in the class.
    EXPECT_DOUBLE_EQ(PokerHand::GetHoldemStrengthShare(1), 312.0 / 1326.0);
    EXPECT_DOUBLE_EQ(PokerHand::GetHoldemStrengthShare(6), 66.0 / 1326.0);
    double sum = 0;
    for (int16_t s = 1; s <= PokerHand::MAXTEXASHOLDEMHANDSTRENGTH; ++s)
        sum += PokerHand::GetHoldemStrengthShare(s);
    // The classes together must cover every holding once. The tolerance allows for rounding in the
    // six added quotients.
    EXPECT_NEAR(sum, 1.0, 1e-12);
    EXPECT_EQ(CountInLog("Assert: "), 0);
    // 0 and 7 lie just outside the classes 1 to 6. Each returns a share of 0 and trips a different
    // one of the two range checks.
    EXPECT_EQ(PokerHand::GetHoldemStrengthShare(0), 0.0);
    EXPECT_EQ(PokerHand::GetHoldemStrengthShare(7), 0.0);
    EXPECT_EQ(CountAsserts("shStrength > 0"), 1);
    EXPECT_EQ(CountAsserts("shStrength <= MAXTEXASHOLDEMHANDSTRENGTH"), 1);

    EXPECT_TRUE(HandOf("5s 6s 7s Kd 2c").HasThreeToStraightFlush(true));
    EXPECT_TRUE(HandOf("5s 6s 7s Kd 2c").HasThreeToStraightFlush(false));
    // The ace also counts low, so As 2s 3s lie in the window from ace to five.
    EXPECT_TRUE(HandOf("As 2s 3s Kd Qc").HasThreeToStraightFlush(true));
    EXPECT_TRUE(HandOf("As 2s 3s Kd Qc").HasThreeToStraightFlush(false));
    // Five to Ten spans six ranks, so no window of five holds all three spades.
    EXPECT_FALSE(HandOf("5s 9s Ts").HasThreeToStraightFlush(true));
    // Four in the window topped by the Nine fail "exactly three"; the window topped by the Seven
    // holds three of them.
    EXPECT_TRUE(HandOf("5h 6h 7h 8h").HasThreeToStraightFlush(true));
    EXPECT_TRUE(HandOf("5h 6h 7h 8h").HasThreeToStraightFlush(false));
    // The Eight is a club, which leaves only 5h 6h close together in hearts.
    EXPECT_FALSE(HandOf("5h 6h Kh 8c").HasThreeToStraightFlush(true));
}

TEST_F(PokerAnalysisTest, HoldemCountsAddUpAndMatchAnEnumeration) {
    std::mt19937 random(117);
    for (int round = 0; round < 3; ++round) {
        const PokerHand own = RandomHand(random, 2);
        const PokerHand widow = RandomHand(random, 5, own);
        int32_t beaten = 0, tied = 0, beating = 0;
        own.CountHoldemOpponentHoldings(widow, &beaten, &tied, &beating, 0);
        // Seven known cards leave 45, and 45 * 44 / 2 = 990 opponent pairs, each of which must
        // land in exactly one counter.
        EXPECT_EQ(beaten + tied + beating, 990);
        // The same by a plain enumeration of the 45 unseen cards.
        const std::vector<PokerCard> unseen = Unseen(own + widow);
        const PokerHandValue mine = High(own + widow);
        int32_t counted[3] = {};
        // Indexed directly by strength class 1 to 6; slot 0 stays unused.
        int32_t byClass[7] = {};
        for (size_t a = 0; a < unseen.size(); ++a)
            for (size_t b = a + 1; b < unseen.size(); ++b) {
                PokerHand pair;
                pair.AddCard(unseen[a]);
                pair.AddCard(unseen[b]);
                const PokerHandValue theirs = High(pair + widow);
                // Slot 0 takes the pairs that beat our hand, so `beaten` counts the holdings we
                // lose to and `beating` those we win against.
                ++counted[theirs > mine ? 0 : theirs == mine ? 1 : 2];
                if (theirs > mine) ++byClass[pair.GetHoldemStrength()];
            }
        EXPECT_EQ(beaten, counted[0]);
        EXPECT_EQ(tied, counted[1]);
        EXPECT_EQ(beating, counted[2]);
        // A last argument of 4 limits the count to opponent pairs of strength class 4, while 0
        // above let every class in.
        own.CountHoldemOpponentHoldings(widow, &beaten, &tied, &beating, 4);
        EXPECT_EQ(beaten, byClass[4]);

        for (int16_t size : {3, 4}) {
            PokerHand part;
            for (int16_t i = 0; i < size; ++i) part.AddCard(widow.GetCard(i));
            int32_t strong = 0, up = 0, better = 0, none = 0;
            own.CountHoldemNextCardImprovements(part, &strong, &up, &better, &none);
            // Two own cards and `size` board cards leave 50 - size next cards, 47 after three.
            // Each is counted once in up, better or none; strong is a part of up and so is left
            // out of the sum.
            EXPECT_EQ(up + better + none, 50 - size);
            EXPECT_LE(strong, up);
        }
    }
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(PokerAnalysisTest, StartingHandClasses) {
    // The class depends on the number of cards and on suits as well as ranks: 7s 7d 2s is 2
    // because the Two shares a suit with the pair, and 7s 7d 2c is 3. For four Kings the fifth
    // card decides, 44 with an Ace and 45 with a Queen.
    const struct {
        const char* hand;
        int klass;
    } cases[] = {
        {"", 0},
        {"7s 7d 7c", 1},
        {"7s 7d 2s", 2},
        {"7s 7d 2c", 3},
        {"As 2d 3c", 10},
        {"As Kd 2c", 11},
        {"2s 7d Qc", 12},
        {"4s 5s 6s", 4},
        {"4s 5s Td", 8},
        {"As Ad Ac Ah Kd", 44},
        {"Ks Kd Kc Kh Qd", 45},
        {"Ks Kd Kc Kh Ad", 44},
        {"As Ks Qs Js Ts", 42},
        {"Ks Qs Js Ts 9s", 43},
        {"5s 6s 7s 8s Kd", 62},
        {"Ks Kd Kc 2h 5d", 54},
        {"5s 5d 2s 2d 9s", 55},
        {"2s 3d 4c 5h 6d", 53},
        {"Ts Jd Qc Kh Ad", 52},
        {"2s 4s 6s 8s Ts", 48},
        {"As Ad Ac Ah", 13},
        {"Ks Kd 2s 2d", 15},
        {"2s 3s 4s 5s", 22},
        {"2s 9d 5c Kh", 40},
    };
    for (const auto& c : cases) EXPECT_EQ(HandOf(c.hand).GetStartingHandClass(), c.klass) << c.hand;
    EXPECT_EQ(CountInLog("Assert: "), 0);
    // Two cards are outside the allowed sizes of none or three to five. The size check reports
    // first, then the branch for unhandled sizes reports again and 0 is returned.
    EXPECT_EQ(HandOf("As Kd").GetStartingHandClass(), 0);
    EXPECT_EQ(CountAsserts("(shSize == 0) || ((shSize >= 3) && (shSize <= 5))"), 1);
    EXPECT_EQ(CountAsserts("0"), 1);
}

TEST_F(PokerAnalysisTest, CincinnatiIndices) {
    // The index runs on with the number of cards: 1 for none, 2 for one, 3 to 5 for two, 6 to 11
    // for three and 12 to 27 for four. Within a size it separates patterns of equal ranks and
    // shared suits. With As Ad, Qs Jc has one card in a suit of the pair (18), Qc Jc share a suit
    // outside it (19), and Qs Jd match one Ace each (20).
    const struct {
        const char* hand;
        int index;
    } cases[] = {{"", 1},
                 {"As", 2},
                 {"As Kd", 3},
                 {"As Ks", 4},
                 {"As Ad", 5},
                 {"As Kd Qc", 6},
                 {"As Ks Qc", 7},
                 {"As Ks Qs", 8},
                 {"As Ad Qc", 9},
                 {"As Ad Qs", 10},
                 {"As Ad Ac", 11},
                 {"As Kd Qc Jh", 12},
                 {"As Ks Qc Jh", 13},
                 {"As Ks Qc Jc", 14},
                 {"As Ks Qs Jh", 15},
                 {"As Ks Qs Js", 16},
                 {"As Ad Qc Jh", 17},
                 {"As Ad Qs Jc", 18},
                 {"As Ad Qc Jc", 19},
                 {"As Ad Qs Jd", 20},
                 {"As Ah Qs Js", 21},
                 {"As Ad Kc Kh", 22},
                 {"As Ad Ks Kh", 23},
                 {"As Ad Ks Kd", 24},
                 {"As Ad Ac Kh", 25},
                 {"As Ad Ac Ks", 26},
                 {"As Ad Ac Ah", 27}};
    for (const auto& c : cases) EXPECT_EQ(HandOf(c.hand).GetCincinnatiIndex(), c.index) << c.hand;
    // For three cards this method uses the same numbering, 9 for a pair with an odd suit.
    EXPECT_EQ(HandOf("As Ad Qc").GetThreeCardIndex(), 9);
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(PokerAnalysisTest, StraightCompletions) {
    int32_t count = 0;
    int16_t suits = 0;
    HandOf("5s 6d 7c 8h").CountStraightCompletionsToSeven(&count, &suits);
    // The four cards have four different suits, which gives 1 here.
    EXPECT_EQ(suits, 1);
    // Every set of three ranks holding a Four or a Nine, weighed by the cards left of each rank.
    int32_t expected = 0;
    // Cards held per rank, with index 0 unused. Any straight reached from 5 6 7 8 with three more
    // cards contains a Four or a Nine, so that test alone selects the sets.
    const int own[14] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0};
    // The three ranks are strictly increasing, so a draw that repeats a rank is not counted. The
    // set 4, 5, 6 weighs 4 * 3 * 3 = 36, because one Five and one Six are already held.
    for (int a = 1; a <= 13; ++a)
        for (int b = a + 1; b <= 13; ++b)
            for (int c = b + 1; c <= 13; ++c)
                if (a == 4 || b == 4 || c == 4 || a == 9 || b == 9 || c == 9)
                    expected += (4 - own[a]) * (4 - own[b]) * (4 - own[c]);
    EXPECT_EQ(count, expected);
    // A straight in hand: every set counts.
    HandOf("5s 6d 7c 8h 9s").CountStraightCompletionsToSeven(&count, &suits);
    int32_t all = 0;
    // Now 5 to 9 are held and two cards are to come, so the sum runs over pairs of different ranks
    // with no further condition.
    const int held[14] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0};
    for (int a = 1; a <= 13; ++a)
        for (int b = a + 1; b <= 13; ++b) all += (4 - held[a]) * (4 - held[b]);
    EXPECT_EQ(count, all);
    EXPECT_EQ(CountInLog("Assert: "), 0);
    // Above the limit: reported, nothing counted.
    HandOf("2s 3s 4s 5s 6s 7s 8s").CountStraightCompletionsToSeven(&count, &suits);
    // The previous call left a positive count here, so the 0 shows that the output is written even
    // when the hand is refused.
    EXPECT_EQ(count, 0);
    EXPECT_EQ(CountAsserts("shSize <= 6"), 1);
}

TEST_F(PokerAnalysisTest, LowsAndThePassOfThree) {
    // The pair of Kings costs nothing: five different ranks can be picked from the six cards, so
    // the second King is dropped.
    EXPECT_EQ(TextOf(HandOf("Ac 2d 3h 4s Kc Kd").GetKingOrBetterLow(nullptr)), "NoPair(K; 4 3 2 a)");
    // Only three different ranks are present, so a low without a pair is impossible. The result
    // must then be the plain low evaluation of these five cards.
    EXPECT_EQ(HandOf("Ac Ad 2h 2s 3c").GetKingOrBetterLow(nullptr),
              HandOf("Ac Ad 2h 2s 3c").Evaluate(false, false, true, false, false, false, false));
    PokerHandValue low;
    EXPECT_EQ(TextOf(HandOf("Ac 2d Kh Ks").GetEightsOrBetterLowWithWidow(&low, HandOf("3c 4d 5h"))),
              "NoPair(5; 4 3 2 a)");
    // The output pointer may be null; when it is given, it receives the same value that is
    // returned.
    EXPECT_EQ(low, HandOf("Ac 2d Kh Ks").GetEightsOrBetterLowWithWidow(nullptr, HandOf("3c 4d 5h")));
    // Hand and widow together show just Ace, Two and Three, so no five different ranks exist and
    // the marker value for no low comes back.
    EXPECT_EQ(HandOf("Ac 2d").GetEightsOrBetterLowWithWidow(nullptr, HandOf("Ah 2h 3h")),
              PokerHand::NoEightsOrBetterLow());

    int32_t positions[3];
    PokerHand passed, kept;
    HandOf("Ac 2d 3h 4s 5c Kd Qh").ChooseCardsToPass(positions, passed, kept);
    // The positions come highest first, so cards can be taken off the row one by one without
    // shifting the positions still to come. The passed hand lists its cards in the same order.
    EXPECT_EQ(positions[0], 6);
    EXPECT_EQ(positions[1], 5);
    EXPECT_EQ(positions[2], 4);
    EXPECT_EQ(TextOf(passed), "Qh Kd 5c");
    EXPECT_EQ(TextOf(kept), "Ac 2d 3h 4s");
    HandOf("Ac Ad 2h 2s 3c 3d 3h").ChooseCardsToPass(positions, passed, kept);
    // With only three ranks in the hand, four cards of different rank cannot be kept; here the
    // first three positions are passed.
    EXPECT_EQ(positions[0], 2);
    EXPECT_EQ(positions[1], 1);
    EXPECT_EQ(positions[2], 0);
    EXPECT_EQ(CountInLog("Assert: "), 0);
    // Not seven cards: reported, nothing passed.
    HandOf("Ac 2d 3h").ChooseCardsToPass(positions, passed, kept);
    // `passed` still held three cards from the call before, so a refused hand must clear it, and
    // -1 marks a position as not chosen.
    EXPECT_EQ(passed.GetSize(), 0);
    EXPECT_EQ(positions[0], -1);
    EXPECT_EQ(CountAsserts("shSize == 7"), 1);
}

TEST_F(PokerAnalysisTest, OpponentLowsWeighEveryHolding) {
    const PokerHand own = HandOf("Ac 2d Kh Ks");
    const PokerHand widow = HandOf("3c 4d 5h");
    const PokerHand other = HandOf("9s");
    // The first low is the wheel, made from Ac 2d and the widow's three cards; the second is the
    // marker for having no low. One call weighs each opponent holding against both.
    const PokerHandValue first = own.GetEightsOrBetterLowWithWidow(nullptr, widow);
    const PokerHandValue second = PokerHand::NoEightsOrBetterLow();
    int32_t c[6];
    own.CountOpponentLows(first, second, widow, other, &c[0], &c[1], &c[2], &c[3], &c[4], &c[5]);
    // Every four-card holding of the 44 unseen cards: C(44, 4).
    EXPECT_EQ(c[0] + c[1] + c[2], 135751);
    EXPECT_EQ(c[3] + c[4] + c[5], 135751);
    // Nothing is lower than the wheel.
    EXPECT_EQ(c[0], 0);
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(PokerAnalysisTest, OmahaFeaturesAndLows) {
    int16_t f[12];
    HandOf("As Ks Qh Jd").GetOmahaFeatures(&f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8]);
    // Ranks are given as 11 for a Jack up to 14 for an Ace. Here f[4] and f[5] are the two top
    // cards, Ace and King, and f[7] is the top card of the suited pair in spades; f[8] is 0
    // because no second suit has two cards.
    EXPECT_EQ(f[6], 0);
    EXPECT_EQ(f[7], 14);
    EXPECT_EQ(f[8], 0);
    EXPECT_EQ(f[4], 14);
    EXPECT_EQ(f[5], 13);
    EXPECT_EQ(f[2], 0);
    EXPECT_GT(f[0], 0);
    HandOf("9s 9d 9c 2h").GetOmahaFeatures(&f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8]);
    // f[2] gives the paired rank, f[1] flags the third Nine, and f[3] stays 0 because there is no
    // second pair.
    EXPECT_EQ(f[2], 9);
    EXPECT_EQ(f[1], 1);
    EXPECT_EQ(f[3], 0);
    HandOf("Ks Kd 2s 2d").GetOmahaFeatures(&f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8]);
    EXPECT_EQ(f[2], 13);
    EXPECT_EQ(f[3], 2);
    EXPECT_EQ(f[1], 0);
    // Two suits of two: no extra; the spade top first.
    EXPECT_EQ(f[6], 0);
    EXPECT_EQ(f[7], 13);
    EXPECT_EQ(f[8], 13);
    HandOf("Ac 5d Kh Ks")
        .GetOmahaHiLoFeatures(&f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8], &f[9], &f[10],
                              &f[11]);
    // Ac 5d gives 2, 1 and 5, with the Ace as 1. In the next hand the Ace is the only low card and
    // the first two values are 0, since an Omaha low takes two cards from the hand.
    EXPECT_EQ(f[9], 2);
    EXPECT_EQ(f[10], 1);
    EXPECT_EQ(f[11], 5);
    HandOf("Ac Kd Kh Qs")
        .GetOmahaHiLoFeatures(&f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8], &f[9], &f[10],
                              &f[11]);
    EXPECT_EQ(f[9], 0);
    EXPECT_EQ(f[10], 0);

    // The high cards are dropped and the lowest ranks not yet present fill the hand: 2 5 7 take an
    // Ace and a Three. A paired Two counts once, so the third board gives the same low as this
    // one.
    EXPECT_EQ(TextOf(HandOf("2c 5d 7h Ks Qs").GetBestPossibleLow()), "NoPair(7; 5 3 2 a)");
    EXPECT_EQ(TextOf(HandOf("Ac 2d 3h Ks Qs").GetBestPossibleLow()), "NoPair(5; 4 3 2 a)");
    EXPECT_EQ(TextOf(HandOf("2c 2d 5h 7s Ks").GetBestPossibleLow()), "NoPair(7; 5 3 2 a)");
    // Ranks are counted, not cards: the two Twos count once, and the Nine and King are too high.
    // In the next line the bug counts as a rank of its own.
    EXPECT_EQ(HandOf("Ac 2d 2h 9s Ks").GetDifferentEightsOrBetterCount(), 2);
    EXPECT_EQ(HandOf("BUG 2d").GetDifferentEightsOrBetterCount(), 2);
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(PokerAnalysisTest, OmahaBoardsAndOpponents) {
    const PokerHand own = HandOf("As Ks Qh Jd");
    const PokerHand widow = HandOf("Ts 9s 2c");
    int32_t counters[PokerHand::OMAHA_BOARD_COUNTERS];
    int32_t* pointers[PokerHand::OMAHA_BOARD_COUNTERS];
    // The tally takes its outputs as an array of pointers, so a counter's enum value is both its
    // pointer slot and its place in `counters`.
    for (int i = 0; i < PokerHand::OMAHA_BOARD_COUNTERS; ++i) pointers[i] = &counters[i];
    own.TallyOmahaBoards(widow, pointers);
    // Adds one group of counters, which relies on the enum values of a group being consecutive.
    auto sum = [&counters](int from, int to) {
        int32_t total = 0;
        for (int i = from; i <= to; ++i) total += counters[i];
        return total;
    };
    // 45 unseen cards give 990 ways to finish the board. Each board is sorted once in each of the
    // four groups, so every group must add up to 990 by itself.
    EXPECT_EQ(sum(PokerHand::OMAHA_NO_QUADS, PokerHand::OMAHA_BOARD_TRIPS), 990);
    EXPECT_EQ(sum(PokerHand::OMAHA_NO_FULL_HOUSE, PokerHand::OMAHA_OTHER_FULL_HOUSE), 990);
    EXPECT_EQ(sum(PokerHand::OMAHA_NO_FLUSH, PokerHand::OMAHA_OTHER_FLUSH), 990);
    EXPECT_EQ(sum(PokerHand::OMAHA_NO_STRAIGHT, PokerHand::OMAHA_OTHER_STRAIGHT), 990);

    int32_t low[PokerHand::OMAHA_LOW_COUNTERS];
    int32_t* lowPointers[PokerHand::OMAHA_LOW_COUNTERS] = {&low[0], &low[1], &low[2], &low[3]};
    HandOf("Ac 2d Kh Ks").TallyOmahaHiLoBoards(HandOf("3c 7d Qh"), lowPointers, pointers);
    // The low counters form one more group of their own over the same 990 boards; the same call
    // also fills the high counters through `pointers`.
    EXPECT_EQ(low[0] + low[1] + low[2] + low[3], 990);
    EXPECT_GT(low[PokerHand::OMAHA_NUT_LOW], 0);

    // A full board: one case each; the royal board makes the Nine the nut card.
    own.TallyOmahaBoards(HandOf("Ts 9s 2c 3d 4h"), pointers);
    // The counters still held totals of 990 from the call before, so a sum of 1 also shows that
    // each tally starts from zero.
    EXPECT_EQ(sum(PokerHand::OMAHA_NO_QUADS, PokerHand::OMAHA_BOARD_TRIPS), 1);
    EXPECT_EQ(sum(PokerHand::OMAHA_NO_STRAIGHT, PokerHand::OMAHA_OTHER_STRAIGHT), 1);
    HandOf("9h 8h 2c 3d").TallyOmahaBoards(HandOf("Ah Kh Qh Jh Th"), pointers);
    // Exactly two cards must come from the hand, so the royal flush on the board cannot be used
    // whole. 9h is the highest heart not on the board and so makes the best flush.
    EXPECT_EQ(counters[PokerHand::OMAHA_NUT_FLUSH], 1);
    // Board trips count as such even when the hand could fill up.
    HandOf("Ks Kd 2c 3d").TallyOmahaBoards(HandOf("7s 7d 7c Kh 4h"), pointers);
    // The Kings would make Kings full of Sevens with this board, yet in the first group the case
    // is still filed under the three Sevens on the board.
    EXPECT_EQ(counters[PokerHand::OMAHA_BOARD_TRIPS], 1);

    int32_t ahead = 0, tied = 0, behind = 0;
    // The last argument selects the ranking to compare, true for high and false for low. Opponent
    // holdings are again counted as pairs of the 45 unseen cards.
    own.CountOmahaOpponentHoldings(widow, &ahead, &tied, &behind, true);
    EXPECT_EQ(ahead + tied + behind, 990);
    // Low: neither side has a low on a high board, so every pair ties.
    HandOf("Ks Kd Qc Qd").CountOmahaOpponentHoldings(HandOf("Ts Js 9c"), &ahead, &tied, &behind, false);
    EXPECT_EQ(tied + ahead + behind, 990);
    EXPECT_EQ(ahead, 0);
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(PokerAnalysisTest, HoleCardOutcomesMatchAnEnumeration) {
    std::mt19937 random(1170);
    const PokerHand own = RandomHand(random, 7);
    const PokerHand showing = RandomHand(random, 4, own);
    // A small bag keeps the three-card case quick: 20 unseen cards.
    std::vector<PokerCard> unseen = Unseen(own + showing);
    // 52 less 11 known cards leaves 41, so this only shortens the list and adds no default cards.
    unseen.resize(20);
    const PokerSuitBag bag = BagOf(unseen);
    const int n = static_cast<int>(unseen.size());
    const PokerHandValue mine = High(own);
    for (int16_t holes = 1; holes <= 3; ++holes) {
        int32_t a = 0, t = 0, b = 0;
        own.CountHoleCardOutcomes(bag, showing, holes, &a, &t, &b);
        // The number of ways to choose the hole cards from 20: 20, 190 and 1140.
        const int expected = holes == 1 ? n : holes == 2 ? n * (n - 1) / 2 : n * (n - 1) * (n - 2) / 6;
        EXPECT_EQ(a + t + b, expected);
        int32_t counted[3] = {};
        int32_t split[9] = {};
        const PokerHandValue mineLow = own.GetKingOrBetterLow(nullptr);
        // Holds the chosen indices in increasing order, starting at 0, 1, 2, so each combination
        // comes up once.
        std::vector<int> pick(static_cast<size_t>(holes));
        for (int i = 0; i < holes; ++i) pick[static_cast<size_t>(i)] = i;
        while (true) {
            PokerHand theirs = showing;
            for (int i : pick) theirs.AddCard(unseen[static_cast<size_t>(i)]);
            const PokerHandValue value = High(theirs);
            // 0 means the opponent's hand is better, 1 a tie and 2 that ours is better, the same
            // order as the outputs a, t and b.
            const int h = value > mine ? 0 : value == mine ? 1 : 2;
            ++counted[h];
            const PokerHandValue theirLow = theirs.GetKingOrBetterLow(nullptr);
            // The low result picks a block of three and the high result the place in it. An
            // opponent who ties for high and has the worse low lands in 1 + 3 * 2 = 7.
            ++split[h + 3 * (theirLow < mineLow ? 0 : theirLow == mineLow ? 1 : 2)];
            // Steps to the next combination: find the rightmost index not yet at its last value,
            // raise it, and set those after it to follow directly. With two holes, 0 19 becomes 1
            // 2, and the loop ends after 18 19, when no index can move.
            int i = holes - 1;
            while (i >= 0 && pick[static_cast<size_t>(i)] == n - holes + i) --i;
            if (i < 0) break;
            ++pick[static_cast<size_t>(i)];
            for (int j = i + 1; j < holes; ++j)
                pick[static_cast<size_t>(j)] = pick[static_cast<size_t>(j - 1)] + 1;
        }
        EXPECT_EQ(a, counted[0]);
        EXPECT_EQ(t, counted[1]);
        EXPECT_EQ(b, counted[2]);
        int32_t c[9];
        own.CountHoleCardOutcomesHighLow(bag, showing, holes, &c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6],
                                         &c[7], &c[8]);
        for (int i = 0; i < 9; ++i) EXPECT_EQ(c[i], split[i]) << holes << " " << i;
        // The member functions share one signature, so they can be called through a pointer. For
        // the spade ranking only the total is checked here, not its split.
        for (auto count :
             {&PokerHand::CountHoleCardOutcomesHighSpade, &PokerHand::CountHoleCardOutcomesHighLow}) {
            (own.*count)(bag, showing, holes, &c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6], &c[7], &c[8]);
            int32_t total = 0;
            for (int32_t v : c) total += v;
            EXPECT_EQ(total, expected);
        }
    }
    // Neither side with the queen of spades: the second ranking ties.
    int32_t c[9];
    HandOf("2c 3d 4h 5s 7c")
        .CountHoleCardOutcomesQueenOfSpades(BagOf({HandOf("9h").GetCard(0)}), HandOf("Kc Kd"), 1, &c[0],
                                            &c[1], &c[2], &c[3], &c[4], &c[5], &c[6], &c[7], &c[8]);
    // The nine outputs are laid out as in `split`, so a tie in the second ranking puts the one
    // possible case in the middle block.
    EXPECT_EQ(c[3] + c[4] + c[5], 1);
    // A spade showing does not count for the hole-spade ranking.
    HandOf("2c 3d 4h 5s 7c")
        .CountHoleCardOutcomesHoleSpade(BagOf({HandOf("9h").GetCard(0)}), HandOf("5s"), HandOf("As Kd"), 1,
                                        &c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6], &c[7], &c[8]);
    // Our 5s is a hole card, while the opponent's As lies open and the only hole card to come is a
    // heart. We win the spade ranking, which is the last block.
    EXPECT_EQ(c[6] + c[7] + c[8], 1);
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(PokerAnalysisTest, CompletionTalliesMatchAnEnumeration) {
    std::mt19937 random(1171);
    const PokerHand five = RandomHand(random, 5);
    const std::vector<PokerCard> unseen = Unseen(five);
    int16_t k[10];
    five.TallySevenCardCategories(BagOf(unseen), &k[0], &k[1], &k[2], &k[3], &k[4], &k[5], &k[6], &k[7],
                                  &k[8], &k[9]);
    int16_t expected[10] = {};
    // The place of a category in this list is the number of its counter, in the order the method
    // returns them. A category not listed runs off the end into slot 9.
    const uint8_t order[9] = {0xF0, 0xC0, 0xB0, 0xA0, 0x90, 0x60, 0x50, 0x40, 0x20};
    int16_t lows[10] = {};
    for (size_t a = 0; a < unseen.size(); ++a)
        for (size_t b = a + 1; b < unseen.size(); ++b) {
            PokerHand hand = five;
            hand.AddCard(unseen[a]);
            hand.AddCard(unseen[b]);
            // BestFive is picked from the seven cards first and then scored, with the same flags
            // as in High.
            const uint8_t category =
                High(hand.GetBestFive(true, true, true, true, false, false, false)).GetCategory().ucCategory;
            int i = 0;
            while (i < 9 && order[i] != category) ++i;
            ++expected[i];
            const PokerHandValue low = hand.GetKingOrBetterLow(nullptr);
            // A seven-card hand without five different ranks goes to slot 9. Otherwise the top
            // card sets the slot: a five-high low gives 5 - 5 = 0.
            if (low.GetCategory() != NoPair)
                ++lows[9];
            else if (low.GetStrength().ucValue >= 5)
                ++lows[low.GetStrength().ucValue - 5];
        }
    int total = 0;
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(k[i], expected[i]) << i;
        total += k[i];
    }
    // 47 unseen cards taken two at a time make 1081 hands.
    EXPECT_EQ(total, 47 * 46 / 2);
    int16_t l[10];
    five.TallySevenCardLows(BagOf(unseen), &l[0], &l[1], &l[2], &l[3], &l[4], &l[5], &l[6], &l[7], &l[8],
                            &l[9]);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(l[i], lows[i]) << i;

    // Two cards to five: n(n-1)(n-2)/6 hands.
    const PokerHand two = RandomHand(random, 2);
    std::vector<PokerCard> rest = Unseen(two);
    // 50 cards are left after two, so this cuts the list; 30 cards give 4060 hands.
    rest.resize(30);
    two.TallyFiveCardCategories(BagOf(rest), &k[0], &k[1], &k[2], &k[3], &k[4], &k[5], &k[6], &k[7], &k[8],
                                &k[9]);
    total = 0;
    for (int16_t v : k) total += v;
    EXPECT_EQ(total, 30 * 29 * 28 / 6);
    // Seven cards: one evaluation.
    HandOf("Ac 2d 3h 4s 5c Kd Kh")
        .TallySevenCardLows(BagOf(unseen), &l[0], &l[1], &l[2], &l[3], &l[4], &l[5], &l[6], &l[7], &l[8],
                            &l[9]);
    // The hand is already complete, so the bag adds nothing and its single five-high low goes to
    // slot 0.
    EXPECT_EQ(l[0], 1);
    HandOf("Ac 2d 3h 4s 4c 4d 4h")
        .TallySevenCardLows(BagOf(unseen), &l[0], &l[1], &l[2], &l[3], &l[4], &l[5], &l[6], &l[7], &l[8],
                            &l[9]);
    // The seven cards have only four ranks, so the low must contain a pair.
    EXPECT_EQ(l[9], 1);

    // An empty bag gives no sixth card, so the lowest possible value comes back. The search below
    // starts from the same value.
    EXPECT_EQ(five.GetBestWithOneMoreCard(BagOf({})), LowestHighPokerHandValue());
    PokerHandValue best = LowestHighPokerHandValue();
    for (const PokerCard& card : unseen) {
        PokerHand hand = five;
        hand.AddCard(card);
        // std::max returns a reference to one of its arguments, but the temporary from High lives
        // until the assignment has copied it.
        best = std::max(best, High(hand),
                        [](const PokerHandValue& x, const PokerHandValue& y) { return x < y; });
    }
    EXPECT_EQ(five.GetBestWithOneMoreCard(BagOf(unseen)), best);
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

}  // namespace pokerhandanalysis_tests
