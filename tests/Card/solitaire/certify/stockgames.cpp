// The stock games' adapters: Klondike, Canfield, Four Seasons and Eagle Wing, played by stock
// clicks, stock resets and drags.
#include <functional>

#include "Card/solitaire/canfieldsearchstate.h"
#include "Card/solitaire/eaglesearchstate.h"
#include "Card/solitaire/fourseasonssearchstate.h"
#include "Card/solitaire/klondikesearchstate.h"
#include "tests/Card/solitaire/canfield/canfieldkit.h"
#include "tests/Card/solitaire/certify/certify.h"
#include "tests/Card/solitaire/eaglewing/eaglekit.h"
#include "tests/Card/solitaire/fourseasons/fourseasonskit.h"
#include "tests/Card/solitaire/klondike/klondikekit.h"

namespace certify {
namespace stockgames_tests {

// Ties a search model to the table of its game for the replay in WinAlongTheModel. Layout compares
// the dealt table with the model before play and Play carries one found move over to the table;
// both find piles through pileOf, so a wrong mapping shows up as a mismatch in the deal or as a
// move on the wrong pile. What differs between the games is held in the fields, and the text both
// methods return is empty when all is well.
template <class Model>
struct StockAdapter {
    // pileOf and layout must stay the first two fields, in this order: the Certify functions fill
    // them by position in braces and leave the later ones at their defaults.
    int (*pileOf)(int);
    // The game's own extra checks of the deal; may be empty, in which case Layout stops after the
    // common ones.
    std::function<std::string(Solitaire_Game&, Model&)> layout;
    bool bAnswerNo = false;
    int nTries = 20000;

    std::string Layout(Solitaire_Game& game, Model& replay) {
        if (game.GetStock()->GetCount() != replay.state.stock.Size()) return "the stock's count";
        // h is the model's pile number, which pileOf expects; index counts from zero, as the
        // model's hands array does.
        for (int h = Model::kFirstHand; h <= Model::kLastHand; ++h) {
            const int index = h - Model::kFirstHand;
            SolHand* pile = game.GetHand(pileOf(h));
            std::string differs = SamePile(pile, replay.state.hands[index], "hand " + std::to_string(index),
                                           std::is_same_v<Model, KlondikeSearchState>);
            // Looked at only when the cards agree, so an earlier difference is not overwritten. An
            // empty pile has no top card and passes.
            if (differs.empty() && pile->GetTopCard() && !pile->GetTopCard()->IsFaceUp())
                differs = "hand " + std::to_string(index) + " top face down";
            if (!differs.empty()) return differs;
        }
        return layout ? layout(game, replay) : "";
    }
    std::string Play(sol_kit::SolKitTable& table, Model& replay, const PositionOf<Model>& found, int i) {
        return PlayDrag(table, replay, found.moves[i], pileOf);
    }
};

// Columns start at 0, foundations at 7, and the waste is 11: the third foundation,
// kFirstFoundation + 2, gives 9. The waste is picked out first, so its number never reaches the
// arithmetic below.
int KlondikePile(int number) {
    if (number == KlondikeSearchState::kWaste) return 11;
    if (number >= KlondikeSearchState::kFirstFoundation)
        return 7 + number - KlondikeSearchState::kFirstFoundation;
    return number - KlondikeSearchState::kFirstHand;
}

// Model piles: 1 stock, 2 reserve, 3 waste, 4..7 the columns, 8..11 the foundations.
int CanfieldPile(int number) {
    // Reserve and waste are numbered below the first column, so they must be caught before the
    // subtraction: 2 would come out as 2 - 4 = -2. The stock has no entry here and must not be
    // passed in.
    if (number == CanfieldSearchState::kReserve) return canfield_test::kReserve;
    if (number == CanfieldSearchState::kFlip) return canfield_test::kWaste;
    // Column 5 becomes hand 5 - 4 = 1; foundation 9 becomes the second one, kFirstFoundation + 1.
    return number >= CanfieldSearchState::kFirstFoundation
               ? canfield_test::kFirstFoundation + number - CanfieldSearchState::kFirstFoundation
               : number - CanfieldSearchState::kFirstHand;
}

// Model piles: 1 stock, 2 waste, 3..7 the cross, 8..11 the foundations.
int FourSeasonsPile(int number) {
    // Without this case the waste would fall through to 2 - 3 = -1, which is no hand.
    if (number == FourSeasonsSearchState::kFlip) return fourseasons_test::kWaste;
    return number >= FourSeasonsSearchState::kFirstFoundation
               ? fourseasons_test::kFirstFoundation + number - FourSeasonsSearchState::kFirstFoundation
               : number - FourSeasonsSearchState::kFirstHand;
}

// The model's reserve is the table's trunk. Foundations start at hand 10, so the second is 11, and
// the wings count from 0.
int EaglePile(int number) {
    if (number == EagleSearchState::kFlip) return eagle_test::kFlip;
    if (number == EagleSearchState::kReserve) return eagle_test::kTrunk;
    if (number >= EagleSearchState::kFirstFoundation) return 10 + number - EagleSearchState::kFirstFoundation;
    return number - EagleSearchState::kFirstHand;
}

// The first foundation's base card, dealt by the game as the model dealt it.
template <class Model>
std::string SameBase(Solitaire_Game& game, Model& replay, int (*pileOf)(int)) {
    // Only the first foundation is compared; the others are not looked at.
    return SamePile(game.GetHand(pileOf(Model::kFirstFoundation)), replay.state.foundations[0], "the base");
}

}  // namespace stockgames_tests

void CertifyKlondike(int options, uint32_t seed) {
    using namespace stockgames_tests;
    // No extra check: stock count and columns are all that is compared for Klondike.
    StockAdapter<KlondikeSearchState> adapter{&KlondikePile, nullptr};
    adapter.bAnswerNo = true;
    // The winnable option is added to whatever the caller passes, so it is on in each run.
    WinAlongTheModel<KlondikeSearchState>(klondike_test::Variant(), options | klondike_test::kWinnable, seed,
                                          adapter);
}

void CertifyCanfield(int options, uint32_t seed) {
    using namespace stockgames_tests;
    StockAdapter<CanfieldSearchState> adapter{
        &CanfieldPile, [](Solitaire_Game& game, CanfieldSearchState& replay) {
            // The base comes first, and the reserve is compared only when the base agrees, so the
            // text names the first difference.
            std::string differs = SameBase(game, replay, &CanfieldPile);
            if (differs.empty())
                differs =
                    SamePile(game.GetHand(canfield_test::kReserve), replay.state.reserve, "the reserve");
            return differs;
        }};
    WinAlongTheModel<CanfieldSearchState>(canfield_test::Variant(), options | canfield_test::kWinnable, seed,
                                          adapter);
}

void CertifyFourSeasons(int options, uint32_t seed) {
    using namespace stockgames_tests;
    StockAdapter<FourSeasonsSearchState> adapter{&FourSeasonsPile,
                                                 [](Solitaire_Game& game, FourSeasonsSearchState& replay) {
                                                     return SameBase(game, replay, &FourSeasonsPile);
                                                 }};
    WinAlongTheModel<FourSeasonsSearchState>(fourseasons_test::Variant(),
                                             options | fourseasons_test::kWinnable, seed, adapter);
}

void CertifyEagleWing(int options, uint32_t seed) {
    using namespace stockgames_tests;
    StockAdapter<EagleSearchState> adapter{&EaglePile, [](Solitaire_Game& game, EagleSearchState& replay) {
                                               std::string differs = SameBase(game, replay, &EaglePile);
                                               if (differs.empty())
                                                   differs = SamePile(game.GetHand(eagle_test::kTrunk),
                                                                      replay.state.reserve, "the trunk");
                                               return differs;
                                           }};
    // Set by name, since the braces above fill only the first two fields.
    adapter.bAnswerNo = true;
    WinAlongTheModel<EagleSearchState>(eagle_test::Variant(), options | eagle_test::kWinnable, seed, adapter);
}

}  // namespace certify
