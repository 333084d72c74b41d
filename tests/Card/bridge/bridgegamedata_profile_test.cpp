// Bridge's profile block registered through its row: a profile written before Bridge was
// registered loads with the Bridge defaults and nothing else changes.
#include <gtest/gtest.h>

#include <cstring>

#include "Card/bridge/bridgegamedata.h"
#include "Card/bridge/bridgemodule.h"
#include "Card/cardshell.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "tests/support/apptestfixture.h"

namespace bridgegamedata_profile_tests {

constexpr int kOtherGame = 2;

// The registry is shared by the whole process, so it is emptied before a test and again after it;
// otherwise a row left by one test would still be there in the next.
class BridgeProfileTest : public dravo_test::AppSandboxTest {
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
};

TEST_F(BridgeProfileTest, TheCardShellRegistersTheBlock) {
    const CardGameModule* const rows[] = {&kBridgeModule};
    // Building the shell is what registers the block: no RegisterCardGameData call is made here.
    CardShell shell(rows);
    EXPECT_TRUE(IsRegisteredGame(BRIDGE_GAME_NUMBER));
    EXPECT_EQ(GetSizeOfGameSpecificSettings(BRIDGE_GAME_NUMBER), BRIDGE_GAME_DATA_SIZE);
    EXPECT_EQ(shell.GetGameRoomId(BRIDGE_GAME_NUMBER), BRIDGE_ROOM_ID);
    EXPECT_FALSE(shell.HasPlayableGame(BRIDGE_GAME_NUMBER)) << "not offered before its room lands";
}

TEST_F(BridgeProfileTest, AProfileWithoutTheBlockGetsTheDefaults) {
    {
        Player p;
        p.Initialize(0, PLAYER_HUMAN);
        strcpy(p.m_szFileName, "user0.log");
        // A mark in the other game's block. Bridge is not registered at this point, so the saved
        // file holds no Bridge block.
        p.GetGameData(kOtherGame)[0] = 3;
        ASSERT_TRUE(p.Save());
    }
    // The row has to come between the save and the load: the file then lacks a block that the
    // registry expects, and Load must fill it in with the defaults.
    RegisterCardGameData(kBridgeModule);
    Player q;
    ASSERT_TRUE(q.Load("user0.log"));
    BridgeGameData d;
    ASSERT_TRUE(d.Read(q.GetGameData(BRIDGE_GAME_NUMBER), BRIDGE_GAME_DATA_SIZE));
    EXPECT_EQ(d.m_bFinishEarly, 0);
    EXPECT_EQ(d.m_bSortAscending, 0);
    EXPECT_EQ(d.m_nGameType, BRIDGE_GAMETYPE_RUBBER);
    EXPECT_EQ(d.m_nDummyOption, BRIDGE_DUMMY_NEVER);
    EXPECT_EQ(d.m_nSkill, 2);
    EXPECT_EQ(d.m_nRubbersPlayed, 0);
    EXPECT_EQ(d.m_nNetPoints, 0);
    EXPECT_EQ(q.GetGameData(kOtherGame)[0], 3);
}

}  // namespace bridgegamedata_profile_tests
