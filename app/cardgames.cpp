#include "app/cardgames.h"

#include "Card/bridge/bridgemodule.h"
#include "Card/crazyeights/crazyeightsmodule.h"
#include "Card/gofish/gofishmodule.h"
#include "Card/hearts/heartsmodule.h"
#include "Card/oldmaid/oldmaidmodule.h"
#include "Card/solitaire/acesup/acesup.h"
#include "Card/solitaire/alhambra/alhambra.h"
#include "Card/solitaire/bakersdozen/bakersdozen.h"
#include "Card/solitaire/baroness/baroness.h"
#include "Card/solitaire/beleaguered/belcastle.h"
#include "Card/solitaire/best21/fun.h"
#include "Card/solitaire/betsyross/betsy.h"
#include "Card/solitaire/bowling/bowling.h"
#include "Card/solitaire/bristol/bristol.h"
#include "Card/solitaire/calculation/calculation.h"
#include "Card/solitaire/canfield/canfield.h"
#include "Card/solitaire/clock/clock.h"
#include "Card/solitaire/cribsquare/cribsquare.h"
#include "Card/solitaire/eaglewing/eagle.h"
#include "Card/solitaire/eightoff/eight.h"
#include "Card/solitaire/eliminator/eliminator.h"
#include "Card/solitaire/euchre/euchresol.h"
#include "Card/solitaire/fast21/zip.h"
#include "Card/solitaire/flowergarden/flower.h"
#include "Card/solitaire/fortress/fortress.h"
#include "Card/solitaire/fourfree/freecell.h"
#include "Card/solitaire/fourseasons/fourseasons.h"
#include "Card/solitaire/gaps/gaps.h"
#include "Card/solitaire/golf/golf.h"
#include "Card/solitaire/klondike/klondike.h"
#include "Card/solitaire/labellelucie/labellelucie.h"
#include "Card/solitaire/nestor/nestor.h"
#include "Card/solitaire/penguin/penguin.h"
#include "Card/solitaire/pokersquare/pokrsquare.h"
#include "Card/solitaire/pyramid/pyramid.h"
#include "Card/solitaire/redandblack/redblack.h"
#include "Card/solitaire/scorpion/scorpion.h"
#include "Card/solitaire/seahaven/seahaven.h"
#include "Card/solitaire/shamrocks/shamrock.h"
#include "Card/solitaire/slide/slide.h"
#include "Card/solitaire/solitairemodule.h"
#include "Card/solitaire/solroom.h"
#include "Card/solitaire/spider/twopkspider.h"
#include "Card/solitaire/spiderette/spider.h"
#include "Card/solitaire/strategy/strategy.h"
#include "Card/solitaire/sultan/sultan.h"
#include "Card/solitaire/triplets/triplets.h"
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

// One row per type, sorted by type.
// clang-format off
constexpr SolitaireVariantRow kSolitaireVariants[] = {
    {0, &NewVariant<AcesUp>},
    {1, &NewVariant<BakersDozen>},
    {2, &NewVariant<Baroness>},
    {3, &NewVariant<BelCastle>},
    {4, &NewVariant<Betsy>},
    {5, &NewVariant<Bowling>},
    {6, &NewVariant<Bristol>},
    {7, &NewVariant<Calculation>},
    {8, &NewVariant<Canfield>},
    {9, &NewVariant<Clock>},
    {10, &NewVariant<CribSquare>},
    {11, &NewVariant<Eagle>},
    {12, &NewVariant<Eight>},
    {13, &NewVariant<Eliminator>},
    {14, &NewVariant<EuchreSol>},
    {15, &NewVariant<Flower>},
    {16, &NewVariant<Fortress>},
    {17, &NewVariant<FreeCell>},
    {18, &NewVariant<FourSeasons>},
    {19, &NewVariant<Gaps>},
    {20, &NewVariant<Golf>},
    {21, &NewVariant<Klondike>},
    {22, &NewVariant<LaBelleLucie>},
    {23, &NewVariant<Nestor>},
    {24, &NewVariant<Penguin>},
    {25, &NewVariant<PokrSquare>},
    {26, &NewVariant<Pyramid>},
    {27, &NewVariant<Scorpion>},
    {28, &NewVariant<SeaHaven>},
    {29, &NewVariant<Shamrock>},
    {30, &NewVariant<Slide>},
    {31, &NewVariant<Spider>},
    {32, &NewVariant<Strategy>},
    {33, &NewVariant<Triplets>},
    {34, &NewVariant<Yukon>},
    {36, &NewVariant<Alhambra>},
    {41, &NewVariant<RedBlack>},
    {42, &NewVariant<TwoPkSpider>},
    {43, &NewVariant<Sultan>},
    {46, &NewVariant<Fun>},
    {47, &NewVariant<Zip>},
};
// clang-format on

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
