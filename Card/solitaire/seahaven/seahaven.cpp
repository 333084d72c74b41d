/*
 * Describes the game to SolCellGame through a pile table, a save-record shape and a deal order,
 * and links it to the search model that finds winnable deals. The pile numbers tie these together:
 * columns 0 to 9, cells 10 to 13 and foundations 14 to 17 must mean the same in all of them.
 */
#include "Card/solitaire/seahaven/seahaven.h"

#include <array>

#include "Card/solitaire/seahavensearchstate.h"

namespace {

constexpr int kType = 28;
constexpr int kColumns = 10;
constexpr int kFirstCell = 10;

// The cells share their x with columns 3 to 6, and the foundations with columns 0, 1, 8 and 9, so
// each upper pile stands above a column.
constexpr int kColumnXs[10] = {10, 88, 166, 244, 323, 401, 480, 558, 636, 714};
constexpr int kCellXs[4] = {244, 323, 401, 480};
constexpr int kFoundationXs[4] = {10, 88, 636, 714};

constexpr std::array<SolPileLayout, 3> kLayout = {{
    {.nFirst = 0,
     .nLast = 9,
     .nKind = SOL_TABLEAU,
     .nHomeY = 130,
     .pHomeXs = kColumnXs,
     .nDirection = 0,
     .bSpread = true,
     .nMaxCards = 18,
     .nBuildRule = 5,
     .nEmptyRule = 2,
     .bPileView = false,
     .bOutline = true},
    {.nFirst = 10,
     .nLast = 13,
     .nKind = SOL_RESERVE,
     .nHomeY = 10,
     .pHomeXs = kCellXs,
     .nDirection = 0,
     .bSpread = true,
     .nMaxCards = 1,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .bPileView = false,
     .bOutline = true},
    {.nFirst = 14,
     .nLast = 17,
     .nKind = SOL_FOUNDATION,
     .nHomeY = 10,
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
constexpr SolSlotBlock kSlots[] = {{0, 10, 18, 0}, {14, 4, 13, 184}, {10, 4, 1, 180}};
// The offsets add up from the block sizes: 10 * 18 = 180 for the cells, + 4 = 184, + 4 * 13 = 236,
// then 18 four-byte values twice give 308 and 380.
constexpr SolRecordShape kRecord = {
    .nSize = 1744, .blocks = kSlots, .nNextXAt = 236, .nNextYAt = 308, .nCommonAt = 380};

}  // namespace

SeaHaven::SeaHaven(SolitaireHost& host)
    : SolCellGame(host, kType,
                  {.nColumns = kColumns, .nFirstCell = kFirstCell, .nCells = 4, .nFirstFoundation = 14}) {}

SolHand* SeaHaven::NewPile() {
    return new SolTableHand(*this, kLayout, 17, 20);
}

const SolRecordShape& SeaHaven::GetRecordShape() const {
    return kRecord;
}

void SeaHaven::ReadOptions() {
    m_bWinnableOnly = GetOption(0) ? 1 : 0;
}

// The second cell receives the last card: 50 in the columns and one in each of two cells make 52.
bool SeaHaven::IsDealDone(SolHand*) {
    return GetHand(kFirstCell + 1)->Size() > 0;
}

int SeaHaven::NextDealPile(int index) {
    // Column 9 reaching five cards means all fifty are out. Card 51 then finds cell 10 empty and
    // goes there, and card 52 goes to cell 11.
    if (GetHand(kColumns - 1)->Size() == 5)
        return GetHand(kFirstCell)->Size() > 0 ? kFirstCell + 1 : kFirstCell;
    return (index + 1) % kColumns;
}

SolitaireSearchState* SeaHaven::NewSearchState() {
    return new SeahavenSearchState(this);
}

// The state must be of the kind NewSearchState makes.
void SeaHaven::ApplySearchDeal(SolitaireSearchState* state) {
    LayModelDeal<SeahavenSearchState>(state);
}
