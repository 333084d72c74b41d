// A card of the Canasta table. A card of the human's hand melds onto its own row with a click;
// dragged, it melds onto the meld view it is dropped on (the only way to play a wild card) or is
// discarded on the table's centre. The animations, the piles and the fanned melds use it only to
// show a card.
#pragma once

#include "shell/card/carddisplay.h"

class CanastaTable;
class kivPlane;

class CanastaCardDisplay : public CardDisplay {
public:
    CanastaCardDisplay(CanastaTable& table, int owner, kivPlane* plane = nullptr)
        : CardDisplay(owner, plane), m_table(table) {}

    bool IsSelectable() override;
    void OnClick() override;
    void OnDrop() override;
    void OnMouseMove(kivEvent& event) override;

    // The drop of the card at a point of the table; false when nothing was played and the card
    // goes back.
    bool DropAt(int x, int y);

private:
    // The tutorial lets the move through; otherwise its message.
    bool PassesTutorial(bool allowed);
    void LightMelds(int x, int y);

    CanastaTable& m_table;
};
