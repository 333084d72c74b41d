/*
 * Turns a press into a flag on the hold pile in the rules state and a release back again, with a
 * refresh of the display each time to redraw it.
 */
#include "Card/spite/spiteexpandbutton.h"

#include "Card/spite/spitedisplay.h"
#include "Card/spite/spitestate.h"
#include "Card/spite/spitetable.h"

void SpiteExpandButton::SetExpanded(bool expanded) {
    m_table.GetState().Pile(m_nPile).m_bExpanded = expanded;
    m_table.GetDisplay().Refresh();
}

void SpiteExpandButton::OnLeftDown(kivEvent& event) {
    SetExpanded(true);
    kivButton::OnLeftDown(event);
}

void SpiteExpandButton::OnLeftUp(kivEvent& event) {
    SetExpanded(false);
    kivButton::OnLeftUp(event);
}

void SpiteExpandButton::Show() {
    // One card covers nothing, so asking for the button hides it instead.
    if (m_table.GetState().Pile(m_nPile).Count() <= 1) {
        Hide();
        return;
    }
    kivButton::Show();
}
