#include "app/cardgames.h"

#include "Card/bridge/bridgemodule.h"
#include "Card/crazyeights/crazyeightsmodule.h"
#include "Card/gofish/gofishmodule.h"
#include "Card/hearts/heartsmodule.h"
#include "Card/oldmaid/oldmaidmodule.h"
#include "Card/solitaire/bowling/bowling.h"
#include "Card/solitaire/cribsquare/cribsquare.h"
#include "Card/solitaire/eightoff/eight.h"
#include "Card/solitaire/fortress/fortress.h"
#include "Card/solitaire/fourfree/freecell.h"
#include "Card/solitaire/klondike/klondike.h"
#include "Card/solitaire/pokersquare/pokrsquare.h"
#include "Card/solitaire/scorpion/scorpion.h"
#include "Card/solitaire/seahaven/seahaven.h"
#include "Card/solitaire/shamrocks/shamrock.h"
#include "Card/solitaire/slide/slide.h"
#include "Card/solitaire/solitairemodule.h"
#include "Card/solitaire/solroom.h"
#include "Card/solitaire/spider/twopkspider.h"
#include "Card/solitaire/spiderette/spider.h"
#include "Card/solitaire/yukon/yukon.h"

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
    {5, &NewVariant<Bowling>},     {10, &NewVariant<CribSquare>},  {12, &NewVariant<Eight>},
    {16, &NewVariant<Fortress>},   {17, &NewVariant<FreeCell>},    {21, &NewVariant<Klondike>},
    {25, &NewVariant<PokrSquare>}, {27, &NewVariant<Scorpion>},    {28, &NewVariant<SeaHaven>},
    {29, &NewVariant<Shamrock>},   {30, &NewVariant<Slide>},       {31, &NewVariant<Spider>},
    {34, &NewVariant<Yukon>},      {42, &NewVariant<TwoPkSpider>},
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
