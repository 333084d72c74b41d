/*
 * Offers each card event to the game before the ordinary card handling, ranks cards by the game's
 * trump, and builds the deck.
 */
#include "Card/euchre/euchrecard.h"

#include "Card/euchre/euchregame.h"
#include "Card/euchre/euchrerules.h"

void EuchreCard::HandleEvent(kivEvent& event) {
    if (m_pGame && m_pGame->HandleCardEvent(*this, event)) return;
    DravoCard::HandleEvent(event);
}

void EuchreCard::Reset() {
    inDiscardTray = false;
    SetMotion(nullptr);
}

int EuchreCard::GetEuchreRank(bool withBowers) const {
    // Without bowers, or for a card with no game set, -1 stands for no trump.
    const int trump = withBowers && m_pGame ? m_pGame->GetTrump() : -1;
    return EuchreTrickRank(GetPackedCard(), trump);
}

Euchre_Deck::Euchre_Deck() {
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 9; rank <= EUCHRE_ACE; ++rank) {
            auto* card = new EuchreCard();
            AddCard(card, rank, suit, true);
            card->Reset();
        }
    // Dealing starts at index 23, the last card added.
    SetDealIndex(EUCHRE_DECK_SIZE - 1);
}

EuchreCard* Euchre_Deck::GetCard(int index) const {
    return static_cast<EuchreCard*>(At(index));
}
