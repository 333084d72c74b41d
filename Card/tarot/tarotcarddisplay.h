// A card on the Tarot table: in a hand, on the table, in the chien or the poignee panel, or on
// its way. The human's clicks and drops on it move cards to and from the chien and the shown
// poignee, or play them; the rules state decides what is allowed.
#pragma once

#include "shell/card/carddisplay.h"

class TarotTable;
class kivPlane;

class TarotCardDisplay : public CardDisplay {
public:
    TarotCardDisplay(TarotTable& table, int owner, kivPlane* plane = nullptr)
        : CardDisplay(owner, plane), m_table(table) {}

    bool IsSelectable() override;
    void OnClick() override;
    void OnDrop() override;
    // Faces from the tarot deck by variant; backs from the deck's back.
    int GetCardView() override;
    int GetCardCel() override;

    // The cel of a face: suits spades, hearts, diamonds, clubs, then the trumps and the excuse.
    static int GetFaceCel(CardCode card);

private:
    void Act();

    TarotTable& m_table;
};
