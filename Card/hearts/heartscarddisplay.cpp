/*
 * Turns the human's clicks and drags on a card into plays and pass choices. IsSelectable is the
 * gate: the seat must be human, on turn and without a card on the table, and no script may be
 * running. OnClick and OnDrop then ask the rules state, or the lesson during the tutorial, and
 * answer a refusal with a message box. An accepted play is handed to HeartsPlayCardScript, while a
 * pass choice changes the state at once and ends in AfterPassChange.
 */
#include "Card/hearts/heartscarddisplay.h"

#include "Card/hearts/heartsanimations.h"
#include "Card/hearts/heartsdisplay.h"
#include "Card/hearts/heartsroom.h"
#include "Card/hearts/heartssounds.h"
#include "Card/hearts/heartsstate.h"
#include "Card/hearts/heartstable.h"
#include "kivlib/kivrect.h"
#include "shell/tutorial.h"

namespace {

// No seat is left to pass. This already holds between the last pass and the exchange of the cards,
// which is why IsSelectable also looks at m_bPassStarted.
bool IsPlaying(const HeartsState& state) {
    return state.GetPlayerToPass() == -1;
}

}  // namespace

bool HeartsCardDisplay::IsSelectable() {
    HeartsRoom& room = m_table.GetRoom();
    if (room.HasActiveScript()) return false;
    const HeartsState& state = m_table.GetState();
    // An owner outside the seats is turned away before it is used to ask for a player.
    if (m_nOwner < 0 || m_nOwner >= HEARTS_NUM_PLAYERS) return false;
    if (!m_table.GetHooks().IsPlayerHuman(m_nOwner)) return false;
    if (m_nOwner != state.GetCurrentPlayer() || state.GetPlayerCardPlayed(m_nOwner) != EMPTY_CARD ||
        state.IsTrickComplete())
        return false;
    // The tutorial's script says when South moves.
    if (room.IsTutorialRunning()) return m_table.GetDisplay().GetTutorialExpectedStep() != 0;
    // Once every seat has chosen, no card is played before the passed cards are exchanged.
    return !IsPlaying(state) || state.Live().m_bPassStarted;
}

// IsLegalPlay only asks; the play itself is left to the animation script. In the pass phase a
// click toggles the card: a chosen one is taken back, another is chosen if there is room.
void HeartsCardDisplay::OnClick() {
    HeartsRoom& room = m_table.GetRoom();
    HeartsState& state = m_table.GetState();
    HeartsDisplay& display = m_table.GetDisplay();
    const bool tutorial = room.IsTutorialRunning();
    if (IsPlaying(state)) {
        int reason = HEARTS_LEGAL;
        if (!state.IsLegalPlay(m_nOwner, m_nCard, &reason)) {
            display.ShowInvalidPlay(reason);
            return;
        }
        if (tutorial && !display.IsTutorialPlay(m_nOwner, m_nCard)) {
            display.ShowInvalidPlay(HEARTS_TUTORIAL_WRONG_CARD);
            return;
        }
        room.StartAnimation(new HeartsPlayCardScript(m_table, m_nOwner, m_nCard));
        return;
    }
    if (state.IsPassCardSelected(m_nOwner, m_nCard)) {
        state.UnselectPassCard(m_nOwner, m_nCard);
        // The hand is sorted again when a card is taken back, but not when one is chosen.
        SortCardsWithTrump(state.GetHand(m_nOwner), HEARTS_HAND_SIZE, HEARTS);
    } else if (!tutorial || display.IsTutorialPlay(m_nOwner, m_nCard)) {
        // A fourth card leaves the choice as it is.
        if (state.CountPassCardsChosen(m_nOwner) < HEARTS_PASS_COUNT) state.SelectPassCard(m_nOwner, m_nCard);
    } else {
        display.ShowInvalidPlay(HEARTS_TUTORIAL_BAD_PASS);
    }
    PlayCardTableSound(HEARTS_SOUND_CARD_CHOSEN);
    AfterPassChange();
}

void HeartsCardDisplay::OnDrop() {
    HeartsRoom& room = m_table.GetRoom();
    HeartsState& state = m_table.GetState();
    HeartsDisplay& display = m_table.GetDisplay();
    bool onTable = false;
    if (kivRect* area = display.GetDropArea()) {
        // The whole card must lie inside the area, edges included: with the right edge at 400, a
        // card 70 wide may have its left side at 330 but not at 331. Without a drop area the card
        // counts as dropped off the table.
        const Rect& r = area->GetRect();
        onTable = GetX() >= r.left && GetY() >= r.top && GetX() + GetWidth() <= r.right &&
                  GetY() + GetHeight() <= r.bottom;
    }
    const bool tutorial = room.IsTutorialRunning();
    if (IsPlaying(state)) {
        int reason = HEARTS_LEGAL;
        if (!onTable) {
            GoBack();
            return;
        }
        if (!state.IsLegalPlay(m_nOwner, m_nCard, &reason)) {
            GoBack();
            display.ShowInvalidPlay(reason);
            return;
        }
        if (tutorial && !display.IsTutorialPlay(m_nOwner, m_nCard)) {
            GoBack();
            display.ShowInvalidPlay(HEARTS_TUTORIAL_WRONG_CARD);
            return;
        }
        // The card flies on from where it was dropped.
        room.StartAnimation(new HeartsPlayCardScript(m_table, m_nOwner, m_nCard));
        return;
    }
    const bool chosen = state.IsPassCardSelected(m_nOwner, m_nCard);
    if (onTable) {
        if (!chosen) {
            if (tutorial && !display.IsTutorialPlay(m_nOwner, m_nCard)) {
                display.ShowInvalidPlay(HEARTS_TUTORIAL_BAD_PASS);
            } else {
                if (state.CountPassCardsChosen(m_nOwner) < HEARTS_PASS_COUNT)
                    state.SelectPassCard(m_nOwner, m_nCard);
                PlayCardTableSound(HEARTS_SOUND_CARD_CHOSEN);
            }
        }
    } else if (chosen) {
        state.UnselectPassCard(m_nOwner, m_nCard);
        SortCardsWithTrump(state.GetHand(m_nOwner), HEARTS_HAND_SIZE, HEARTS);
        PlayCardTableSound(HEARTS_SOUND_CARD_CHOSEN);
    }
    // Whatever became of the choice, the dragged card first returns to its start; the redraw that
    // follows puts it where the state has it.
    GoBack();
    AfterPassChange();
}

void HeartsCardDisplay::GoBack() {
    SetPriority(GetSavedPriority());
    SetPosition(GetStartX(), GetStartY());
}

// In the tutorial the table is redrawn here and the pointers follow. Otherwise the cued room
// script takes the next step, which begins with a redraw.
void HeartsCardDisplay::AfterPassChange() {
    HeartsRoom& room = m_table.GetRoom();
    if (room.IsTutorialRunning()) {
        m_table.GetDisplay().Refresh();
        if (Tutorial* tutorial = room.GetTutorial()) tutorial->UpdatePointers();
    } else
        room.CueRoomScript(0);
}
