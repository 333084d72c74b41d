/*
 * Turns mouse and keyboard input on a seat's pile into a played card. Both mouse buttons share the
 * stock's left-button path, and the space bar calls OnClick directly. OnClick asks IsSelectable
 * before the game plays the card.
 */
#include "Card/war/warcarddisplay.h"

#include "Card/war/wargame.h"
#include "Card/war/warroom.h"
#include "Card/war/warstate.h"
#include "Card/war/wartable.h"
#include "kivlib/kivevent.h"

namespace war_card_detail {

constexpr int kWarSpaceKey = ' ';
// The other seat's pile.
constexpr int kHintOtherStock = 1000352;

}  // namespace war_card_detail

void WarStockDisplay::OnRightDown(kivEvent& event) {
    StockDisplay::OnLeftDown(event);
}

void WarStockDisplay::OnRightUp(kivEvent& event) {
    StockDisplay::OnLeftUp(event);
}

// The key is claimed only by a pile that may play, so the other pile can still take it. Claiming
// comes before the play, which may pass the turn: otherwise the same press could play for both
// seats.
void WarStockDisplay::OnKey(kivEvent& event) {
    if (event.m_bClaimed || event.m_nKey != war_card_detail::kWarSpaceKey) return;
    m_bFromKey = true;
    if (IsSelectable()) {
        event.m_bClaimed = true;
        OnClick();
    }
    m_bFromKey = false;
}

// Asking has a side effect: a mouse click on the wrong pile shows a hint. The flag from OnKey
// keeps the space bar from doing so, as each pile may see that key.
bool WarStockDisplay::IsSelectable() {
    const WarState& state = m_table.GetState();
    WarRoom& room = m_table.GetRoom();
    const bool busy = room.HasActiveScript();
    WarRoomHooks& hooks = m_table.GetHooks();
    const int turn = state.GetCurrentPlayer();
    if (!m_bFromKey && !busy) {
        if (hooks.IsPlayerHuman(WAR_NORTH) && turn != m_nSeat)
            room.ShowHintMessageOf(war_card_detail::kHintOtherStock);
        if (m_nSeat == WAR_NORTH && !hooks.IsPlayerHuman(WAR_NORTH))
            room.ShowHintMessageOf(war_card_detail::kHintOtherStock);
    }
    return hooks.IsPlayerHuman(m_nSeat) && turn == m_nSeat && !busy && !state.IsGameOver();
}

void WarStockDisplay::OnClick() {
    if (IsSelectable()) m_table.GetGame().PlayHumanCard();
}

CardDisplay* WarStockDisplay::CreateCardDisplay(kivPlane* plane) {
    WarCardDisplay* card = new WarCardDisplay(m_nSeat, plane);
    // The card takes the pile's variant so that it matches the pile it comes from.
    card->m_nVariant = m_nVariant;
    return card;
}
