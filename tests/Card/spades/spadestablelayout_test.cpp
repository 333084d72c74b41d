// The Spades table's layout queries, the descriptor's reward prices and its games-won row.
#include <gtest/gtest.h>

#include "Card/spades/spadesdisplay.h"
#include "Card/spades/spadesroominterface.h"

namespace spadestablelayout_tests {

TEST(SpadesTableLayoutTest, SouthsHandIsCentredFaceUpAndFaceDown) {
    for (int n = 0; n < 13; n++) {
        const TrickPoint up = SpadesDisplay::GetHandCardPosition(SPADES_SOUTH, n, 13, true, false);
        EXPECT_EQ(up.x, 242 + 20 * n);
        EXPECT_EQ(up.y, 395);
        // Face down the fan is flipped, as the table draws it.
        const TrickPoint down = SpadesDisplay::GetHandCardPosition(SPADES_SOUTH, n, 13, false, true);
        EXPECT_EQ(down.x, 320 + 8 * n);
    }
    EXPECT_EQ(SpadesDisplay::GetHandCardPosition(SPADES_SOUTH, 0, 10, true, false).x, 272);
    // North is never shifted; a short hand keeps its first card at the left.
    EXPECT_EQ(SpadesDisplay::GetHandCardPosition(SPADES_NORTH, 0, 5, true, true).x, 318);
    EXPECT_EQ(SpadesDisplay::GetHandCardPriority(SPADES_SOUTH, 3, 13, true, false), 3);
    EXPECT_EQ(SpadesDisplay::GetHandCardPriority(SPADES_SOUTH, 3, 13, false, true), 9);
}

TEST(SpadesDescriptorTest, RewardPricesFollowSkillWinningAndLosingScores) {
    struct Case {
        int trigger, skill, winning, losing, price;
    };
    const Case cases[] = {
        {246, 3, 1000, -300, 2500},  // no losing-score factor below -200
        {247, 1, 250, -100, 75},    {262, 1, 250, -100, 300}, {262, 3, 1000, -400, 300},
        {246, 2, 500, -200, 250},   {999, 2, 500, -300, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PriceSpadesReward(c.trigger, {c.skill, c.winning, c.losing}), c.price) << c.trigger;
}

}  // namespace spadestablelayout_tests
