// The Bridge descriptor: the statistics page's texts, the reward prices by skill, no rewards
// under double dummy, the profile block's defaults and the Bridge menu.
#include "Card/bridge/bridgeroominterface.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/Card/bridge/bridgeroomfixture.h"

namespace bridgeroominterface_tests {

using bridge_test::BridgeRoomTest;

// Trigger 1 moves with skill around 300: 225 at skill 1 and 375 at skill 3, a quarter down or up.
// Trigger 15 costs 500 at each of the three skills.
TEST(BridgeDescriptorTest, PricesFollowTheSkillExceptTheFlatTrigger) {
    EXPECT_EQ(PriceBridgeReward(1, 1), 225);
    EXPECT_EQ(PriceBridgeReward(1, 2), 300);
    EXPECT_EQ(PriceBridgeReward(1, 3), 375);
    for (int skill = 1; skill <= 3; skill++) EXPECT_EQ(PriceBridgeReward(15, skill), 500) << skill;
    // Triggers are numbered from 1 to 15, so 16 and 0 are the nearest numbers outside the range,
    // and both price at 0.
    EXPECT_EQ(PriceBridgeReward(16, 2), 0);
    EXPECT_EQ(PriceBridgeReward(0, 2), 0);
}

TEST(BridgeDescriptorTest, NewBlocksHoldTheDefaultsAndTheMenuListsItsItems) {
    BridgeRoomInterface descriptor;
    EXPECT_EQ(descriptor.GetGameRoomId(), 3111000);
    EXPECT_STREQ(descriptor.GetShortName(), "bridge");
    EXPECT_EQ(descriptor.GetGameDataSize(), 28);
    EXPECT_EQ(descriptor.GetRewardTriggerCount(), 15);
    // The filler is not zero, so a field that InitGameData left unwritten would read back as
    // garbage instead of passing for a default of 0.
    std::vector<uint8_t> block(28, 0xAB);
    ASSERT_TRUE(descriptor.InitGameData(block.data()));
    BridgeGameData data;
    ASSERT_TRUE(data.Read(block.data(), block.size()));
    EXPECT_EQ(data.m_bFinishEarly, 0);
    EXPECT_EQ(data.m_bSortAscending, 0);
    EXPECT_EQ(data.m_nGameType, BRIDGE_GAMETYPE_RUBBER);
    EXPECT_EQ(data.m_nDummyOption, BRIDGE_DUMMY_NEVER);
    EXPECT_EQ(data.m_nSkill, 2);
    const MenuDefinition* menu = descriptor.GetMenuDefinitions();
    ASSERT_EQ(menu[0].m_nId, 3111002);
    // The closing -1 is compared too, so an item added or dropped in the middle shifts the rest
    // and fails.
    const int32_t expected[] = {3100000, -2, 3111003, 100055, -2, 100057, -1};
    for (size_t i = 0; i < std::size(expected); i++) EXPECT_EQ(menu[0].m_aItems[i], expected[i]) << i;
}

TEST_F(BridgeRoomTest, NoRewardsUnderDoubleDummyEvenBeforeItsRubber) {
    StartBridge(0);
    RoomInterface* descriptor = m_shell->GetRoomInterface(BRIDGE_GAME_NUMBER);
    ASSERT_NE(descriptor, nullptr);
    EXPECT_TRUE(descriptor->CanEarnRewards());
    State().SetDummyOption(BRIDGE_DUMMY_DOUBLEDUMMY);
    EXPECT_FALSE(descriptor->CanEarnRewards()) << "chosen, the rubber under way not yet double dummy";
    // The option goes back first, so that the live flag alone must withhold the rewards.
    State().SetDummyOption(BRIDGE_DUMMY_NEVER);
    State().Live().doubleDummy = 1;
    EXPECT_FALSE(descriptor->CanEarnRewards());
    State().Live().doubleDummy = 0;
    EXPECT_EQ(descriptor->GetRewardValue(1), 300);
    // The value follows the table's skill at the moment of the call: 300 before this line, 375
    // after it.
    State().SetSkill(3);
    EXPECT_EQ(descriptor->GetRewardValue(1), 375);
}

}  // namespace bridgeroominterface_tests
