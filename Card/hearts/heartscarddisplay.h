// A card on the Hearts table. The human's clicks and drags on it become passes and plays,
// each checked against the rules state first.
#pragma once

#include "shell/card/carddisplay.h"

class HeartsTable;
class kivPlane;

class HeartsCardDisplay : public CardDisplay {
public:
    HeartsCardDisplay(HeartsTable& table, int owner, kivPlane* plane = nullptr)
        : CardDisplay(owner, plane), m_table(table) {}

    bool IsSelectable() override;
    void OnClick() override;
    void OnDrop() override;

protected:
    HeartsTable& m_table;

private:
    // Back to where the drag began.
    void GoBack();
    // A pass card chosen or taken back; the table then shows the choice.
    void AfterPassChange();
};
