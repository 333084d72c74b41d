// A profile saved before a card game's block existed: another game's block set, the game's
// module registered only afterwards, then loaded. The game's test reads its block's defaults.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "Card/cardgamemodule.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "tests/support/apptestfixture.h"

namespace card_test {

class OlderProfileTest : public dravo_test::AppSandboxTest {
protected:
    static constexpr int kOtherGame = 2;

    void SetUp() override {
        AppSandboxTest::SetUp();
        ResetGameDataRegistry();
        RegisterGameData({kOtherGame, 12, 4, nullptr, nullptr});
    }
    void TearDown() override {
        ResetGameDataRegistry();
        AppSandboxTest::TearDown();
    }

    // Saves "user0.log" without the module's block, registers the module and loads the file
    // into `loaded`. The file as it was saved is kept for ExpectGrownAndStable.
    void SaveThenLoadWith(const CardGameModule& module, Player& loaded) {
        {
            Player p;
            p.Initialize(0, PLAYER_HUMAN);
            std::strcpy(p.m_szFileName, "user0.log");
            p.GetGameData(kOtherGame)[0] = 3;
            ASSERT_TRUE(p.Save());
        }
        m_before = m_root.Read("user/user0.log");
        RegisterCardGameData(module);
        ASSERT_TRUE(loaded.Load("user0.log"));
    }
    // The other game's block kept, the file grown by the block, and loading it again leaves it
    // as it is.
    void ExpectGrownAndStable(Player& loaded, size_t blockSize) {
        EXPECT_EQ(loaded.GetGameData(kOtherGame)[0], 3);
        const std::string after = m_root.Read("user/user0.log");
        EXPECT_GE(after.size(), m_before.size() + blockSize);
        Player again;
        ASSERT_TRUE(again.Load("user0.log"));
        EXPECT_EQ(m_root.Read("user/user0.log"), after);
    }

private:
    std::string m_before;
};

}  // namespace card_test
