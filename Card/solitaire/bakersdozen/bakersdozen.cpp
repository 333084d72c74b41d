/*
 * Deals 52 cards in rounds over thirteen columns, sinks the face-up kings before play starts, and
 * then answers questions about moves, options and saved games. Dealing asks DealFaceUp for each
 * card and IsDealDone for the end; StartPlay must follow the complete deal, since MoveKingsDown
 * rearranges whole columns. Piles 0 to 12 are the columns and 13 to 16 the foundations, in play as
 * in the save record.
 */
#include "Card/solitaire/bakersdozen/bakersdozen.h"

#include <array>

#include "Card/solitaire/bakersdozen/bakershand.h"
#include "Card/solitaire/solcard.h"

namespace {

constexpr int kType = 1;
constexpr int kColumns = 13;
constexpr int kFirstFoundation = 13;
constexpr int kDealtPerColumn = 4;
constexpr int kFanStep = 17;

// The record's card slots in restore order: columns, foundations.
std::array<SolSlotRun, 17> SlotRuns(BakersDozenRecord& record) {
    std::array<SolSlotRun, 17> runs{};
    for (int c = 0; c < kColumns; ++c) runs[c] = {c, record.anColumns[c]};
    for (int f = 0; f < 4; ++f) runs[kColumns + f] = {kFirstFoundation + f, record.anFoundations[f]};
    return runs;
}

}  // namespace

BakersDozen::BakersDozen(SolitaireHost& host) : SolVariant(host, kType) {}

SolHand* BakersDozen::NewPile() {
    return new BakersHand(*this);
}

void BakersDozen::ReadOptions() {
    m_bTwoFaceDown = GetOption(0) ? 1 : 0;
}

bool BakersDozen::DealFaceUp(SolHand* pile, SolCard*) {
    // A pile with no quota, such as a foundation, stays at none; a column's quota of 1 becomes 2
    // with the option. The first cards dealt use it up.
    const int quota = pile->m_nFaceDownQuota == 0 ? 0 : pile->m_nFaceDownQuota + (m_bTwoFaceDown ? 1 : 0);
    if (pile->m_nFaceDownDealt < quota) {
        pile->m_nFaceDownDealt++;
        return false;
    }
    return true;
}

bool BakersDozen::IsDealDone(SolHand* pile) {
    return pile->GetId() == kColumns - 1 && pile->Size() == kDealtPerColumn;
}

// Moving a king from place j to the front shifts only cards already looked at, so the scan can go
// on at j + 1. From bottom to top, a face-down 5, K1, 8, K2 becomes K1, 5, 8, K2 and then K2, K1,
// 5, 8.
void BakersDozen::MoveKingsDown(int columnIndex) {
    SolHand* column = GetHand(columnIndex);
    for (int j = 0; j < column->Size(); ++j) {
        SolCard* card = column->GetCard(j);
        if (!card->IsFaceUp() || card->GetRank() != 13) continue;
        column->Delete(card);
        column->AddToFront(card);
        // The whole column is laid out again, as every card below the king's old place has moved
        // up one; drawing priority and Y must follow the new order.
        for (int k = 0; k < column->Size(); ++k) {
            column->GetCard(k)->SetPriority(k + 5);
            column->GetCard(k)->SetPosition(card->GetX(), column->m_nBaseY + kFanStep * k);
        }
    }
    // Kings over a face-down card leave it on top: it is turned up, as any card that becomes
    // a column's top.
    if (SolCard* top = column->GetTopCard()) top->ShowFace();
}

void BakersDozen::StartPlay() {
    for (int c = 0; c < kColumns; ++c) MoveKingsDown(c);
    RecordTime(true);
}

bool BakersDozen::CanDragCard(SolCard* card) {
    // A covered card of a foundation goes nowhere: no card leaves a foundation.
    return !IsCoveredOffTableau(card) && Solitaire_Game::CanDragCard(card);
}

bool BakersDozen::HasMovesLeft() {
    for (int c = 0; c < kColumns; ++c) {
        SolCard* top = GetHand(c)->GetTopCard();
        if (!top) continue;
        for (int f = kFirstFoundation; f < kFirstFoundation + 4; ++f)
            if (FitsFoundation(top, GetHand(f))) return true;
    }
    // Empty columns are passed over both as source and as target, since nothing may be put on
    // them. A 6 fits any 7 with room in its column, whatever the suits.
    for (int i = 0; i < kColumns; ++i) {
        SolCard* card = GetHand(i)->GetTopCard();
        if (!card) continue;
        for (int j = 0; j < kColumns; ++j) {
            SolHand* onto = GetHand(j);
            SolCard* top = onto->GetTopCard();
            if (j != i && top && onto->Size() < onto->m_nMaxCards && top->GetRank() == card->GetRank() + 1)
                return true;
        }
    }
    return false;
}

void BakersDozen::ApplyOptions() {
    // The old setting is kept for comparison because the inherited call can change the member. A
    // game in progress is never replaced by a new deal here.
    const uint8_t twoFaceDown = m_bTwoFaceDown;
    Solitaire_Game::ApplyOptions();
    if (IsOverOrUntouched() && m_bTwoFaceDown != twoFaceDown) StartNewDeal();
}

// ---- The record

void BakersDozen::WriteSaveRecord(uint8_t* bytes) {
    BakersDozenRecord record;
    WriteSlotRecord(bytes, record, SlotRuns);
}

bool BakersDozen::IsSaveRecordSound(const uint8_t* bytes) {
    return IsSlotRecordSound(bytes, SlotRuns);
}

void BakersDozen::RestoreSaveRecord(const uint8_t* bytes) {
    BakersDozenRecord record;
    if (!RestoreSlotRecord(bytes, record, SlotRuns)) return;
    FinishRestore();
}
