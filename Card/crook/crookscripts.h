// The Crook deal scripts, run as the room script's child: a new hand from a shuffled 40-card
// deck, and the refills of the hands from the stock. Cards go one at a time to the seats from
// the one after the dealer, each flying from the dealer when the pace asks for it. The last
// step begins play and hands the flow back to the room script.
#pragma once

#include <memory>

#include "kivlib/kivscript.h"
#include "shell/card/logicaldeck.h"

class CrookCardDisplay;
class CrookTable;

class CrookDealScriptBase : public kivScript {
public:
    explicit CrookDealScriptBase(CrookTable& table);
    ~CrookDealScriptBase() override;

    void HandleState() override;
    CrookCardDisplay* GetMovingCard() const { return m_pMoving; }

protected:
    // The first step's wait, the cards for the hands, the next card and the cards that go to the
    // table once the hands are full.
    virtual int GetStartTicks() const = 0;
    virtual void Begin() {}
    virtual bool PlaysShuffle() const { return false; }
    virtual int GetHandCards() const = 0;
    virtual CardCode NextCard() = 0;
    virtual void FinishTable() = 0;

    CrookTable& m_table;

private:
    void End();

    CrookCardDisplay* m_pMoving = nullptr;
    int m_nSeat = 0;
    int m_nCount = 0;
};

// A new hand: four cards to each seat, four to the table and the rest to the stock.
class CrookDealScript : public CrookDealScriptBase {
public:
    explicit CrookDealScript(CrookTable& table);

protected:
    int GetStartTicks() const override;
    bool PlaysShuffle() const override { return true; }
    int GetHandCards() const override;
    CardCode NextCard() override { return m_deck.DealCard(); }
    void FinishTable() override;

private:
    LogicalDeck m_deck;
};

// The hands refilled from the stock; near the end of the stock what cannot be shared evenly
// goes to the table.
class CrookRefreshHandScript : public CrookDealScriptBase {
public:
    explicit CrookRefreshHandScript(CrookTable& table) : CrookDealScriptBase(table) {}

protected:
    int GetStartTicks() const override { return 0; }
    void Begin() override;
    int GetHandCards() const override { return m_nToDeal; }
    CardCode NextCard() override;
    void FinishTable() override;

private:
    int m_nToDeal = 0;
    int m_nExtra = 0;
};
