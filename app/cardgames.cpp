/*
 * Ties the separate game modules into one program through a single constant table of pointers to
 * them. Both the list handed to callers and the shell are built from that table, so they cannot
 * disagree about which games exist. Adding a game takes its module's include and a row here,
 * placed to keep the game-number order the header promises.
 */
#include "app/cardgames.h"

#include "Card/bridge/bridgemodule.h"
#include "Card/canasta/canastamodule.h"
#include "Card/crazyeights/crazyeightsmodule.h"
#include "Card/cribbage/cribbagemodule.h"
#include "Card/cribbage/older/cribclassicmodule.h"
#include "Card/crook/crookmodule.h"
#include "Card/euchre/euchremodule.h"
#include "Card/gin/ginmodule.h"
#include "Card/gofish/gofishmodule.h"
#include "Card/hearts/heartsmodule.h"
#include "Card/memorymatch/memorymodule.h"
#include "Card/oldmaid/oldmaidmodule.h"
#include "Card/pinochle/pinochlemodule.h"
#include "Card/pitch/pitchmodule.h"
#include "Card/poker/pokermodule.h"
#include "Card/rummy500/rummymodule.h"
#include "Card/skat/skatmodule.h"
#include "Card/solitaire/collection/solitairemodule.h"
#include "Card/spaceflight/spaceflightmodule.h"
#include "Card/spades/spadesmodule.h"
#include "Card/spite/spitemodule.h"
#include "Card/tarot/tarotmodule.h"
#include "Card/war/warmodule.h"

namespace {

// One row a line, so that games added side by side merge cleanly.
// clang-format off
constexpr const CardGameModule* kCardGames[] = {
    &kHeartsModule,
    &kCrazyEightsModule,
    &kGoFishModule,
    &kOldMaidModule,
    &kSolitaireModule,
    &kBridgeModule,
    &kSpadesModule,
    &kCribbageModule,
    &kWarModule,
    &kGinModule,
    &kPitchModule,
    &kMemoryMatchModule,
    &kCrookModule,
    &kPokerModule,
    &kEuchreModule,
    &kTarotModule,
    &kPinochleModule,
    &kSkatModule,
    &kRummyModule,
    &kSpiteModule,
    &kCanastaModule,
    &kSpaceFlightModule,
    &kCribbageClassicModule,
};
// clang-format on

}  // namespace

CardGameList GetCardGames() {
    // The table has static storage, so the list stays usable after the return even where it only
    // refers to the rows.
    return kCardGames;
}

Shell* CreateCardGamesShell() {
    Shell* shell = CreateCardShell(kCardGames);
    // Goes through the global pCardShell, so it must come after CreateCardShell, which has to have
    // set it.
    pCardShell->InstallGameDescriptors();
    return shell;
}
