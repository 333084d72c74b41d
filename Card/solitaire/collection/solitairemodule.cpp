/*
 * Links the numbers of the solitaire types to the classes that play them and supplies the row
 * through which the program starts the collection. A table pairs each type number with a function
 * that builds its game object. The descriptor's room and the chooser first fill the gaps in the
 * solitaire room's variant registry from that table and then build their room, so a type can be
 * looked up as soon as the room exists. InstallSolitaireVariants goes through the same table but
 * overwrites what is registered. The module row at the end ties these functions to the
 * collection's ids, name key and data set-up.
 */
#include "Card/solitaire/collection/solitairemodule.h"

#include "Card/solitaire/acesandkings/aceskings.h"
#include "Card/solitaire/acesup/acesup.h"
#include "Card/solitaire/alhambra/alhambra.h"
#include "Card/solitaire/bakersdozen/bakersdozen.h"
#include "Card/solitaire/baroness/baroness.h"
#include "Card/solitaire/batsford/batsford.h"
#include "Card/solitaire/beleaguered/belcastle.h"
#include "Card/solitaire/best21/fun.h"
#include "Card/solitaire/betsyross/betsy.h"
#include "Card/solitaire/bowling/bowling.h"
#include "Card/solitaire/bristol/bristol.h"
#include "Card/solitaire/calculation/calculation.h"
#include "Card/solitaire/canfield/canfield.h"
#include "Card/solitaire/clock/clock.h"
#include "Card/solitaire/colorado/colorado.h"
#include "Card/solitaire/cribsquare/cribsquare.h"
#include "Card/solitaire/eaglewing/eagle.h"
#include "Card/solitaire/eightoff/eight.h"
#include "Card/solitaire/eliminator/eliminator.h"
#include "Card/solitaire/euchre/euchresol.h"
#include "Card/solitaire/fast21/zip.h"
#include "Card/solitaire/flowergarden/flower.h"
#include "Card/solitaire/fortress/fortress.h"
#include "Card/solitaire/fortythieves/fortythieves.h"
#include "Card/solitaire/fourfree/freecell.h"
#include "Card/solitaire/fourseasons/fourseasons.h"
#include "Card/solitaire/gaps/gaps.h"
#include "Card/solitaire/golf/golf.h"
#include "Card/solitaire/klondike/klondike.h"
#include "Card/solitaire/labellelucie/labellelucie.h"
#include "Card/solitaire/mountolympus/mtolympus.h"
#include "Card/solitaire/nestor/nestor.h"
#include "Card/solitaire/penguin/penguin.h"
#include "Card/solitaire/pick2/taketwo.h"
#include "Card/solitaire/pokersquare/pokrsquare.h"
#include "Card/solitaire/pyramid/pyramid.h"
#include "Card/solitaire/redandblack/redblack.h"
#include "Card/solitaire/scorpion/scorpion.h"
#include "Card/solitaire/seahaven/seahaven.h"
#include "Card/solitaire/shamrocks/shamrock.h"
#include "Card/solitaire/slide/slide.h"
#include "Card/solitaire/solchooserroom.h"
#include "Card/solitaire/solitairecatalogue.h"
#include "Card/solitaire/solitairepictures.h"
#include "Card/solitaire/solitaireroominterface.h"
#include "Card/solitaire/solitairesettings.h"
#include "Card/solitaire/solroom.h"
#include "Card/solitaire/spider/twopkspider.h"
#include "Card/solitaire/spiderette/spider.h"
#include "Card/solitaire/strategy/strategy.h"
#include "Card/solitaire/sultan/sultan.h"
#include "Card/solitaire/sum11/elevenup.h"
#include "Card/solitaire/terrace/terrace.h"
#include "Card/solitaire/threetowers/tritowers.h"
#include "Card/solitaire/triplets/triplets.h"
#include "Card/solitaire/yukon/yukon.h"

namespace solitaire_collection {

// Gives each game class a plain function with one common signature, because a constructor's
// address can't be taken and stored in a table. The caller receives a newly allocated object
// through its base class pointer.
template <class Game>
Solitaire_Game* NewVariant(SolitaireHost& host) {
    // Game must derive from Solitaire_Game and be constructible from a SolitaireHost&, otherwise
    // its row in the table doesn't compile.
    return new Game(host);
}

// One link between a type number and its factory. The installers go by nType and not by the row's
// position, so a wrong number registers a class under another type even when the order looks
// right.
struct VariantRow {
    int nType;
    SolVariantFactory pfnCreate;
};

// One row per type, sorted by type.
// clang-format off
constexpr VariantRow kSolitaireVariants[] = {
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
    {35, &NewVariant<AcesKings>},
    {36, &NewVariant<Alhambra>},
    {37, &NewVariant<Batsford>},
    {38, &NewVariant<Colorado>},
    {39, &NewVariant<FortyThieves>},
    {40, &NewVariant<MtOlympus>},
    {41, &NewVariant<RedBlack>},
    {42, &NewVariant<TwoPkSpider>},
    {43, &NewVariant<Sultan>},
    {44, &NewVariant<Terrace>},
    {45, &NewVariant<Tritowers>},
    {46, &NewVariant<Fun>},
    {47, &NewVariant<Zip>},
    {48, &NewVariant<TakeTwo>},
    {49, &NewVariant<ElevenUp>},
};
// clang-format on

// Every type without a class gets its own: a class a test put in place stays.
void InstallMissingVariants() {
    // Only types whose lookup gives null are filled, so repeated calls change nothing that is
    // already registered. If type 9 already has a factory, its row is skipped, while an empty type
    // 10 receives NewVariant<CribSquare>.
    for (const VariantRow& row : kSolitaireVariants)
        if (!GetSolitaireVariant(row.nType)) SetSolitaireVariant(row.nType, row.pfnCreate);
}

// The help room number of the signed-in player's type.
int PlayedRoomId() {
    // The profile is built on this host, so the host is declared first and outlives it. Both are
    // local to the call, and the type is therefore read afresh each time.
    SolitaireShellHost host;
    return GetSolitaireRoomId(SolitaireProfile(host).GetSolitaireType());
}

// The collection's descriptor: its room finds every variant's class.
class Descriptor final : public SolitaireRoomInterface {
public:
    // Hands the base class the module row defined at the end of the file. The row in turn points
    // to CreateDescriptor, and the extern declaration in the header is what lets the two refer to
    // each other.
    Descriptor() : SolitaireRoomInterface(kSolitaireModule) {}
    Room* CreateRoom() override {
        // Has to come before the base class builds the room, so that the factories are in place if
        // the room looks one up while it is being created.
        InstallMissingVariants();
        return SolitaireRoomInterface::CreateRoom();
    }
};

// Allocates a new descriptor on each call and keeps no pointer to it, so its lifetime is in the
// hands of whoever called.
RoomInterface* CreateDescriptor() {
    return new Descriptor;
}

// The chooser can be opened without the descriptor's room having been created, so it fills the
// missing classes itself.
Room* CreateChooser() {
    InstallMissingVariants();
    return CreateSolitaireChooser();
}

}  // namespace solitaire_collection

// Defined outside the namespace to match the header's declaration. Unlike InstallMissingVariants
// it doesn't look at what is registered, so a class put in place earlier is replaced.
void InstallSolitaireVariants() {
    for (const solitaire_collection::VariantRow& row : solitaire_collection::kSolitaireVariants)
        SetSolitaireVariant(row.nType, row.pfnCreate);
}

// The header's extern declaration gives this const object external linkage; without it the
// constant would be private to this file. The initialisers are named and must keep the order of
// the struct's members, and a member left out gets its default or zero.
const CardGameModule kSolitaireModule = {
    .nGame = SOLITAIRE_GAME_NUMBER,
    .nRoomId = SOLITAIRE_ROOM_ID,
    .pszNameKey = "SID_SOLITAIRE_SOLITAIRE",
    .nDataSize = SOLITAIRE_GAME_DATA_SIZE,
    .nMinPlayers = 1,
    .pfnInitGameData = &SolitaireSettings::InitGameDataBlock,
    .pfnInitStatistics = &SolitaireSettings::InitStatisticsBlock,
    .pfnCreateDescriptor = &solitaire_collection::CreateDescriptor,
    .bRoomLanded = true,
    .pfnSelfPlay = nullptr,
    .nChooserRoom = SOLITAIRE_CHOOSER_ROOM,
    .pfnCreateChooserRoom = &solitaire_collection::CreateChooser,
    .pfnGetPlayedRoomId = &solitaire_collection::PlayedRoomId,
    .nWheelPicture = SOL_WHEEL_PICTURE,
};
