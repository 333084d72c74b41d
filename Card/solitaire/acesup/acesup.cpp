/*
 * Runs Aces Up on piles 0 to 3, with the waste cell as pile 4 and the discards as pile 5. Which
 * drops are allowed is decided in AcesUpHand, which asks for the waste cell option through
 * GetRuleFlag. The stock's cards are spread by GetWastePile, which names the next pile in turn.
 * Saving, checking and restoring all go through SlotRuns, so the three agree on the order of the
 * slots.
 */
#include "Card/solitaire/acesup/acesup.h"

#include <array>

#include "Card/solitaire/acesup/acesuphand.h"
#include "Card/solitaire/solbuilders.h"
#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solstock.h"

namespace {

constexpr int kType = 0;
constexpr int kPiles = 4;
constexpr int kWaste = 4;
constexpr int kFoundation = 5;
constexpr int kAcesUpAce = 14;
constexpr int kWinBonus = 4;

// The record's card slots in restore order: piles, discards, waste cell.
std::array<SolSlotRun, 6> SlotRuns(AcesUpRecord& record) {
    // The index is the place in the restore order, not the pile id: run 4 is pile 5 and run 5 is
    // pile 4.
    std::array<SolSlotRun, 6> runs{};
    for (int p = 0; p < kPiles; ++p) runs[p] = {p, record.anTableau[p]};
    runs[4] = {kFoundation, record.anFoundation};
    runs[5] = {kWaste, record.anWaste};
    return runs;
}

}  // namespace

AcesUp::AcesUp(SolitaireHost& host) : SolVariant(host, kType) {}

SolHand* AcesUp::NewPile() {
    return new AcesUpHand(*this);
}

void AcesUp::ReadOptions() {
    m_bNoWastePile = GetOption(0) ? 1 : 0;
    m_nDrawCount = kPiles;
    // One pack less the four cards dealt to the piles: 52 - 4 = 48, enough for twelve clicks of
    // four.
    m_nStockCount = 48;
}

void AcesUp::CreatePiles() {
    SolVariant::CreatePiles();
    ShowOutline(GetHand(kWaste), !m_bNoWastePile);
}

// Each call moves the turn on, from pile 3 back to pile 0, so it must be called just once per
// card. Use GetNextWastePile to look without advancing.
SolHand* AcesUp::GetWastePile() {
    SolHand* pile = GetHand(m_nNextWastePile);
    m_nNextWastePile = (m_nNextWastePile + 1) % kPiles;
    return pile;
}

void AcesUp::StartPlay() {
    if (GetStock()) GetStock()->Refresh();
    RecordTime(true);
}

bool AcesUp::IsWon() {
    if (GetStock() && GetStock()->GetCount() > 0) return false;
    for (int p = 0; p < kPiles; ++p) {
        SolHand* pile = GetHand(p);
        if (pile->Size() != 1 || pile->GetTopCard()->GetRank() != kAcesUpAce) return false;
    }
    return true;
}

// An untouched game scores 0, while a finished one keeps its score. The win bonus is added to the
// result and not to m_nScore, so repeated calls give the same number.
int AcesUp::GetScore() {
    if (IsOverOrUntouched() && !m_bGameOver) return 0;
    return m_nScore + (IsWon() ? kWinBonus : 0);
}

bool AcesUp::HasMovesLeft() {
    if (GetStock() && GetStock()->GetCount() > 0) return true;
    bool empty = false, deep = false;
    for (int p = 0; p < kPiles; ++p) {
        SolHand* pile = GetHand(p);
        SolCard* top = pile->GetTopCard();
        if (!m_bNoWastePile && GetHand(kWaste)->Size() < 5 && top && top->GetRank() != kAcesUpAce)
            return true;
        empty = empty || pile->Size() == 0;
        deep = deep || pile->Size() > 1;
    }
    // Moving a card to an empty pile counts only if some pile has two or more cards; a lone card
    // would just swap places with the gap.
    if (empty && deep) return true;
    for (int i = 0; i < kPiles; ++i)
        for (int j = i + 1; j < kPiles; ++j) {
            SolCard* a = GetHand(i)->GetTopCard();
            SolCard* b = GetHand(j)->GetTopCard();
            // Equal suits are enough: one pack has no equal ranks within a suit, so the lower of
            // the two can be discarded.
            if (a && b && a->GetSuit() == b->GetSuit()) return true;
        }
    return false;
}

void AcesUp::ApplyOptions() {
    Solitaire_Game::ApplyOptions();
    // During a running game the outline and the stock's draw count stay as they are.
    if (!IsOverOrUntouched()) return;
    ShowOutline(GetHand(kWaste), !m_bNoWastePile);
    if (GetStock()) GetStock()->SetDrawCount(m_nDrawCount);
}

// ---- The record

void AcesUp::WriteSaveRecord(uint8_t* bytes) {
    AcesUpRecord record;
    WriteSlotRecord(bytes, record, SlotRuns);
}

bool AcesUp::IsSaveRecordSound(const uint8_t* bytes) {
    return IsSlotRecordSound(bytes, SlotRuns);
}

void AcesUp::RestoreSaveRecord(const uint8_t* bytes) {
    AcesUpRecord record;
    if (!RestoreSlotRecord(bytes, record, SlotRuns)) return;
    ShowOutline(GetHand(kWaste), !m_bNoWastePile);
    FinishRestore();
}
