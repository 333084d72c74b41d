// The animations of a Pitch hand: the deal in threes, a played card and the sweep of a trick.
// Each runs as the room script's child and ends by cueing the room script and removing itself,
// so that the turn flow takes the next step. The pace (kind 1 for the deal, kind 4 for plays and
// sweeps) is the moving cards' step interval in ticks; 0 moves nothing.
#pragma once

#include <memory>

#include "Card/pitch/pitchstate.h"
#include "Card/trick/trickheldhands.h"
#include "Card/trick/tricksweepscript.h"
#include "kivlib/kivscript.h"
#include "shell/card/cardcode.h"

class PitchCardDisplay;
class PitchTable;

// The turn flow's deal (PitchGame::FinishDeal) handed out three cards at a time: three to each
// seat from the dealer's left, the dealer last, then three more each.
class PitchDealScript : public kivScript {
public:
    explicit PitchDealScript(PitchTable& table);
    // A deal cut short leaves the hands whole.
    ~PitchDealScript() override;
    void HandleState() override;

    PitchCardDisplay* GetFlyingCard() const { return m_pFlying.get(); }

private:
    PitchTable& m_table;
    int m_nSeat = 0;
    int m_nPass = 1;
    int m_nCount = 0;
    TrickHeldHands<PITCH_NUM_PLAYERS, PITCH_HAND_SIZE> m_hands;
    std::unique_ptr<PitchCardDisplay> m_pFlying;
};

class PitchPlayCardScript : public kivScript {
public:
    PitchPlayCardScript(PitchTable& table, int seat, CardCode card)
        : m_table(table), m_nSeat(seat), m_nCard(card) {}
    void HandleState() override;

private:
    PitchTable& m_table;
    int m_nSeat;
    CardCode m_nCard;
};

// The trick's sweep to the winner's figure; it goes on when the card opposite the winner
// arrives.
class PitchSweepCardsScript : public TrickSweepScript {
public:
    PitchSweepCardsScript(PitchTable& table, int winner);
};
