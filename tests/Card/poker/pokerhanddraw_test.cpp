// Draw and lowball classification of five-card hands, and the discards each index chooses.
#include <gtest/gtest.h>

#include <string>

#include "Card/poker/pokerhand.h"
#include "tests/Card/poker/pokertesthand.h"
#include "tests/support/apptestfixture.h"

namespace pokerhanddraw_tests {

using namespace poker_test;

// Checks how PokerHand sorts five-card hands into index numbers for draw and lowball play, and
// which cards each index then discards. Each case table pairs a hand written as text with expected
// results. The helpers build the hand, let it fill an array of five flags, and turn the flagged
// cards back into text. Most tests also require a log without assertions, while the tests of
// broken indices count the exact assertion that must appear.
class PokerDrawTest : public dravo_test::AppSandboxTest {};

// The thrown cards as text, in position order.
std::string Thrown(const PokerHand& hand, const bool* bDiscard) {
    // A one-card hand is built for each flagged position because TextOf works on hands. The loop
    // reads positions 0 to 4, so the hand must hold five cards.
    std::string text;
    for (int16_t i = 0; i < 5; ++i) {
        if (!bDiscard[i]) continue;
        PokerHand one;
        one.AddCard(hand.GetCard(i));
        text += (text.empty() ? "" : " ") + TextOf(one);
    }
    return text;
}

// A bluff of -1 means none, 0 stands pat, and 1 or 2 is the number of cards to throw.
std::string DrawDiscards(const char* text, int16_t index, int16_t bluff) {
    const PokerHand hand = HandOf(text);
    // The flags start out false, so an empty result here does not prove that they were written.
    // The test of broken indices starts from mixed flags for that reason.
    bool discard[5] = {};
    hand.ChooseDrawDiscards(index, discard, bluff);
    return Thrown(hand, discard);
}

std::string LowballDiscards(const char* text, int16_t index) {
    const PokerHand hand = HandOf(text);
    // The flags start out true, so an empty result proves that standing pat clears all five.
    bool discard[5] = {true, true, true, true, true};
    hand.ChooseLowballDiscards(index, discard);
    return Thrown(hand, discard);
}

// Hands without a pair run from 0 for ten high to 4 for ace high. A pair gets its rank plus 3:
// eights give 8 + 3 = 11, and aces give 14 + 3 = 17. From two pair upward the ranks are grouped,
// so jacks up and kings up share 19. A royal flush shares 28 with other straight flushes.
TEST_F(PokerDrawTest, HandsAsDealtGetTheirDrawIndex) {
    const struct {
        const char* hand;
        int index;
    } cases[] = {
        {"Ts 8d 6c 4h 2s", 0},  {"Js 8d 6c 4h 2s", 1},  {"Qs 8d 6c 4h 2s", 2},  {"Ks 8d 6c 4h 2s", 3},
        {"As 8d 6c 4h 2s", 4},  {"2s 2d 6c 4h 9s", 5},  {"3s 3d 6c 4h 9s", 6},  {"8s 8d 6c 4h 9s", 11},
        {"Ks Kd 6c 4h 9s", 16}, {"As Ad Kc 7h 2s", 17}, {"Ts Td 9c 9h 2s", 18}, {"Js Jd 9c 9h 2s", 19},
        {"Ks Kd 9c 9h 2s", 19}, {"As Ad 9c 9h 2s", 20}, {"Ts Td Tc 9h 2s", 21}, {"Qs Qd Qc 9h 2s", 22},
        {"As Ad Ac 9h 2s", 23}, {"Ac 2d 3h 4s 5c", 24}, {"9c Td Jh Qs Kc", 24}, {"2h 5h 9h Jh Kh", 25},
        {"7s 7d 7c 2h 2s", 26}, {"7s 7d 7c 7h 2s", 27}, {"5h 6h 7h 8h 9h", 28}, {"Ah Kh Qh Jh Th", 28},
    };
    for (const auto& c : cases) EXPECT_EQ(HandOf(c.hand).GetDrawHandIndex(), c.index) << c.hand;
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

// In these cases 29 is four to a flush, 30 a run of four open at both ends, and 31 a straight that
// one rank completes. -1 means no draw. For 5 6 7 9 T, both 5-6-7-9 and 6-7-9-T lack the eight;
// the higher one is kept, so the five goes.
TEST_F(PokerDrawTest, DrawingHandsAndTheirDraws) {
    const struct {
        const char* hand;
        int drawing;
        const char* thrown;  // with the drawing index, no bluff
    } cases[] = {
        {"Ac 2d 3h 4s 9c", 31, "9c"},     // the ace kept by its low value
        {"Jc Qd Kh As 4c", 31, "4c"},     //
        {"5c 6d 7h 8s Kc", 30, "Kc"},     //
        {"5c 6d 7h 9s Tc", 31, "5c"},     // the higher of two windows
        {"5c 6d 7h 8s 8c", 30, "8s"},     // a pair in the run: one eight only
        {"2h 5h 9h Jh Kc", 29, "Kc"},     //
        {"2h 5h 9h Jh Kh", -1, nullptr},  // a flush draws to nothing
        {"5h 6h 7h 8h Kh", 30, "Kh"},     // but holds four in a row
        {"Ac 2d 3h 4s 5c", -1, nullptr},  // a straight
        {"Kc 9d 5h 3s 2c", -1, nullptr},  //
    };
    for (const auto& c : cases) {
        const PokerHand hand = HandOf(c.hand);
        EXPECT_EQ(hand.GetDrawingHandIndex(), c.drawing) << c.hand;
        // A null text marks the hands whose index is -1, which have no discard to check.
        if (c.thrown) {
            EXPECT_EQ(DrawDiscards(c.hand, static_cast<int16_t>(c.drawing), -1), c.thrown) << c.hand;
        }
    }
    // The two classifications are independent: this hand is a pair of eights, 8 + 3 = 11, and also
    // the open run that gave 30 above.
    EXPECT_EQ(HandOf("5c 6d 7h 8s 8c").GetDrawHandIndex(), 11);
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

// Without a bluff, three kings throw one card and keep the nine as a kicker, so a bluff of 2
// throws more there, not fewer. A pair normally throws three; a bluff of 1 or 2 throws that many
// of its lowest side cards.
TEST_F(PokerDrawTest, BluffsDrawFewerCardsThanTheHandCallsFor) {
    const struct {
        const char* hand;
        int index, bluff;
        const char* thrown;
    } cases[] = {
        {"Ks Kd Kh 9c 4d", 22, -1, "4d"},   {"Ks Kd Kh 9c 4d", 22, 2, "9c 4d"},
        {"Ks Kd Kh 9c 4d", 22, 0, ""},      {"7s 7d 7h 7c Kd", 27, 0, ""},
        {"7s 7d 7h 7c Kd", 27, -1, "Kd"},   {"As Ad Kc 7h 2s", 17, 1, "2s"},
        {"As Ad Kc 7h 2s", 17, 2, "7h 2s"}, {"As Ad Kc 7h 2s", 17, -1, "Kc 7h 2s"},
        {"Js Jd 9c 9h 2s", 19, -1, "2s"},   {"As Kd 9c 7h 2s", 4, -1, "9c 7h 2s"},
        {"As Kd 9c 7h 2s", 4, 1, "2s"},     {"As Kd 9c 7h 2s", 4, 2, "7h 2s"},
        {"As Ks 9s 7h 2d", 4, 2, "7h 2d"},  {"Ac 2d 3h 4s 5c", 24, -1, ""},
    };
    // Hands repeat with different bluffs, so a failure message needs the index and bluff to
    // identify its case.
    for (const auto& c : cases)
        EXPECT_EQ(DrawDiscards(c.hand, static_cast<int16_t>(c.index), static_cast<int16_t>(c.bluff)),
                  c.thrown)
            << c.hand << " index " << c.index << " bluff " << c.bluff;
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(PokerDrawTest, BrokenDrawIndicesAreReported) {
    // Two pair takes no bluff: reported and ignored.
    EXPECT_EQ(DrawDiscards("Js Jd 9c 9h 2s", 19, 1), "2s");
    EXPECT_EQ(CountAsserts("shBluffIndex == -1"), 1);
    // An index outside 0..31 writes nothing (unless standing pat).
    const PokerHand hand = HandOf("Js Jd 9c 9h 2s");
    // The mixed pattern flags positions 0, 2 and 4. Finding Js 9c 2s afterwards shows that index
    // 40 left the array as it was.
    bool discard[5] = {true, false, true, false, true};
    hand.ChooseDrawDiscards(40, discard, -1);
    EXPECT_EQ(Thrown(hand, discard), "Js 9c 2s");
    EXPECT_EQ(CountAsserts("shHandIndex < DRAWNUMBEROFINDICES"), 1);
    // A bluff of 0 clears the flags even though -3 is no valid index.
    hand.ChooseDrawDiscards(-3, discard, 0);
    EXPECT_EQ(Thrown(hand, discard), "");
    // An index that does not describe the hand: the rule runs on the hand as it is.
    EXPECT_EQ(DrawDiscards("As Ad Kc 7h 2s", 21, -1), "7h 2s");
    EXPECT_EQ(CountAsserts("phvTemp.GetCategory() == ThreeOfAKind"), 1);
}

// Two pair and a full house give 0. Tens or lower give 12 minus the rank, so tens are 2 and aces,
// counted as one, are 11; higher pairs share 1. From 12 up, a better low gets a higher index: ten
// high starts at 21 with a nine next and reaches 26 with a four. Straights and flushes do not
// count, so a king-high straight flush is 12 like any king-nine.
TEST_F(PokerDrawTest, LowballHandsAsDealt) {
    const struct {
        const char* hand;
        int index;
    } cases[] = {
        {"5c 4d 3h 2s Ac", 41}, {"6c 5d 4h 3s 2c", 39}, {"6c 4d 3h 2s Ac", 40}, {"Kc Qd Jh Tc 9s", 12},
        {"Kh Qh Jh Th 9h", 12}, {"Kc 8d 4h 3s 2c", 13}, {"Kc 6d 4h 3s 2c", 14}, {"Qc 9d 4h 3s 2c", 15},
        {"Qc 8d 4h 3s 2c", 16}, {"Qc 6d 4h 3s 2c", 17}, {"Jc 9d 4h 3s 2c", 18}, {"Jc 7d 4h 3s 2c", 19},
        {"Jc 5d 4h 3s 2c", 20}, {"Tc 9d 4h 3s 2c", 21}, {"Tc 4d 3h 2s Ac", 26}, {"9c 8d 4h 3s 2c", 27},
        {"9c 4d 3h 2s Ac", 31}, {"8c 7d 4h 3s 2c", 32}, {"8c 4d 3h 2s Ac", 35}, {"7c 6d 4h 3s 2c", 36},
        {"7c 4d 3h 2s Ac", 38}, {"Jc Jd 4h 3s 2c", 1},  {"Kc Kd 4h 3s 2c", 1},  {"Tc Td 4h 3s 2c", 2},
        {"2c 2d 9h 7s 5c", 10}, {"Ac Ad 4h 3s 2c", 11}, {"3c 3d 2h 2s Kc", 0},  {"7c 7d 7h 3s 3c", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(HandOf(c.hand).GetLowballHandIndex(), c.index) << c.hand;
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

// The index follows the highest card kept: 38 plus its rank when one card is drawn, 47 plus it for
// two, 57 plus it for three. Keeping 9 7 4 2 gives 47, 7 4 2 gives 54 and 4 2 gives 61. High ranks
// share the top index of a group: keeping a jack or a king while drawing two gives 58.
TEST_F(PokerDrawTest, LowballDrawIndicesAndTheirDiscards) {
    const struct {
        const char* hand;
        int one, two, three;
        const char* thrownOne;
        const char* thrownTwo;
        const char* thrownThree;
    } cases[] = {
        {"Kc 9d 7h 4s 2c", 47, 54, 61, "Kc", "Kc 9d", "Kc 9d 7h"},
        {"Kc Qd Jh Tc 9s", 49, 58, 67, "Kc", "Kc Qd", "Kc Qd Jh"},
        {"Ac Ad 4h 3s 2c", 42, 50, 59, "Ac", "Ac 4h", "Ac 4h 3s"},
        {"8c 8d 5h 3s 2c", 46, 52, 60, "8c", "8c 8d", "8c 8d 5h"},
        {"2c 2d 9h 7s 5c", 47, 54, 62, "2c", "2c 9h", "2c 9h 7s"},
        {"4c 4d 4h Ks 2c", -1, 58, 61, nullptr, "4c 4d", "4d 4h Ks"},
        {"3c 3d 2h 2s Kc", -1, 58, 60, nullptr, "3c 2h", "3c 2h Kc"},
        {"7c 7d 7h 3s 3c", -1, -1, 64, nullptr, nullptr, "7d 7h 3s"},
        {"9c 9d 9h 9s 2c", -1, -1, 66, nullptr, nullptr, "9d 9h 9s"},
    };
    for (const auto& c : cases) {
        const PokerHand hand = HandOf(c.hand);
        EXPECT_EQ(hand.GetLowballOneCardDrawIndex(), c.one) << c.hand;
        EXPECT_EQ(hand.GetLowballTwoCardDrawIndex(), c.two) << c.hand;
        EXPECT_EQ(hand.GetLowballThreeCardDrawIndex(), c.three) << c.hand;
        // A null text goes with an index of -1, where that draw is too small to remove the
        // duplicates. Three fours need at least two discards, and a full house needs three.
        if (c.thrownOne) {
            EXPECT_EQ(LowballDiscards(c.hand, static_cast<int16_t>(c.one)), c.thrownOne) << c.hand;
        }
        if (c.thrownTwo) {
            EXPECT_EQ(LowballDiscards(c.hand, static_cast<int16_t>(c.two)), c.thrownTwo) << c.hand;
        }
        EXPECT_EQ(LowballDiscards(c.hand, static_cast<int16_t>(c.three)), c.thrownThree) << c.hand;
        // Index 20 belongs to a made hand, so nothing is thrown, whatever the hand holds.
        EXPECT_EQ(LowballDiscards(c.hand, 20), "") << "stands pat";
    }
    EXPECT_EQ(CountInLog("Assert: "), 0);

    // Outside 0..68: below stands pat, above follows the three-card rules.
    EXPECT_EQ(LowballDiscards("Kc 9d 7h 4s 2c", -1), "");
    EXPECT_EQ(CountAsserts("shHandIndex >= 0"), 1);
    EXPECT_EQ(LowballDiscards("Kc 9d 7h 4s 2c", 70), "Kc 9d 7h");
    EXPECT_EQ(CountAsserts("shHandIndex < LOWBALLNUMBEROFINDICES"), 1);
}

}  // namespace pokerhanddraw_tests
