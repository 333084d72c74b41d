// Catalogue look-ups, item kinds and the scaling of a game's rewards.
#include "shell/rewards.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

namespace rewards_tests {

TEST(Rewards, ScaledValueFollowsTheBands) {
    struct Case {
        int value, rarity, tier, expected;
    };
    const Case cases[] = {
        {75, 75, 1, 20},    // i = 0: 1400 + 1300 x 25 / 50 = 2050, / 100
        {75, 75, 2, 10},    // divided by the tier
        {40, 40, 1, 11},    // below 50: between 0 and 1400, 1400 x 40 / 50 = 1120
        {100, 100, 1, 27},  // a multiple of 50 takes the band's lower value: 2700
        {150, 75, 1, 41},   // twice the trigger's value is worth twice as much
        {1, 1000, 1, 12},   // i = 19: the last band, 1298800 / 1000 / 100
        {1, 5000, 1, 2},    // past the table: the last band
        {1, 1040, 20, 1},   // a quotient that rounds to 0 still pays 1
        {0, 75, 1, 0},      // nothing earned
        {-10, 75, 1, 0},    // negative results become 0
        {75, -1, 1, 0},     // a negative rarity pays nothing
        {5, 0, 1, 0},       // rarity 0: no base, no reward
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScaleRewardValue(c.value, c.rarity, c.tier), c.expected)
            << c.value << " " << c.rarity << " " << c.tier;
}

TEST(Rewards, TierCountsTheGamesTriggers) {
    // Triggers 1 to 5 with these rarities, then a gap, then one that is not counted.
    std::map<int, int> triggers = {{1, 100}, {2, 250}, {3, 350}, {4, 500}, {5, 200}, {7, 10}};
    auto rarityOf = [&](int id, int& rarity) {
        auto it = triggers.find(id);
        if (it == triggers.end()) return false;
        rarity = it->second;
        return true;
    };
    EXPECT_EQ(CountRewardTier(100, rarityOf), 5);  // 100, 250, 350, 200; 500 is above 449
    EXPECT_EQ(CountRewardTier(450, rarityOf), 6);
    triggers = {{3, 100}, {4, 100}};  // ids before the first trigger do not stop the walk
    EXPECT_EQ(CountRewardTier(100, rarityOf), 3);
}

TEST(Rewards, ItemKindsAndLayout) {
    struct Case {
        int id, type, subtype;
        bool face;
    };
    const Case cases[] = {
        {10000, 1, 0, false}, {10019, 1, 0, false}, {10020, 2, 3, false}, {10023, 2, 3, false},
        {-1, 2, 1, true},     {10024, 3, 0, false}, {10028, 4, 0, false}, {10167, 4, 0, false},
        {10168, 5, 0, false}, {10202, 5, 0, false}, {10203, 1, 0, true},  {10210, 1, 0, true},
        {10211, 4, 0, true},  {10222, 4, 0, true},  {10223, 0, 0, false}, {287, 0, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetRewardItemType(c.id), c.type) << c.id;
        EXPECT_EQ(GetRewardItemSubtype(c.id), c.subtype) << c.id;
        EXPECT_EQ(IsRewardFaceItem(c.id), c.face) << c.id;
    }
    EXPECT_TRUE(IsCuckooClockRange(10148));
    EXPECT_FALSE(IsCuckooClockRange(10168));
    EXPECT_TRUE(IsGameReward(9999));
    EXPECT_FALSE(IsGameReward(10000));

    EXPECT_EQ(GetRewardItemLayout(1, 0), 20);
    EXPECT_EQ(GetRewardItemLayout(1, 1), 8);
    EXPECT_EQ(GetRewardItemLayout(4, 2), 152);
    EXPECT_EQ(GetRewardItemLayout(3, 1), 0);
    EXPECT_EQ(GetRewardItemLayout(5, 2), 35);
    EXPECT_EQ(GetRewardItemLayout(6, 0), 20);
    EXPECT_EQ(GetRewardItemLayout(0, 2), 223);
    EXPECT_EQ(GetRewardItemLayout(1, 3), 0);

    EXPECT_EQ(GetRewardSellValue(10028, 95), 47);
    EXPECT_EQ(GetRewardSellValue(10081, 95), 0);
}

TEST(Rewards, CatalogueFoundByIdOrPicture) {
    CatalogRecord table[3];
    const int ids[] = {10000, 10001, 10005};  // the third record is out of place
    for (int i = 0; i < 3; ++i) {
        table[i].nId = ids[i];
        table[i].nPicture = 500 + i;
        table[i].nPrice = 10 * (i + 1);
    }
    std::strcpy(table[2].szNameKey, "SID_SHELL_BACKGROUNDNAME_SPACEDUST");
    CatalogRecord out;
    ASSERT_TRUE(FindCatalogRecord(table, 3, 10001, 0, &out));
    EXPECT_EQ(out.nPrice, 20);
    ASSERT_TRUE(FindCatalogRecord(table, 3, 10005, 0, &out));
    EXPECT_STREQ(out.szNameKey, "SID_SHELL_BACKGROUNDNAME_SPACEDUST");
    ASSERT_TRUE(FindCatalogRecord(table, 3, 0, 502, &out));
    EXPECT_EQ(out.nId, 10005);
    EXPECT_FALSE(FindCatalogRecord(table, 3, 10002, 0, &out));
    EXPECT_FALSE(FindCatalogRecord(table, 3, 0, 999, &out));
    EXPECT_FALSE(FindCatalogRecord(nullptr, 0, 10000, 0, &out));

    RewardItemSet sets[1] = {{10168, {4, 9, 0, 12}}};
    EXPECT_TRUE(IsItemInSet(sets, 1, 10168, 9));
    EXPECT_FALSE(IsItemInSet(sets, 1, 10168, 12));  // after the list's end
    EXPECT_FALSE(IsItemInSet(sets, 1, 10169, 4));
}

}  // namespace rewards_tests
