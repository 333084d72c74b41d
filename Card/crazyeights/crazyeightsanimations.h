// The animations of a Crazy Eights hand: the deal, a card played or drawn, the announcement of a
// special card and the sign of a named suit. Each top-level one runs as the room script's child,
// applies its move to the rules state when the card has arrived, and ends by cueing the room
// script and removing itself, so that the turn flow takes the next step.
#pragma once

#include <memory>

#include "Card/cardtablesound.h"
#include "kivlib/kivscript.h"
#include "shell/card/cardcode.h"

class CrazyCardDisplay;
class CrazyDeal;
class CrazyClickableCardDisplay;
class CrazyRoom;
class CrazyTable;

class CrazyDealScript : public kivScript {
public:
    explicit CrazyDealScript(CrazyTable& table);
    ~CrazyDealScript() override;
    void HandleState() override;

    CrazyCardDisplay* GetFlyingCard() const { return m_pFlying.get(); }

private:
    CrazyTable& m_table;
    std::unique_ptr<CrazyDeal> m_pDeal;
    std::unique_ptr<CrazyCardDisplay> m_pFlying;
};

class CrazyPlayCardScript : public kivScript {
public:
    // EMPTY_CARD draws.
    CrazyPlayCardScript(CrazyTable& table, int seat, CardCode card)
        : m_table(table), m_nSeat(seat), m_nCard(card) {}
    void HandleState() override;

    CrazyClickableCardDisplay* GetFlyingCard() const { return m_pFlying; }

private:
    CrazyTable& m_table;
    int m_nSeat;
    CardCode m_nCard;
    CrazyClickableCardDisplay* m_pFlying = nullptr;
    bool m_bTurnPassed = false;
};

// Sounds the special card just played and waits a second; its client, the play animation, goes
// on when it ends. After the hand's last card it ends at once.
class CrazyVeryCrazyCardScript : public kivScript {
public:
    CrazyVeryCrazyCardScript(CrazyTable& table, kivScript* caller) : kivScript(caller), m_table(table) {}
    void HandleState() override;

private:
    CrazyTable& m_table;
};

class CrazyChooseSuitScript : public kivScript {
public:
    CrazyChooseSuitScript(CrazyTable& table, int suit) : m_table(table), m_nSuit(suit) {}
    void HandleState() override;

private:
    CrazyTable& m_table;
    int m_nSuit;
};
