#include "Card/solitaire/fortress/fortress.h"

#include <array>

#include "Card/solitaire/fortress/fortresshand.h"
#include "Card/solitaire/solcard.h"
#include "kivlib/kivbutton.h"

namespace {

constexpr int kType = 16;
constexpr int kRows = 10;
constexpr int kFirstFoundation = 10;
constexpr int kFoundations = 4;
constexpr int kLongRowCards = 6;
constexpr int kEmptyTakesAce = 1;
constexpr int kEmptyTakesKing = 2;
constexpr int kEmptyTakesBase = 3;
constexpr int kEmptyTakesAny = 4;

// The record's card slots in restore order: rows, then foundations.
std::array<SolSlotRun, 14> SlotRuns(FortressRecord& record) {
    std::array<SolSlotRun, 14> runs{};
    for (int r = 0; r < kRows; ++r) runs[r] = {r, record.anRows[r]};
    for (int f = 0; f < kFoundations; ++f) runs[kRows + f] = {kFirstFoundation + f, record.anFoundations[f]};
    return runs;
}

// One rank apart either way, the king next to the ace.
bool AreAdjacent(const SolCard* a, const SolCard* b) {
    const int step = (a->GetRank() - b->GetRank() + 13) % 13;
    return step == 1 || step == 12;
}

}  // namespace

Fortress::Fortress(SolitaireHost& host) : SolVariant(host, kType) {}

SolHand* Fortress::NewPile() {
    return new FortressHand(*this);
}

void Fortress::ReadOptions() {
    m_bOnlyAces = GetOption(0) ? 1 : 0;
    m_bOnlyKings = GetOption(1) ? 1 : 0;
}

void Fortress::AfterDeal() {
    if (kivButton* newGame = GetNewGameButton()) newGame->SetPosition(358, 547);
    if (kivButton* undo = GetUndoButton()) undo->SetPosition(358, 517);
}

void Fortress::CreatePiles() {
    SolVariant::CreatePiles();
    SetBaseRank(0);
    SetEmptyRules();
}

void Fortress::SetEmptyRules() {
    for (int r = 0; r < kRows; ++r)
        GetHand(r)->m_nEmptyRule = m_bOnlyKings ? kEmptyTakesKing : kEmptyTakesAny;
    for (int f = kFirstFoundation; f < kFirstFoundation + kFoundations; ++f)
        GetHand(f)->m_nEmptyRule = m_bOnlyAces ? kEmptyTakesAce : kEmptyTakesBase;
}

void Fortress::SetBaseRank(int rank) {
    for (int f = kFirstFoundation; f < kFirstFoundation + kFoundations; ++f) GetHand(f)->m_nBaseRank = rank;
}

int Fortress::GetBaseRank() {
    for (int f = kFirstFoundation; f < kFirstFoundation + kFoundations; ++f)
        if (GetHand(f)->m_nBaseRank > 0) return GetHand(f)->m_nBaseRank;
    return 0;
}

bool Fortress::IsDealDone(SolHand*) {
    return GetHand(5)->Size() == kLongRowCards;
}

int Fortress::NextDealPile(int index) {
    if (index == 0 && GetHand(0)->Size() == kLongRowCards) return 5;
    return (index + 1) % kRows;
}

void Fortress::StartPlay() {
    RecordTime(true);
}

bool Fortress::HasMovesLeft() {
    for (int r = 0; r < kRows; ++r) {
        const SolCard* card = GetHand(r)->GetTopCard();
        if (!card) continue;
        for (int f = kFirstFoundation; f < kFirstFoundation + kFoundations; ++f) {
            SolHand* foundation = GetHand(f);
            if (const SolCard* top = foundation->GetTopCard()) {
                if (card->GetSuit() == top->GetSuit() && card->GetRank() == top->GetRank() % 13 + 1)
                    return true;
            } else if (m_bOnlyAces
                           ? card->GetRank() == 1
                           : foundation->m_nBaseRank == 0 || card->GetRank() == foundation->m_nBaseRank) {
                return true;
            }
        }
    }
    for (int i = 0; i < kRows; ++i) {
        // A full row takes nothing.
        if (GetHand(i)->Size() >= GetHand(i)->m_nMaxCards) continue;
        const SolCard* card = GetHand(i)->GetTopCard();
        for (int j = 0; j < kRows; ++j) {
            const SolCard* other = GetHand(j)->GetTopCard();
            if (j == i || !other) continue;
            if (card ? AreAdjacent(card, other) : !m_bOnlyKings || other->GetRank() == 13) return true;
        }
    }
    return false;
}

void Fortress::Undo() {
    Solitaire_Game::Undo();
    for (int f = kFirstFoundation; f < kFirstFoundation + kFoundations; ++f)
        if (GetHand(f)->Size() > 0) return;
    SetBaseRank(0);
}

void Fortress::ApplyOptions() {
    Solitaire_Game::ApplyOptions();
    if (IsOverOrUntouched()) SetEmptyRules();
}

// ---- The record

void Fortress::WriteSaveRecord(uint8_t* bytes) {
    FortressRecord record;
    WriteCardRecord(record.anCommon);
    const std::array<SolSlotRun, 14> runs = SlotRuns(record);
    FillSlots(runs);
    FillNextPositions(record.anNextX, record.anNextY);
    record.nBaseRank = static_cast<int8_t>(GetBaseRank());
    WriteFortressRecord(record, std::span<uint8_t, kFortressRecordSize>(bytes, kFortressRecordSize));
}

void Fortress::RestoreSaveRecord(const uint8_t* bytes) {
    FortressRecord record =
        ReadFortressRecord(std::span<const uint8_t, kFortressRecordSize>(bytes, kFortressRecordSize));
    const std::array<SolSlotRun, 14> runs = SlotRuns(record);
    if (!AreSlotsSound(runs, record.anCommon) || record.nBaseRank < 0 || record.nBaseRank > 13) {
        RefuseRecord();
        return;
    }
    RestoreTable(record.anCommon, runs, record.anNextX, record.anNextY);
    SetBaseRank(record.nBaseRank);
    FinishRestore();
}
