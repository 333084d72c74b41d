// The animation scripts of Go Fish: the deal, a refill of an empty hand, a book laid down, a
// request with its answer, and a card fished from the pond. The turn flow starts each as the
// room script's child; each applies its move to the rules state as its cards arrive and ends
// by letting the room script run the flow's next step.
#pragma once

#include <memory>

#include "kivlib/kivscript.h"
#include "shell/card/cardcode.h"

class GoFishCardDisplay;
class GoFishFish;
class GoFishTable;
class LogicalDeck;

class GoFishDealScript : public kivScript {
public:
    explicit GoFishDealScript(GoFishTable& table);
    ~GoFishDealScript() override;
    void HandleState() override;
    GoFishCardDisplay* GetFlyingCard() const { return m_pFlying.get(); }
    int GetCardsDealt() const { return m_nDealt; }
    // Cards that flew from the dealer's plaque.
    int GetFlights() const { return m_nFlights; }

private:
    GoFishTable& m_table;
    std::unique_ptr<LogicalDeck> m_pDeck;
    std::unique_ptr<GoFishCardDisplay> m_pFlying;
    int m_nTarget = 0;
    int m_nDealt = 0;
    int m_nFlights = 0;
};

class GoFishRefillEmptyHandScript : public kivScript {
public:
    explicit GoFishRefillEmptyHandScript(GoFishTable& table);
    ~GoFishRefillEmptyHandScript() override;
    void HandleState() override;

private:
    GoFishTable& m_table;
    int m_nSeat;
    int m_nDrawn = 0;
    std::unique_ptr<GoFishCardDisplay> m_pFlying;
};

class GoFishRemoveFourOfAKindScript : public kivScript {
public:
    GoFishRemoveFourOfAKindScript(GoFishTable& table, int i1, int i2, int i3, int i4);
    void HandleState() override;

private:
    GoFishTable& m_table;
    int m_aIndex[4];
    int m_nRank = 0;
    GoFishCardDisplay* m_apCards[4] = {};
};

class GoFishAskForCardsScript : public kivScript {
public:
    explicit GoFishAskForCardsScript(GoFishTable& table);
    void HandleState() override;

    int GetAskedSeat() const { return m_nAsked; }
    int GetCardCount() const { return m_nCount; }
    GoFishCardDisplay* GetMovingCard(int j) const { return j >= 0 && j < 3 ? m_apCards[j] : nullptr; }

private:
    GoFishTable& m_table;
    int m_nAsked;
    int m_nRank;
    int m_nMoved = 0;
    int m_nCount = -1;
    CardCode m_aCards[3] = {};
    GoFishCardDisplay* m_apCards[3] = {};
    bool m_bWait = false;
    int m_nPause = 0;
};

class GoFishFishForCardsScript : public kivScript {
public:
    GoFishFishForCardsScript(GoFishTable& table, GoFishFish* fish);
    void HandleState() override;
    GoFishFish* GetFish() const { return m_pFish; }

private:
    GoFishTable& m_table;
    GoFishFish* m_pFish;
    CardCode m_nCard = EMPTY_CARD;
    GoFishCardDisplay* m_pCard = nullptr;
    // The fished card's fade level: 0 to 255.
    int m_nFade = 0;
};
