// The 16-byte Euchre block: its byte layout, its defaults, values out of range, and a profile
// written before the game was registered.
#include <gtest/gtest.h>

#include "Card/euchre/euchregamedata.h"
#include "Card/euchre/euchremodule.h"
#include "tests/Card/support/olderprofile.h"

namespace euchregamedata_tests {

// Skill takes bytes 0 to 3, the four one-byte settings follow at 4 to 7, and the two counters
// start at 8 and 12.
TEST(EuchreGameDataTest, TheBlockLaysItsFieldsOutAtTheirOffsets) {
    EuchreGameData data;
    data.m_nSkillLevel = 3;
    data.m_nPointsToWin = 2;
    data.m_nCardSorting = 0;
    data.m_bStickTheDealer = 1;
    data.m_bLeftAlwaysLeads = 1;
    // Four different bytes in each counter make the byte order visible: 0x01020304 is stored as 4,
    // 3, 2, 1, lowest byte first.
    data.m_nGamesPlayed = 0x01020304;
    data.m_nGamesWon = 0x0A0B0C0D;
    uint8_t block[EUCHRE_GAME_DATA_SIZE] = {};
    ASSERT_TRUE(data.Write(block, sizeof block));
    const uint8_t expected[EUCHRE_GAME_DATA_SIZE] = {3, 0, 0, 0, 2,    0,    1,    1,
                                                     4, 3, 2, 1, 0x0D, 0x0C, 0x0B, 0x0A};
    for (int i = 0; i < EUCHRE_GAME_DATA_SIZE; ++i) EXPECT_EQ(block[i], expected[i]) << "byte " << i;
    EuchreGameData back;
    ASSERT_TRUE(back.Read(block, sizeof block));
    uint8_t again[EUCHRE_GAME_DATA_SIZE] = {};
    ASSERT_TRUE(back.Write(again, sizeof again));
    EXPECT_EQ(0, std::memcmp(block, again, sizeof block));
    // One byte less than the full block is refused.
    EXPECT_FALSE(back.Read(block, EUCHRE_GAME_DATA_SIZE - 1));
}

TEST(EuchreGameDataTest, ANewBlockHoldsTheDefaultsAndValuesOutOfRangeTakeThem) {
    uint8_t block[EUCHRE_GAME_DATA_SIZE] = {};
    // Card sorting 0 is a legal value that survives a round trip, so a block left zeroed would not
    // give the default of 1 expected below.
    ASSERT_TRUE(EuchreGameData::InitGameDataBlock(block));
    EuchreGameData data;
    ASSERT_TRUE(data.Read(block, sizeof block));
    EXPECT_EQ(data.m_nSkillLevel, 2);
    // The stored setting is a choice, not a score: 0 stands for a game to 5.
    EXPECT_EQ(data.GetPointsNeededToWin(), 5);
    EXPECT_EQ(data.m_nCardSorting, 1);
    EXPECT_EQ(data.m_bStickTheDealer, 0);
    EXPECT_EQ(data.m_bLeftAlwaysLeads, 0);
    EXPECT_EQ(data.m_nGamesPlayed, 0);
    // Each field is corrected by itself: skill 9 becomes 2, points 7 becomes 0, sorting 3 becomes
    // 1, the flag 5 becomes 1 and a played count of -1 becomes 0. The won count of 1 is in range
    // and stays, even beside 0 games played.
    const uint8_t wild[EUCHRE_GAME_DATA_SIZE] = {9, 0, 0, 0, 7, 3, 5, 2, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0};
    ASSERT_TRUE(data.Read(wild, sizeof wild));
    EXPECT_EQ(data.m_nSkillLevel, 2);
    EXPECT_EQ(data.m_nPointsToWin, 0);
    EXPECT_EQ(data.m_nCardSorting, 1);
    EXPECT_EQ(data.m_bStickTheDealer, 1);
    EXPECT_EQ(data.m_nGamesPlayed, 0);
    EXPECT_EQ(data.m_nGamesWon, 1);
    SetEuchreSkillLevel(block, 3);
    EXPECT_EQ(GetEuchreSkillLevel(block), 3);
}

using EuchreProfileTest = card_test::OlderProfileTest;

TEST_F(EuchreProfileTest, AProfileWrittenBeforeGameElevenLoadsWithItsDefaults) {
    Player loaded;
    // A fatal assertion inside the helper returns from the helper alone, so the test has to check
    // for one itself before it reads the loaded player.
    SaveThenLoadWith(kEuchreModule, loaded);
    if (HasFatalFailure()) return;
    EuchreGameData data;
    ASSERT_TRUE(data.Read(loaded.GetGameData(EUCHRE_GAME_NUMBER), EUCHRE_GAME_DATA_SIZE));
    EXPECT_EQ(data.m_nSkillLevel, 2);
    EXPECT_EQ(data.m_nPointsToWin, 0);
    EXPECT_EQ(data.m_nCardSorting, 1);
    EXPECT_EQ(data.m_bStickTheDealer, 0);
    EXPECT_EQ(data.m_bLeftAlwaysLeads, 0);
    EXPECT_EQ(data.m_nGamesWon, 0);
    ExpectGrownAndStable(loaded, EUCHRE_GAME_DATA_SIZE);
}

}  // namespace euchregamedata_tests
