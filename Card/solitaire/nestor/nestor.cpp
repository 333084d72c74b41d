/*
 * Runs the table of a pairing game: it deals round the columns and then the reserves, passes
 * clicks to m_pairing and sends the cards a click removes to the foundation. ReadOptions sets
 * m_bFourReserve, which decides when the deal leaves the columns and at which pile it ends.
 * Saving, checking and restoring share SlotRuns, so they agree on the slot order.
 */
#include "Card/solitaire/nestor/nestor.h"

#include <array>

#include "Card/solitaire/nestor/nestorhand.h"
#include "Card/solitaire/nestorsearchstate.h"
#include "kivlib/kivbutton.h"

namespace {

constexpr int kType = 23;

// The record's card slots in restore order: columns, foundation, reserves.
std::array<SolSlotRun, 17> SlotRuns(NestorRecord& record) {
    // Run positions are not pile numbers: the foundation, pile 16, is run 6, so reserve pile 6 is
    // run 7. The reserve spans point into record, which must outlive the runs.
    std::array<SolSlotRun, 17> runs{};
    for (int c = 0; c < kNestorColumns; ++c) runs[c] = {c, record.anColumns[c]};
    runs[6] = {kNestorFoundation, record.anFoundation};
    for (int r = 0; r < 10; ++r)
        runs[7 + r] = {kNestorFirstReserve + r, std::span<int8_t>(record.anReserves.data() + r, 1)};
    return runs;
}

}  // namespace

Nestor::Nestor(SolitaireHost& host) : SolPairingGame(host, kType, kSolEqualRankRules, kNestorFoundation) {}

SolHand* Nestor::NewPile() {
    return new NestorHand(*this);
}

void Nestor::ReadOptions() {
    m_bFourReserve = GetOption(0) ? 1 : 0;
    m_bWinnableOnly = GetOption(1) ? 1 : 0;
}

void Nestor::AfterDeal() {
    // The undo button keeps its place: lower down the menu bar would cover it.
    if (GetNewGameButton()) GetNewGameButton()->SetPosition(700, 547);
}

bool Nestor::IsDealDone(SolHand* pile) {
    // Four reserves end at pile 6 + 4 - 1 = 9; the size test waits until that pile has its card.
    return pile->GetId() == (m_bFourReserve ? 9 : kNestorLastReserve) && pile->Size() > 0;
}

// Both layouts use up the deck: 6 * 7 + 10 = 52 cards, or 6 * 8 + 4 = 52.
int Nestor::NextDealPile(int index) {
    // Round the columns until the last is full, then the reserves one by one.
    if (index == kNestorColumns - 1 && GetHand(index)->Size() < (m_bFourReserve ? 8 : 7)) return 0;
    return index + 1;
}

void Nestor::PickUpCard(SolCard* card, int x, int y) {
    SolHand* pile = card->GetPile();
    if (!pile || pile->GetId() == kNestorFoundation || pile->GetTopCard() != card) return;
    SolPairing::Press(card);
}

void Nestor::SelectCard(SolCard* card) {
    if (!card->GetPile()) return;
    const std::vector<SolCard*> removed = m_pairing.Click(card);
    if (!removed.empty()) m_pairing.Remove(GetHand(kNestorFoundation), removed);
}

std::vector<SolCard*> Nestor::GetExposed() {
    std::vector<SolCard*> cards;
    for (int p = 0; p <= kNestorLastReserve; ++p)
        if (SolCard* top = GetHand(p)->GetTopCard()) cards.push_back(top);
    return cards;
}

void Nestor::ApplyOptions() {
    // Copied before the base call, so that a change it makes to the options can be noticed
    // afterwards.
    const uint8_t fourReserve = m_bFourReserve, winnable = m_bWinnableOnly;
    Solitaire_Game::ApplyOptions();
    if (IsOverOrUntouched() && (fourReserve != m_bFourReserve || winnable != m_bWinnableOnly)) StartNewDeal();
}

void Nestor::HideTable() {
    for (SolHand* pile : m_pHands)
        if (pile) pile->HideMarkers();
    SolPairingGame::HideTable();
}

SolitaireSearchState* Nestor::NewSearchState() {
    return new NestorSearchState(this);
}

void Nestor::ApplySearchDeal(SolitaireSearchState* state) {
    LayModelDeal<NestorSearchState>(state);
}

// ---- The record

void Nestor::WriteSaveRecord(uint8_t* bytes) {
    NestorRecord record;
    WriteSlotRecord(bytes, record, SlotRuns);
}

bool Nestor::IsSaveRecordSound(const uint8_t* bytes) {
    return IsSlotRecordSound(bytes, SlotRuns);
}

void Nestor::RestoreSaveRecord(const uint8_t* bytes) {
    NestorRecord record;
    if (!RestoreSlotRecord(bytes, record, SlotRuns)) return;
    // Reached only when the restore succeeded; a selection from the earlier table must not pair
    // with a restored card.
    m_pairing.ClearSelection();
    FinishRestore();
}
