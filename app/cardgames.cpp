#include "app/cardgames.h"

#include "Card/bridge/bridgemodule.h"
#include "Card/crazyeights/crazyeightsmodule.h"
#include "Card/gofish/gofishmodule.h"
#include "Card/hearts/heartsmodule.h"
#include "Card/oldmaid/oldmaidmodule.h"

namespace {

constexpr const CardGameModule* kCardGames[] = {
    &kHeartsModule, &kCrazyEightsModule, &kGoFishModule, &kOldMaidModule, &kBridgeModule,
};

}  // namespace

CardGameList GetCardGames() {
    return kCardGames;
}

Shell* CreateCardGamesShell() {
    Shell* shell = CreateCardShell(kCardGames);
    pCardShell->InstallGameDescriptors();
    return shell;
}
