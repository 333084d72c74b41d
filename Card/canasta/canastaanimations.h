// The animations of a Canasta hand: the deal, and every move of the turn flow (a card melded,
// a draw, the discard pile's top card taken into its meld alone or with the plan's cards, a turn's
// melds and discard, the rest of the pile picked up, the up-card). Each runs as the room script's
// child, applies its single plays as their cards arrive, and ends by cueing the room script and
// removing itself. The pace is the moving card's step interval; 0 moves nothing.
#pragma once

#include <memory>

#include "Card/canasta/canastahooks.h"
#include "Card/canasta/canastaposition.h"
#include "kivlib/kivscript.h"

class CanastaCardDisplay;
class CanastaTable;
class kivActor;

// Eleven cards to each seat, one at a time from the seat after the dealer; the rest fill the
// stock, then the debugging deal and every hand sorted.
class CanastaDealScript : public kivScript {
public:
    explicit CanastaDealScript(CanastaTable& table);
    ~CanastaDealScript() override;
    void HandleState() override;

    CanastaCardDisplay* GetMovingCard() const { return m_pMoving.get(); }

private:
    CanastaTable& m_table;
    int m_nSeat = 0;
    int m_nRound = 1;
    CardCode m_aDealt[CANASTA_NUM_SEATS][CANASTA_DEAL_SIZE] = {};
    std::unique_ptr<CanastaCardDisplay> m_pMoving;
};

class CanastaMoveScript : public kivScript {
public:
    CanastaMoveScript(CanastaTable& table, const CanastaMove& move);
    ~CanastaMoveScript() override;
    void HandleState() override;

    CanastaCardDisplay* GetMovingCard() const { return m_pMoving.get(); }
    // The step interval of the sequence's card `index` for a seat at a pace.
    static int GetSequenceSpeed(int seat, int index, int pace);

private:
    enum : int {
        kStart = 0,
        kArrived = 1,
        kTopMelded = 2,
        kNextMeld = 100,
        kMeldArrived = 101,
        kDiscard = 200,
        kDiscardArrived = 201,
    };
    // A flight of `actor` to (x, y), then `next`; at once without a pace.
    void Fly(kivActor* actor, int x, int y, int interval, int next);
    // The display a card of the seat's hand flies on, showing the card.
    CanastaCardDisplay* HandCard(CardCode card);
    void Highlight(int row, bool on);
    void StartTopCard();
    void StartDraw();
    void End();

    CanastaTable& m_table;
    CanastaMove m_move;
    int m_nPace = 0;
    int m_nIndex = 0;
    CardCode m_aCards[CANASTA_MAX_CARDS] = {};
    int32_t m_aRows[CANASTA_MAX_CARDS] = {};
    std::unique_ptr<CanastaCardDisplay> m_pMoving;
};
