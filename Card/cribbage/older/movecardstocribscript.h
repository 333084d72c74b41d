// A seat's two crib cards carried into the crib of the older Cribbage, the card with the higher
// hand index first, as the room script's child.
#pragma once

#include "kivlib/kivscript.h"

class MoveCardsToCribScript : public kivScript {
public:
    explicit MoveCardsToCribScript(int seat) : m_nSeat(seat) {}
    void ChangeState(int32_t state) override;

private:
    int m_nSeat;
    int m_nCard = 1;
};
