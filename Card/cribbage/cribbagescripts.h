// The Cribbage animations, each run as the room script's child: the deal, two cards passed to
// the crib, a card played in the pegging and a peg moved on the board. Each ends by handing its
// change to the turn flow (CribbageGame::Finish...), which cues the room script.
#pragma once

#include <memory>

#include "Card/cribbage/cribbageboard.h"
#include "Card/cribbage/cribbagecarddisplay.h"
#include "kivlib/kivscript.h"

class CribbageTable;

class CribbageDealScript : public kivScript {
public:
    explicit CribbageDealScript(CribbageTable& table);
    // Stopped early, the hands and pack are whole again.
    ~CribbageDealScript() override;
    void HandleState() override;
    CribbageCardDisplay* GetFlyingCard() const { return m_pFlying.get(); }

private:
    void PutBack();

    CribbageTable& m_table;
    std::unique_ptr<CribbageCardDisplay> m_pFlying;
    CardCode m_aHands[CRIBBAGE_NUM_PLAYERS][CRIBBAGE_HAND_SLOTS] = {};
    CardCode m_aDeck[CRIBBAGE_DECK_SIZE] = {};
    bool m_bHeld = false;
    int m_nReceiver = 0;
    int m_nPass = 1;
};

class CribbageMoveCardsToCribScript : public kivScript {
public:
    CribbageMoveCardsToCribScript(CribbageTable& table, int seat, CardCode card1, CardCode card2);
    void HandleState() override;

private:
    CribbageTable& m_table;
    int m_nSeat;
    CardCode m_aCards[2];
    CribbageCardDisplay* m_apDisplays[2] = {};
    CribbagePoint m_aTargets[2];
    int m_aPriorities[2] = {};
    int m_nMoved = 0;
};

class CribbagePlayCardScript : public kivScript {
public:
    CribbagePlayCardScript(CribbageTable& table, int seat, CardCode card)
        : m_table(table), m_nSeat(seat), m_nCard(card) {}
    void HandleState() override;

private:
    CribbageTable& m_table;
    int m_nSeat;
    CardCode m_nCard;
    CribbageCardDisplay* m_pDisplay = nullptr;
};

class CribbageMovePegScript : public kivScript {
public:
    CribbageMovePegScript(CribbageTable& table, bool switchPlayer, bool otherPlayer, bool fromMuggins)
        : m_table(table),
          m_bSwitchPlayer(switchPlayer),
          m_bOtherPlayer(otherPlayer),
          m_bFromMuggins(fromMuggins) {}
    void HandleState() override;
    bool IsFromMuggins() const { return m_bFromMuggins; }

private:
    int Seat() const;
    // The seat's character (or the computer's) remarks; false when nobody speaks.
    bool Remark(int event, int seat);

    CribbageTable& m_table;
    bool m_bSwitchPlayer;
    bool m_bOtherPlayer;
    bool m_bFromMuggins;
    int m_nSkunk = 0;
    CribbagePegDisplay* m_pPeg = nullptr;
};
