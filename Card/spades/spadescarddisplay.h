// A card on the Spades table. South's clicks and drops on it become plays, each checked against
// the rules state first.
#pragma once

#include "shell/card/carddisplay.h"

class SpadesTable;
class kivPlane;

class SpadesCardDisplay : public CardDisplay {
public:
    SpadesCardDisplay(SpadesTable& table, int owner, kivPlane* plane = nullptr)
        : CardDisplay(owner, plane), m_table(table) {}

    bool IsSelectable() override;
    void OnClick() override;
    void OnDrop() override;

private:
    // Back to where the drag began.
    void GoBack();
    // During the tutorial, a card other than the one expected is refused with its message.
    bool IsRefusedByTutorial();

    SpadesTable& m_table;
};
