/*
 * Sets up Eight Off on top of the common cell game: the pile layout, the save record's shape, the
 * options and the dealing order. The deal asks NextDealPile where each card goes and IsDealDone
 * when to stop, so the two must agree for both settings of the reserves option.
 */
#include "Card/solitaire/eightoff/eight.h"

#include <array>

#include "Card/solitaire/eightsearchstate.h"

namespace {

constexpr int kType = 12;
constexpr int kColumns = 8;
constexpr int kFirstCell = 8;
constexpr int kEmptyTakesKing = 2;
constexpr int kEmptyTakesAny = 4;

constexpr int kFoundationYs[4] = {21, 147, 273, 399};

constexpr std::array<SolPileLayout, 3> kLayout = {{
    {.nFirst = 0,
     .nLast = 7,
     .nKind = SOL_TABLEAU,
     .nHomeX = 20,
     .nHomeY = 5,
     .nStepX = 85,
     .nDirection = 0,
     .bSpread = true,
     .nMaxCards = 11,
     .nBuildRule = 5,
     .nEmptyRule = 4,
     .bPileView = false,
     .bOutline = true},
    {.nFirst = 8,
     .nLast = 15,
     .nKind = SOL_RESERVE,
     .nHomeX = 20,
     .nHomeY = 425,
     .nStepX = 85,
     .nDirection = -1,
     .bSpread = false,
     .nMaxCards = 1,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .bPileView = false,
     .bOutline = true},
    {.nFirst = 16,
     .nLast = 19,
     .nKind = SOL_FOUNDATION,
     .nHomeX = 711,
     .pHomeYs = kFoundationYs,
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
constexpr SolSlotBlock kSlots[] = {{0, 8, 11, 0}, {16, 4, 13, 96}, {8, 8, 1, 88}};
// The offsets follow from the blocks: eight columns of 11 slots fill 88 bytes, eight cells reach
// 96 and four foundations of 13 reach 148. Twenty 4-byte positions for each axis then lead to 228
// and 308.
constexpr SolRecordShape kRecord = {
    .nSize = 1672, .blocks = kSlots, .nNextXAt = 148, .nNextYAt = 228, .nCommonAt = 308};

}  // namespace

Eight::Eight(SolitaireHost& host)
    : SolCellGame(host, kType,
                  {.nColumns = kColumns, .nFirstCell = kFirstCell, .nCells = 8, .nFirstFoundation = 16}) {}

SolHand* Eight::NewPile() {
    return new SolTableHand(*this, kLayout, 18, 20);
}

const SolRecordShape& Eight::GetRecordShape() const {
    return kRecord;
}

void Eight::ReadOptions() {
    m_bOnlyKings = GetOption(0) ? 1 : 0;
    m_bFourToReserves = GetOption(1) ? 1 : 0;
    m_bWinnableOnly = GetOption(2) ? 1 : 0;
}

void Eight::CreatePiles() {
    SolVariant::CreatePiles();
    // The piles must exist first; this replaces the layout's empty rule with the one chosen by the
    // option.
    ApplyRuleOptions();
}

void Eight::ApplyRuleOptions() {
    for (int c = 0; c < kColumns; ++c)
        GetHand(c)->m_nEmptyRule = m_bOnlyKings ? kEmptyTakesKing : kEmptyTakesAny;
}

bool Eight::IsDealDone(SolHand*) {
    // Eight columns of six take 48 cards and the first four cells the other four. Without the
    // option, the 52nd card is the seventh of column 3.
    if (m_bFourToReserves) return GetHand(kFirstCell + 3)->Size() > 0;
    return GetHand(3)->Size() == 7;
}

int Eight::NextDealPile(int index) {
    // Once column 7 has its sixth card, dealing jumps to cell 8 and then steps through 9, 10 and
    // 11.
    if (m_bFourToReserves && GetHand(7)->Size() == 6) return index < kFirstCell ? kFirstCell : index + 1;
    return (index + 1) % kColumns;
}

bool Eight::GetRuleFlag(int index) {
    switch (index) {
        case 0:
            return m_bOnlyKings != 0;
        case 1:
            return m_bFourToReserves != 0;
        case 2:
            return m_bWinnableOnly != 0;
        default:
            return false;
    }
}

SolitaireSearchState* Eight::NewSearchState() {
    return new EightSearchState(this);
}

void Eight::ApplySearchDeal(SolitaireSearchState* state) {
    LayModelDeal<EightSearchState>(state);
}
