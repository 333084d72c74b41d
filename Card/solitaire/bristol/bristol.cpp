/*
 * Runs Bristol: reads its options, sets the piles' rules from them, picks the reserve for each
 * turned card, looks for moves left and saves the table. The rules live in two places: ApplyRules
 * gives them to the piles, while GoesHome and GoesOnColumn state them again for HasMovesLeft, so a
 * change to one needs the same change to the other.
 */
#include "Card/solitaire/bristol/bristol.h"

#include <array>

#include "Card/solitaire/bristol/bristolhand.h"
#include "Card/solitaire/bristolsearchstate.h"
#include "Card/solitaire/solstock.h"

namespace {

constexpr int kStockCards = 28;

// The record's card slots in restore order: columns, foundations, reserves.
std::array<SolSlotRun, 15> SlotRuns(BristolRecord& record) {
    std::array<SolSlotRun, 15> runs{};
    for (int c = 0; c < kBristolColumns; ++c) runs[c] = {c, record.anColumns[c]};
    // The fixed offsets 8 and 12 rely on eight columns and four foundations coming first.
    for (int f = 0; f < 4; ++f) runs[8 + f] = {kBristolFirstFoundation + f, record.anFoundations[f]};
    for (int r = 0; r < 3; ++r) runs[12 + r] = {kBristolFirstReserve + r, record.anReserves[r]};
    return runs;
}

}  // namespace

SolHand* Bristol::NewPile() {
    return new BristolHand(*this);
}

void Bristol::ReadOptions() {
    m_bKingsFill = GetOption(0) ? 1 : 0;
    m_bInSuit = GetOption(1) ? 1 : 0;
    m_bWinnableOnly = GetOption(2) ? 1 : 0;
    m_nDrawCount = 3;
    m_nStockCount = kStockCards;
}

void Bristol::CreatePiles() {
    SolVariant::CreatePiles();
    ApplyRules();
}

void Bristol::ApplyRules() {
    for (SolHand* pile : m_pHands) {
        if (!pile) continue;
        if (pile->GetKind() == SOL_TABLEAU) pile->m_nEmptyRule = m_bKingsFill ? 2 : 0;
        if (pile->GetKind() == SOL_FOUNDATION) pile->m_nBuildRule = m_bInSuit ? 4 : 1;
    }
}

// The three reserves take turns as the waste, chosen by how many stock cards have been placed:
// with 28 unplaced it is the first, with 27 the second, with 26 the third, and with 25 the first
// again.
SolHand* Bristol::GetWastePile() {
    int unturned = 0;
    for (int i = 0; i < GetDeck()->Size(); ++i) unturned += GetDeck()->GetCard(i)->IsPlaced() ? 0 : 1;
    return GetHand(kBristolFirstReserve + (kStockCards - unturned) % 3);
}

bool Bristol::IsDealDone(SolHand* pile) {
    // The last column's third card ends the deal.
    return pile->GetId() == kBristolColumns - 1 && pile->Size() == 3;
}

void Bristol::StartPlay() {
    if (GetStock()) GetStock()->Refresh();
    RecordTime(true);
}

bool Bristol::GoesHome(SolCard* card, SolHand* foundation) {
    SolCard* top = foundation->GetTopCard();
    if (!top) return card->GetRank() == 1;
    return card->GetRank() == top->GetRank() + 1 && (!m_bInSuit || card->GetSuit() == top->GetSuit());
}

bool Bristol::GoesOnColumn(SolCard* card, SolHand* column) {
    SolCard* top = column->GetTopCard();
    if (!top) return m_bKingsFill && card->GetRank() == 13;
    // Columns build down whatever the suit, up to 15 cards.
    return column->Size() < 15 && top->GetRank() == card->GetRank() + 1;
}

bool Bristol::HasMovesLeft() {
    // Cards left in the stock count as a move, even if none of them would fit.
    if (GetStock() && GetStock()->GetCount() > 0) return true;
    auto playable = [this](SolHand* from) {
        SolCard* card = from->GetTopCard();
        if (!card) return false;
        for (int f = kBristolFirstFoundation; f <= kBristolLastFoundation; ++f)
            if (GoesHome(card, GetHand(f))) return true;
        for (int c = 0; c < kBristolColumns; ++c)
            if (GetHand(c) != from && GoesOnColumn(card, GetHand(c))) return true;
        return false;
    };
    for (int p = 0; p <= kBristolLastReserve; ++p)
        if (playable(GetHand(p))) return true;
    return false;
}

void Bristol::ApplyOptions() {
    // The old value is kept for comparison, because applying the options may change it.
    const uint8_t winnable = m_bWinnableOnly;
    Solitaire_Game::ApplyOptions();
    if (!IsOverOrUntouched()) return;
    if (winnable != m_bWinnableOnly) StartNewDeal();
    ApplyRules();
}

SolitaireSearchState* Bristol::NewSearchState() {
    return new BristolSearchState(this);
}

void Bristol::ApplySearchDeal(SolitaireSearchState* state) {
    auto* model = dynamic_cast<BristolSearchState*>(state);
    // A search state of another type leaves the deck untouched.
    if (!model) return;
    GetDeck()->Shuffle();
    // The deal found by the search replaces the shuffled order.
    CopySearchDealToDeck(model->state.deal, *GetDeck());
}

// ---- The record

void Bristol::WriteSaveRecord(uint8_t* bytes) {
    BristolRecord record;
    WriteSlotRecord(bytes, record, SlotRuns);
}

bool Bristol::IsSaveRecordSound(const uint8_t* bytes) {
    return IsSlotRecordSound(bytes, SlotRuns);
}

void Bristol::RestoreSaveRecord(const uint8_t* bytes) {
    BristolRecord record;
    // FinishRestore runs only for a record that was restored.
    if (!RestoreSlotRecord(bytes, record, SlotRuns)) return;
    FinishRestore();
}
