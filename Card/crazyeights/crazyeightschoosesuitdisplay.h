// The choose-suit panel of the player's own card design: four suit wells over the table that
// name the suit owed after a wild card, in place of the four suit buttons.
#pragma once

#include "kivlib/kivview.h"

class CrazyDisplay;

class CrazyChooseSuitDisplay : public kivView {
public:
    explicit CrazyChooseSuitDisplay(CrazyDisplay& display) : m_pDisplay(&display) {}
    // The display is going: the panel answers nothing from now on.
    void Detach() { m_pDisplay = nullptr; }

    // Hides the panel and the suit buttons with it.
    void Hide() override;
    void OnLeftDown(kivEvent& event) override;
    void OnLeftUp(kivEvent& event) override;

    // The suit button (0 to 3) whose well lies under x, in the panel's own pixels; -1 for none.
    static int GetWellAt(int x, int y);

private:
    CrazyDisplay* m_pDisplay;
};
