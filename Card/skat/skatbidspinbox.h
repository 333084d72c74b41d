// The bid dialog's spin box: it walks the bid ladder of the rules state one step at a time,
// from the step above the standing bid up to the highest bid, and shows only for the seat
// that names numbers.
#pragma once

#include "kivlib/kivspinbox.h"

class SkatState;

class SkatBidSpinBox : public kivSpinBox {
public:
    explicit SkatBidSpinBox(SkatState& state) : m_state(state) {}

    // Direction 1 goes one ladder step down, 0 one step up, never past the bounds.
    void Step(int32_t direction) override;
    // Hidden unless the current seat names numbers in the auction.
    void Show() override;
    // For the seat naming numbers: the range from the next step to the highest bid, and the
    // value at the next step.
    void Update();

private:
    SkatState& m_state;
};
