/*
 * Turns clicks on the stock and the discard pile into the human's draw or pile take. IsSelectable
 * decides whether a click counts at all; OnClick then checks the tutorial step and, for the
 * discards, the rules. It ends by showing a reason or by starting the move in CanastaGame.
 */
#include "Card/canasta/canastapiledisplay.h"

#include "Card/canasta/canastadisplay.h"
#include "Card/canasta/canastagame.h"
#include "Card/canasta/canastaroom.h"
#include "Card/canasta/canastastate.h"
#include "Card/canasta/canastatable.h"
#include "kivlib/kivevent.h"

void CanastaPileDisplay::OnLeftUp(kivEvent& event) {
    if (event.m_bClaimed || !IsVisible() || !IsSelectable()) return;
    StockDisplay::OnLeftUp(event);
}

void CanastaPileDisplay::OnRightUp(kivEvent& event) {
    // Read before Release is called, so the test below sees whether the pile was pressed when the
    // button came up.
    const bool pressed = IsPressed();
    Release(event);
    if (!pressed || event.m_bClaimed || !IsVisible() || !IsHit(event) || !IsSelectable()) return;
    event.m_bClaimed = true;
    OnClick();
}

bool CanastaPileDisplay::IsSelectable() {
    const CanastaState& state = m_table.GetState();
    const CanastaDisplay& display = m_table.GetDisplay();
    if (m_table.GetHooks().IsTutorialRunning()) {
        if (display.GetTutorialState() == 0) return false;
        // The stock also accepts clicks in the pile-take step, so that OnClick can answer them
        // with the tutorial message.
        if (!m_bDiscards && !display.IsTutorialDrawStep() && !display.IsTutorialPileTakeStep()) return false;
    }
    const int seat = state.GetCurrentPlayer();
    return state.IsHuman(seat) && !state.Seat(seat).m_bHasDrawn && !m_table.GetRoom().HasActiveScript() &&
           !state.IsHandOver();
}

void CanastaPileDisplay::OnClick() {
    CanastaState& state = m_table.GetState();
    CanastaDisplay& display = m_table.GetDisplay();
    const bool tutorial = m_table.GetHooks().IsTutorialRunning();
    const int seat = state.GetCurrentPlayer();
    if (!m_bDiscards) {
        if (tutorial) {
            if (!display.IsTutorialDrawStep()) {
                display.ShowInvalidMoveMessage(CANASTA_REASON_TUTORIAL);
                return;
            }
            display.StepTutorial();
        }
        m_table.GetGame().DrawCard(seat);
        return;
    }
    int reason = 0;
    // Legality comes before the tutorial step, so an illegal take reports its own reason even
    // during the tutorial.
    if (!state.IsLegalPileTake(seat, state.GetDiscardPileTopCard(), reason)) {
        display.ShowInvalidMoveMessage(reason);
        return;
    }
    if (tutorial) {
        if (!display.IsTutorialPileTakeStep()) {
            display.ShowInvalidMoveMessage(CANASTA_REASON_TUTORIAL);
            return;
        }
        display.StepTutorial();
    }
    m_table.GetGame().PlayDiscardTopCard(seat);
}
