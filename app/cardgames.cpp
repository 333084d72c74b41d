#include "app/cardgames.h"

#include "Card/bridge/bridgemodule.h"
#include "Card/crazyeights/crazyeightsmodule.h"
#include "Card/gofish/gofishmodule.h"
#include "Card/hearts/heartsmodule.h"
#include "Card/memorymatch/memorymodule.h"
#include "Card/oldmaid/oldmaidmodule.h"
#include "Card/solitaire/collection/solitairemodule.h"
#include "Card/spades/spadesmodule.h"

namespace {

constexpr const CardGameModule* kCardGames[] = {
    &kHeartsModule,    &kCrazyEightsModule, &kGoFishModule, &kOldMaidModule,
    &kSolitaireModule, &kBridgeModule,      &kSpadesModule, &kMemoryMatchModule,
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
