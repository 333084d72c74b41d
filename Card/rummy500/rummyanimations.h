// The animations of a Rummy 500 hand: the deal, a discard, a draw from the stock, a pick from the
// discard pile and the computer seat's melds. Each runs as the room script's child, changes the
// position only when its card has arrived, and ends by cueing the room script and removing
// itself, so a reset in mid-flight drops the move. The pace (kind 1 for the deal, the dropped
// discard and the melds, kind 4 for the flights of draws, picks and discards) is the moving card's
// step interval; 0 moves nothing. A card whose display is missing skips its flight.
#pragma once

#include <memory>

#include "Card/cardpairdeal.h"
#include "Card/rummy500/rummycarddisplay.h"
#include "Card/rummy500/rummydisplay.h"
#include "Card/rummy500/rummymovelist.h"
#include "Card/rummy500/rummystate.h"
#include "kivlib/kivscript.h"
#include "shell/card/cardcode.h"

class RummyTable;

// Thirteen cards to each seat one at a time from the non-dealer, the rest to the stock, then the
// first discard turned up and both hands sorted. A deck text (52 cards in dealing order) stacks
// the deck; without one it is shuffled.
class RummyDealScript : public CardPairDealScript<RummyTable, RummyCardDisplay, RummyPoint, RUMMY_DEAL_SIZE> {
public:
    RummyDealScript(RummyTable& table, const char* deckText);
    ~RummyDealScript() override;

private:
    void OnDealStart() override;
    RummyPoint GetDealerPlace(int dealer) const override;
    RummyPoint GetHandCardPlace(int seat, int index) const override;
    void FinishDeal(const CardCode* deck, int next) override;
};

// (dropX, dropY) is where the human dropped the card: it lands from there at once; (0, 0) flies
// it from the hand.
class RummyDiscardScript : public kivScript {
public:
    RummyDiscardScript(RummyTable& table, int seat, CardCode card, int dropX, int dropY);
    ~RummyDiscardScript() override;
    void HandleState() override;

    RummyCardDisplay* GetMovingCard() const { return m_pMoving.get(); }

private:
    RummyTable& m_table;
    int m_nSeat;
    CardCode m_nCard;
    int m_nDropX;
    int m_nDropY;
    std::unique_ptr<RummyCardDisplay> m_pMoving;
};

class RummyDrawCardFromStockScript : public kivScript {
public:
    RummyDrawCardFromStockScript(RummyTable& table, int seat);
    ~RummyDrawCardFromStockScript() override;
    void HandleState() override;

    RummyCardDisplay* GetMovingCard() const { return m_pMoving.get(); }

private:
    RummyTable& m_table;
    int m_nSeat;
    std::unique_ptr<RummyCardDisplay> m_pMoving;
};

// The discard at `index` and every card above it fly together into the hand; the pick is made
// when the last has arrived.
class RummyDrawDiscardsScript : public kivScript {
public:
    RummyDrawDiscardsScript(RummyTable& table, int seat, int index);
    ~RummyDrawDiscardsScript() override;
    void HandleState() override;

    int GetCount() const { return m_nCount; }
    RummyCardDisplay* GetMovingCard(int k) const {
        return k >= 0 && k < RUMMY_PILE_SIZE ? m_apMoving[k].get() : nullptr;
    }

private:
    RummyTable& m_table;
    int m_nSeat;
    int m_nIndex;
    int m_nCount = 0;
    CardCode m_nCard = EMPTY_CARD;
    std::unique_ptr<RummyCardDisplay> m_apMoving[RUMMY_PILE_SIZE];
};

// Lays the moves one card at a time, each flown from the hand to its meld or to the new-meld
// zone, then marks the seat done melding.
class RummyMeldScript : public kivScript {
public:
    RummyMeldScript(RummyTable& table, int seat, const RummyMoveList& moves);
    ~RummyMeldScript() override;
    void HandleState() override;

    RummyCardDisplay* GetMovingCard() const { return m_pMoving.get(); }

private:
    RummyTable& m_table;
    int m_nSeat;
    int m_nMove = 0;
    RummyMoveList m_moves;
    std::unique_ptr<RummyCardDisplay> m_pMoving;
};
