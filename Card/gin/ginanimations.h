// The animations of a Gin hand: the deal, a card drawn from the stock or the discard pile, and a
// discard with or without a knock. Each runs as the room script's child, changes the position
// only when its card has arrived, and ends by cueing the room script and removing itself, so a
// reset in mid-flight drops the move. The pace (kind 1 for the deal, kind 4 for draws and
// discards) is the moving card's step interval; 0 moves nothing.
#pragma once

#include <memory>

#include "Card/gin/ginstate.h"
#include "kivlib/kivscript.h"
#include "shell/card/cardcode.h"

class GinCardDisplay;
class GinTable;

// Deals ten cards to each seat, one at a time from the non-dealer, the rest to the stock; then
// the debugging deal, the up card and both hands sorted. A deck text (cards in dealing order, its
// last the up card) stacks the deck; without one the deck is shuffled.
class GinDealScript : public kivScript {
public:
    GinDealScript(GinTable& table, const char* deckText);
    ~GinDealScript() override;
    void HandleState() override;

    GinCardDisplay* GetMovingCard() const { return m_pMoving.get(); }

private:
    GinTable& m_table;
    int m_nSeat = 0;
    int m_nCardNumber = 1;
    int m_nNext = 0;  // the deck's next card
    CardCode m_aDeck[GIN_PILE_SIZE] = {};
    std::unique_ptr<GinCardDisplay> m_pMoving;
};

class GinDrawCardScript : public kivScript {
public:
    GinDrawCardScript(GinTable& table, int seat, bool fromDiscards);
    ~GinDrawCardScript() override;
    void HandleState() override;

    GinCardDisplay* GetMovingCard() const { return m_pMoving.get(); }

private:
    GinTable& m_table;
    int m_nSeat;
    bool m_bFromDiscards;
    std::unique_ptr<GinCardDisplay> m_pMoving;
};

class GinDiscardScript : public kivScript {
public:
    GinDiscardScript(GinTable& table, int seat, CardCode card, bool knock);
    ~GinDiscardScript() override;
    void HandleState() override;

    GinCardDisplay* GetMovingCard() const { return m_pMoving.get(); }

private:
    GinTable& m_table;
    int m_nSeat;
    CardCode m_nCard;
    bool m_bKnock;
    std::unique_ptr<GinCardDisplay> m_pMoving;
};
