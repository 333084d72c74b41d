/*
 * Runs Mount Olympus, where cards go by twos in suit on both columns and foundations. The pile
 * class holds the move rules and the fan spacing, and calls back into the game when a column is
 * emptied so that Refill can draw a card for it. Refill and a stock click share GetWastePile, with
 * m_nDrawCount telling which of the two is asking. A refill is marked on the deck, and the undo
 * hooks read the marks to link it with the move that caused it.
 */
#include "Card/solitaire/mountolympus/mtolympus.h"

#include <array>

#include "Card/solitaire/solpresetcards.h"
#include "Card/solitaire/solrefilldraw.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/kivbutton.h"

namespace {

constexpr int kType = 40;

// Ace foundations hold seven cards and two foundations six: 8 x 7 + 8 x 6 makes the 104 of a won
// game.
constexpr std::array<SolPileLayout, 3> kLayout = {{
    {.nFirst = 0,
     .nLast = 8,
     .nKind = SOL_TABLEAU,
     .nHomeX = 42,
     .nHomeY = 240,
     .nStepX = 80,
     .nDirection = 0,
     .nMaxCards = 30,
     .nBuildRule = 5,
     .nEmptyRule = 4,
     .nRunRule = 2,
     .nLock = 1,
     .nRankStep = 2,
     .nFaceUp = 1,
     .bOutline = true},
    {.nFirst = 9,
     .nLast = 16,
     .nKind = SOL_FOUNDATION,
     .nHomeX = 82,
     .nHomeY = 10,
     .nStepX = 80,
     .nDirection = 0,
     .bSpread = false,
     .nMaxCards = 7,
     .nBuildRule = 4,
     .nEmptyRule = 1,
     .nLock = 2,
     .nRankStep = 2,
     .bWrapRanks = true,
     .bPileView = true,
     .bOutline = true},
    {.nFirst = 17,
     .nLast = 24,
     .nKind = SOL_FOUNDATION,
     .nHomeX = 82,
     .nHomeY = 125,
     .nStepX = 80,
     .nDirection = 0,
     .bSpread = false,
     .nMaxCards = 6,
     .nBuildRule = 4,
     .nEmptyRule = 4,
     .nLock = 2,
     .nRankStep = 2,
     .bWrapRanks = true,
     .bPileView = true,
     .bOutline = true},
}};

// Restore order: columns, foundations. Cards beyond a column's twenty slots come back by their
// saved places.
constexpr SolSlotBlock kSlots[] = {{0, 9, 20, 0}, {9, 16, 13, 180}};
// The offsets follow from the slots: 9 x 20 bytes for the columns and 16 x 13 for the foundations
// end at 388, and each row of 25 four-byte positions adds 100, giving 488 and 588.
constexpr SolRecordShape kRecord = {
    .nSize = 1952, .blocks = kSlots, .nNextXAt = 388, .nNextYAt = 488, .nCommonAt = 588};

constexpr int kSpades = 0, kClubs = 1, kDiamonds = 2, kHearts = 3;
// The foundation cards, the last dealt first (to pile 24).
constexpr SolDeckCard kFoundationCards[] = {
    {1, kClubs, 0},  {1, kClubs, 1},  {1, kHearts, 0},   {1, kHearts, 1},
    {1, kSpades, 0}, {1, kSpades, 1}, {1, kDiamonds, 0}, {1, kDiamonds, 1},
    {2, kClubs, 0},  {2, kClubs, 1},  {2, kHearts, 0},   {2, kHearts, 1},
    {2, kSpades, 0}, {2, kSpades, 1}, {2, kDiamonds, 0}, {2, kDiamonds, 1}};

// The fan step of a column's card `count` (1 the bottom card).
int FanStep(int count) {
    // The fan tightens as it grows so that a long column stays short: nine cards take 144,
    // nineteen take 184, and a full column of thirty 195.
    return count <= 9 ? 16 : count <= 19 ? 4 : 1;
}

// The rank two above, past the king from the ace again.
int TwoAbove(int rank) {
    // A jack gives 13, the king; a queen gives 14 - 13 = 1 and a king 2. Foundations are full
    // before such a wrap could be played, so callers must test the size as well.
    return rank + 2 > 13 ? rank + 2 - 13 : rank + 2;
}

class MtOlympusHand : public SolTableHand {
public:
    explicit MtOlympusHand(MtOlympus& game) : SolTableHand(game, kLayout, 16, 20), m_olympus(game) {}

    bool CanAccept(SolCard* card) override {
        SolHand* source = card ? card->GetPile() : nullptr;
        // Cards on a foundation stay there.
        if (!card || (source && source->GetKind() == SOL_FOUNDATION)) return false;
        const kivList* run = card->GetCarriedRun();
        int moving = 1 + (run ? run->Size() : 0);
        // A card lying below the top without a carried run brings everything above it: index 5 in
        // a pile of 8 counts as 3 cards.
        if (moving == 1 && source && source->GetTopCard() != card)
            moving = source->Size() - source->IndexOfCard(card);
        if (Size() + moving > m_nMaxCards) return false;
        SolCard* top = GetTopCard();
        // Foundations take single cards, and an empty one takes none, as its first card is dealt
        // to it.
        if (GetKind() == SOL_FOUNDATION)
            return top && moving == 1 && card->GetSuit() == top->GetSuit() &&
                   card->GetRank() == TwoAbove(top->GetRank());
        if (GetKind() != SOL_TABLEAU) return false;
        if (!top) return true;
        return top->GetRank() - 2 >= 1 && top->GetRank() - 2 == card->GetRank() &&
               top->GetSuit() == card->GetSuit();
    }
    void RemoveCard(SolCard* card) override {
        SolTableHand::RemoveCard(card);
        // A run leaves the fan where a card-by-card retreat would.
        if (GetKind() == SOL_TABLEAU) {
            // The place is added up afresh from the base, using the same steps as AdvanceFan. Ten
            // cards left give 9 x 16 + 4 = 148 below it.
            int y = m_nBaseY;
            for (int n = 1; n <= Size(); ++n) y += FanStep(n);
            SetNextY(y);
        }
        // An undo or a deal may empty a column for a moment; drawing a card then would upset the
        // position being rebuilt.
        if (!m_olympus.m_bUndoing && !m_olympus.m_bDealing && GetKind() == SOL_TABLEAU && Size() == 0)
            m_olympus.Refill();
    }
    void AdvanceFan() override {
        if (GetDirection() == 0 && GetKind() == SOL_TABLEAU)
            SetNextY(GetNextY() + FanStep(Size()));
        else
            SolTableHand::AdvanceFan();
    }
    void RetreatFan() override {
        if (GetDirection() == 0 && GetKind() == SOL_TABLEAU)
            SetNextY(GetNextY() - FanStep(Size() + 1));
        else
            SolTableHand::RetreatFan();
    }
    int GetTopPriority() override { return 2 * Size() + 5; }

private:
    MtOlympus& m_olympus;
};

// Two ranks below, same suit.
bool GoesOn(const SolCard* card, const SolCard* onto) {
    return onto->GetRank() - 2 >= 1 && card->GetRank() == onto->GetRank() - 2 &&
           card->GetSuit() == onto->GetSuit();
}

}  // namespace

MtOlympus::MtOlympus(SolitaireHost& host) : SolSlotGame(host, kType) {}

SolHand* MtOlympus::NewPile() {
    return new MtOlympusHand(*this);
}

const SolRecordShape& MtOlympus::GetRecordShape() const {
    return kRecord;
}

void MtOlympus::ReadOptions() {
    m_nDrawCount = kDealtByClick;
    // Of the 104 cards, 16 go to the foundations and 9 to the columns, which leaves 79.
    m_nStockCount = 79;
}

void MtOlympus::AfterDeal() {
    // Undo stands above New Game, a button's height and a gap apart.
    if (kivButton* undo = GetUndoButton()) undo->SetPosition(700, 517);
    if (kivButton* button = GetNewGameButton()) button->SetPosition(700, 547);
}

SolHand* MtOlympus::GetWastePile() {
    // A draw count of 1 is set during Refill, whose card belongs in the empty column and not in
    // the next one of the click's round.
    if (m_nDrawCount == 1)
        for (int c = 0; c < kColumns; ++c)
            if (GetHand(c)->Size() == 0) return GetHand(c);
    // Read before the step below, so the caller gets the current column and a later call the one
    // after it, with 8 followed by 0.
    SolHand* column = GetHand(m_nStockColumn);
    // Only a click's dealing moves the start on; the framework's other questions do not.
    if (GetStock() && GetStock()->IsBusy()) m_nStockColumn = (m_nStockColumn + 1) % kColumns;
    return column;
}

void MtOlympus::PrepareDeck() {
    MoveToDeckEnd(*GetDeck(), kFoundationCards);
    m_nScore = 16;
}

int MtOlympus::NextDealPile(int index) {
    // The deal goes down the foundations from 24 to 9, then to column 0 and up to 8, where
    // IsDealDone ends it.
    if (index < kColumns) return index == kColumns - 1 ? 0 : index + 1;
    return index == kFirstAceFoundation ? 0 : index - 1;
}

void MtOlympus::StartPlay() {
    if (GetStock()) GetStock()->Refresh();
    RecordTime(true);
}

void MtOlympus::Refill() {
    SolStock* stock = GetStock();
    // With the stock used up the column stays empty and takes any card or run.
    if (!stock || stock->GetCount() <= 0) return;
    // Both counts must be 1 before the draw: the stock's limits it to one card, and the game's
    // sends that card to the empty column. Both go back to nine afterwards, or the next click
    // would deal wrongly.
    m_nDrawCount = 1;
    stock->SetDrawCount(1);
    stock->DrawCards();
    stock->Refresh();
    m_nDrawCount = kDealtByClick;
    stock->SetDrawCount(kDealtByClick);
    // The mark is what OnStockUndo looks for when this draw is taken back.
    SolMarkLastDraw(*GetDeck());
}

void MtOlympus::OnCardUndo(SolCard* card) {
    if (card->GetNewestMove().bVariantMark) m_bLinkedMove = true;
}

void MtOlympus::OnStockUndo() {
    if (SolIsRefillDrawUndone(*GetDeck())) m_bLinkedMove = true;
}

bool MtOlympus::HasMovesLeft() {
    // A stock click can deal whatever the columns look like, so cards in the stock are always a
    // move.
    if (GetStock() && GetStock()->GetCount() > 0) return true;
    for (int c = 0; c < kColumns; ++c) {
        SolCard* top = GetHand(c)->GetTopCard();
        for (int f = kFirstAceFoundation; top && f < kPiles; ++f) {
            SolCard* home = GetHand(f)->GetTopCard();
            // The size test keeps a full foundation from asking for a wrapped rank, such as a 2 on
            // its king.
            if (home && GetHand(f)->Size() < GetHand(f)->m_nMaxCards && top->GetSuit() == home->GetSuit() &&
                top->GetRank() == TwoAbove(home->GetRank()))
                return true;
        }
    }
    for (int i = 0; i < kColumns; ++i) {
        SolHand* onto = GetHand(i);
        SolCard* top = onto->GetTopCard();
        for (int j = 0; j < kColumns; ++j) {
            if (j == i) continue;
            SolHand* from = GetHand(j);
            if (!top) {
                // Moving a lone card to an empty column only changes which column is empty, so it
                // does not count as a move.
                if (from->Size() > 1) return true;
                continue;
            }
            for (int n = from->Size() - 1; n >= 0; --n) {
                SolCard* w = from->GetCard(n);
                // The cards from n upward move together: n = 5 in a column of 8 brings 3 cards.
                const bool fits = onto->Size() + from->Size() - n <= onto->m_nMaxCards;
                // The top card alone can go without a run test; a deeper one needs the cards above
                // it to form a run that may move.
                if (GoesOn(w, top) && fits && (n == from->Size() - 1 || from->CanMoveRunFrom(w))) return true;
            }
        }
    }
    return false;
}
