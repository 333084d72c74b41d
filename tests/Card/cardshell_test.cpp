// The card shell's start registers the profile block of every game row it is given.
#include "Card/cardshell.h"

#include <gtest/gtest.h>

#include "Card/hearts/heartsgamedata.h"
#include "Card/hearts/heartsmodule.h"
#include "shell/gameregistry.h"

namespace cardshell_tests {

TEST(CardShellStart, RegistersTheProfileBlockOfEachGameRowAndForgetsThemWhenItGoes) {
    ResetGameDataRegistry();
    ASSERT_FALSE(IsRegisteredGame(HEARTS_GAME_NUMBER));
    const CardGameModule* const games[] = {&kHeartsModule, nullptr};
    Shell* shell = CreateCardShell(games);
    EXPECT_EQ(pCardShell, shell);
    EXPECT_TRUE(IsRegisteredGame(HEARTS_GAME_NUMBER));
    EXPECT_EQ(GetSizeOfGameSpecificSettings(HEARTS_GAME_NUMBER), HEARTS_GAME_DATA_SIZE);
    EXPECT_EQ(GetNumberOfGames(), 1);
    delete shell;
    EXPECT_EQ(pCardShell, nullptr);
    EXPECT_FALSE(IsRegisteredGame(HEARTS_GAME_NUMBER));
}

}  // namespace cardshell_tests
