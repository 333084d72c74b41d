// The animations of a Hearts hand: the deal, the pass, a played card and the sweep of a trick.
// Each runs as the room script's child and ends by cueing the room script and removing itself,
// so that the turn flow takes the next step. The pace (kind 4) is the moving cards' step
// interval in ticks; pace 0 moves nothing.
#pragma once

#include <memory>

#include "Card/trick/tricksweepscript.h"
#include "kivlib/kivscript.h"
#include "shell/card/cardcode.h"

class HeartsCardDisplay;
class HeartsRoom;
class HeartsTable;
class LogicalDeck;

class HeartsDealScript : public kivScript {
public:
    explicit HeartsDealScript(HeartsTable& table);
    ~HeartsDealScript() override;
    void HandleState() override;

    HeartsCardDisplay* GetFlyingCard() const { return m_pFlying.get(); }

private:
    HeartsTable& m_table;
    int m_nSeat = 0;
    int m_nCount = 1;
    std::unique_ptr<LogicalDeck> m_pDeck;
    std::unique_ptr<HeartsCardDisplay> m_pFlying;
};

class HeartsPassScript : public kivScript {
public:
    explicit HeartsPassScript(HeartsTable& table) : m_table(table) {}
    void HandleState() override;

private:
    HeartsTable& m_table;
};

class HeartsPlayCardScript : public kivScript {
public:
    HeartsPlayCardScript(HeartsTable& table, int seat, CardCode card)
        : m_table(table), m_nSeat(seat), m_nCard(card) {}
    void HandleState() override;

private:
    HeartsTable& m_table;
    int m_nSeat;
    CardCode m_nCard;
    HeartsCardDisplay* m_pMoving = nullptr;
};

// The trick's sweep to the winner's seat; in the tutorial after a pause.
class HeartsSweepCardsScript : public TrickSweepScript {
public:
    HeartsSweepCardsScript(HeartsTable& table, int winner);
};

// Ends an animation: the room script takes the next step, and the script (the caller) is gone.
void EndHeartsAnimation(HeartsRoom& room);
