// Saving and restoring the common part of a solitaire game.
#include "Card/solitaire/solgame.h"

#include <algorithm>
#include <array>

#include "Card/solitaire/solitairecatalogue.h"
#include "Card/solitaire/solrecord.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/kivbutton.h"

// Takes a snapshot of the deck, the stock count, the score and the result flags in the form
// ReadCardRecord takes back. Every deck position keeps its own slot, so a card returns to the
// position it was saved from.
void Solitaire_Game::WriteCardRecord(std::span<uint8_t, kSolCardRecordSize> out) {
    RecordTime(false);
    SolCardRecord record;
    // The time played is this sitting's span plus what earlier sittings brought along. With start
    // 1000, end 4000 and 500 carried, 3500 is saved, and ReadCardRecord makes that the new carried
    // amount.
    record.nPlayTicks = m_nEndTick + m_nCarriedTicks - m_nStartTick;
    record.nOverOrUntouched = IsOverOrUntouched() ? 1 : 0;
    // The score is kept in a signed byte, so the values that come back unchanged are -128 to 127.
    record.nScore = static_cast<int8_t>(m_nScore);
    record.nDealIndex = static_cast<int8_t>(m_pDeck->GetDealIndex());
    record.nStockCount = static_cast<int8_t>(m_pStock ? m_pStock->GetCount() : 0);
    // Both bounds matter: the deck may be smaller than the record's room, and IsCardRecordSound
    // then wants the slots past the deck to be zero.
    for (int i = 0; i < m_pDeck->Size() && i < kSolRecordCards; ++i) {
        SolCard* card = m_pDeck->GetCard(i);
        record.anPacked[i] = card->GetPackedCard();
        record.anVisible[i] = card->IsVisible() ? 1 : 0;
        record.anFaceUp[i] = card->IsFaceUp() ? 1 : 0;
        record.anX[i] = card->GetX();
        record.anY[i] = card->GetY();
        record.anPlaced[i] = card->IsPlaced() ? 1 : 0;
        record.anDealOrder[i] = m_anDealOrder[i];
    }
    record.nWinRecorded = m_bWinRecorded ? 1 : 0;
    record.nLossRecorded = m_bLossRecorded ? 1 : 0;
    record.nUndoUsed = m_bUndoUsed ? 1 : 0;
    WriteSolRecord(record, out.data());
}

// Builds the table anew, as for a fresh deal, and then clears the state of moves and piles. The
// dealt cards are only placeholders: ReadCardRecord later overwrites their faces and positions, so
// it has to come after this.
void Solitaire_Game::RestoreSaveRecord(const uint8_t* record) {
    (void)record;  // the variant reads it once the table is rebuilt
    m_host.DropRoomChildScript();
    if (IsArcadeGame()) ShowArcadeClock();
    RereadOptions();
    ShuffleAndDeal(true);
    CreateStock();
    CreatePiles();
    CreateExtras();
    PlaceButtons();
    AfterDeal();
    for (int i = 0; i < m_pDeck->Size(); ++i) m_pDeck->GetCard(i)->ResetState();
    m_bGameOver = m_bUndoing = m_bLinkedMove = m_bMoveUnderWay = m_bRecycling = false;
    m_bStockTurned = m_bSameDeal = m_bVariantFlag = false;
    m_bCanfieldOverCheck = false;
    m_nCanfieldRedealMark = INT32_MAX;
    // Cards and piles remembered from before the rebuild are forgotten, so no later move starts
    // from them.
    m_pPendingCard = nullptr;
    m_pPendingPile = nullptr;
    m_pTurnedByPickUp = nullptr;
    if (IsArcadeGame()) {
        CreateArcadeDisplays();
        if (m_pNewGameButton) m_pNewGameButton->SetEnabled(true);
    }
    CreateCardMarkers(nullptr);
}

// Puts the recorded values onto a deck and stock that already exist. The values are taken as they
// stand; IsCardRecordSound is the separate test of a record.
void Solitaire_Game::ReadCardRecord(std::span<const uint8_t, kSolCardRecordSize> in) {
    const SolCardRecord record = ReadSolRecord<SolCardRecord>(in.data());
    RereadOptions();
    // One byte covers both a finished game and one not yet touched, so after a restore either
    // counts as a fresh deal.
    m_bFreshDeal = record.nOverOrUntouched != 0;
    m_nCarriedTicks = record.nPlayTicks;
    m_nScore = record.nScore;
    m_pDeck->m_nMoveCounter = 0;
    m_pDeck->SetDealIndex(record.nDealIndex);
    // A variant without a stock saves a count of 0, and that count is passed over here.
    if (m_pStock) {
        m_pStock->SetCount(record.nStockCount);
        m_pStock->Refresh();
    }
    for (int i = 0; i < m_pDeck->Size() && i < kSolRecordCards; ++i) {
        SolCard* card = m_pDeck->GetCard(i);
        card->SetPackedCard(record.anPacked[i]);
        card->SetPosition(record.anX[i], record.anY[i]);
        card->SetPlaced(record.anPlaced[i] != 0);
        // A card hidden when saved (one still in the stock) stays hidden with the face it had,
        // so a save after the restore gives the same bytes.
        record.anFaceUp[i] ? card->ShowFace() : card->ShowBack();
        if (!record.anVisible[i]) card->Hide();
        card->ClearHistory();
        m_anDealOrder[i] = record.anDealOrder[i];
    }
    m_bWinRecorded = record.nWinRecorded != 0;
    m_bLossRecorded = record.nLossRecorded != 0;
    m_bUndoUsed = record.nUndoUsed != 0;
    // The pending totals are read from the profile only when the saved game already had its win or
    // loss recorded; otherwise -1 marks that there are none.
    if (m_bWinRecorded || m_bLossRecorded) {
        m_nPendingPlayed = m_profile.GetSolitaireGamesPlayed(m_nType);
        m_nPendingWon = m_profile.GetSolitaireGamesWon(m_nType);
    } else {
        m_nPendingPlayed = m_nPendingWon = -1;
    }
}

namespace {

// Whether the first `size` bytes are the deck's packed cards, each as often as the deck holds it.
bool NamesTheDecksCards(const Solitaire_Deck& deck, const uint8_t* packed, int size) {
    // The deck's cards count up and the record's count down, so all entries end at zero only when
    // both hold the same cards, in whatever order. A record naming one card twice and another not
    // at all leaves -1 and +1. A byte can index all 256 entries.
    std::array<int, 256> count{};
    for (int i = 0; i < size; ++i) {
        ++count[deck.GetCard(i)->GetPackedCard()];
        --count[packed[i]];
    }
    for (int n : count)
        if (n != 0) return false;
    return true;
}

}  // namespace

// Compares a record with the deck in place and changes nothing. The current faces and the deal
// order are each checked against the same cards, as both must be an arrangement of this deck.
bool Solitaire_Game::IsCardRecordSound(std::span<const uint8_t, kSolCardRecordSize> in) const {
    const SolCardRecord record = ReadSolRecord<SolCardRecord>(in.data());
    const int size = std::min(m_pDeck->Size(), kSolRecordCards);
    if (!NamesTheDecksCards(*m_pDeck, record.anPacked.data(), size) ||
        !NamesTheDecksCards(*m_pDeck, record.anDealOrder.data(), size))
        return false;
    for (int i = 0; i < kSolRecordCards; ++i) {
        // A flag may be 0 or 1 for a card of the deck but only 0 past its end: with 52 cards, slot
        // 51 may hold 1 and a slot 52 may not.
        const int most = i < size ? 1 : 0;
        if (record.anVisible[i] > most || record.anFaceUp[i] > most || record.anPlaced[i] > most)
            return false;
        if (i >= size && (record.anPacked[i] != 0 || record.anDealOrder[i] != 0 || record.anX[i] != 0 ||
                          record.anY[i] != 0))
            return false;
    }
    // The pad byte is read from the raw bytes and must be zero as well.
    return record.nOverOrUntouched <= 1 && record.nWinRecorded <= 1 && record.nLossRecorded <= 1 &&
           record.nUndoUsed <= 1 && in[kSolPadOffset] == 0;
}
