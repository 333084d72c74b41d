// The animations of a Bridge hand: the deal, a played card and the sweep of a trick. Each runs
// as the room script's child and ends by cueing the room script and removing itself, so that
// the turn flow takes the next step. Timings follow the player's pace.
#pragma once

#include <memory>

#include "Card/cardtablesound.h"
#include "Card/trick/tricksweepscript.h"
#include "kivlib/kivscript.h"
#include "shell/card/cardcode.h"
#include "shell/look/soundnumbers.h"

class BridgeCardDisplay;
class BridgeTable;
class LogicalDeck;

// Sounds of the table.
enum BridgeSound {
    BRIDGE_SOUND_DEAL = sounds::kShuffleBeforeDeal,
    BRIDGE_SOUND_CARD_TO_SOUTH = sounds::kCardDealt,
    BRIDGE_SOUND_SWEEP = sounds::kTrickSwept,
    BRIDGE_SOUND_PLAY = sounds::kCardPlayed,
};

// One card at a time, clockwise from the dealer's left, the dealer's own card last in each
// round; the hands are sorted once all 52 are out.
class BridgeDealScript : public kivScript {
public:
    explicit BridgeDealScript(BridgeTable& table);
    ~BridgeDealScript() override;
    void HandleState() override;

    BridgeCardDisplay* GetFlyingCard() const { return m_pFlyingCard.get(); }

private:
    BridgeTable& m_table;
    int m_nReceiver = 0;
    int m_nDealRound = 1;
    std::unique_ptr<LogicalDeck> m_pDeck;
    std::unique_ptr<BridgeCardDisplay> m_pFlyingCard;
};

// The card flies to the trick; the play is recorded when it lands, and after the opening lead
// the dummy is laid out a pause later.
class BridgePlayCardScript : public kivScript {
public:
    BridgePlayCardScript(BridgeTable& table, int seat, CardCode card)
        : m_table(table), m_nSeat(seat), m_nCard(card) {}
    void HandleState() override;

private:
    BridgeTable& m_table;
    int m_nSeat;
    CardCode m_nCard;
    BridgeCardDisplay* m_pMovingCard = nullptr;
};

// The finished trick stays in view a moment, then its four cards go to the winner.
class BridgeSweepCardsScript : public TrickSweepScript {
public:
    BridgeSweepCardsScript(BridgeTable& table, int winner);
};
