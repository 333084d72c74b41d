#include "Card/solitaire/fourfree/freecell.h"

#include <array>

#include "Card/solitaire/fourfree/freecellhand.h"
#include "Card/solitaire/fourfreesearchstate.h"
#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solhand.h"

namespace {

constexpr int kType = 17;
constexpr int kColumns = 8;
constexpr int kFirstCell = 8;
constexpr int kCells = 4;
constexpr int kFirstFoundation = 12;

// The record's card slots in restore order: columns, foundations, cells.
std::array<SolSlotRun, 16> SlotRuns(FreeCellRecord& record) {
    std::array<SolSlotRun, 16> runs{};
    for (int c = 0; c < kColumns; ++c) runs[c] = {c, record.anColumns[c]};
    for (int f = 0; f < 4; ++f) runs[kColumns + f] = {kFirstFoundation + f, record.anFoundations[f]};
    for (int c = 0; c < kCells; ++c) runs[kColumns + 4 + c] = {kFirstCell + c, record.anCells[c]};
    return runs;
}

// The next card of the foundation's suit, or an ace on an empty one.
bool GoesOnFoundation(const SolCard* card, const SolCard* top) {
    if (!card) return false;
    if (!top) return card->GetRank() == 1;
    return card->GetSuit() == top->GetSuit() && card->GetRank() == top->GetRank() + 1;
}

// One rank below and of the other colour.
bool GoesOnto(const SolCard* card, const SolCard* onto) {
    return card && onto && card->GetRank() + 1 == onto->GetRank() && card->GetColour() != onto->GetColour();
}

bool IsFull(SolHand* column) {
    return column->Size() >= column->m_nMaxCards;
}

}  // namespace

FreeCell::FreeCell(SolitaireHost& host) : SolVariant(host, kType) {}

SolHand* FreeCell::NewPile() {
    return new FreeCellHand(*this);
}

void FreeCell::ReadOptions() {
    m_bWinnableOnly = GetOption(0) ? 1 : 0;
}

bool FreeCell::IsDealDone(SolHand*) {
    return GetHand(3)->Size() == 7;
}

int FreeCell::NextDealPile(int index) {
    return (index + 1) % kColumns;
}

void FreeCell::StartPlay() {
    RecordTime(true);
}

bool FreeCell::HasMovesLeft() {
    const auto goesHome = [this](const SolCard* card) {
        for (int f = kFirstFoundation; f < kFirstFoundation + 4; ++f)
            if (GoesOnFoundation(card, GetHand(f)->GetTopCard())) return true;
        return false;
    };
    bool cellEmpty = false;
    for (int c = kFirstCell; c < kFirstCell + kCells; ++c) {
        const SolCard* card = GetHand(c)->GetTopCard();
        cellEmpty = cellEmpty || !card;
        if (goesHome(card)) return true;
    }
    for (int c = kFirstCell; c < kFirstCell + kCells; ++c) {
        const SolCard* card = GetHand(c)->GetTopCard();
        if (!card) continue;
        for (int t = 0; t < kColumns; ++t) {
            // A full column takes nothing, though its top would fit.
            if (IsFull(GetHand(t))) continue;
            const SolCard* top = GetHand(t)->GetTopCard();
            if (!top || GoesOnto(card, top)) return true;
        }
    }
    bool columnHeld = false;
    for (int t = 0; t < kColumns; ++t) columnHeld = columnHeld || GetHand(t)->Size() > 0;
    if (columnHeld && cellEmpty) return true;
    for (int t = 0; t < kColumns; ++t)
        if (goesHome(GetHand(t)->GetTopCard())) return true;
    for (int i = 0; i < kColumns; ++i) {
        const SolCard* card = GetHand(i)->GetTopCard();
        if (!card) continue;
        for (int j = 0; j < kColumns; ++j) {
            const SolCard* top = GetHand(j)->GetTopCard();
            if (!top) return true;
            if (j != i && GoesOnto(top, card) && !IsFull(GetHand(i))) return true;
        }
    }
    return false;
}

void FreeCell::ApplyOptions() {
    const uint8_t winnable = m_bWinnableOnly;
    Solitaire_Game::ApplyOptions();
    if (IsOverOrUntouched() && m_bWinnableOnly != winnable) StartNewDeal();
}

SolitaireSearchState* FreeCell::NewSearchState() {
    return new FourFreeSearchState(this);
}

void FreeCell::ApplySearchDeal(SolitaireSearchState* state) {
    auto* model = dynamic_cast<FourFreeSearchState*>(state);
    if (!model) return;
    GetDeck()->Shuffle();
    CopySearchDealToDeck(model->state.deal, *GetDeck());
}

// ---- The record

void FreeCell::WriteSaveRecord(uint8_t* bytes) {
    FreeCellRecord record;
    WriteCardRecord(record.anCommon);
    const std::array<SolSlotRun, 16> runs = SlotRuns(record);
    FillSlots(runs);
    FillNextPositions(record.anNextX, record.anNextY);
    WriteFreeCellRecord(record, std::span<uint8_t, kFreeCellRecordSize>(bytes, kFreeCellRecordSize));
}

void FreeCell::RestoreSaveRecord(const uint8_t* bytes) {
    FreeCellRecord record =
        ReadFreeCellRecord(std::span<const uint8_t, kFreeCellRecordSize>(bytes, kFreeCellRecordSize));
    const std::array<SolSlotRun, 16> runs = SlotRuns(record);
    if (!AreSlotsSound(runs, record.anCommon)) {
        RefuseRecord();
        return;
    }
    RestoreTable(record.anCommon, runs, record.anNextX, record.anNextY);
    FinishRestore();
}
