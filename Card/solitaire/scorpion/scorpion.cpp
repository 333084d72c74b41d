/*
 * Deals seven columns of seven, sends the three stock cards onto columns in turn, and judges the
 * blocked, won and score questions from the columns alone, as there are no foundations. The
 * options reach play in two ways: the face-down choice sets deal quotas, while the kings choice
 * sets only the columns' empty rule. Saving, checking and restoring all go through the same slot
 * mapping, so they agree on which column each slot belongs to.
 */
#include "Card/solitaire/scorpion/scorpion.h"

#include <array>

#include "Card/solitaire/scorpion/scorpionhand.h"
#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solcolumngames.h"
#include "Card/solitaire/solstock.h"

namespace {

constexpr int kType = 27;
constexpr int kColumns = 7;
constexpr int kStockColumns = 3;
constexpr int kFaceDownColumns = 4;
constexpr int kColumnDealt = 7;
constexpr int kSuitCards = 13;
// The blocked test counts no move onto a column that would pass the record's slots.
constexpr int kSlotLimit = kScorpionColumnSlots;
constexpr int kEmptyTakesKing = 2;
constexpr int kEmptyTakesAny = 4;

std::array<SolSlotRun, kColumns> SlotRuns(ScorpionRecord& record) {
    std::array<SolSlotRun, kColumns> runs{};
    for (int c = 0; c < kColumns; ++c) runs[c] = {c, record.anColumns[c]};
    return runs;
}

// A whole suit, king at the bottom to the ace on top, all face up.
bool IsWholeSuit(const SolHand& column) {
    // Position 0 must be rank 13 and position 12 rank 1, so the count is tested first to keep
    // GetCard in range.
    if (column.Size() != kSuitCards) return false;
    for (int j = 0; j < kSuitCards; ++j) {
        const SolCard* card = column.GetCard(j);
        if (!card->IsFaceUp() || card->GetRank() != kSuitCards - j ||
            card->GetSuit() != column.GetCard(0)->GetSuit())
            return false;
    }
    return true;
}

}  // namespace

Scorpion::Scorpion(SolitaireHost& host) : SolVariant(host, kType) {}

SolHand* Scorpion::NewPile() {
    return new ScorpionHand(*this);
}

void Scorpion::ReadOptions() {
    m_bThreeFaceDown = GetOption(0) ? 1 : 0;
    m_bOnlyKings = GetOption(1) ? 1 : 0;
    m_nDrawCount = 3;
    m_nStockCount = 3;
}

void Scorpion::CreatePiles() {
    SolVariant::CreatePiles();
    SetEmptyRule();
    // Both options still give seven cards a column, 2 + 5 or 3 + 4, which IsDealDone relies on.
    for (int c = 0; c < kFaceDownColumns; ++c) {
        GetHand(c)->m_nFaceDownQuota = m_bThreeFaceDown ? 3 : 2;
        GetHand(c)->m_nFaceUpQuota = m_bThreeFaceDown ? 4 : 5;
    }
}

// Kept apart from CreatePiles so that ApplyOptions can change the rule without dealing again.
void Scorpion::SetEmptyRule() {
    for (int c = 0; c < kColumns; ++c)
        GetHand(c)->m_nEmptyRule = m_bOnlyKings ? kEmptyTakesKing : kEmptyTakesAny;
}

SolHand* Scorpion::GetWastePile() {
    return NextStockColumn(*this, m_nNextStockColumn, kStockColumns);
}

// The deal goes round the columns and column 6 closes each round, so its seventh card is the
// forty-ninth; the other three stay in the stock.
bool Scorpion::IsDealDone(SolHand*) {
    return GetHand(kColumns - 1)->Size() == kColumnDealt;
}

int Scorpion::NextDealPile(int index) {
    return (index + 1) % kColumns;
}

void Scorpion::StartPlay() {
    if (GetStock()) GetStock()->Refresh();
    RecordTime(true);
}

// Returns the lowest-numbered column other than the card's own that takes it, or -1.
int Scorpion::FindTableauFor(SolCard* card) {
    for (int c = 0; c < kColumns; ++c)
        if (GetHand(c) != card->GetPile() && GetHand(c)->CanAccept(card)) return c;
    return -1;
}

// Cards left in the stock always count as a move, so the columns are searched only once it is
// empty.
bool Scorpion::HasMovesLeft() {
    if (GetStock() && GetStock()->GetCount() > 0) return true;
    std::array<SolHand*, kColumns> columns{};
    for (int c = 0; c < kColumns; ++c) columns[c] = GetHand(c);
    const bool groupMove = HasGroupMove(columns, kSlotLimit, [](SolHand& from, SolCard* w, int, SolCard* v) {
        return from.FollowsRule(v, w);
    });
    if (groupMove) return true;
    // With any card allowed, one empty column is a move in itself; under the kings rule there must
    // also be a face-up king in some column.
    for (SolHand* empty : columns) {
        if (empty->Size() > 0) continue;
        if (!m_bOnlyKings) return true;
        for (SolHand* column : columns)
            for (int i = 0; i < column->Size(); ++i)
                if (column->GetCard(i)->IsFaceUp() && column->GetCard(i)->GetRank() == 13) return true;
    }
    return false;
}

void Scorpion::ApplyOptions() {
    // The old values are taken before the base call so that a change can be seen after it. A new
    // face-down count needs a new deal; the kings rule can change in place.
    const uint8_t threeDown = m_bThreeFaceDown, kings = m_bOnlyKings;
    Solitaire_Game::ApplyOptions();
    if (!IsOverOrUntouched()) return;
    if (m_bThreeFaceDown != threeDown)
        StartNewDeal();
    else if (m_bOnlyKings != kings)
        SetEmptyRule();
}

// Empty columns pass. An undealt stock cannot slip through, since the 49 cards on the table do not
// divide into whole suits of 13.
bool Scorpion::IsWon() {
    for (int c = 0; c < kColumns; ++c)
        if (GetHand(c)->Size() > 0 && !IsWholeSuit(*GetHand(c))) return false;
    return true;
}

int Scorpion::GetScore() {
    // An untouched deal scores 0 even if it holds runs by chance; a finished game is still
    // counted.
    if (IsOverOrUntouched() && !m_bGameOver) return 0;
    int score = 0;
    for (int c = 0; c < kColumns; ++c) score += CountRunPoints(*GetHand(c), true);
    return score;
}

// ---- The record

void Scorpion::WriteSaveRecord(uint8_t* bytes) {
    ScorpionRecord record;
    WriteSlotRecord(bytes, record, SlotRuns);
}

bool Scorpion::IsSaveRecordSound(const uint8_t* bytes) {
    return IsSlotRecordSound(bytes, SlotRuns);
}

void Scorpion::RestoreSaveRecord(const uint8_t* bytes) {
    ScorpionRecord record;
    // A record that fails to restore returns here, before FinishRestore.
    if (!RestoreSlotRecord(bytes, record, SlotRuns)) return;
    FinishRestore();
}
