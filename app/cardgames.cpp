#include "app/cardgames.h"

#include "Card/crazyeights/crazyeightsgamedata.h"
#include "Card/gofish/gofishgamedata.h"
#include "Card/hearts/heartsgamedata.h"
#include "Card/oldmaid/oldmaidgamedata.h"

namespace {

constexpr CardGameRegistration kCardGames[] = {
    RegisterHeartsGameData,
    RegisterCrazyEightsGameData,
    RegisterGoFishGameData,
    RegisterOldMaidGameData,
};

}  // namespace

std::span<const CardGameRegistration> GetCardGames() {
    return kCardGames;
}

void RegisterCardGameData() {
    for (CardGameRegistration registerGame : kCardGames) registerGame();
}

Shell* CreateCardGamesShell() {
    Shell* shell = CreateCardShell(kCardGames);
    // Games whose module has no descriptor yet still get their place on the main menu.
    if (pCardShell) pCardShell->AddTableDescriptors();
    return shell;
}
