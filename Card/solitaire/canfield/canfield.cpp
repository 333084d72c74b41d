/*
 * Runs Canfield: four columns, a waste, a face-down reserve of ten or thirteen cards with its top
 * showing, and four foundations that start from the rank of a dealt base card. CanfieldHand
 * watches cards leave a pile and calls back into the game to refill an emptied column from the
 * reserve. The m_bDealing and m_bUndoing flags hold that refill back while cards are being laid or
 * taken back. HasMovesLeft looks for a remaining play without moving a card, and the record extras
 * carry the base rank and the number of stock turns.
 */
#include "Card/solitaire/canfield/canfield.h"

#include <algorithm>
#include <array>

#include "Card/solitaire/canfieldsearchstate.h"
#include "Card/solitaire/solstock.h"

namespace {

constexpr int kType = 8;
// This byte and the next fill part of the gap between the next-card positions, which end at 220 +
// 10 * 4 = 260, and the common part at 264.
constexpr int kBaseRankAt = 260;
constexpr int kRedealsAt = 261;
// A column with this many cards besides a moving run takes no more (its room is 15).
constexpr int kRunReach = 25;

constexpr int kColumnXs[4] = {234, 319, 404, 489};

constexpr std::array<SolPileLayout, 4> kLayout = {{
    {.nFirst = 0,
     .nLast = 3,
     .nKind = SOL_TABLEAU,
     .nHomeY = 124,
     .pHomeXs = kColumnXs,
     .nDirection = 0,
     .bSpread = true,
     .nMaxCards = 15,
     .nBuildRule = 7,
     .nEmptyRule = 4,
     .nRunRule = 2,
     .nLock = 0,
     .bWrapRanks = true,
     .nFaceUp = 1,
     .bPileView = false,
     .bOutline = true},
    {.nFirst = 4,
     .nLast = 4,
     .nKind = SOL_FLIP,
     .nHomeX = 76,
     .nHomeY = 254,
     .nDirection = 0,
     .bSpread = false,
     .nMaxCards = 52,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .bWrapRanks = true,
     .bPileView = true,
     .bOutline = true},
    {.nFirst = 5,
     .nLast = 5,
     .nKind = SOL_RESERVE,
     .nHomeX = 77,
     .nHomeY = 74,
     .nDirection = 0,
     .bSpread = false,
     .nMaxCards = 13,
     .nBuildRule = 0,
     .nEmptyRule = 4,
     .bPileView = true,
     .bOutline = false},
    {.nFirst = 6,
     .nLast = 9,
     .nKind = SOL_FOUNDATION,
     .nHomeY = 4,
     .pHomeXs = kColumnXs,
     .nDirection = 0,
     .bSpread = false,
     .nMaxCards = 13,
     .nBuildRule = 4,
     .nEmptyRule = 3,
     .nLock = 2,
     .bWrapRanks = true,
     .bPileView = true,
     .bOutline = true},
}};

// Restore order: columns, foundations, waste, reserve.
constexpr SolSlotBlock kSlots[] = {{0, 4, 15, 52}, {6, 4, 13, 0}, {4, 1, 52, 125}, {5, 1, 13, 112}};
// The card slots pack without gaps: foundations 4 * 13 bytes from 0, columns 4 * 15 from 52, the
// reserve's 13 from 112 and the waste's 52 from 125, ending at 177. The X positions start at 180.
constexpr SolRecordShape kRecord = {
    .nSize = 1628, .blocks = kSlots, .nNextXAt = 180, .nNextYAt = 220, .nCommonAt = 264};

// Canfield's pile: nothing is dropped on the waste, only the top card leaves the waste or the
// reserve, and an emptied column takes the reserve's top card.
class CanfieldHand : public SolTableHand {
public:
    explicit CanfieldHand(Canfield& game) : SolTableHand(game, kLayout, 17, 20), m_canfield(game) {}

    bool CanAccept(SolCard* card) override {
        SolHand* source = card ? card->GetPile() : nullptr;
        // Only a card that comes from no pile gets past this for the waste, as one drawn from the
        // stock does.
        if (GetKind() == SOL_FLIP && source) return false;
        if (source && (source->GetKind() == SOL_FLIP || source->GetKind() == SOL_RESERVE) &&
            source->GetTopCard() != card)
            return false;
        return SolTableHand::CanAccept(card);
    }
    // The base call comes first, so the top card and the size below are those left after the
    // removal.
    void RemoveCard(SolCard* card) override {
        SolTableHand::RemoveCard(card);
        if (SolCard* top = GetTopCard(); top && GetKind() == SOL_RESERVE) top->Show();
        // During an undo or a deal a column can be empty for a moment, and a refill then would
        // pull a reserve card that nobody played.
        if (!m_canfield.m_bUndoing && !m_canfield.m_bDealing && GetKind() == SOL_TABLEAU && Size() == 0)
            m_canfield.RefillFromReserve(this);
    }
    int GetTopPriority() override { return 2 * Size() + 5; }

private:
    Canfield& m_canfield;
};

}  // namespace

Canfield::Canfield(SolitaireHost& host) : SolSlotGame(host, kType) {}

SolHand* Canfield::NewPile() {
    return new CanfieldHand(*this);
}

const SolRecordShape& Canfield::GetRecordShape() const {
    return kRecord;
}

void Canfield::ReadOptions() {
    m_bThirteen = GetOption(0) ? 1 : 0;
    m_bFullBuilds = GetOption(1) ? 1 : 0;
    m_bWinnableOnly = GetOption(2) ? 1 : 0;
    m_nDrawCount = 3;
    // Both counts leave 47 cards for stock and reserve together: 34 + 13 or 37 + 10. The other
    // five are one card for each column and the foundation's base card.
    m_nStockCount = m_bThirteen ? 34 : 37;
}

void Canfield::CreatePiles() {
    SolVariant::CreatePiles();
    // Needs the piles made by the call above, and replaces the run rule they took from the layout.
    SetRunRule();
    MakeStockResetButton(-3, 45);
}

void Canfield::SetRunRule() {
    for (int c = 0; c < kColumns; ++c) GetHand(c)->m_nRunRule = m_bFullBuilds ? 1 : 2;
}

// Expects the first foundation to hold its card already, as that card sets the base rank for all
// four. The reserve is dealt hidden, and only then is its top turned up.
void Canfield::StartPlay() {
    SolHand* reserve = GetHand(kReserve);
    m_bDealing = true;
    const int cards = m_bThirteen ? 13 : 10;
    for (int i = 0; i < cards; ++i) {
        auto* card = static_cast<SolCard*>(GetDeck()->DealCard());
        if (!card) break;
        card->Hide();
        card->SetPosition(reserve->GetNextX(), reserve->GetNextY());
        reserve->AddCard(card);
    }
    m_bDealing = false;
    ShowReserveTop();
    reserve->Relay(-1);
    // The base card counts as the first card home.
    m_nScore = 1;
    if (SolCard* base = GetHand(kFirstFoundation)->GetTopCard())
        GetHand(kFirstFoundation)->SetFoundationBase(base);
    if (GetStock()) GetStock()->Refresh();
    m_nRedeals = 0;
    RecordTime(true);
}

// Sets every reserve card again, not just the top, so it can be called after a deal, a restore or
// an undo whatever faces the cards had before.
void Canfield::ShowReserveTop() {
    SolHand* reserve = GetHand(kReserve);
    for (int i = 0; i < reserve->Size(); ++i) {
        SolCard* card = reserve->GetCard(i);
        if (i + 1 == reserve->Size()) {
            card->Show();
            card->ShowFace();
        } else {
            card->ShowBack();
            card->Hide();
        }
    }
}

void Canfield::RestoreSaveRecord(const uint8_t* record) {
    // A refused record leaves no table to show.
    if (RestoreShapedRecord(record)) ShowReserveTop();
}

// Does nothing once the reserve is empty, which leaves the column open.
void Canfield::RefillFromReserve(SolHand* column) {
    SolHand* reserve = GetHand(kReserve);
    SolCard* card = reserve->GetTopCard();
    if (!card) return;
    PlaySound(kSolMoveSound);
    card->Show();
    // The card is added before it is removed from the reserve, because the pile it came from is
    // read from the move that is newest after AddCard. Removing it there then shows the next
    // reserve card and starts no further refill, as the reserve is not a column.
    column->AddCard(card);
    if (SolHand* source = GetHand(card->GetNewestMove().nPile)) source->RemoveCard(card);
}

bool Canfield::GoesHome(SolCard* card) {
    if (!card) return false;
    for (int f = kFirstFoundation; f < kFirstFoundation + 4; ++f) {
        SolHand* foundation = GetHand(f);
        SolCard* top = foundation->GetTopCard();
        if (top ? foundation->FollowsRule(top, card) : foundation->AcceptsOnEmpty(card)) return true;
    }
    return false;
}

// An empty column gives false here, so callers that allow a card on one must test for that
// themselves.
bool Canfield::GoesOnColumn(SolCard* card, SolHand* column) {
    SolCard* top = column->GetTopCard();
    return card && top && column->Size() < column->m_nMaxCards && column->FollowsRule(top, card);
}

// Taking a run from index 0 clears the column. From higher up, the card below must be face down or
// able to go home, or the move would only shift cards about.
bool Canfield::IsWorthTaking(SolHand* column, int index) {
    if (index == 0) return true;
    SolCard* below = column->GetCard(index - 1);
    return !below->IsFaceUp() || GoesHome(below);
}

// Tests the cards that would show on the waste after it has been turned back into the stock. With
// three cards a draw and seven cards left, these are the third, the sixth and then the seventh,
// which a short last draw leaves on top.
bool Canfield::TurnedCycleHasPlay() {
    SolStock* stock = GetStock();
    SolHand* waste = GetHand(kWaste);
    const int draw = stock ? stock->GetDrawCount() : 0;
    if (draw <= 0) return false;
    // The stock draws down the deck from its top, past the cards in play; the waste's cards
    // count again once turned back. Each draw leaves its last card on top, and the deepest card
    // shows last.
    Solitaire_Deck& deck = *GetDeck();
    int counted = 0;
    SolCard* deepest = nullptr;
    // Taking the smaller of the two keeps the index inside the deck.
    for (int i = std::min(m_nStockCount, deck.Size() - 1); i >= 0; --i) {
        SolCard* card = deck.GetCard(i);
        if (card->IsPlaced() && card->GetPile() != waste) continue;
        deepest = card;
        if (++counted % draw != 0) continue;
        if (GoesHome(card)) return true;
        for (int c = 0; c < kColumns; ++c)
            if (GoesOnColumn(card, GetHand(c))) return true;
    }
    // When the count divides evenly, the deepest card was already tested in the loop.
    if (!deepest || counted % draw == 0) return false;
    if (GoesHome(deepest)) return true;
    for (int c = 0; c < kColumns; ++c)
        if (GoesOnColumn(deepest, GetHand(c))) return true;
    return false;
}

// Goes from the stock to the columns, the reserve top and last the waste top, and returns at the
// first play found. It only reads the piles, so it may be asked at any time.
bool Canfield::HasMovesLeft() {
    SolStock* stock = GetStock();
    SolHand* waste = GetHand(kWaste);
    // A stock with cards is drawn through and turned back with the waste, whose cards then
    // fall into other draws.
    if (stock && stock->GetCount() > 0 &&
        (StockCycleHasPlay() || (waste->Size() > 0 && TurnedCycleHasPlay())))
        return true;
    // Turns are unlimited: a waste of two cards or more can be turned back. Once turned back, a
    // stock whose cycle has no play ends the game.
    if (waste->Size() >= 2) return true;
    for (int c = 0; c < kColumns; ++c)
        if (GoesHome(GetHand(c)->GetTopCard())) return true;
    for (int i = 0; i < kColumns; ++i) {
        SolHand* onto = GetHand(i);
        SolCard* v = onto->GetTopCard();
        if (!v) continue;
        for (int j = 0; j < kColumns; ++j) {
            SolHand* from = GetHand(j);
            // An empty column beside one with cards counts as a move. The column i holds a card
            // here, so this is never the same column.
            if (from->Size() == 0) return true;
            if (j == i) continue;
            // Tries each run from the top card down: in a column of five, n = 3 means two cards
            // move. A single card needs no run check.
            for (int n = from->Size() - 1; n >= 0; --n) {
                SolCard* w = from->GetCard(n);
                const int moving = from->Size() - n;
                // The run must fit the column: a move the column would refuse is none.
                const bool movable = moving == 1 || from->CanMoveRunFrom(w);
                if (onto->FollowsRule(v, w) && movable && moving - 1 + onto->Size() < kRunReach &&
                    onto->Size() + moving <= onto->m_nMaxCards && IsWorthTaking(from, n))
                    return true;
            }
        }
    }
    SolCard* reserveTop = GetHand(kReserve)->GetTopCard();
    if (GoesHome(reserveTop)) return true;
    for (int c = 0; c < kColumns; ++c)
        if (GoesOnColumn(reserveTop, GetHand(c))) return true;
    SolCard* wasteTop = waste->GetTopCard();
    if (GoesHome(wasteTop)) return true;
    for (int c = 0; c < kColumns; ++c) {
        SolHand* column = GetHand(c);
        // An empty column reaches this line only when all four are empty, since the loop above
        // returns as soon as it meets one beside a column with cards.
        if (column->Size() == 0 ? wasteTop != nullptr : GoesOnColumn(wasteTop, column)) return true;
    }
    return false;
}

void Canfield::Undo() {
    // A stock turn: its cards lie back in the stock, recorded as from the waste.
    Solitaire_Deck& deck = *GetDeck();
    // The newest finished move has this number. With no move made it is -1 and the search below is
    // skipped.
    const int last = deck.m_nMoveCounter - 1;
    bool turn = false;
    for (int i = 0; last >= 0 && i < deck.Size() && !turn; ++i) {
        const SolCard* card = deck.GetCard(i);
        turn = card->GetNewestMove().nMove == last && card->GetOwner() == -1 &&
               card->GetNewestMove().nPile == kWaste;
    }
    // The turn has to be recognised before the base Undo, which takes back the very moves the
    // search reads.
    if (turn) --m_nRedeals;
    Solitaire_Game::Undo();
    // An undo can lay a card back on the reserve, and the card that was showing must then be
    // hidden again.
    ShowReserveTop();
}

// A column's only card that came from the reserve was put there by the refill, so its undo is
// marked as linked to the move that emptied the column. A reserve card played onto other cards
// leaves a size above 1 and is not marked.
void Canfield::OnCardUndo(SolCard* card) {
    SolHand* pile = card->GetPile();
    m_bLinkedMove = pile && pile->GetKind() == SOL_TABLEAU && pile->Size() == 1 &&
                    card->GetNewestMove().nPile == kReserve;
}

// An empty waste has nothing to turn back, so the button stays hidden.
void Canfield::OnStockEmpty() {
    ShowStockResetButton(GetHand(kWaste)->Size() > 0);
}

void Canfield::Redeal() {
    ShowStockResetButton(false);
    // Only a real turn counts: one that put cards back in the stock.
    if (!m_bUndoing && GetStock() && GetStock()->GetCount() > 0) ++m_nRedeals;
}

// A change to the reserve size or the winnable option needs a new deal. The full-builds option
// only alters how runs move, so it is applied to the cards as they lie. A game in progress is left
// alone.
void Canfield::ApplyOptions() {
    const uint8_t thirteen = m_bThirteen, winnable = m_bWinnableOnly;
    Solitaire_Game::ApplyOptions();
    if (!IsOverOrUntouched()) return;
    if (m_bThirteen != thirteen || m_bWinnableOnly != winnable)
        StartNewDeal();
    else
        SetRunRule();
}

bool Canfield::GetRuleFlag(int index) {
    switch (index) {
        case 0:
            return m_bThirteen != 0;
        case 1:
            return m_bFullBuilds != 0;
        case 2:
            return m_bWinnableOnly != 0;
        default:
            return false;
    }
}

SolitaireSearchState* Canfield::NewSearchState() {
    return new CanfieldSearchState(this);
}

void Canfield::ApplySearchDeal(SolitaireSearchState* state) {
    // A state of another type gives null and is ignored.
    if (auto* model = dynamic_cast<CanfieldSearchState*>(state)) LayFoundDeal(model->state.deal);
}

void Canfield::WriteRecordExtras(uint8_t* record) {
    // Going through int8_t keeps a negative value intact: -1 is stored as 255 and ReadRecordExtras
    // reads it back as -1.
    record[kBaseRankAt] = static_cast<uint8_t>(static_cast<int8_t>(GetFoundationBase()));
    record[kRedealsAt] = static_cast<uint8_t>(static_cast<int8_t>(m_nRedeals));
}

bool Canfield::AreRecordExtrasSound(const uint8_t* record) {
    return IsStoredBaseSound(record[kBaseRankAt]);
}

// The reset button is not in the record. It is worked out from the stock and the waste, so both
// must be restored before this runs.
void Canfield::ReadRecordExtras(const uint8_t* record) {
    SetFoundationBase(static_cast<int8_t>(record[kBaseRankAt]));
    m_nRedeals = static_cast<int8_t>(record[kRedealsAt]);
    SolStock* stock = GetStock();
    ShowStockResetButton(!(stock && stock->GetCount() > 0) && GetHand(kWaste)->Size() > 0);
}
