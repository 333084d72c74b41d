/*
 * Runs a solitaire with eight rows and four foundations that start from the aces. PrepareDeck must
 * place the aces before the deal, because the deal path begins at pile 11 and serves the
 * foundations first. The in-suit option is held in m_bInSuit, and SetFoundationRule copies it into
 * the foundation piles, so those have to exist by then. Saving, checking and restoring all go
 * through SlotRuns.
 */
#include "Card/solitaire/beleaguered/belcastle.h"

#include <array>

#include "Card/solitaire/beleaguered/belcastlehand.h"
#include "Card/solitaire/solcard.h"

namespace {

constexpr int kType = 3;
constexpr int kRows = 8;
constexpr int kFirstFoundation = 8;
constexpr int kDealtPerRow = 6;

// The record's card slots in restore order: rows, foundations.
std::array<SolSlotRun, 12> SlotRuns(BelCastleRecord& record) {
    std::array<SolSlotRun, 12> runs{};
    for (int r = 0; r < kRows; ++r) runs[r] = {r, record.anRows[r]};
    for (int f = 0; f < 4; ++f) runs[kRows + f] = {kFirstFoundation + f, record.anFoundations[f]};
    return runs;
}

}  // namespace

BelCastle::BelCastle(SolitaireHost& host) : SolVariant(host, kType) {}

SolHand* BelCastle::NewPile() {
    return new BelCastleHand(*this);
}

void BelCastle::ReadOptions() {
    m_bInSuit = GetOption(0) ? 1 : 0;
}

void BelCastle::SetFoundationRule() {
    for (int f = kFirstFoundation; f < kFirstFoundation + 4; ++f)
        GetHand(f)->m_nBuildRule = m_bInSuit ? 4 : 1;
}

void BelCastle::CreatePiles() {
    SolVariant::CreatePiles();
    SetFoundationRule();
}

void BelCastle::PrepareDeck() {
    // Dealt first from the end: hearts to foundation 11 down to spades on 8.
    MoveAcesToEnd(*GetDeck(), {0, 1, 2, 3});
    // The deal counts no card, and the aces are home.
    m_nScore = 4;
}

int BelCastle::NextDealPile(int index) {
    // The path runs 11, 10, 9, 8 and then 0 to 7 round after round; pile 8 has to jump to 0, since
    // stepping down would start the rows at 7.
    if (index > kRows - 1) return index - 1 == kRows - 1 ? 0 : index - 1;
    return index + 1 == kRows ? 0 : index + 1;
}

bool BelCastle::IsDealDone(SolHand* pile) {
    // Row 7 comes last in each round, so its sixth card is the 52nd: 4 aces and 8 x 6 others.
    return pile->GetId() == kRows - 1 && pile->Size() == kDealtPerRow;
}

bool BelCastle::HasMovesLeft() {
    for (int r = 0; r < kRows; ++r) {
        SolCard* card = GetHand(r)->GetTopCard();
        if (!card) continue;
        for (int f = kFirstFoundation; f < kFirstFoundation + 4; ++f) {
            SolCard* top = GetHand(f)->GetTopCard();
            if (top && card->GetRank() == top->GetRank() + 1 &&
                (!m_bInSuit || card->GetSuit() == top->GetSuit()))
                return true;
        }
    }
    for (int i = 0; i < kRows; ++i) {
        SolCard* card = GetHand(i)->GetTopCard();
        if (!card) continue;
        for (int j = 0; j < kRows; ++j) {
            if (j == i) continue;
            SolHand* onto = GetHand(j);
            SolCard* top = onto->GetTopCard();
            if (!top && card->GetRank() == 13) return true;
            // Suit plays no part between rows: a 6 goes on any 7 while the target row is below its
            // card limit.
            if (top && onto->Size() < onto->m_nMaxCards && top->GetRank() == card->GetRank() + 1) return true;
        }
    }
    return false;
}

void BelCastle::ApplyOptions() {
    Solitaire_Game::ApplyOptions();
    // The foundations keep their rule while a game is under way, so cards already built do not end
    // up under a different one.
    if (IsOverOrUntouched()) SetFoundationRule();
}

// ---- The record

void BelCastle::WriteSaveRecord(uint8_t* bytes) {
    BelCastleRecord record;
    WriteSlotRecord(bytes, record, SlotRuns);
}

bool BelCastle::IsSaveRecordSound(const uint8_t* bytes) {
    return IsSlotRecordSound(bytes, SlotRuns);
}

void BelCastle::RestoreSaveRecord(const uint8_t* bytes) {
    BelCastleRecord record;
    if (!RestoreSlotRecord(bytes, record, SlotRuns)) return;
    FinishRestore();
}
