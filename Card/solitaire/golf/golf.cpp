/*
 * Runs Golf on top of the shared variant code: it reads the options, steers the deal over six or
 * seven columns, and decides when play is over. The six-column game keeps all seven piles and
 * leaves the last one empty with its outline hidden. CardsLeft gives both the win and the score.
 * For winnable deals, a search state finds the card order and ApplySearchDeal copies it into the
 * deck.
 */
#include "Card/solitaire/golf/golf.h"

#include <array>

#include "Card/solitaire/golf/golfhand.h"
#include "Card/solitaire/golfsearchstate.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/kivview.h"

namespace {

// The record's card slots in restore order: columns, foundation.
std::array<SolSlotRun, 8> SlotRuns(GolfRecord& record) {
    std::array<SolSlotRun, 8> runs{};
    for (int c = 0; c < kGolfColumns; ++c) runs[c] = {c, record.anColumns[c]};
    runs[7] = {kGolfFoundation, record.anFoundation};
    return runs;
}

}  // namespace

SolHand* Golf::NewPile() {
    return new GolfHand(*this);
}

void Golf::ReadOptions() {
    m_bSixColumns = GetOption(0) ? 1 : 0;
    m_bNoKings = GetOption(1) ? 1 : 0;
    m_bWinnableOnly = GetOption(2) ? 1 : 0;
    m_nDrawCount = 1;
    // Six columns of six use 36 cards and seven of five use 35; with one more card for the
    // foundation, 15 or 16 would remain, so the count here includes that card.
    m_nStockCount = m_bSixColumns ? 16 : 17;
}

void Golf::CreatePiles() {
    SolVariant::CreatePiles();
    ShowSeventhOutline();
}

void Golf::ShowSeventhOutline() {
    SolHand* seventh = GetHand(kGolfColumns - 1);
    if (!seventh || !seventh->GetOutline()) return;
    if (m_bSixColumns)
        seventh->GetOutline()->Hide();
    else
        seventh->GetOutline()->Show();
}

SolHand* Golf::GetWastePile() {
    return GetHand(kGolfFoundation);
}

bool Golf::IsDealDone(SolHand* pile) {
    // The deal goes round the columns, so it ends when the last column in use gets its last card:
    // the sixth card of column 5, or the fifth of column 6.
    return m_bSixColumns ? pile->GetId() == 5 && pile->Size() == 6 : pile->GetId() == 6 && pile->Size() == 5;
}

int Golf::NextDealPile(int index) {
    return (index + 1) % (m_bSixColumns ? 6 : kGolfColumns);
}

void Golf::StartPlay() {
    if (GetStock()) GetStock()->Refresh();
    RecordTime(true);
}

int Golf::CardsLeft() {
    int left = 0;
    for (int c = 0; c < kGolfColumns; ++c) left += GetHand(c) ? GetHand(c)->Size() : 0;
    return left;
}

bool Golf::HasMovesLeft() {
    // A card in the stock can always be turned, so the columns matter only once it is empty.
    if (GetStock() && GetStock()->GetCount() > 0) return true;
    SolHand* foundation = GetHand(kGolfFoundation);
    SolCard* home = foundation->GetTopCard();
    for (int c = 0; c < kGolfColumns; ++c) {
        SolCard* top = GetHand(c)->GetTopCard();
        if (!top) continue;
        if (!home) return true;
        // Under this option nothing goes on a king, so no column can help and the search ends at
        // once.
        if (m_bNoKings && home->GetRank() == 13) return false;
        if (foundation->IsStepUp(home, top) || foundation->IsStepDown(home, top)) return true;
    }
    return false;
}

int Golf::GetScore() {
    // An untouched table scores 0 rather than its full count of cards; a finished game scores what
    // is left.
    return IsOverOrUntouched() && !m_bGameOver ? 0 : CardsLeft();
}

void Golf::ApplyOptions() {
    // The old values are kept to compare with those in force after the base call. Only these two
    // options change the deal, so a change to the kings rule alone keeps the cards on the table.
    const uint8_t sixColumns = m_bSixColumns, winnable = m_bWinnableOnly;
    Solitaire_Game::ApplyOptions();
    if (IsOverOrUntouched() && (sixColumns != m_bSixColumns || winnable != m_bWinnableOnly)) StartNewDeal();
}

void Golf::HideTable() {
    for (SolHand* pile : m_pHands)
        if (pile) pile->HideMarkers();
    ShowSeventhOutline();
    Solitaire_Game::HideTable();
}

SolitaireSearchState* Golf::NewSearchState() {
    return new GolfSearchState(this);
}

void Golf::ApplySearchDeal(SolitaireSearchState* state) {
    auto* model = dynamic_cast<GolfSearchState*>(state);
    if (!model) return;
    GetDeck()->Shuffle();
    CopySearchDealToDeck(model->state.deal, *GetDeck());
}

// ---- The record

void Golf::WriteSaveRecord(uint8_t* bytes) {
    GolfRecord record;
    WriteSlotRecord(bytes, record, SlotRuns);
}

bool Golf::IsSaveRecordSound(const uint8_t* bytes) {
    return IsSlotRecordSound(bytes, SlotRuns);
}

void Golf::RestoreSaveRecord(const uint8_t* bytes) {
    GolfRecord record;
    if (!RestoreSlotRecord(bytes, record, SlotRuns)) return;
    // The outline follows the column option, so it is set again once the cards are back.
    ShowSeventhOutline();
    FinishRestore();
}
