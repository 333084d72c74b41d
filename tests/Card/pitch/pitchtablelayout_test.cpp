// The Pitch table's layout queries, the descriptor's reward prices and its games-won row.
#include <gtest/gtest.h>

#include "Card/pitch/pitchdisplay.h"
#include "Card/pitch/pitchroominterface.h"

namespace pitchtablelayout_tests {

// As the table lays hands out: flip for a face-down hand and for north.
TrickPoint HandCard(int seat, int n, int size, bool faceUp) {
    return PitchDisplay::GetHandCardPosition(seat, n, size, faceUp, !faceUp || seat == PITCH_NORTH);
}

TEST(PitchTableLayoutTest, HandsLieCentredInOrderOrReversedAsEachSeatShowsThem) {
    for (int n = 0; n < PITCH_HAND_SIZE; n++) {
        const TrickPoint up = HandCard(PITCH_SOUTH, n, 6, true);
        EXPECT_EQ(up.x, 310 + 20 * n);
        EXPECT_EQ(up.y, 394);
        EXPECT_EQ(HandCard(PITCH_SOUTH, n, 6, false).x, 325 + 15 * n);
        // North face down runs right to left, from 407 to 332, and is never centred.
        EXPECT_EQ(HandCard(PITCH_NORTH, n, 6, false).x, 407 - 15 * n);
        EXPECT_EQ(HandCard(PITCH_NORTH, n, 6, false).y, 3);
        // East face down runs upward from 276.
        EXPECT_EQ(HandCard(PITCH_EAST, n, 6, false).y, 276 - 15 * n);
        EXPECT_EQ(HandCard(PITCH_EAST, n, 6, false).x, 583);
    }
    EXPECT_EQ(HandCard(PITCH_SOUTH, 0, 3, true).x, 340);
    EXPECT_EQ(HandCard(PITCH_WEST, 0, 6, true).y, 182);
    // A short north hand keeps its place at the left.
    EXPECT_EQ(HandCard(PITCH_NORTH, 2, 3, false).x, 332);
    EXPECT_EQ(PitchDisplay::GetHandCardPriority(PITCH_SOUTH, 1, 6, true), 1);
    EXPECT_EQ(PitchDisplay::GetHandCardPriority(PITCH_SOUTH, 1, 6, false), 4);
}

TEST(PitchTableLayoutTest, TakenPilesLieInTwoRowsOfTwelve) {
    struct Case {
        int seat, n, count;
        bool flip;
        int x, y;
    };
    const Case cases[] = {
        {PITCH_SOUTH, 0, 12, false, 250, 374},
        {PITCH_SOUTH, 12, 24, false, 260, 409},
        {PITCH_SOUTH, 0, 4, false, 330, 374},  // centred
        {PITCH_WEST, 3, 12, false, 135, 220},
        // East is reversed: with 13 cards index 0 is column 11 of the first row, index 12 column
        // 11 of the second.
        {PITCH_EAST, 0, 13, false, 546, 380},
        {PITCH_EAST, 12, 13, false, 581, 370},
        {PITCH_NORTH, 0, 4, true, 332, 3},  // north flipped runs forward, not centred
    };
    for (const Case& c : cases) {
        const TrickPoint p = PitchDisplay::GetTakenCardPosition(c.seat, c.n, c.count, c.flip);
        EXPECT_EQ(p.x, c.x) << c.seat << " " << c.n;
        EXPECT_EQ(p.y, c.y) << c.seat << " " << c.n;
    }
}

TEST(PitchDescriptorTest, HandTriggersPayAlikeAtEveryWinningScoreAndGameTriggersScale) {
    for (int winning : {7, 11, 21}) {
        EXPECT_EQ(PricePitchReward(146, 2, winning), 150) << winning;
        EXPECT_EQ(PricePitchReward(155, 3, winning), 450) << winning;
    }
    EXPECT_EQ(PricePitchReward(141, 2, 7), 75);
    EXPECT_EQ(PricePitchReward(141, 2, 11), 300);
    EXPECT_EQ(PricePitchReward(141, 2, 21), 900);
    EXPECT_EQ(PricePitchReward(141, 3, 21), 1350);
    // Each step drops its remainder: 350 x 75 / 100 = 262, then a quarter.
    EXPECT_EQ(PricePitchReward(142, 1, 7), 65);
    EXPECT_EQ(PricePitchReward(140, 2, 11), 0);
}

}  // namespace pitchtablelayout_tests
