// The restore's dry run through the real restore: a saved Euchre game whose fields pass the
// game's check but that cannot play on is refused whole, the table, the profile and the table's
// generator as they were; the good save of the same game is played on and restored.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Card/cardplayon.h"
#include "Card/euchre/euchregame.h"
#include "Card/euchre/euchregamedata.h"
#include "Card/euchre/euchremodule.h"
#include "Card/euchre/euchreroom.h"
#include "Card/euchre/euchreselfplay.h"
#include "kivlib/platform/random.h"
#include "tests/Card/support/hintrecorder.h"
#include "tests/Card/tutorial/cardgametest.h"
#include "tests/support/shell/damagedsaverun.h"

namespace cardplayon_tests {

// The Euchre record's next state.
constexpr size_t kNextState = 912;

std::vector<uint8_t> Options() {
    std::vector<uint8_t> options(EUCHRE_GAME_DATA_SIZE, 0);
    EuchreGameData().Write(options.data(), options.size());
    return options;
}

bool PlaysOn(const std::vector<uint8_t>& saved) {
    const std::vector<uint8_t> options = Options();
    return kEuchreModule.pfnPlayOn(saved, options).finished;
}

// Saves of a seeded game at every tenth step with their next state set back or on: the first
// the game's check takes and its dry run refuses.
std::vector<uint8_t> AcceptedButStuck() {
    for (int step = 10; step < 600; step += 10) {
        const std::vector<uint8_t> good = EuchreSelfPlay(EuchreGameData()).PlayGame(11, step, 1).saved;
        if (good.empty()) break;
        for (int state = EUCHRE_STATE_START_HAND; state <= EUCHRE_STATE_THROWN_IN_STANDINGS; state++) {
            std::vector<uint8_t> damaged = good;
            damaged[kNextState] = static_cast<uint8_t>(state);
            if (damaged != good && EuchreSavedGame::Accepts(damaged.data(), damaged.size()) &&
                !PlaysOn(damaged))
                return damaged;
        }
    }
    return {};
}

TEST(CardPlayOnTest, TheDryRunLeavesTheGeneratorAsItWasAndPlaysTheSameWayEachTime) {
    const std::vector<uint8_t> good = EuchreSelfPlay(EuchreGameData()).PlayGame(11, 120, 1).saved;
    ASSERT_FALSE(good.empty());
    const std::vector<uint8_t> options = Options();
    card_test::WatchedGenerator generator(99);
    const std::vector<uint32_t> before = generator.State();
    const CardSelfPlaySummary first = kEuchreModule.pfnPlayOn(good, options);
    EXPECT_TRUE(first.finished) << first.error;
    EXPECT_EQ(generator.State(), before);
    EXPECT_EQ(kEuchreModule.pfnPlayOn(good, options).transcript, first.transcript);
    // Options that do not read leave the defaults; a block cut short is refused.
    EXPECT_TRUE(kEuchreModule.pfnPlayOn(good, std::span<const uint8_t>()).finished);
    EXPECT_FALSE(CardPlaysOn(&kEuchreModule, good.data(), static_cast<int>(good.size()) - 1, options.data(),
                             static_cast<int>(options.size())));
    EXPECT_EQ(generator.State(), before);
}

class CardPlayOnRestoreTest : public dravo_test::CardGameTest {
protected:
    void SetUp() override {
        dravo_test::UseTestSignIn();
        CardGameTest::SetUp();
    }
    void TearDown() override {
        dravo_test::RemoveTestSignIn();
        CardGameTest::TearDown();
    }
};

TEST_F(CardPlayOnRestoreTest, ASaveThatPassesTheCheckButCannotPlayOnIsRefusedWhole) {
    const std::vector<uint8_t> stuck = AcceptedButStuck();
    ASSERT_FALSE(stuck.empty()) << "every damaged save tried is refused by the check or plays on";
    const std::vector<uint8_t> good = EuchreSelfPlay(EuchreGameData()).PlayGame(11, 120, 1).saved;
    ASSERT_TRUE(PlaysOn(good));

    Player* human = SignIn("Sam", "user0.log");
    ASSERT_TRUE(m_shell->GoToGame(EUCHRE_GAME_NUMBER, -1, false));
    ASSERT_TRUE(RunUntil([&] { return m_shell->IsGameRoom(m_shell->GetCurrentRoomNum()); }));
    Step(30);
    dravo_test::DamagedSaveRun run(*m_shell, *human, EUCHRE_GAME_NUMBER, EUCHRE_GAME_DATA_SIZE);
    ASSERT_NO_FATAL_FAILURE(run.Save());
    {
        card_test::WatchedGenerator generator(5);
        const std::vector<uint32_t> before = generator.State();
        // The table, the profile's block and the one message (see DamagedSaveRun).
        run.ExpectRefused(stuck);
        EXPECT_EQ(generator.State(), before) << "the dry run drew from the table's generator";
    }
    EXPECT_TRUE(run.Restore(good, false));
    EXPECT_EQ(run.Table(), good);
}

}  // namespace cardplayon_tests
