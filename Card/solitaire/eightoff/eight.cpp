#include "Card/solitaire/eightoff/eight.h"

#include <array>

#include "Card/solitaire/eightoff/eighthand.h"
#include "Card/solitaire/eightsearchstate.h"
#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solhand.h"
#include "kivlib/kivbutton.h"

namespace {

constexpr int kType = 12;
constexpr int kColumns = 8;
constexpr int kFirstCell = 8;
constexpr int kCells = 8;
constexpr int kFirstFoundation = 16;
constexpr int kButtonY = 547;
constexpr int kEmptyTakesKing = 2;
constexpr int kEmptyTakesAny = 4;

// The record's card slots in restore order: columns, foundations, cells.
std::array<SolSlotRun, 20> SlotRuns(EightRecord& record) {
    std::array<SolSlotRun, 20> runs{};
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

bool IsFull(SolHand* column) {
    return column->Size() >= column->m_nMaxCards;
}

}  // namespace

Eight::Eight(SolitaireHost& host) : SolVariant(host, kType) {}

SolHand* Eight::NewPile() {
    return new EightHand(*this);
}

void Eight::ReadOptions() {
    m_bOnlyKings = GetOption(0) ? 1 : 0;
    m_bFourToReserves = GetOption(1) ? 1 : 0;
    m_bWinnableOnly = GetOption(2) ? 1 : 0;
}

void Eight::AfterDeal() {
    if (kivButton* undo = GetUndoButton()) undo->SetPosition(17, kButtonY);
    if (kivButton* newGame = GetNewGameButton()) newGame->SetPosition(700, kButtonY);
}

void Eight::CreatePiles() {
    SolVariant::CreatePiles();
    SetEmptyRule();
}

void Eight::SetEmptyRule() {
    for (int c = 0; c < kColumns; ++c)
        GetHand(c)->m_nEmptyRule = m_bOnlyKings ? kEmptyTakesKing : kEmptyTakesAny;
}

bool Eight::IsDealDone(SolHand*) {
    if (m_bFourToReserves) return GetHand(kFirstCell + 3)->Size() > 0;
    return GetHand(3)->Size() == 7;
}

int Eight::NextDealPile(int index) {
    if (m_bFourToReserves && GetHand(7)->Size() == 6) return index < kFirstCell ? kFirstCell : index + 1;
    return (index + 1) % kColumns;
}

void Eight::StartPlay() {
    RecordTime(true);
}

bool Eight::HasMovesLeft() {
    const auto goesHome = [this](const SolCard* card) {
        for (int f = kFirstFoundation; f < kFirstFoundation + 4; ++f)
            if (GoesOnFoundation(card, GetHand(f)->GetTopCard())) return true;
        return false;
    };
    const auto fillsEmpty = [this](const SolCard* card) { return !m_bOnlyKings || card->GetRank() == 13; };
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
            if (top ? GoesOnto(card, top) : fillsEmpty(card)) return true;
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
            if (!top && fillsEmpty(card)) return true;
            if (j != i && GoesOnto(top, card) && !IsFull(GetHand(i))) return true;
        }
    }
    return false;
}

void Eight::ApplyOptions() {
    const uint8_t kings = m_bOnlyKings, four = m_bFourToReserves, winnable = m_bWinnableOnly;
    Solitaire_Game::ApplyOptions();
    if (!IsOverOrUntouched()) return;
    if (m_bFourToReserves != four || m_bWinnableOnly != winnable)
        StartNewDeal();
    else if (m_bOnlyKings != kings)
        SetEmptyRule();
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
    auto* model = dynamic_cast<EightSearchState*>(state);
    if (!model) return;
    GetDeck()->Shuffle();
    CopySearchDealToDeck(model->state.deal, *GetDeck());
}

// ---- The record

void Eight::WriteSaveRecord(uint8_t* bytes) {
    EightRecord record;
    WriteCardRecord(record.anCommon);
    const std::array<SolSlotRun, 20> runs = SlotRuns(record);
    FillSlots(runs);
    FillNextPositions(record.anNextX, record.anNextY);
    WriteEightRecord(record, std::span<uint8_t, kEightRecordSize>(bytes, kEightRecordSize));
}

void Eight::RestoreSaveRecord(const uint8_t* bytes) {
    EightRecord record = ReadEightRecord(std::span<const uint8_t, kEightRecordSize>(bytes, kEightRecordSize));
    const std::array<SolSlotRun, 20> runs = SlotRuns(record);
    if (!AreSlotsSound(runs, record.anCommon)) {
        RefuseRecord();
        return;
    }
    RestoreTable(record.anCommon, runs, record.anNextX, record.anNextY);
    FinishRestore();
}
