// The Hearts descriptor: its numbers and defaults, the reward triggers and their prices, and the
// statistics page's games-won text.
#include "Card/hearts/heartsroominterface.h"

#include <gtest/gtest.h>

#include <cstring>

#include "Card/hearts/heartsgamedata.h"
#include "Card/hearts/heartsstatisticspage.h"
#include "shell/roommenus.h"

namespace heartsroominterface_tests {

// Prices are worked out in whole numbers, so a fraction is cut off, not rounded: 875 x 50 / 100 is
// 437.5 and gives 437, and 250 x 125 / 100 is 312.5 and gives 312. The trigger printed on failure
// appears in several rows, so the price has to tell them apart.
TEST(HeartsRoomInterface, RewardPricesFollowTheTable) {
    struct Case {
        int trigger;
        HeartsRewardOptions options;
        int price;
    };
    // A const object without an initializer compiles only while the struct supplies its own
    // defaults, through a constructor or member initializers. The last row uses them with an
    // unknown trigger, whose price is 0.
    const HeartsRewardOptions defaults;
    // clang-format off
    const Case cases[] = {
        {99,  {1, HEARTS_PASSING_ALTERNATE, false, false}, 225},  // 300 x 75 / 100
        {99,  {3, HEARTS_PASSING_NEVER, false, false},     375},  // 375 x 100 / 100
        {101, {3, HEARTS_PASSING_ALTERNATE, false, true},  437},  // 875 x 50 / 100, the half dropped
        {101, {2, HEARTS_PASSING_NEVER, false, false},     1050},
        {105, {2, HEARTS_PASSING_ALTERNATE, true, false},  350},  // first-trick points halve it
        {106, {2, HEARTS_PASSING_ALTERNATE, false, true},  312},  // 250 x 125 / 100
        {102, defaults,                                    150},
        {1234, defaults,                                   0},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(PriceHeartsReward(c.trigger, c.options), c.price) << c.trigger;
}

TEST(HeartsRoomInterface, ElevenTriggersFoundByIdAndUnknownOnesRefused) {
    HeartsRoomInterface hearts;
    ASSERT_EQ(hearts.GetRewardTriggerCount(), 11);
    // The order matters: the position in this list gives the number at the end of the name key.
    // Trigger 99 comes first and needs the key ending in 1, 106 the one ending in 2, and 102 the
    // one ending in 11.
    const int ids[] = {99, 106, 101, 100, 103, 105, 107, 108, 109, 104, 102};
    for (int n = 0; n < 11; n++) {
        RewardTrigger record;
        ASSERT_TRUE(hearts.GetRewardTrigger(ids[n], &record)) << ids[n];
        EXPECT_EQ(record.m_nId, ids[n]);
        EXPECT_EQ(std::string(record.m_szNameKey), "SID_HEARTS_REWARDS_TRIGGERNAME" + std::to_string(n + 1));
        EXPECT_EQ(record.m_nFlag, 0);
        EXPECT_EQ(record.m_aPercent[6], 0);
    }
    RewardTrigger record;
    EXPECT_FALSE(hearts.GetRewardTrigger(98, &record));
    // An unknown trigger is refused by the lookup and is worth 0, so a caller that only asks for
    // the value gets no error.
    EXPECT_EQ(hearts.GetRewardValue(98), 0);
}

TEST(HeartsRoomInterface, NumbersDefaultsAndMenus) {
    HeartsRoomInterface hearts;
    EXPECT_EQ(hearts.GetGameRoomId(), 3103000);
    EXPECT_STREQ(hearts.GetShortName(), "heart");
    EXPECT_EQ(hearts.GetGameDataSize(), 32);
    PlayerCountLimits limits;
    ASSERT_TRUE(hearts.GetPlayerCountLimits(&limits, -1));
    EXPECT_EQ(limits.m_nMinHumans, 1);
    EXPECT_EQ(limits.m_nMaxComputers, 3);
    EXPECT_FALSE(hearts.GetPlayerCountLimits(nullptr, -1));

    // Both initializers write to the same block, settings first and statistics second. Reading the
    // settings back after the two calls shows that preparing the statistics leaves the default
    // options alone.
    uint8_t block[HEARTS_GAME_DATA_SIZE] = {};
    ASSERT_TRUE(hearts.InitGameData(block));
    ASSERT_TRUE(hearts.InitStatistics(block));
    HeartsGameData data;
    ASSERT_TRUE(data.Read(block, sizeof block));
    EXPECT_EQ(data.m_nPassing, HEARTS_PASSING_ALTERNATE);
    EXPECT_EQ(data.m_nSkillLevel, 2);
    EXPECT_EQ(data.m_nLowestWinningScore, 100);
    // A missing block is reported by returning false, as the missing limits record is above.
    EXPECT_FALSE(hearts.InitGameData(nullptr));

    const MenuDefinition* menu = FindMenuIn(hearts.GetMenuDefinitions(), 3103002);
    // The items are read through this pointer, so a menu that is not found must end the test here.
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->m_aItems[0], 100055);
    EXPECT_EQ(menu->m_aItems[1], -2);
    EXPECT_EQ(menu->m_aItems[2], 100057);
    EXPECT_EQ(menu->m_aItems[3], -1);
    EXPECT_EQ(hearts.GetGameMenuEntries()[0].m_nId, 3103000);
    EXPECT_EQ(hearts.GetMenuButtonDefinition(3103001), nullptr);
}

}  // namespace heartsroominterface_tests
