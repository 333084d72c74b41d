// The card shell's start registers every game module it is given.
#include "Card/cardshell.h"

#include <gtest/gtest.h>

#include "Card/hearts/heartsgamedata.h"
#include "shell/gameregistry.h"

namespace {

int g_registrations = 0;

void CountRegistration() {
    ++g_registrations;
}

TEST(CardShellStart, RegistersEachGameModuleItIsGiven) {
    ResetGameDataRegistry();
    ASSERT_FALSE(IsRegisteredGame(HEARTS_GAME_NUMBER));
    g_registrations = 0;
    const CardGameRegistration games[] = {RegisterHeartsGameData, CountRegistration, nullptr};
    Shell* shell = CreateCardShell(games);
    EXPECT_EQ(pCardShell, shell);
    EXPECT_EQ(g_registrations, 1);
    EXPECT_TRUE(IsRegisteredGame(HEARTS_GAME_NUMBER));
    EXPECT_EQ(GetSizeOfGameSpecificSettings(HEARTS_GAME_NUMBER), HEARTS_GAME_DATA_SIZE);
    delete shell;
    EXPECT_EQ(pCardShell, nullptr);
    ResetGameDataRegistry();
}

}  // namespace
