/*
 * Supplies the deal, the column rule, the blocked test and the save slots of a game with columns 0
 * to 6 and foundations 7 to 10. The option for alternating colours is held in two forms that must
 * agree: the flag, read by HasMovesLeft, and each column's build rule, which SetBuildRule derives
 * from it. The piles must exist before that rule is set, so CreatePiles does it last.
 */
#include "Card/solitaire/yukon/yukon.h"

#include <array>

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solcolumngames.h"
#include "Card/solitaire/yukon/yukonhand.h"

namespace {

constexpr int kType = 34;
constexpr int kColumns = 7;
constexpr int kFirstFoundation = 7;
// The last column's full deal: six cards face down and five face up.
constexpr int kLastColumnCards = 11;
// The blocked test counts no move onto a column that would pass the record's slots.
constexpr int kSlotLimit = kYukonColumnSlots;
constexpr int kDownInOtherSuit = 8;
constexpr int kDownInOtherColour = 7;

// The record's card slots in restore order: columns, then foundations.
std::array<SolSlotRun, 11> SlotRuns(YukonRecord& record) {
    std::array<SolSlotRun, 11> runs{};
    for (int c = 0; c < kColumns; ++c) runs[c] = {c, record.anColumns[c]};
    for (int f = 0; f < 4; ++f) runs[kColumns + f] = {kFirstFoundation + f, record.anFoundations[f]};
    return runs;
}

// An empty foundation, passed as a null top, takes only an ace; a null card, from an empty column,
// never goes.
bool GoesOnFoundation(const SolCard* card, const SolCard* top) {
    if (!card) return false;
    if (!top) return card->GetRank() == 1;
    return card->GetSuit() == top->GetSuit() && card->GetRank() == top->GetRank() + 1;
}

}  // namespace

Yukon::Yukon(SolitaireHost& host) : SolVariant(host, kType) {}

SolHand* Yukon::NewPile() {
    return new YukonHand(*this);
}

void Yukon::ReadOptions() {
    m_bAlternatingColors = GetOption(0) ? 1 : 0;
}

void Yukon::CreatePiles() {
    SolVariant::CreatePiles();
    SetBuildRule();
}

void Yukon::SetBuildRule() {
    for (int c = 0; c < kColumns; ++c)
        GetHand(c)->m_nBuildRule = m_bAlternatingColors ? kDownInOtherColour : kDownInOtherSuit;
}

bool Yukon::IsDealDone(SolHand*) {
    return GetHand(kColumns - 1)->Size() == kLastColumnCards;
}

// Deals from left to right, and after the last column starts again at the first one still short of
// its quota. Column 0 is full with one card, so the second round starts at column 1; as the
// columns fill, each later start moves right.
int Yukon::NextDealPile(int index) {
    if (index < kColumns - 1) return index + 1;
    for (int c = 0; c < kColumns; ++c) {
        SolHand* column = GetHand(c);
        if (column->Size() < column->m_nFaceDownQuota + column->m_nFaceUpQuota) return c;
    }
    return kColumns - 1;
}

void Yukon::StartPlay() {
    RecordTime(true);
}

// Returns the leftmost column that accepts the card, leaving out its own, or -1 when none does.
int Yukon::FindTableauFor(SolCard* card) {
    for (int c = 0; c < kColumns; ++c)
        if (GetHand(c) != card->GetPile() && GetHand(c)->CanAccept(card)) return c;
    return -1;
}

// Tries the cheap tests first: a column top for a foundation, then a king for an empty column,
// then any group that fits on another column.
bool Yukon::HasMovesLeft() {
    std::array<SolHand*, kColumns> columns{};
    for (int c = 0; c < kColumns; ++c) columns[c] = GetHand(c);
    for (SolHand* column : columns)
        for (int f = kFirstFoundation; f < kFirstFoundation + 4; ++f)
            if (GoesOnFoundation(column->GetTopCard(), GetHand(f)->GetTopCard())) return true;
    for (SolHand* empty : columns) {
        if (empty->Size() > 0) continue;
        for (SolHand* column : columns)
            for (int i = 0; i < column->Size(); ++i)
                if (column->GetCard(i)->IsFaceUp() && column->GetCard(i)->GetRank() == 13) return true;
    }
    const bool colours = m_bAlternatingColors != 0;
    // Here w is the card that would move and v the one it would land on, so a 6 needs a 7. The
    // suit or colour test must match the build rule set on the columns, or play could end with
    // moves left.
    return HasGroupMove(columns, kSlotLimit, [colours](SolHand&, SolCard* w, int, SolCard* v) {
        if (w->GetRank() + 1 != v->GetRank()) return false;
        return colours ? SolHand::IsOtherColour(v, w) : !SolHand::IsSameSuit(v, w);
    });
}

void Yukon::ApplyOptions() {
    Solitaire_Game::ApplyOptions();
    // The columns of a game in progress keep the rule they were started with.
    if (IsOverOrUntouched()) SetBuildRule();
}

// ---- The record

void Yukon::WriteSaveRecord(uint8_t* bytes) {
    YukonRecord record;
    WriteSlotRecord(bytes, record, SlotRuns);
}

bool Yukon::IsSaveRecordSound(const uint8_t* bytes) {
    return IsSlotRecordSound(bytes, SlotRuns);
}

void Yukon::RestoreSaveRecord(const uint8_t* bytes) {
    YukonRecord record;
    // FinishRestore runs only when the slots were restored.
    if (!RestoreSlotRecord(bytes, record, SlotRuns)) return;
    FinishRestore();
}
