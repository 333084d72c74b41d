/*
 * Keeps the bid on the ladder that the rules state supplies. Update sets the bounds and the
 * starting value for the seat that bids, and Step then moves the value between them.
 */
#include "Card/skat/skatbidspinbox.h"

#include "Card/skat/skatstate.h"

void SkatBidSpinBox::Step(int32_t direction) {
    const int value = GetValue();
    if (direction == 1) {
        const int lower = m_state.GetPreviousBid(value);
        // A neighbour below the minimum, or equal to the present value, leaves the box as it is.
        if (lower >= GetMinimum() && lower != value) SetValue(lower);
    } else {
        const int higher = m_state.GetNextBid(value);
        if (higher <= GetMaximum() && higher != value) SetValue(higher);
    }
}

void SkatBidSpinBox::Show() {
    const int stage = m_state.GetGameStage();
    const bool names =
        (stage == SKAT_GS_AUCTION_FM || stage == SKAT_GS_AUCTION_MR) && !m_state.IsCurrentPlayerResponder();
    if (names)
        kivSpinBox::Show();
    else
        kivSpinBox::Hide();
}

void SkatBidSpinBox::Update() {
    const int stage = m_state.GetGameStage();
    if ((stage != SKAT_GS_AUCTION_FM && stage != SKAT_GS_AUCTION_MR) || !m_state.IsCurrentPlayerBidder())
        return;
    const int next = m_state.GetNextBid(-1);
    SetMinimum(next);
    SetMaximum(SkatState::GetHighestBid());
    SetValue(next);
}
