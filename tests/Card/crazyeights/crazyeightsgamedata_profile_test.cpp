// Crazy Eights' profile block registered by the game itself: profiles written before keep
// loading unchanged, and a profile without the block gets its defaults.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Card/cardshell.h"
#include "Card/crazyeights/crazyeightsgamedata.h"
#include "Card/crazyeights/crazyeightsmodule.h"
#include "app/cardgames.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "tests/support/apptestfixture.h"

namespace crazyeightsgamedata_profile_tests {

// Another game's block after Crazy Eights'.
constexpr int kOtherGame = 2;

class CrazyProfileTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        ResetGameDataRegistry();
        RegisterGameData({kOtherGame, 12, 4, nullptr, nullptr});
    }
    void TearDown() override {
        ResetGameDataRegistry();
        AppSandboxTest::TearDown();
    }
    // A human profile saved with the given row for game 1, the other game's block changed.
    std::string SaveWithRow(const GameDataEntry& row) {
        RegisterGameData(row);
        Player p;
        p.Initialize(0, PLAYER_HUMAN);
        strcpy(p.m_szFileName, "user0.log");
        if (row.nDataSize >= CRAZY_GAME_DATA_SIZE) {
            p.GetGameData(CRAZY_GAME_NUMBER)[0] = CRAZY_GAMETYPE_VERYCRAZY;
            p.GetGameData(CRAZY_GAME_NUMBER)[16] = 9;  // games played
        }
        p.GetGameData(kOtherGame)[0] = 3;
        EXPECT_TRUE(p.Save());
        return m_root.Read("user/user0.log");
    }
    CrazyGameData Block(Player& p) {
        CrazyGameData d;
        EXPECT_TRUE(d.Read(p.GetGameData(CRAZY_GAME_NUMBER), CRAZY_GAME_DATA_SIZE));
        return d;
    }
};

// The table's former 24-byte row for game 1: skill 2, everything else 0.
bool FormerInitGameData(uint8_t* b) {
    if (!b) return false;
    std::memset(b, 0, CRAZY_GAME_DATA_SIZE);
    b[12] = 2;
    return true;
}

TEST_F(CrazyProfileTest, TheCardShellRegistersTheBlockAtItsStart) {
    EXPECT_EQ(GetSizeOfGameSpecificSettings(CRAZY_GAME_NUMBER), 0);
    CardShell shell(GetCardGames());
    EXPECT_EQ(GetSizeOfGameSpecificSettings(CRAZY_GAME_NUMBER), CRAZY_GAME_DATA_SIZE);
}

TEST_F(CrazyProfileTest, AProfileWithTheFormerBlockLoadsUnchanged) {
    const std::string before = SaveWithRow({CRAZY_GAME_NUMBER, 24, 4, FormerInitGameData, nullptr});
    RegisterCardGameData(kCrazyEightsModule);
    Player q;
    ASSERT_TRUE(q.Load("user0.log"));
    EXPECT_EQ(m_root.Read("user/user0.log"), before);  // nothing needed repair
    EXPECT_EQ(Block(q).m_nGameType, CRAZY_GAMETYPE_VERYCRAZY);
    EXPECT_EQ(Block(q).m_nGamesPlayed, 9);
    EXPECT_EQ(Block(q).m_nSkillLevel, CRAZY_SKILL_INTERMEDIATE);
    EXPECT_EQ(q.GetGameData(kOtherGame)[0], 3);
}

TEST_F(CrazyProfileTest, AProfileWithoutTheBlockGetsTheDefaultsAndNothingElseChanges) {
    const std::string before = SaveWithRow({CRAZY_GAME_NUMBER, 0, 4, nullptr, nullptr});
    RegisterCardGameData(kCrazyEightsModule);
    Player q;
    ASSERT_TRUE(q.Load("user0.log"));
    const CrazyGameData d = Block(q);
    EXPECT_EQ(d.m_nGameType, CRAZY_GAMETYPE_NORMAL);
    EXPECT_EQ(d.m_nSkillLevel, CRAZY_SKILL_INTERMEDIATE);
    EXPECT_EQ(d.m_nGamesPlayed, 0);
    EXPECT_EQ(q.GetGameData(kOtherGame)[0], 3);
    // The rewritten file: the old bytes up to block 1, the new block, the old rest.
    const std::string after = m_root.Read("user/user0.log");
    ASSERT_EQ(after.size(), before.size() + CRAZY_GAME_DATA_SIZE);
    // Block 1's length follows the settings record, the product block and block 0.
    const size_t block1 = 4 + sizeof(GameSettings) + 4 + GetProductProfileDefaults().nProductSettingsSize +
                          4 + GetSizeOfGameSpecificSettings(0);
    EXPECT_EQ(after.substr(0, block1), before.substr(0, block1));
    EXPECT_EQ(after.substr(block1 + 4 + CRAZY_GAME_DATA_SIZE), before.substr(block1 + 4));
    Player again;
    ASSERT_TRUE(again.Load("user0.log"));
    EXPECT_EQ(m_root.Read("user/user0.log"), after);
}

}  // namespace crazyeightsgamedata_profile_tests
