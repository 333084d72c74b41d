/*
 * Runs Calculation on top of SolStepGame: piles 0 to 4 are the waste piles, 5 holds the turned
 * card and 6 to 9 are the foundations. The options are read first, then the piles are made to suit
 * them, and the four base cards are set beside the foundations. SlotRuns ties piles to record
 * fields for writing, checking and restoring alike, so the three agree on the order.
 */
#include "Card/solitaire/calculation/calculation.h"

#include <array>

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/sollayout.h"
#include "Card/solitaire/solpresetcards.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/kivview.h"

namespace {

constexpr int kType = 7;
constexpr int kClosable = 4;
constexpr int kTurned = 5;
constexpr int kFirstFoundation = 6;
constexpr int kFanStepDown = 18;
constexpr int kFanStepRight = 20;
constexpr int kBaseX = 713;
constexpr std::array<int, 4> kRowYs = {10, 136, 262, 388};
constexpr int kWasteXs[5] = {137, 227, 317, 406, 496};

constexpr std::array<SolPileLayout, 3> kLayout = {{
    {.nFirst = 0,
     .nLast = 4,
     .nKind = SOL_TABLEAU,
     .nHomeY = 10,
     .pHomeXs = kWasteXs,
     .nDirection = 0,
     .bSpread = true,
     .nMaxCards = 18,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .nLock = 1,
     .bOutline = true},
    {.nFirst = 5,
     .nLast = 5,
     .nKind = SOL_FLIP,
     .nHomeX = 20,
     .nHomeY = 190,
     .nDirection = 0,
     .bSpread = false,
     .nMaxCards = 1,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .bOutline = true},
    {.nFirst = 6,
     .nLast = 9,
     .nKind = SOL_FOUNDATION,
     .nHomeX = 633,
     .nHomeY = 10,
     .nStepY = 126,
     .nDirection = 0,
     .bSpread = false,
     .nMaxCards = 13,
     .nBuildRule = 1,
     .nEmptyRule = 4,
     .nLock = 2,
     .bWrapRanks = true,
     .bPileView = true,
     .bOutline = true},
}};

// The record's card slots in restore order: the waste piles, the foundations, the turned card.
std::array<SolSlotRun, 10> SlotRuns(CalculationRecord& record) {
    // Run index and pile number part after the waste piles: foundations 6 to 9 sit in runs 5 to 8,
    // and pile 5 comes last in run 9.
    std::array<SolSlotRun, 10> runs{};
    for (int w = 0; w < 5; ++w) runs[w] = {w, record.anWastes[w]};
    for (int f = 0; f < 4; ++f) runs[5 + f] = {kFirstFoundation + f, record.anFoundations[f]};
    runs[9] = {kTurned, record.anTurned};
    return runs;
}

}  // namespace

Calculation::Calculation(SolitaireHost& host) : SolStepGame(host, kType, kFirstFoundation) {}

SolHand* Calculation::NewPile() {
    return new SolStepHand(*this, kLayout, kFanStepDown, kFanStepRight, kFirstFoundation);
}

void Calculation::ReadOptions() {
    m_bFourColumns = GetOption(0) ? 1 : 0;
    m_nDrawCount = 1;
    // The 52 cards less the four fixed base cards.
    m_nStockCount = 48;
}

void Calculation::CreatePiles() {
    SolVariant::CreatePiles();
    SolHand* closable = GetHand(kClosable);
    // The fifth waste pile exists under either option. With four columns its empty rule changes
    // from 4 to 0 and its outline is hidden.
    closable->m_nEmptyRule = m_bFourColumns ? 0 : 4;
    if (kivView* outline = closable->GetOutline()) m_bFourColumns ? outline->Hide() : outline->Show();
    // The foundations start from a two, four, six or eight: plain outlines.
    for (int f = kFirstFoundation; f < kFirstFoundation + 4; ++f)
        if (kivView* outline = GetHand(f)->GetOutline()) outline->SetCel(0);
}

// The step also picks the row: step 3 looks up its card with 3 and 2 and lays it at y 262.
void Calculation::PrepareDeck() {
    for (int step = 1; step <= kSolStepCount; ++step)
        LayFixedCard(FindDeckCard(*GetDeck(), step, step - 1), kBaseX, kRowYs[step - 1]);
}

bool Calculation::IsFixedCard(const SolCard* card) {
    return IsStepKeyCard(card);
}

// Moving the turned card to a waste pile is not counted, since it uncovers nothing that could go
// home. Once the stock is empty, only a waste top or the turned card that fits a foundation keeps
// the game alive.
bool Calculation::HasMovesLeft() {
    if (GetStock() && GetStock()->GetCount() > 0) return true;
    for (int p = 0; p <= kTurned; ++p) {
        if (AnyFoundationTakes(GetHand(p)->GetTopCard())) return true;
    }
    return false;
}

void Calculation::ApplyOptions() {
    // The old value is saved before the base call, so the test below can tell whether the option
    // changed.
    const uint8_t fourColumns = m_bFourColumns;
    Solitaire_Game::ApplyOptions();
    if (IsOverOrUntouched() && m_bFourColumns != fourColumns) StartNewDeal();
}

// ---- The record

void Calculation::WriteSaveRecord(uint8_t* bytes) {
    CalculationRecord record;
    WriteSlotRecord(bytes, record, SlotRuns);
}

bool Calculation::IsSaveRecordSound(const uint8_t* bytes) {
    return IsSlotRecordSound(bytes, SlotRuns);
}

void Calculation::RestoreSaveRecord(const uint8_t* bytes) {
    CalculationRecord record;
    // A refused record stops here, before the key cards are raised and the restore is finished.
    if (!RestoreSlotRecord(bytes, record, SlotRuns)) return;
    RaiseKeyCards();
    FinishRestore();
}
