// The animations of an Old Maid game: the deal, a card taken from the previous seat, a pair laid
// down, the end of the game and the loser's change into the troll. Each runs as the room
// script's child (the troll change as the end-of-game script's), makes its change to the rules
// state through the turn flow when its cards arrive, and ends by cueing the room script and
// removing itself.
#pragma once

#include <cstdint>
#include <memory>

#include "kivlib/kivscript.h"
#include "shell/card/logicaldeck.h"

class OldMaidCardDisplay;
class OldMaidTable;
class kivView;

// The pause before a pick or pair script hands back to the room script.
constexpr int OLDMAID_AFTER_MOVE_TICKS = 30;

class OldMaidDealScript : public kivScript {
public:
    explicit OldMaidDealScript(OldMaidTable& table);
    ~OldMaidDealScript() override;
    void HandleState() override;

    OldMaidCardDisplay* GetFlyingCard() const { return m_pFlying.get(); }

private:
    OldMaidTable& m_table;
    int m_nSeat = 0;
    int m_nCount = 0;
    LogicalDeck m_deck;
    std::unique_ptr<OldMaidCardDisplay> m_pFlying;
};

// The current seat takes the card in `cardSlot` of its previous seat's hand; the view in
// `displaySlot` is the one seen to fly.
class OldMaidPickCardScript : public kivScript {
public:
    OldMaidPickCardScript(OldMaidTable& table, int displaySlot, int cardSlot);
    void ChangeState(int32_t state) override;

    OldMaidCardDisplay* GetFlyingCard() const { return m_pFlying; }

private:
    OldMaidTable& m_table;
    int m_nDisplaySlot;
    int m_nCardSlot;
    int m_nGiver;
    OldMaidCardDisplay* m_pFlying = nullptr;
};

// The current seat lays down the pair in its slots first < second.
class OldMaidRemoveSinglePairScript : public kivScript {
public:
    OldMaidRemoveSinglePairScript(OldMaidTable& table, int first, int second);
    void ChangeState(int32_t state) override;

    OldMaidCardDisplay* GetCard(int i) const { return m_apCards[i]; }

private:
    OldMaidTable& m_table;
    int m_nFirst;
    int m_nSecond;
    OldMaidCardDisplay* m_apCards[2] = {};
};

// The loser's remark and change into the troll.
class OldMaidHandDoneScript : public kivScript {
public:
    explicit OldMaidHandDoneScript(OldMaidTable& table) : m_table(table) {}
    void HandleState() override;

private:
    OldMaidTable& m_table;
};

// A cloud hides the seat's character, the troll stands in its place for a while, and a second
// cloud brings the character back: 255 ticks in all. Character clicks are refused meanwhile.
class OldMaidChangeToTrollScript : public kivScript {
public:
    static constexpr int kTicks = 255;

    OldMaidChangeToTrollScript(OldMaidTable& table, int seat, kivScript* caller);
    ~OldMaidChangeToTrollScript() override;
    void ChangeState(int32_t state) override;

    kivView* GetCloud() const { return m_pCloud; }
    kivView* GetFigure() const { return m_pFigure; }

private:
    OldMaidTable& m_table;
    int m_nSeat;
    int m_nPicture;
    int16_t m_nCounter = 0;
    int16_t m_nFigureCel = 6;
    kivView* m_pCloud = nullptr;
    kivView* m_pFigure = nullptr;
};
