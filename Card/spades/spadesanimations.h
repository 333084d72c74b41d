// The animations of a Spades hand: the deal, a played card and the sweep of a trick. Each runs
// as the room script's child and ends by cueing the room script and removing itself, so that the
// turn flow takes the next step. The pace (kind 1 for the deal, kind 4 for plays and sweeps) is
// the moving cards' step interval in ticks; 0 moves nothing.
#pragma once

#include <memory>

#include "Card/spades/spadesstate.h"
#include "Card/trick/trickheldhands.h"
#include "Card/trick/tricksweepscript.h"
#include "kivlib/kivscript.h"
#include "shell/card/cardcode.h"

class SpadesCardDisplay;
class SpadesTable;

// The turn flow's deal (SpadesGame::FinishDeal) handed out card by card: from the dealer's left,
// the dealer's thirteenth card last.
class SpadesDealScript : public kivScript {
public:
    explicit SpadesDealScript(SpadesTable& table);
    // A deal cut short leaves the hands whole.
    ~SpadesDealScript() override;
    void HandleState() override;

    SpadesCardDisplay* GetFlyingCard() const { return m_pFlying.get(); }

private:
    SpadesTable& m_table;
    int m_nSeat = 0;
    int m_nCount = 1;
    TrickHeldHands<SPADES_NUM_PLAYERS, SPADES_HAND_SIZE> m_hands;
    std::unique_ptr<SpadesCardDisplay> m_pFlying;
};

class SpadesPlayCardScript : public kivScript {
public:
    SpadesPlayCardScript(SpadesTable& table, int seat, CardCode card)
        : m_table(table), m_nSeat(seat), m_nCard(card) {}
    void HandleState() override;

private:
    SpadesTable& m_table;
    int m_nSeat;
    CardCode m_nCard;
};

// The trick's sweep to the winner's figure.
class SpadesSweepCardsScript : public TrickSweepScript {
public:
    SpadesSweepCardsScript(SpadesTable& table, int winner);
};
