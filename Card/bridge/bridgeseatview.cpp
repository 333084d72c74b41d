/*
 * Answers what a seat can see by reading the live hand state through a reference, copying nothing.
 * GetVisibleSeat picks the one other open hand, and GetHeldCards gives out cards for that seat and
 * its own alone. Trick queries read the current trick from the live fields and earlier ones from
 * the history.
 */
#include "Card/bridge/bridgeseatview.h"

namespace {

bool SeatViewIsSeat(int seat) {
    return seat >= 0 && seat < BRIDGE_NUM_PLAYERS;
}

}  // namespace

BridgeSeatView::BridgeSeatView(const BridgeState& state, int seat, bool fourDealScoring)
    : CardSeatView<BridgeState>(state, seat), m_live(state.Live()), m_bFourDeal(fourDealScoring) {}

int BridgeSeatView::GetVisibleSeat() const {
    const int declarer = m_live.declarer;
    if (!m_live.playStarted || !SeatViewIsSeat(declarer) || !SeatViewIsSeat(m_nSeat)) return -1;
    const int dummy = BridgeState::GetPartner(declarer);
    return m_nSeat == dummy ? declarer : dummy;
}

const CardCode* BridgeSeatView::GetHeldCards(int seat) const {
    if (!SeatViewIsSeat(seat) || (seat != m_nSeat && seat != GetVisibleSeat())) return nullptr;
    return m_live.players[seat].hand;
}

int BridgeSeatView::GetLeaderOf(int trick) const {
    if (trick < 1 || trick > m_live.trickNumber || trick > BRIDGE_NUM_TRICKS) return -1;
    if (trick == m_live.trickNumber) return m_live.trickLeader;
    // Tricks count from 1 and the history from 0, so trick 3 is in slot 2.
    return m_live.tricks[trick - 1].leader;
}

CardCode BridgeSeatView::GetTrickCard(int trick, int seat) const {
    if (!SeatViewIsSeat(seat) || trick < 1 || trick > m_live.trickNumber || trick > BRIDGE_NUM_TRICKS)
        return EMPTY_CARD;
    if (trick == m_live.trickNumber) return m_live.players[seat].cardPlayed;
    return m_live.tricks[trick - 1].cards[seat];
}
