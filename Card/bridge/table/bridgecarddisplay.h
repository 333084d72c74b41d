// A card on the Bridge table. The human's right click or a drop wholly inside the play area
// plays it, once the rules state has allowed it.
#pragma once

#include "shell/card/carddisplay.h"

class BridgeTable;
class kivPlane;

class BridgeCardDisplay : public CardDisplay {
public:
    BridgeCardDisplay(BridgeTable& table, int owner, kivPlane* plane = nullptr)
        : CardDisplay(owner, plane), m_table(table) {}

    bool IsSelectable() override;
    void OnClick() override;
    void OnDrop() override;

protected:
    BridgeTable& m_table;

private:
    // False, with the refusal's message, when the card may not be played now.
    bool Play();
    // Back to the place and priority it had when the drag began.
    void GoBack();
};
