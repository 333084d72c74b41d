// The SpaceFlight deal and draw animations, run as the room script's child: six cards to each
// seated player one at a time from the seat after the dealer, the rest to the draw pile; and the
// current player's draw of one card, or two after a Fire! call. A face-down card flies from the
// dealer's plaque to the hand when the pace asks for it; the state changes when it lands. The
// last step sets the next phase and hands the flow back to the room script.
#pragma once

#include <memory>

#include "Card/spaceflight/spaceflightdeck.h"
#include "kivlib/kivscript.h"

class SpaceFlightCardDisplay;
class SpaceFlightTable;

class SpaceFlightDealScript : public kivScript {
public:
    explicit SpaceFlightDealScript(SpaceFlightTable& table);
    ~SpaceFlightDealScript() override;

    void HandleState() override;
    SpaceFlightCardDisplay* GetFlyingCard() const { return m_pFlying; }

private:
    SpaceFlightTable& m_table;
    SpaceFlightDeck m_deck;
    SpaceFlightCardDisplay* m_pFlying = nullptr;
    int m_nTarget = 0;
    int m_nDealt = 0;
};

class SpaceFlightDrawCardScript : public kivScript {
public:
    SpaceFlightDrawCardScript(SpaceFlightTable& table, int count);
    ~SpaceFlightDrawCardScript() override;

    void HandleState() override;
    SpaceFlightCardDisplay* GetFlyingCard() const { return m_pFlying; }

private:
    // Counts the card drawn; the next draw, or the choice.
    void Finish();

    SpaceFlightTable& m_table;
    SpaceFlightCardDisplay* m_pFlying = nullptr;
    int m_nRemaining = 0;
};
