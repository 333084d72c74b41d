// A Euchre card: a card of the older model that knows the bowers, can lie in the discard tray and
// answers the human's clicks and drags.
#pragma once

#include "Card/oldcard.h"

class Euchre_Game;

class EuchreCard : public DravoCard {
public:
    void HandleEvent(kivEvent& event) override;
    void Init() override { DravoCard::Init(); }

    // Clears the discard mark and stops the card's motion.
    void Reset();
    // The rank; with bowers, once trump is fixed, 16 the right bower and 15 the left.
    int GetEuchreRank(bool withBowers) const;
    int GetColour() const { return GetSuit() <= 1 ? 1 : 2; }
    void SetGame(Euchre_Game* game) { m_pGame = game; }

    bool inDiscardTray = false;

private:
    Euchre_Game* m_pGame = nullptr;
};

// The 24 cards, nine to ace of each suit, added suit by suit so that the ace of hearts lies first;
// dealt from the back.
class Euchre_Deck : public DravoDeck {
public:
    // The deck owns its cards (the dealing deck deletes them).
    Euchre_Deck();

    // Null outside 0..23.
    EuchreCard* GetCard(int index) const;
};
