// A card on the Pitch table. South's clicks and drops on it become plays, each checked against
// the rules state first.
#pragma once

#include "shell/card/carddisplay.h"

class PitchTable;
class kivPlane;

class PitchCardDisplay : public CardDisplay {
public:
    PitchCardDisplay(PitchTable& table, int owner, kivPlane* plane = nullptr)
        : CardDisplay(owner, plane), m_table(table) {}

    bool IsSelectable() override;
    void OnClick() override;
    void OnDrop() override;

private:
    // Back to where the drag began.
    void GoBack();

    PitchTable& m_table;
};
