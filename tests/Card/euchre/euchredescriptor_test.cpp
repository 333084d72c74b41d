// The Euchre descriptor: reward prices by skill and points to win, the games-won row, the menus
// and the row that puts the game on the wheel.
#include <gtest/gtest.h>

#include "Card/euchre/euchremodule.h"
#include "Card/euchre/euchrepictures.h"
#include "Card/euchre/euchreroominterface.h"
#include "shell/roominterface.h"
#include "shell/roommenus.h"

namespace euchredescriptor_tests {

// Each row prices one trigger at one skill and points setting. Trigger 64 rises with skill through
// 25, 37 and 50 and costs 37 at points setting 0 and at 2, while trigger 62 at skill 2 falls from
// 450 to 150 when the setting goes from 2 to 3.
TEST(EuchreDescriptorTest, RewardPricesFollowSkillThenPointsToWin) {
    struct Case {
        int trigger, skill, points, price;
    };
    // The edge inputs come last: trigger 99 is priced at 0, and skill 0 gets the same 25 as skill
    // 1.
    const Case cases[] = {
        {64, 1, 0, 25},   {64, 2, 0, 37},  {64, 3, 0, 50},  {64, 2, 2, 37}, {62, 2, 2, 450}, {62, 1, 1, 168},
        {63, 3, 2, 2000}, {71, 1, 2, 800}, {65, 3, 0, 250}, {99, 2, 0, 0},  {64, 0, 0, 25},  {62, 2, 3, 150},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PriceEuchreReward(c.trigger, c.skill, c.points), c.price)
            << c.trigger << " skill " << c.skill << " points " << c.points;
}

TEST(EuchreDescriptorTest, TheDescriptorNamesTheGameItsMenusAndTriggers) {
    EuchreRoomInterface descriptor;
    EXPECT_EQ(descriptor.GetGameRoomId(), 3107000);
    EXPECT_STREQ(descriptor.GetShortName(), "euchre");
    EXPECT_EQ(descriptor.GetGameOrdinal(), 4);
    EXPECT_EQ(descriptor.GetGameDataSize(), 16);
    EXPECT_EQ(descriptor.GetMinPlayers(), 4);
    EXPECT_EQ(descriptor.GetMaxPlayers(), 4);
    EXPECT_EQ(descriptor.GetRewardTriggerCount(), 10);
    RewardTrigger trigger{};
    // Ten consecutive ids ending at 71 reach back to 62, the lowest one priced in the test above.
    ASSERT_TRUE(descriptor.GetRewardTrigger(71, &trigger));
    EXPECT_FALSE(descriptor.GetRewardTrigger(72, &trigger));
    const MenuDefinition* menus = descriptor.GetMenuDefinitions();
    ASSERT_NE(menus, nullptr);
    EXPECT_EQ(menus[0].m_nId, 3107001);
    // An id of -1 follows the single menu, so a walk over the table can stop there.
    EXPECT_EQ(menus[1].m_nId, -1);
    EXPECT_EQ(descriptor.GetGameMenuEntries()[0].m_nId, 3107000);
    EXPECT_EQ(kEuchreModule.nWheelPicture, euchre_pictures::kWheel);
    EXPECT_EQ(kEuchreModule.pfnCreateDescriptor, &CreateEuchreRoomInterface);
}

}  // namespace euchredescriptor_tests
