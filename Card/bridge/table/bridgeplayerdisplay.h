// One seat of the Bridge table: its figure with the compass tag and the dummy line on its
// plaque, its hand fan (face up, face down, or laid out as the dummy) and its card in the trick.
#pragma once

#include "Card/bridge/bridgehandstate.h"
#include "kivlib/kivlib.h"

class BridgeCardDisplay;
class BridgeTable;

class BridgePlayerDisplay : public kivObject {
public:
    explicit BridgePlayerDisplay(BridgeTable& table) : m_table(table) {}
    ~BridgePlayerDisplay() override;

    void Init(int seat);
    void Refresh();
    // The compass tag on the plaque, then the figure.
    void ShowCharacter();

    int GetSeat() const { return m_nSeat; }
    BridgeCardDisplay* GetHandCard(int n) const { return m_apHand[n]; }
    BridgeCardDisplay* GetTrickCard() const { return m_pTrickCard; }
    // The visible hand display that shows the card; null when none does.
    BridgeCardDisplay* FindHandCard(CardCode card) const;

private:
    BridgeTable& m_table;
    int m_nSeat = 0;
    BridgeCardDisplay* m_apHand[BRIDGE_NUM_TRICKS] = {};
    BridgeCardDisplay* m_pTrickCard = nullptr;
};
