// The Spite and Malice animation scripts, each run as the room script's child: the deal of a
// hand, a move (flown to its pile, played, then the mover's hand refilled) and the refill after
// the human has dropped a card. Each flies one card of its own, skips the flight at pace 0, and
// ends by cueing the room script so that the flow takes its next step.
#pragma once

#include "Card/spite/spitestate.h"
#include "kivlib/kivscript.h"

class SpiteCardDisplay;
class SpiteTable;
struct SpitePoint;

class SpiteScriptBase : public kivScript {
public:
    ~SpiteScriptBase() override;
    SpiteCardDisplay* GetMovingCard() const { return m_pMoving; }

protected:
    SpiteScriptBase(SpiteTable& table, int seat, bool discarded);

    // The refill steps the move and the refill share: draw into the mover's hand until it holds
    // five cards or the stock is out, each draw flown from the stock; then the turn passes after
    // a discard, and the flow goes on.
    enum RefillState { kRefillCheck = 10, kRefillDraw = 11, kRefillLand = 12, kEnd = 20 };
    void RunRefillState(int state);
    // Flies the moving card from `from` to `to`; the script goes to `next` on arrival (at the
    // next tick without a pace).
    void Fly(int fromX, int fromY, int toX, int toY, int next, int priority);
    void End();
    int GetMovePace() const;

    SpiteTable& m_table;
    SpiteCardDisplay* m_pMoving = nullptr;
    int m_nSeat;
    bool m_bDiscarded;
    int m_nFree = 0;
    CardCode m_wDrawn = EMPTY_CARD;
};

// Deals a hand from a shuffled double pack: 20 payoff cards to each seat, alternately from the
// seat after the dealer, then five hand cards each; the remaining 54 cards form the stock.
class SpiteDealScript : public SpiteScriptBase {
public:
    explicit SpiteDealScript(SpiteTable& table);
    void HandleState() override;

private:
    void FlyToSeat(int next, bool toHand);

    CardCode m_aDeck[SPITE_DECK_SIZE] = {};
    int m_nNext = 0;
    int m_nPass = 1;
    int m_nDealSeat = 0;
};

// One move of the seat: the card flies from pile `from` to pile `to` and is played; after a
// discard, or when the move emptied the hand, the hand is refilled.
class SpiteMoveCardScript : public SpiteScriptBase {
public:
    SpiteMoveCardScript(SpiteTable& table, int seat, int from, int to);
    void HandleState() override;

private:
    int m_nFrom;
    int m_nTo;
};

// The hand refilled after the human dropped a card, when it was a discard or emptied the hand.
class SpiteDealMoreCardsScript : public SpiteScriptBase {
public:
    SpiteDealMoreCardsScript(SpiteTable& table, int seat, bool discarded);
    void HandleState() override;
};
