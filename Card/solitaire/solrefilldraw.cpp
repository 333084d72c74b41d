/*
 * Ties a refill to the move before it through the variant mark on each card's newest move entry,
 * which the undo code asks about later.
 */
#include "Card/solitaire/solrefilldraw.h"

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solhand.h"

void SolMarkLastDraw(Solitaire_Deck& deck) {
    // The counter already stands one past the last move made.
    const int last = deck.m_nMoveCounter - 1;
    for (int i = 0; i < deck.Size(); ++i) {
        SolCard* card = deck.GetCard(i);
        if (card->IsPlaced() && card->GetNewestMove().nMove == last &&
            card->GetNewestMove().nPile == kSolFromStock)
            card->MarkNewestMove();
    }
}

bool SolIsRefillDrawUndone(Solitaire_Deck& deck) {
    const int last = deck.m_nMoveCounter - 1;
    for (int i = 0; i < deck.Size(); ++i) {
        const SolCard* card = deck.GetCard(i);
        const SolMoveEntry& move = card->GetNewestMove();
        // This card has already left its pile, but its entry for the move can still be read.
        if (!card->IsPlaced() && move.nMove == last && move.nPile == kSolFromStock) return move.bVariantMark;
    }
    return false;
}

bool SolLayWasteTop(SolHand& waste, SolHand& pile) {
    SolCard* card = waste.GetTopCard();
    if (!card) return false;
    pile.AddCard(card);
    card->MarkNewestMove();
    waste.RemoveCard(card);
    return true;
}
