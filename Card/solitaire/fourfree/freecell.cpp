/*
 * Sets up a game of eight columns, four one-card cells and four foundations, leaving general play
 * to the cell-game base class. The pile numbers given to the constructor, the layout table and the
 * record blocks describe the same piles and must agree. For winnable deals, a search state made
 * here comes back to be laid out on the table.
 */
#include "Card/solitaire/fourfree/freecell.h"

#include <array>

#include "Card/solitaire/fourfreesearchstate.h"

namespace {

constexpr int kType = 17;
constexpr int kColumns = 8;

// The cells use the first four of these too, so they stand above columns 0 to 3, with the
// foundations above columns 4 to 7.
constexpr int kColumnXs[8] = {85, 163, 241, 319, 398, 476, 555, 633};
constexpr int kFoundationXs[4] = {398, 476, 555, 633};

constexpr std::array<SolPileLayout, 3> kLayout = {{
    {.nFirst = 0,
     .nLast = 7,
     .nKind = SOL_TABLEAU,
     .nHomeY = 115,
     .pHomeXs = kColumnXs,
     .nDirection = 0,
     .bSpread = true,
     .nMaxCards = 18,
     .nBuildRule = 7,
     .nEmptyRule = 4,
     .bPileView = false,
     .bOutline = true},
    {.nFirst = 8,
     .nLast = 11,
     .nKind = SOL_RESERVE,
     .nHomeY = 3,
     .pHomeXs = kColumnXs,
     .nDirection = 0,
     .bSpread = true,
     .nMaxCards = 1,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .bPileView = false,
     .bOutline = true},
    {.nFirst = 12,
     .nLast = 15,
     .nKind = SOL_FOUNDATION,
     .nHomeY = 3,
     .pHomeXs = kFoundationXs,
     .nDirection = -1,
     .bSpread = false,
     .nMaxCards = 13,
     .nBuildRule = 4,
     .nEmptyRule = 1,
     .nLock = 2,
     .bPileView = true,
     .bOutline = true},
}};

// Restore order: columns, foundations, cells.
constexpr SolSlotBlock kSlots[] = {{0, 8, 18, 0}, {12, 4, 13, 148}, {8, 4, 1, 144}};
// Columns take 8 * 18 = 144 bytes, cells 4 and foundations 52, which makes 200. Sixteen positions
// of four bytes then lead to 264 and 328.
constexpr SolRecordShape kRecord = {
    .nSize = 1692, .blocks = kSlots, .nNextXAt = 200, .nNextYAt = 264, .nCommonAt = 328};

}  // namespace

FreeCell::FreeCell(SolitaireHost& host)
    : SolCellGame(host, kType, {.nColumns = kColumns, .nFirstCell = 8, .nCells = 4, .nFirstFoundation = 12}) {
}

SolHand* FreeCell::NewPile() {
    return new SolTableHand(*this, kLayout, 18, 20);
}

const SolRecordShape& FreeCell::GetRecordShape() const {
    return kRecord;
}

void FreeCell::ReadOptions() {
    m_bWinnableOnly = GetOption(0) ? 1 : 0;
}

bool FreeCell::IsDealDone(SolHand*) {
    // Six rounds of eight use 48 cards; the last four make columns 0 to 3 seven deep, so column 3
    // gets the 52nd.
    return GetHand(3)->Size() == 7;
}

int FreeCell::NextDealPile(int index) {
    return (index + 1) % kColumns;
}

SolitaireSearchState* FreeCell::NewSearchState() {
    return new FourFreeSearchState(this);
}

void FreeCell::ApplySearchDeal(SolitaireSearchState* state) {
    // The type named here must match what NewSearchState creates.
    LayModelDeal<FourFreeSearchState>(state);
}
