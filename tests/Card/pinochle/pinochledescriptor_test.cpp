// The Pinochle descriptor's rules: the game type a player count leaves stored, the seats of each
// variation and the reward values by type and skill.
#include <gtest/gtest.h>

#include "Card/pinochle/pinochleroominterface.h"

namespace pinochledescriptor_tests {

// Walks the game types from team auction up to two-hand, so it counts on their values being
// consecutive. Two players turn each of them into two-hand; four players replace only two-hand
// itself, by team auction, and leave the rest as stored.
TEST(PinochleDescriptorTest, TwoPlayersPlayTwoHandAndFourKeepAnyOtherType) {
    for (int type = PGT_TEAMAUCTION; type <= PGT_TWOHANDPINOCHLE; ++type) {
        EXPECT_EQ(PinochleTypeForPlayers(type, 2), PGT_TWOHANDPINOCHLE) << type;
        EXPECT_EQ(PinochleTypeForPlayers(type, 4), type == PGT_TWOHANDPINOCHLE ? PGT_TEAMAUCTION : type)
            << type;
    }
}

TEST(PinochleDescriptorTest, VariationTwoSeatsTwoAndAnyOtherFour) {
    PinochleRoomInterface descriptor;
    // The 1 stands for a variation that is neither 2 nor 4 and must still get four seats.
    for (int variation : {2, 4, 1}) {
        PlayerCountLimits limits;
        ASSERT_TRUE(descriptor.GetPlayerCountLimits(&limits, variation));
        const int seats = variation == 2 ? 2 : 4;
        EXPECT_EQ(limits.m_nMinPlayers, seats);
        EXPECT_EQ(limits.m_nMaxPlayers, seats);
        EXPECT_EQ(limits.m_nMinHumans, 1);
        // One chair is kept for the required human: at most 1 computer at two seats, 3 at four.
        EXPECT_EQ(limits.m_nMaxComputers, seats - 1);
        EXPECT_EQ(limits.m_nPlayers, 0) << "the record's player count is left alone";
    }
    // A null record is answered with false.
    EXPECT_FALSE(descriptor.GetPlayerCountLimits(nullptr, 2));
    EXPECT_EQ(descriptor.GetRewardTriggerCount(), 13);
    EXPECT_STREQ(descriptor.GetShortName(), "pnchl");
}

TEST(PinochleDescriptorTest, RewardValuesFollowTheTypeAndTheSkill) {
    struct Case {
        int trigger;
        int type;
        int skill;
        int value;
    };
    // Keep each trigger and type pair unique: a failure prints those two but not the skill, and
    // they alone identify the row.
    const Case cases[] = {
        {128, PGT_DOUBLEPACK, 3, 375},      {128, PGT_TEAMAUCTION, 2, 250},
        {129, PGT_TWOHANDPINOCHLE, 1, 262}, {129, PGT_FOURHANDPINOCHLE, 2, 550},
        {140, PGT_TWOHANDPINOCHLE, 1, 100}, {140, PGT_TEAMAUCTION, 3, 150},
        {136, PGT_DOUBLEPACK, 1, 100},      {137, PGT_DOUBLEPACK, 3, 250},
        {139, PGT_TEAMPINOCHLE, 2, 300},    {132, PGT_TEAMAUCTION, 1, 375},
        {141, PGT_TEAMAUCTION, 2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PricePinochleReward(c.trigger, c.type, c.skill), c.value) << c.trigger << " " << c.type;
}

}  // namespace pinochledescriptor_tests
