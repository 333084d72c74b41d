#include "Card/solitaire/seahaven/seahaven.h"

#include <array>

#include "Card/solitaire/seahaven/seahavenhand.h"
#include "Card/solitaire/seahavensearchstate.h"
#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solhand.h"

namespace {

constexpr int kType = 28;
constexpr int kColumns = 10;
constexpr int kFirstCell = 10;
constexpr int kCells = 4;
constexpr int kFirstFoundation = 14;

// The record's card slots in restore order: columns, foundations, cells.
std::array<SolSlotRun, 18> SlotRuns(SeaHavenRecord& record) {
    std::array<SolSlotRun, 18> runs{};
    for (int c = 0; c < kColumns; ++c) runs[c] = {c, record.anColumns[c]};
    for (int f = 0; f < 4; ++f) runs[kColumns + f] = {kFirstFoundation + f, record.anFoundations[f]};
    for (int c = 0; c < kCells; ++c) runs[kColumns + 4 + c] = {kFirstCell + c, record.anCells[c]};
    return runs;
}

bool GoesOnFoundation(const SolCard* card, const SolCard* top) {
    if (!card) return false;
    if (!top) return card->GetRank() == 1;
    return card->GetSuit() == top->GetSuit() && card->GetRank() == top->GetRank() + 1;
}

// One rank below and of the same suit.
bool GoesOnto(const SolCard* card, const SolCard* onto) {
    return card && onto && card->GetRank() + 1 == onto->GetRank() && card->GetSuit() == onto->GetSuit();
}

bool IsKing(const SolCard* card) {
    return card && card->GetRank() == 13;
}

bool IsFull(SolHand* column) {
    return column->Size() >= column->m_nMaxCards;
}

}  // namespace

SeaHaven::SeaHaven(SolitaireHost& host) : SolVariant(host, kType) {}

SolHand* SeaHaven::NewPile() {
    return new SeaHavenHand(*this);
}

void SeaHaven::ReadOptions() {
    m_bWinnableOnly = GetOption(0) ? 1 : 0;
}

bool SeaHaven::IsDealDone(SolHand*) {
    return GetHand(kFirstCell + 1)->Size() > 0;
}

int SeaHaven::NextDealPile(int index) {
    if (GetHand(kColumns - 1)->Size() == 5)
        return GetHand(kFirstCell)->Size() > 0 ? kFirstCell + 1 : kFirstCell;
    return (index + 1) % kColumns;
}

void SeaHaven::StartPlay() {
    RecordTime(true);
}

bool SeaHaven::HasMovesLeft() {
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
            if (top ? GoesOnto(card, top) : IsKing(card)) return true;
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
            if (!top && IsKing(card)) return true;
            if (j != i && GoesOnto(top, card) && !IsFull(GetHand(i))) return true;
        }
    }
    return false;
}

void SeaHaven::ApplyOptions() {
    const uint8_t winnable = m_bWinnableOnly;
    Solitaire_Game::ApplyOptions();
    if (IsOverOrUntouched() && m_bWinnableOnly != winnable) StartNewDeal();
}

SolitaireSearchState* SeaHaven::NewSearchState() {
    return new SeahavenSearchState(this);
}

void SeaHaven::ApplySearchDeal(SolitaireSearchState* state) {
    auto* model = dynamic_cast<SeahavenSearchState*>(state);
    if (!model) return;
    GetDeck()->Shuffle();
    CopySearchDealToDeck(model->state.deal, *GetDeck());
}

// ---- The record

void SeaHaven::WriteSaveRecord(uint8_t* bytes) {
    SeaHavenRecord record;
    WriteCardRecord(record.anCommon);
    const std::array<SolSlotRun, 18> runs = SlotRuns(record);
    FillSlots(runs);
    FillNextPositions(record.anNextX, record.anNextY);
    WriteSeaHavenRecord(record, std::span<uint8_t, kSeaHavenRecordSize>(bytes, kSeaHavenRecordSize));
}

void SeaHaven::RestoreSaveRecord(const uint8_t* bytes) {
    SeaHavenRecord record =
        ReadSeaHavenRecord(std::span<const uint8_t, kSeaHavenRecordSize>(bytes, kSeaHavenRecordSize));
    const std::array<SolSlotRun, 18> runs = SlotRuns(record);
    if (!AreSlotsSound(runs, record.anCommon)) {
        RefuseRecord();
        return;
    }
    RestoreTable(record.anCommon, runs, record.anNextX, record.anNextY);
    FinishRestore();
}
