// The sprite of a deck card: hidden when made, shown as its face or as the player's card back.
#pragma once

#include "kivlib/kivview.h"
#include "shell/card/cardcode.h"

class PokerCard;

class PokerCardActor : public kivActor {
public:
    explicit PokerCardActor(PokerCard* card);

    // A card sprite takes no input.
    void HandleEvent(kivEvent&) override {}

    // Sets the face picture of the card; neither shows nor hides.
    void UpdateFace();
    void ShowFace();
    void ShowBack();

    // The card code whose picture draws the card: ace 1, others rank + 2; suits past hearts draw
    // as spades.
    CardCode GetFaceCode() const;

    bool bFaceUp = false;
    PokerCard* pcCard = nullptr;
};
