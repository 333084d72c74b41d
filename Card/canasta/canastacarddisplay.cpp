/*
 * Turns clicks and drags on a hand card into melds and discards. A click or drop is first checked
 * against the game rules, then against the tutorial, and only then passed to the game; a refused
 * one shows its reason or is quietly ignored. While a card is dragged, the meld under the pointer
 * lights up, and dropping the card clears the lights whether or not it was played.
 */
#include "Card/canasta/canastacarddisplay.h"

#include "Card/canasta/canastadisplay.h"
#include "Card/canasta/canastagame.h"
#include "Card/canasta/canastamelddisplay.h"
#include "Card/canasta/canastaroom.h"
#include "Card/canasta/canastastate.h"
#include "Card/canasta/canastatable.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivplane.h"

namespace canasta_card_display {

// Above the table's buttons (500), so a held card is not covered by them.
constexpr int kHeldPriority = 560;
constexpr int kDraggedAlpha = 150;
constexpr int kHighlighted = 3;

}  // namespace canasta_card_display

bool CanastaCardDisplay::IsSelectable() {
    CanastaRoom& room = m_table.GetRoom();
    // During an animation the state and the views can differ, so no card may be picked then.
    if (room.HasActiveScript()) return false;
    const CanastaState& state = m_table.GetState();
    const int seat = m_nOwner;
    // The range test must come first, because the owner is used as a seat index and cards that
    // belong to no seat carry values such as -1.
    if (seat < 0 || seat >= CANASTA_NUM_SEATS || !state.IsHuman(seat) || seat != state.GetCurrentPlayer())
        return false;
    if (!state.Seat(seat).m_bHasDrawn || state.IsPileTakeComplete(seat)) return false;
    // Tutorial state 0 means that a step has just been passed and the next is not shown yet, so
    // cards stay locked.
    if (m_table.GetHooks().IsTutorialRunning()) return m_table.GetDisplay().GetTutorialState() != 0;
    return true;
}

// Not a plain test: an accepted move also steps the tutorial on. Call it once per move, after the
// legality check and directly before the play. Outside the tutorial it lets everything through,
// whatever the argument.
bool CanastaCardDisplay::PassesTutorial(bool allowed) {
    if (!m_table.GetHooks().IsTutorialRunning()) return true;
    CanastaDisplay& display = m_table.GetDisplay();
    if (!allowed) {
        display.ShowInvalidMoveMessage(CANASTA_REASON_TUTORIAL);
        return false;
    }
    display.StepTutorial();
    return true;
}

void CanastaCardDisplay::OnClick() {
    CanastaState& state = m_table.GetState();
    CanastaDisplay& display = m_table.GetDisplay();
    const int seat = m_nOwner;
    const CardCode card = m_nCard;
    int reason = 0;
    if (CanastaState::IsBlackThree(card)) {
        // Without the right to meld black threes the click does nothing and shows no message.
        if (!state.CanMeldBlackThrees(seat)) return;
        if (!state.IsLegalMeld(seat, card, CANASTA_ROW_BLACK_THREES, reason)) {
            display.ShowInvalidMoveMessage(reason);
            return;
        }
        if (PassesTutorial(display.IsTutorialCardAllowed(card, true)))
            m_table.GetGame().PlayCard(seat, card, CANASTA_ROW_BLACK_THREES);
        return;
    }
    // A wild card fits several rows and a click names none, so it has to be dragged.
    if (CanastaState::IsWildCard(card)) return;
    const int row = GetRank(card);
    if (!state.IsLegalMeld(seat, card, row, reason)) {
        display.ShowInvalidMoveMessage(reason);
        return;
    }
    if (PassesTutorial(display.IsTutorialCardAllowed(card, true)))
        m_table.GetGame().PlayCard(seat, card, row);
}

bool CanastaCardDisplay::DropAt(int x, int y) {
    CanastaState& state = m_table.GetState();
    CanastaDisplay& display = m_table.GetDisplay();
    CanastaGame& game = m_table.GetGame();
    const int seat = m_nOwner;
    const int team = CanastaState::GetTeam(seat);
    const CardCode card = m_nCard;
    const int rank = GetRank(card);
    int reason = 0;
    const auto meldOn = [&](int row, bool allowed) {
        if (!PassesTutorial(allowed)) return false;
        game.MeldCard(seat, card, row);
        return true;
    };
    // Tested before any meld, so a point inside this area always means a discard.
    if (CanastaDisplay::IsInDiscardArea(x, y)) {
        if (!state.IsLegalDiscard(seat, card, reason)) {
            display.ShowInvalidMoveMessage(reason);
            return false;
        }
        if (!PassesTutorial(display.IsTutorialDiscardAllowed(card))) return false;
        game.DiscardCard(seat, card);
        return true;
    }
    // A card with a row of its own can go only to its own team's meld of that rank. Dropped on
    // another meld it returns without a message.
    if (rank >= CANASTA_FIRST_RANK_ROW && rank <= CANASTA_LAST_RANK_ROW) {
        CanastaMeldDisplay* meld = display.GetMeld(team, rank);
        if (!meld || !meld->ContainsPoint(x, y)) return false;
        if (!state.IsLegalMeld(seat, card, rank, reason)) {
            display.ShowInvalidMoveMessage(reason);
            return false;
        }
        return meldOn(rank, display.IsTutorialMeldAllowed(card, rank));
    }
    if (CanastaState::IsWildCard(card)) {
        for (int row = CANASTA_FIRST_RANK_ROW; row <= CANASTA_LAST_RANK_ROW; row++) {
            CanastaMeldDisplay* meld = display.GetMeld(team, row);
            if (!meld || !meld->ContainsPoint(x, y)) continue;
            if (!state.IsLegalMeld(seat, card, row, reason)) {
                display.ShowInvalidMoveMessage(reason);
                // Goes on after a refusal, so another meld that also covers the point can still
                // take the card. The first legal one wins.
                continue;
            }
            return meldOn(row, display.IsTutorialMeldAllowed(card, row));
        }
        return false;
    }
    if (CanastaState::IsBlackThree(card) && state.CanMeldBlackThrees(seat)) {
        CanastaMeldDisplay* meld = display.GetMeld(team, CANASTA_ROW_BLACK_THREES);
        if (!meld || !meld->ContainsPoint(x, y)) return false;
        if (!state.IsLegalMeld(seat, card, CANASTA_ROW_BLACK_THREES, reason)) {
            display.ShowInvalidMoveMessage(reason);
            return false;
        }
        return meldOn(CANASTA_ROW_BLACK_THREES,
                      display.IsTutorialMeldAllowed(card, CANASTA_ROW_BLACK_THREES));
    }
    return false;
}

void CanastaCardDisplay::OnDrop() {
    SetAlpha(255);
    kivPlane* plane = GetPlane();
    // The pointer decides where the card was dropped, not the card's corner; the card's own
    // position serves only when there is no plane.
    const int x = plane ? plane->GetMouseX() : GetX();
    const int y = plane ? plane->GetMouseY() : GetY();
    const bool played = DropAt(x, y);
    // Comes before the early return so that the highlights go out after a successful drop too.
    m_table.GetDisplay().ResetMeldHighlights();
    if (played) return;
    // Only a refused card goes back to its old place and priority. After a play the hand has
    // changed, and its old spot no longer applies.
    SetPriority(GetSavedPriority());
    SetPosition(GetStartX(), GetStartY());
}

void CanastaCardDisplay::LightMelds(int x, int y) {
    const CanastaState& state = m_table.GetState();
    CanastaDisplay& display = m_table.GetDisplay();
    const int team = CanastaState::GetTeam(m_nOwner);
    // Sets the meld both ways, so a row that the pointer has left goes dark on the next mouse
    // move.
    const auto light = [&](int row, bool over) {
        CanastaMeldDisplay* meld = display.GetMeld(team, row);
        if (!meld) return;
        meld->SetFree(!over);
        meld->SetState(over ? canasta_card_display::kHighlighted : 0);
    };
    const int rank = GetRank(m_nCard);
    if (CanastaState::IsWildCard(m_nCard)) {
        bool lit = false;
        for (int row = CANASTA_FIRST_RANK_ROW; row <= CANASTA_LAST_RANK_ROW; row++) {
            CanastaMeldDisplay* meld = display.GetMeld(team, row);
            // Only the first meld under the pointer lights up, even where two overlap. Legality is
            // not tested here, so a lit meld can still refuse the card.
            const bool over = !lit && meld && meld->ContainsPoint(x, y);
            lit = lit || over;
            light(row, over);
        }
    } else if (CanastaState::IsBlackThree(m_nCard)) {
        if (state.CanMeldBlackThrees(m_nOwner)) {
            CanastaMeldDisplay* meld = display.GetMeld(team, CANASTA_ROW_BLACK_THREES);
            light(CANASTA_ROW_BLACK_THREES, meld && meld->ContainsPoint(x, y));
        }
    } else if (rank >= CANASTA_FIRST_RANK_ROW && rank <= CANASTA_LAST_RANK_ROW) {
        CanastaMeldDisplay* meld = display.GetMeld(team, rank);
        light(rank, meld && meld->ContainsPoint(x, y));
    }
}

void CanastaCardDisplay::OnMouseMove(kivEvent& event) {
    if (m_table.GetRoom().HasActiveScript()) return;
    CardDisplay::OnMouseMove(event);
    // The base class handles the event first, so IsPressed already reflects this move.
    if (!IsPressed()) {
        SetAlpha(255);
        return;
    }
    SetAlpha(canasta_card_display::kDraggedAlpha);
    SetPriority(canasta_card_display::kHeldPriority);
    kivPlane* plane = GetPlane();
    if (plane) LightMelds(plane->GetMouseX(), plane->GetMouseY());
}
