#include "app/cardgames.h"

#include "Card/crazyeights/crazyeightsgamedata.h"
#include "Card/gofish/gofishgamedata.h"
#include "Card/hearts/heartsgamedata.h"
#include "Card/hearts/heartsroominterface.h"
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

void InstallCardGameDescriptors(CardShell& shell) {
    shell.SetRoomInterface(HEARTS_GAME_NUMBER, CreateHeartsRoomInterface());
}

Shell* CreateCardGamesShell() {
    Shell* shell = CreateCardShell(kCardGames);
    InstallCardGameDescriptors(*pCardShell);
    // Games whose module has no descriptor yet still get their place on the main menu.
    pCardShell->AddTableDescriptors();
    return shell;
}
