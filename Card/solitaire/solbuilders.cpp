/*
 * Helpers that reorder a deck before its deal, test a card against a foundation built up in suit,
 * and switch a pile's outline; the last two accept null pointers.
 */
#include "Card/solitaire/solbuilders.h"

#include "Card/solitaire/solcard.h"
#include "kivlib/kivview.h"

void MoveAcesToEnd(Solitaire_Deck& deck, const std::array<int, 4>& suits) {
    for (int suit : suits)
        for (int i = 0; i < deck.Size(); ++i) {
            SolCard* card = deck.GetCard(i);
            if (card->GetRank() != 1 || card->GetSuit() != suit) continue;
            deck.Delete(card);
            deck.AddToEnd(card);
            // The removal shifts later cards down under the index, so the search ends here and
            // moves one ace for each entry of suits.
            break;
        }
}

bool FitsFoundation(const SolCard* card, const SolHand* foundation) {
    if (!card || !foundation) return false;
    const SolCard* top = foundation->GetTopCard();
    if (!top) return card->GetRank() == 1;
    return card->GetSuit() == top->GetSuit() && card->GetRank() == top->GetRank() + 1;
}

void ShowOutline(SolHand* pile, bool shown) {
    kivView* outline = pile ? pile->GetOutline() : nullptr;
    if (!outline) return;
    if (shown)
        outline->Show();
    else
        outline->Hide();
}
