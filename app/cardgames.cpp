#include "app/cardgames.h"

#include "Card/bridge/bridgemodule.h"
#include "Card/crazyeights/crazyeightsmodule.h"
#include "Card/gofish/gofishmodule.h"
#include "Card/hearts/heartsmodule.h"
#include "Card/oldmaid/oldmaidmodule.h"
#include "Card/solitaire/acesup/acesup.h"
#include "Card/solitaire/bakersdozen/bakersdozen.h"
#include "Card/solitaire/beleaguered/belcastle.h"
#include "Card/solitaire/bowling/bowling.h"
#include "Card/solitaire/cribsquare/cribsquare.h"
#include "Card/solitaire/eightoff/eight.h"
#include "Card/solitaire/eliminator/eliminator.h"
#include "Card/solitaire/flowergarden/flower.h"
#include "Card/solitaire/fourfree/freecell.h"
#include "Card/solitaire/klondike/klondike.h"
#include "Card/solitaire/labellelucie/labellelucie.h"
#include "Card/solitaire/pokersquare/pokrsquare.h"
#include "Card/solitaire/seahaven/seahaven.h"
#include "Card/solitaire/slide/slide.h"
#include "Card/solitaire/solitairemodule.h"
#include "Card/solitaire/solroom.h"
#include "Card/solitaire/strategy/strategy.h"

namespace {

constexpr const CardGameModule* kCardGames[] = {
    &kHeartsModule, &kCrazyEightsModule, &kGoFishModule, &kOldMaidModule, &kSolitaireModule, &kBridgeModule,
};

// The solitaire room's variant factory: the class of each type that has one.
template <class Game>
Solitaire_Game* NewVariant(SolitaireHost& host) {
    return new Game(host);
}

struct SolitaireVariantRow {
    int nType;
    SolVariantFactory pfnCreate;
};

constexpr SolitaireVariantRow kSolitaireVariants[] = {
    {0, &NewVariant<AcesUp>},      {1, &NewVariant<BakersDozen>},   {3, &NewVariant<BelCastle>},
    {5, &NewVariant<Bowling>},     {10, &NewVariant<CribSquare>},   {12, &NewVariant<Eight>},
    {13, &NewVariant<Eliminator>}, {15, &NewVariant<Flower>},       {17, &NewVariant<FreeCell>},
    {21, &NewVariant<Klondike>},   {22, &NewVariant<LaBelleLucie>}, {25, &NewVariant<PokrSquare>},
    {28, &NewVariant<SeaHaven>},   {30, &NewVariant<Slide>},        {32, &NewVariant<Strategy>},
};

}  // namespace

void InstallSolitaireVariants() {
    for (const SolitaireVariantRow& row : kSolitaireVariants) SetSolitaireVariant(row.nType, row.pfnCreate);
}

CardGameList GetCardGames() {
    return kCardGames;
}

Shell* CreateCardGamesShell() {
    InstallSolitaireVariants();
    Shell* shell = CreateCardShell(kCardGames);
    pCardShell->InstallGameDescriptors();
    return shell;
}
