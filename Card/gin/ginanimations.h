// The animations of a Gin hand: the deal, a card drawn from the stock or the discard pile, and a
// discard with or without a knock. Each runs as the room script's child, changes the position
// only when its card has arrived, and ends by cueing the room script and removing itself, so a
// reset in mid-flight drops the move. The pace (kind 1 for the deal, kind 4 for draws and
// discards) is the moving card's step interval; 0 moves nothing.
#pragma once

#include <memory>

#include "Card/cardpairdeal.h"
#include "Card/gin/gincarddisplay.h"
#include "Card/gin/gindisplay.h"
#include "Card/gin/ginstate.h"
#include "kivlib/kivscript.h"
#include "shell/card/cardcode.h"

class GinTable;

// Deals ten cards to each seat, one at a time from the non-dealer, the rest to the stock; then
// the debugging deal, the up card and both hands sorted. A deck text (cards in dealing order, its
// last the up card) stacks the deck; without one the deck is shuffled.
class GinDealScript : public CardPairDealScript<GinTable, GinCardDisplay, GinPoint, GIN_DEAL_SIZE> {
public:
    GinDealScript(GinTable& table, const char* deckText);
    ~GinDealScript() override;

private:
    GinPoint GetDealerPlace(int dealer) const override;
    GinPoint GetHandCardPlace(int seat, int index) const override;
    void FinishDeal(const CardCode* deck, int next) override;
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
