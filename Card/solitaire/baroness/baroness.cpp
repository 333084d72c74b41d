/*
 * Deals five cards, then lets the stock add five more at a time while clicks discard kings and
 * pairs making 13. The next pile for a stock card is worked out from how many cards lie unplaced,
 * not from a stored counter, so it stays right after undo or restore. Clicks pass through
 * m_pairing, which holds the selection and moves the discards; the stock and the exposed top cards
 * together decide whether the game is won or can go on.
 */
#include "Card/solitaire/baroness/baroness.h"

#include <array>

#include "Card/solitaire/baroness/baronesshand.h"
#include "Card/solitaire/baronsearchstate.h"
#include "Card/solitaire/solstock.h"

namespace {

constexpr int kType = 2;
constexpr int kStockCards = 47;

// The record's card slots in restore order: columns, discard pile, extras.
std::array<SolSlotRun, 8> SlotRuns(BaronessRecord& record) {
    std::array<SolSlotRun, 8> runs{};
    for (int c = 0; c < kBaronessColumns; ++c) runs[c] = {c, record.anColumns[c]};
    runs[5] = {kBaronessDiscards, record.anDiscards};
    runs[6] = {kBaronessFirstExtra, record.anExtras[0]};
    runs[7] = {kBaronessLastExtra, record.anExtras[1]};
    return runs;
}

}  // namespace

Baroness::Baroness(SolitaireHost& host) : SolPairingGame(host, kType, kSolThirteenRules, kBaronessDiscards) {}

SolHand* Baroness::NewPile() {
    return new BaronessHand(*this);
}

void Baroness::ReadOptions() {
    m_bWinnableOnly = GetOption(0) ? 1 : 0;
    m_nDrawCount = 5;
    m_nStockCount = kStockCards;
}

int Baroness::GetStockCardsLeft() {
    int unturned = 0;
    for (int i = 0; i < GetDeck()->Size(); ++i) unturned += GetDeck()->GetCard(i)->IsPlaced() ? 0 : 1;
    return unturned + 1;
}

// With 47 cards unturned, turned is 48 - 48 = 0 and column 0 is next. With two unturned it is 48 -
// 3 = 45, the first extra pile; with one it is 46, the last.
SolHand* Baroness::GetWastePile() {
    // Worked out from the cards turned so far, so asking changes nothing.
    const int turned = kStockCards + 1 - GetStockCardsLeft();
    if (turned == kStockCards - 2) return GetHand(kBaronessFirstExtra);
    if (turned == kStockCards - 1) return GetHand(kBaronessLastExtra);
    return GetHand(turned % kBaronessColumns);
}

bool Baroness::IsDealDone(SolHand* pile) {
    // A round normally ends on the fifth column; the empty stock ends the last one, which stops on
    // an extra pile.
    return pile->GetId() == kBaronessColumns - 1 || (GetStock() && GetStock()->GetCount() == 0);
}

int Baroness::NextDealPile(int index) {
    return (index + 1) % kBaronessColumns;
}

void Baroness::StartPlay() {
    if (GetStock()) GetStock()->Refresh();
    RecordTime(true);
}

void Baroness::SelectCard(SolCard* card) {
    SolHand* pile = card->GetPile();
    if (!pile || pile->GetId() == kBaronessDiscards || pile->GetTopCard() != card) return;
    const std::vector<SolCard*> removed = m_pairing.Click(card);
    // Nothing removed means the click completed no discard, so there is nothing to undo yet.
    if (removed.empty()) return;
    m_pairing.Remove(GetHand(kBaronessDiscards), removed);
    m_host.EnableUndoItem(true);
    EnableUndoButton(true);
    if (GetStock() && GetStock()->GetCount() == 0) m_host.SetRoomScriptState(SOL_STATE_PLAY, 0);
}

std::vector<SolCard*> Baroness::GetExposed() {
    std::vector<SolCard*> cards;
    for (int p = 0; p <= kBaronessLastExtra; ++p)
        if (p != kBaronessDiscards)
            if (SolCard* top = GetHand(p)->GetTopCard()) cards.push_back(top);
    return cards;
}

bool Baroness::HasMovesLeft() {
    if (GetStock() && GetStock()->GetCount() > 0) return true;
    // The inherited test for exposed cards matters only once the stock has run out.
    return SolPairingGame::HasMovesLeft();
}

bool Baroness::IsWon() {
    if (GetStock() && GetStock()->GetCount() > 0) return false;
    // Every pile that holds a card exposes its top one, so no exposed cards means all columns and
    // extras are empty.
    return GetExposed().empty();
}

int Baroness::GetScore() {
    // Over or untouched, but not over, leaves the untouched deal, which scores 0.
    return IsOverOrUntouched() && !m_bGameOver ? 0 : m_nScore;
}

void Baroness::ApplyOptions() {
    const uint8_t winnable = m_bWinnableOnly;
    Solitaire_Game::ApplyOptions();
    if (IsOverOrUntouched() && winnable != m_bWinnableOnly) StartNewDeal();
}

SolitaireSearchState* Baroness::NewSearchState() {
    return new BaronSearchState(this);
}

void Baroness::ApplySearchDeal(SolitaireSearchState* state) {
    // The type named here must match what NewSearchState creates.
    LayModelDeal<BaronSearchState>(state);
}

// ---- The record

void Baroness::WriteSaveRecord(uint8_t* bytes) {
    BaronessRecord record;
    record.nStockCardsLeft = static_cast<int8_t>(GetStockCardsLeft());
    WriteSlotRecord(bytes, record, SlotRuns);
}

bool Baroness::IsSaveRecordSound(const uint8_t* bytes) {
    return IsSlotRecordSound(bytes, SlotRuns);
}

void Baroness::RestoreSaveRecord(const uint8_t* bytes) {
    BaronessRecord record;
    if (!RestoreSlotRecord(bytes, record, SlotRuns)) return;
    // A selection made before the restore would refer to the position just replaced.
    m_pairing.ClearSelection();
    FinishRestore();
}
