/*
 * Runs a two-pack game whose eight foundations are started by the deal itself and whose stock is
 * turned one card at a time onto pile 8. The pile class decides what each pile accepts; the game
 * class orders the deal, turns the waste back into the stock, undoes that turn and looks for
 * remaining moves. The count of turns made, m_nRedeals, ties these together: it rises in Redeal,
 * falls in Undo, limits the reset button and is saved with the cards. Recycling and undoing also
 * depend on the order of cards in the deck, not only on the piles.
 */
#include "Card/solitaire/alhambra/alhambra.h"

#include <array>
#include <vector>

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/sollayout.h"
#include "Card/solitaire/solpresetcards.h"
#include "Card/solitaire/solstock.h"

namespace {

constexpr int kType = 36;
constexpr int kReserves = 8;
constexpr int kFlip = 8;
// GetWastePile returns the flip pile, 8, since that is where the stock puts its card; this pile is
// filled from there or from a reserve.
constexpr int kWaste = 9;
constexpr int kFirstFoundation = 10;
constexpr int kFirstKingFoundation = 14;

// Every pile from 0 to 17 is covered once. The king foundations start at 47 + 90 * 4 = 407, so all
// eight foundations stand in one evenly spaced row.
constexpr std::array<SolPileLayout, 5> kLayout = {{
    {.nFirst = 0,
     .nLast = 7,
     .nKind = SOL_RESERVE,
     .nHomeX = 47,
     .nHomeY = 180,
     .nStepX = 90,
     .nDirection = -1,
     .nMaxCards = 4,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .bWrapRanks = true,
     .nFaceUp = 1,
     .bOutline = true},
    {.nFirst = 8,
     .nLast = 8,
     .nKind = SOL_FLIP,
     .nHomeX = 182,
     .nHomeY = 404,
     .nDirection = -1,
     .nMaxCards = 1,
     .nBuildRule = 0,
     .nEmptyRule = 4,
     .bOutline = true},
    {.nFirst = 9,
     .nLast = 9,
     .nKind = SOL_WASTE,
     .nHomeX = 272,
     .nHomeY = 404,
     .nDirection = -1,
     .nMaxCards = 104,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .bWrapRanks = true,
     .bPileView = true,
     .bOutline = true},
    {.nFirst = 10,
     .nLast = 13,
     .nKind = SOL_FOUNDATION,
     .nHomeX = 47,
     .nHomeY = 55,
     .nStepX = 90,
     .nDirection = -1,
     .bSpread = false,
     .nMaxCards = 13,
     .nBuildRule = 4,
     .nEmptyRule = 1,
     .nLock = 2,
     .bPileView = true,
     .bOutline = true},
    {.nFirst = 14,
     .nLast = 17,
     .nKind = SOL_FOUNDATION,
     .nHomeX = 47 + 90 * 4,
     .nHomeY = 55,
     .nStepX = 90,
     .nDirection = -1,
     .bSpread = false,
     .nMaxCards = 13,
     .nBuildRule = 5,
     .nEmptyRule = 2,
     .nLock = 2,
     .bPileView = true,
     .bOutline = true},
}};

constexpr int kSpades = 0, kClubs = 1, kDiamonds = 2, kHearts = 3;
// The foundations' cards, the last dealt first (to pile 17).
constexpr SolDeckCard kFoundationCards[] = {{1, kClubs, 0},   {1, kDiamonds, 0},  {1, kSpades, 0},
                                            {1, kHearts, 0},  {13, kDiamonds, 0}, {13, kClubs, 0},
                                            {13, kHearts, 0}, {13, kSpades, 0}};

// Same suit and one rank apart, king and ace neighbours.
bool IsNeighbour(const SolCard* card, const SolCard* other) {
    if (!card || !other || card->GetSuit() != other->GetSuit()) return false;
    // Adding 13 keeps the remainder from going negative: ace on king gives (1 - 13 + 13) % 13 = 1
    // and king on ace gives 25 % 13 = 12, both neighbours. Equal ranks give 0 and are refused.
    const int apart = (card->GetRank() - other->GetRank() + 13) % 13;
    return apart == 1 || apart == 12;
}

// The record's card slots in restore order: reserves, foundations, waste, flip pile.
std::array<SolSlotRun, 18> SlotRuns(AlhambraRecord& record) {
    // Eight reserves, eight foundations, the waste and the flip pile fill the 18 runs. Writing,
    // checking and restoring all use this one list, so a change here alters the saved form for all
    // three.
    std::array<SolSlotRun, 18> runs{};
    for (int r = 0; r < kReserves; ++r) runs[r] = {r, record.anReserves[r]};
    for (int f = 0; f < 8; ++f) runs[8 + f] = {kFirstFoundation + f, record.anFoundations[f]};
    runs[16] = {kWaste, record.anWaste};
    runs[17] = {kFlip, record.anFlip};
    return runs;
}

}  // namespace

void AlhambraHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}

// Reserves are only ever emptied, whatever their layout rules say. A reserve card reaches the
// waste only from the top of its pile and only beside the waste's top card; an empty waste has no
// top card, so IsNeighbour refuses it. Everything else, the flip card included, is left to the
// layout's rules.
bool AlhambraHand::CanAccept(SolCard* card) {
    if (GetKind() == SOL_RESERVE) return false;
    SolHand* source = card ? card->GetPile() : nullptr;
    if (GetKind() == SOL_WASTE && source && source->GetKind() == SOL_RESERVE)
        return source->GetTopCard() == card && IsNeighbour(card, GetTopCard());
    return SolHand::CanAccept(card);
}

Alhambra::Alhambra(SolitaireHost& host) : SolVariant(host, kType) {}

SolHand* Alhambra::NewPile() {
    return new AlhambraHand(*this);
}

void Alhambra::ReadOptions() {
    m_nDrawCount = 1;
    // The deal uses 8 foundation cards and 8 * 4 reserve cards, which leaves 104 - 40 = 64 for the
    // stock.
    m_nStockCount = 64;
}

void Alhambra::CreatePiles() {
    SolVariant::CreatePiles();
    m_nRedeals = 0;
    MakeStockResetButton(-3, 45);
}

void Alhambra::PrepareDeck() {
    MoveToDeckEnd(*GetDeck(), kFoundationCards);
    // The eight cards dealt to the foundations are counted in advance, so the score reaches
    // IsWon's 104 when the other 96 are home.
    m_nScore = 8;
}

// The deal runs down the foundations from 17 to 10, one card each, then goes round the reserves 0
// to 7 until IsDealDone sees the fourth card on pile 7.
int Alhambra::NextDealPile(int index) {
    if (index < 10) return index == 7 ? 0 : index + 1;
    return index == 10 ? 0 : index - 1;
}

void Alhambra::StartPlay() {
    if (GetStock()) GetStock()->Refresh();
    RecordTime(true);
    m_nRedeals = 0;
}

// The waste is offered only after the inherited search finds nothing, and only to a card from the
// flip pile or a reserve; -1 means no place.
int Alhambra::FindTableauFor(SolCard* card) {
    const int tableau = SolVariant::FindTableauFor(card);
    if (tableau >= 0 || !card || !card->GetPile()) return tableau;
    const int kind = card->GetPile()->GetKind();
    if ((kind == SOL_FLIP || kind == SOL_RESERVE) && GetHand(kWaste)->CanAccept(card)) return kWaste;
    return -1;
}

void Alhambra::OnStockEmpty() {
    // At most two turns are allowed, and with both piles empty there would be nothing to turn.
    ShowStockResetButton(m_nRedeals < 2 && (GetHand(kFlip)->Size() > 0 || GetHand(kWaste)->Size() > 0));
}

void Alhambra::Redeal() {
    // Only a real turn counts: one that put cards back in the stock.
    if (!m_bUndoing && GetStock() && GetStock()->GetCount() > 0) ++m_nRedeals;
    ShowStockResetButton(false);
}

// With A and B on the waste and C on the flip pile, the waste becomes A, B, C, and the flip pile
// then receives them in that same order.
void Alhambra::RecycleWaste() {
    SolHand* flip = GetHand(kFlip);
    SolHand* waste = GetHand(kWaste);
    // Part of the turn's one move: nothing here counts as a move of its own.
    m_bRecycling = true;
    if (SolCard* card = flip->GetTopCard()) {
        waste->AddCard(card);
        flip->RemoveCard(card);
    }
    // Taking the bottom card each time keeps the order; the loop ends when the waste has no card
    // 0.
    while (SolCard* bottom = waste->GetCard(0)) {
        flip->AddCard(bottom);
        waste->RemoveCard(bottom);
    }
    m_bRecycling = false;
    m_nStockCount = flip->Size();
    Solitaire_Deck& deck = *GetDeck();
    // Each card goes in front of the one before, so A, B, C lie in the deck as C, B, A. Undo
    // relies on this reversed order.
    for (int i = 0; i < flip->Size(); ++i) {
        SolCard* card = flip->GetCard(i);
        deck.Delete(card);
        deck.AddToFront(card);
    }
}

void Alhambra::Undo() {
    SolStock* stock = GetStock();
    // This is noted before the inherited undo, which may empty the stock. Only a stock that had
    // cards and then has none shows that the turn itself was taken back.
    const bool turnedBack = m_nRedeals > 0 && stock && stock->GetCount() > 0;
    Solitaire_Game::Undo();
    if (turnedBack && stock->GetCount() == 0) {
        // The turn's cards lie on the flip pile again: back onto the waste as they lay, then the
        // card that lay on the flip pile back there.
        Solitaire_Deck& deck = *GetDeck();
        m_bUndoing = true;
        // A card may have more than one move under the same number: the old flip card went to the
        // waste and back. Each pass gathers the matching cards first and then undoes one move of
        // each, until a pass finds none. Going from the deck's end to its front meets the turned
        // cards from the waste's bottom up.
        for (bool undone = true; undone;) {
            std::vector<SolCard*> cards;
            for (int i = deck.Size() - 1; i >= 0; --i)
                if (deck.GetCard(i)->GetNewestMove().nMove == deck.m_nMoveCounter)
                    cards.push_back(deck.GetCard(i));
            for (SolCard* card : cards) card->UndoMove();
            undone = !cards.empty();
        }
        m_bUndoing = false;
        // The count must drop before OnStockEmpty reads it, or the reset button would stay hidden
        // after the second turn is undone.
        --m_nRedeals;
        OnStockEmpty();
        ShowPlayableCards();
    }
    ShowRedealText();
}

// Cheap answers come first: stock cards, a turn still allowed, or a card on the flip pile each
// count as a move. Only then are the top cards compared with the foundations and the reserves with
// the waste.
bool Alhambra::HasMovesLeft() {
    SolHand* waste = GetHand(kWaste);
    SolHand* flip = GetHand(kFlip);
    if (GetStock() && GetStock()->GetCount() > 0) return true;
    // A turn left counts only while there are cards to turn.
    if (m_nRedeals < 2 && (waste->Size() > 0 || flip->Size() > 0)) return true;
    if (flip->Size() > 0) return true;
    for (int p = 0; p <= kWaste; ++p) {
        SolCard* top = GetHand(p)->GetTopCard();
        for (int f = kFirstFoundation; top && f < kFirstFoundation + 8; ++f) {
            SolHand* foundation = GetHand(f);
            SolCard* onto = foundation->GetTopCard();
            if (!onto || foundation->Size() >= 13 || top->GetSuit() != onto->GetSuit()) continue;
            // Piles 10 to 13 go up and 14 to 17 go down: on a 7 the first kind needs an 8, the
            // second a 6.
            const int step = f < kFirstKingFoundation ? 1 : -1;
            if (top->GetRank() == onto->GetRank() + step) return true;
        }
    }
    // A reserve card onto the waste (an empty waste takes none).
    for (int r = 0; r < kReserves; ++r)
        if (IsNeighbour(GetHand(r)->GetTopCard(), waste->GetTopCard())) return true;
    return false;
}

// ---- The record

void Alhambra::WriteSaveRecord(uint8_t* bytes) {
    AlhambraRecord record;
    record.nRedeals = static_cast<int8_t>(m_nRedeals);
    record.nStockCount = m_nStockCount;
    WriteSlotRecord(bytes, record, SlotRuns);
}

bool Alhambra::IsSaveRecordSound(const uint8_t* bytes) {
    return IsSlotRecordSound(bytes, SlotRuns, [](const AlhambraRecord& record) {
        return record.nRedeals >= 0 && record.nRedeals <= 2 && record.nStockCount >= 0 &&
               record.nStockCount <= 104;
    });
}

void Alhambra::RestoreSaveRecord(const uint8_t* bytes) {
    AlhambraRecord record;
    if (!RestoreSlotRecord(bytes, record, SlotRuns)) return;
    // Both counters are set before the button is updated, because OnStockEmpty decides from
    // m_nRedeals.
    m_nRedeals = record.nRedeals;
    m_nStockCount = record.nStockCount;
    if (GetStock() && GetStock()->GetCount() == 0)
        OnStockEmpty();
    else
        ShowStockResetButton(false);
    FinishRestore();
}
