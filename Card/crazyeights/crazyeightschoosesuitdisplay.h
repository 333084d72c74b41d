// The choose-suit panel of the player's own card design: four suit wells over the table that
// name the suit owed after a wild card, in place of the four suit buttons.
#pragma once

#include "kivlib/kivview.h"

class CrazyChooseSuitDisplay : public kivView {
public:
    // Hides the panel and the suit buttons with it.
    void Hide() override;
    void OnLeftDown(kivEvent& event) override;
    void OnLeftUp(kivEvent& event) override;

    // The suit button (0 to 3) whose well lies under x, in the panel's own pixels; -1 for none.
    static int GetWellAt(int x, int y);
};
