/*
 * Turns pointer events on a card into a choice of hand slot, and picks the view and cel each card
 * is drawn with. A choice reaches the game only on the turn of the human seat that holds the card;
 * hovering just stores a new lift and asks the display for a redraw.
 */
#include "Card/spaceflight/spaceflightcarddisplay.h"

#include "Card/spaceflight/spaceflightdisplay.h"
#include "Card/spaceflight/spaceflightgame.h"
#include "Card/spaceflight/spaceflightpictures.h"
#include "Card/spaceflight/spaceflightroom.h"
#include "Card/spaceflight/spaceflightstate.h"
#include "Card/spaceflight/spaceflighttable.h"
#include "kivlib/kivevent.h"
#include "kivlib/platform/debuglog.h"

namespace space_flight_card_detail {

constexpr int kHoverLift = 20;

}  // namespace space_flight_card_detail

void SpaceFlightCardDisplay::OnLeftDown(kivEvent& event) {
    if (event.m_bClaimed || !IsHit(event)) return;
    event.m_bClaimed = true;
    if (!m_pTable) return;
    const SpaceFlightState& state = m_pTable->GetState();
    // A running script holds back the choice, but the click stays claimed and the table is still
    // redrawn.
    if (state.GetPhase() == PHASE_CHOOSE && m_nSeat == state.GetCurrentPlayer() &&
        state.IsCurrentPlayerHuman() && !m_pTable->GetRoom().HasActiveScript())
        m_pTable->GetGame().SelectCard(m_nHandSlot);
    m_pTable->GetDisplay().Refresh();
}

void SpaceFlightCardDisplay::OnRightDown(kivEvent& event) {
    if (event.m_bClaimed || !IsHit(event)) return;
    DebugLog("*** SpaceFlightCardDisplay: p=%d; cardIndex=%d; value=%d; suit=%d; rank=%d\n", m_nSeat,
             m_nHandSlot, m_nCard, GetSuit(m_nCard), GetRank(m_nCard));
    // The event is left unclaimed up to here, since OnLeftDown returns at once on a claimed one.
    OnLeftDown(event);
}

void SpaceFlightCardDisplay::OnMouseMove(kivEvent& event) {
    const int lift = IsVisible() && IsHit(event) ? space_flight_card_detail::kHoverLift : 0;
    if (lift == m_nHoverLift) return;
    m_nHoverLift = lift;
    if (m_pTable) m_pTable->GetDisplay().Refresh();
}

int SpaceFlightCardDisplay::GetCardView() {
    if (m_nSeat > 0 || m_nCard == FACE_DOWN_CARD || m_bFaceDown) return SPACE_FLIGHT_BACK_VIEW;
    return SPACE_FLIGHT_FACE_VIEW;
}

int SpaceFlightCardDisplay::GetCardCel() {
    if (GetCardView() == SPACE_FLIGHT_BACK_VIEW) return m_nVariant;
    // Kinds and ranks count from 1, cels from 0: kind 2, rank 4 gives one full row plus 3.
    return (GetSuit(m_nCard) - 1) * SPACE_FLIGHT_FACE_ROW + GetRank(m_nCard) - 1;
}

CardDisplay* SpaceFlightStockDisplay::CreateCardDisplay(kivPlane* plane) {
    auto* card = new SpaceFlightCardDisplay(&m_table, plane);
    card->m_nCard = FACE_DOWN_CARD;
    return card;
}

int SpaceFlightStockDisplay::GetEdgeView() {
    return SPACE_FLIGHT_EDGE_VIEW;
}
