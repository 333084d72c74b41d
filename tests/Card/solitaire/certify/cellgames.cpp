// The free-cell games' adapters: every card dealt face up to the columns (and cells), moves
// made by drags.
#include "Card/solitaire/eightsearchstate.h"
#include "Card/solitaire/fourfreesearchstate.h"
#include "Card/solitaire/penguinsearchstate.h"
#include "Card/solitaire/seahavensearchstate.h"
#include "tests/Card/solitaire/certify/certify.h"
#include "tests/Card/solitaire/eightoff/eightoffkit.h"
#include "tests/Card/solitaire/fourfree/fourfreekit.h"
#include "tests/Card/solitaire/penguin/penguinkit.h"
#include "tests/Card/solitaire/seahaven/seahavenkit.h"

namespace certify {
namespace cellgames_tests {

// Carries the recorded moves of four search models out as drags on the real table. Each Certify
// function passes WinAlongTheModel its game's variant, the options with the winnable bit added,
// and an adapter holding the game's first cell and first foundation. WinAlongTheModel calls Layout
// once after the deal, then Play with one recorded move at a time. Both methods rely on the same
// two pile numbers, which must match the game's own numbering.
template <class Model>
struct CellAdapter {
    cell_kit::CellPiles piles;
    // Caps the calls of the model's Run: the search stops at the first win, and the certification
    // fails if none comes.
    int nTries = 20000;
    bool bAnswerNo = false;

    std::string Layout(Solitaire_Game& game, Model& replay) {
        return cell_kit::SameLayout(game, replay, piles) ? "" : "the layout is not the model's";
    }
    std::string Play(sol_kit::SolKitTable& table, Model& replay, const PositionOf<Model>& found, int i) {
        // PlayDrag applies the move to the replay only once the table has made it, so both stand
        // at the same position when the next move is read.
        return PlayDrag(table, replay, found.moves[i],
                        [this](int pile) { return cell_kit::TablePile<Model>(pile, piles); });
    }
};

}  // namespace cellgames_tests

void CertifyEightOff(int options, uint32_t seed) {
    // The inner braces fill piles; nTries and bAnswerNo keep their defaults.
    WinAlongTheModel<EightSearchState>(eightoff_test::Variant(), options | eightoff_test::kWinnable, seed,
                                       cellgames_tests::CellAdapter<EightSearchState>{
                                           {eightoff_test::kFirstCell, eightoff_test::kFirstFoundation}});
}

void CertifyFourFree(int options, uint32_t seed) {
    WinAlongTheModel<FourFreeSearchState>(fourfree_test::Variant(), options | fourfree_test::kWinnable, seed,
                                          cellgames_tests::CellAdapter<FourFreeSearchState>{
                                              {fourfree_test::kFirstCell, fourfree_test::kFirstFoundation}});
}

void CertifyPenguin(int options, uint32_t seed) {
    WinAlongTheModel<PenguinSearchState>(penguin_test::Variant(), options | penguin_test::kWinnable, seed,
                                         cellgames_tests::CellAdapter<PenguinSearchState>{
                                             {penguin_test::kFirstCell, penguin_test::kFirstFoundation}});
}

void CertifySeahaven(int options, uint32_t seed) {
    WinAlongTheModel<SeahavenSearchState>(seahaven_test::Variant(), options | seahaven_test::kWinnable, seed,
                                          cellgames_tests::CellAdapter<SeahavenSearchState>{
                                              {seahaven_test::kFirstCell, seahaven_test::kFirstFoundation}});
}

}  // namespace certify
