// The self-running demonstration: the guest profile it signs in, the steps it passes over in a
// build without their games, and a key that brings the player back as they were.
#include "Card/demoroom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Card/hearts/heartsroom.h"
#include "Card/tarot/tarotmodule.h"
#include "kivlib/platform/files.h"
#include "tests/Card/tutorial/cardgametest.h"
#include "tests/support/program/openhearts.h"

namespace demoroom_tests {

std::vector<uint8_t> FileBytes(const char* name) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadWholeFile(name, bytes, 1 << 20));
    return bytes;
}

class DemoTest : public dravo_test::CardGameTest {
protected:
    void TearDown() override {
        GetDemoState() = DemoState();
        CardGameTest::TearDown();
    }
};

TEST_F(DemoTest, TheGuestPlaysAndAKeyBringsThePlayerBackUntouched) {
    SignIn("Sam", "user3.log");
    const std::vector<uint8_t> before = FileBytes("user3.log");
    ASSERT_FALSE(FileExists(DEMO_GUEST_PROFILE));
    DemoRoomInterface descriptor;
    EXPECT_FALSE(descriptor.HandleMenuCommand(DEMO_MENU_COMMAND, 100001));
    ASSERT_TRUE(descriptor.HandleMenuCommand(DEMO_MENU_COMMAND, 100029));
    EXPECT_TRUE(m_shell->IsDemoRunning());

    // The title, then the first step's picture, then Hearts with the guest signed in.
    ASSERT_TRUE(RunUntil([&] { return m_shell->GetCurrentRoomNum() == DEMO_ROOM; }));
    EXPECT_EQ(GetDemoState().step, -1);
    EXPECT_EQ(m_shell->GetMainBackground(), 0);
    ASSERT_TRUE(RunUntil([&] { return OpenHeartsRoom() != nullptr; }, 5000));
    EXPECT_EQ(GetDemoState().step, 0);
    ASSERT_TRUE(FileExists(DEMO_GUEST_PROFILE));
    Player* player = m_shell->GetPlayer(0);
    EXPECT_STREQ(player->m_szFileName, DEMO_GUEST_PROFILE);
    EXPECT_STREQ(player->GetGameSettings()->m_szName, "guest");
    EXPECT_EQ(player->GetGameSettings()->m_nType, PLAYER_HUMAN);
    // Every seat plays by itself.
    EXPECT_FALSE(m_shell->IsPlayerHuman(0));
    Step(200);
    EXPECT_NE(OpenHeartsRoom(), nullptr);

    PressKey('A');
    ASSERT_TRUE(RunUntil([&] { return m_shell->GetCurrentRoomNum() == SHELL_ROOM_MAIN_MENU; }, 200));
    EXPECT_FALSE(m_shell->IsDemoRunning());
    EXPECT_STREQ(player->m_szFileName, "user3.log");
    EXPECT_STREQ(player->GetGameSettings()->m_szName, "Sam");
    EXPECT_EQ(FileBytes("user3.log"), before);
}

// A table without Tarot, the demonstration's last game.
class DemoWithoutTarotTest : public DemoTest {
protected:
    CardGameList Games() override {
        for (const CardGameModule* row : GetCardGames())
            if (row != &kTarotModule) m_games.push_back(row);
        return m_games;
    }
    std::vector<const CardGameModule*> m_games;
};

TEST_F(DemoWithoutTarotTest, StepsOfGamesNotInTheBuildArePassedOver) {
    SignIn("Sam", "user3.log");
    // Hearts, Solitaire, Gin Rummy, Cribbage, Spades, Go Fish and Bridge are the games of the table
    // this build plays; Tarot, the last step, is passed over.
    for (int game : {0, 2, 7, 13, 17, 18, 20}) EXPECT_TRUE(IsDemoGameAvailable(*m_shell, game)) << game;
    EXPECT_FALSE(IsDemoGameAvailable(*m_shell, 24));
    DemoState& demo = GetDemoState();
    EXPECT_EQ(AdvanceDemo(*m_shell), 100) << "the first call starts the demonstration";
    EXPECT_TRUE(demo.setUp);
    EXPECT_EQ(AdvanceDemo(*m_shell), 2000);
    EXPECT_EQ(demo.step, 0);
    // Not ready yet: nothing moves.
    EXPECT_EQ(AdvanceDemo(*m_shell), 0);
    EXPECT_EQ(demo.step, 0);
    // The three solitaire steps, Gin Rummy, Cribbage, Spades, Go Fish and Bridge, then the end past
    // Tarot.
    for (int step : {1, 2, 3}) {
        demo.stepReady = true;
        EXPECT_EQ(AdvanceDemo(*m_shell), 300);
        EXPECT_EQ(demo.step, step);
    }
    demo.stepReady = true;
    EXPECT_EQ(AdvanceDemo(*m_shell), 2000);
    EXPECT_EQ(demo.step, 4) << "Gin Rummy";
    demo.stepReady = true;
    EXPECT_EQ(AdvanceDemo(*m_shell), 2000);
    EXPECT_EQ(demo.step, 5) << "Cribbage";
    demo.stepReady = true;
    EXPECT_EQ(AdvanceDemo(*m_shell), 2000);
    EXPECT_EQ(demo.step, 6) << "Spades";
    demo.stepReady = true;
    EXPECT_EQ(AdvanceDemo(*m_shell), 2000);
    EXPECT_EQ(demo.step, 7) << "Go Fish";
    demo.stepReady = true;
    EXPECT_EQ(AdvanceDemo(*m_shell), 2000);
    EXPECT_EQ(demo.step, 8) << "Bridge";
    demo.stepReady = true;
    EXPECT_EQ(AdvanceDemo(*m_shell), 100);
    EXPECT_EQ(demo.step, -1);
    StopDemo();
    EXPECT_FALSE(demo.setUp);
}

TEST_F(DemoTest, AnUnreadableProfileIsNotWrittenOver) {
    SignIn("Sam", "user3.log");
    // A damaged profile stays as it is; only a missing one is made.
    std::FILE* file = OpenStream("user5.log", "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("xy", file);
    CloseStream(file);
    EXPECT_FALSE(LoadDemoPlayer("user5.log", true));
    EXPECT_EQ(FileBytes("user5.log").size(), 2u);
    EXPECT_STREQ(m_shell->GetPlayer(0)->m_szFileName, "user3.log");
    EXPECT_FALSE(LoadDemoPlayer("user6.log", false));
    EXPECT_FALSE(FileExists("user6.log"));
}

}  // namespace demoroom_tests
