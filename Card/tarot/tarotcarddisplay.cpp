/*
 * Gives a Tarot card its picture and turns clicks and drops on it into moves of the game.
 * IsSelectable decides by phase and owner whether the card may be taken up. OnClick and OnDrop
 * both go through Act, which calls the TarotGame method that fits the phase; a drop first checks
 * where the card landed. Afterwards they cue the room script, unless a play has started an
 * animation that will do so itself.
 */
#include "Card/tarot/tarotcarddisplay.h"

#include "Card/tarot/tarotchiendisplay.h"
#include "Card/tarot/tarotdisplay.h"
#include "Card/tarot/tarotgame.h"
#include "Card/tarot/tarotpictures.h"
#include "Card/tarot/tarotpoigneedisplay.h"
#include "Card/tarot/tarotroom.h"
#include "Card/tarot/tarotstate.h"
#include "Card/tarot/tarottable.h"
#include "kivlib/kivrect.h"
#include "kivlib/platform/kivassert.h"

#define TAROT_CARD_ASSERT(text) Assert(text, "tarotdisplay", __LINE__)

namespace tarot_card_display {

// The line under the chien and poignee panels' top: a card dropped above it lies in the panel.
constexpr int kPanelDropDepth = 100;

}  // namespace tarot_card_display

// Each plain suit takes 14 cels in a row, so the 5 of diamonds is 28 + 4 = 32. Trumps start at 56,
// which puts the 21 at cel 76, directly before the excuse of rank 1 at 77.
int TarotCardDisplay::GetFaceCel(CardCode card) {
    const int rank = GetRank(card);
    switch (GetSuit(card)) {
        case SPADES:
            return rank - 1;
        case HEARTS:
            return 14 + rank - 1;
        case DIAMONDS:
            return 28 + rank - 1;
        case CLUBS:
            return 42 + rank - 1;
        case TAROT_TRUMPS:
            return 56 + rank - 1;
        case TAROT_EXCUSE:
            return 77 + rank - 1;
        default:
            TAROT_CARD_ASSERT("false");
            return 56 + rank - 1;
    }
}

int TarotCardDisplay::GetCardView() {
    if (m_nCard == FACE_DOWN_CARD) return CardDisplay::GetCardView();
    return tarot_pictures::kFaces + m_nVariant;
}

int TarotCardDisplay::GetCardCel() {
    // For a back the view comes from the base class and the variant picks the cel; for a face the
    // variant picks the view and the card picks the cel.
    if (m_nCard == FACE_DOWN_CARD) return m_nVariant;
    return GetFaceCel(m_nCard);
}

bool TarotCardDisplay::IsSelectable() {
    if (m_table.GetRoom().HasActiveScript()) return false;
    const TarotState& state = m_table.GetState();
    CardGameHost& host = state.Host();
    // A negative owner means no seat, as with the cards of the chien panel, so the check for a
    // human is left to the phase cases below.
    if (m_nOwner >= 0 && !host.IsPlayerHuman(m_nOwner)) return false;
    const int taker = state.GetTaker();
    switch (state.GetPhase()) {
        case TAROT_PHASE_DISCARD:
            if (taker < 0 || !host.IsPlayerHuman(taker)) return false;
            // Cards can go both ways during the discard: out of the taker's hand, or back out of
            // the chien.
            return m_nOwner == taker || HasCard(state.GetChien(), TAROT_CHIEN_SIZE, m_nCard);
        case TAROT_PHASE_POIGNEE: {
            const int seat = state.Live().m_nPoigneeSeat;
            return TarotState::IsSeat(seat) && host.IsPlayerHuman(seat);
        }
        case TAROT_PHASE_PLAY:
            return m_nOwner == state.GetNextPlayer();
        default:
            return false;
    }
}

void TarotCardDisplay::Act() {
    TarotState& state = m_table.GetState();
    TarotGame& game = m_table.GetGame();
    switch (state.GetPhase()) {
        case TAROT_PHASE_DISCARD:
            game.TransferChienCard(m_nCard, true);
            break;
        case TAROT_PHASE_POIGNEE:
            game.TransferPoigneeCard(m_nCard);
            break;
        case TAROT_PHASE_PLAY: {
            // IsLegalPlay fills this in when it refuses, and ShowInvalidPlay uses it to tell the
            // player why.
            int reason = TAROT_LEGAL;
            if (state.IsLegalPlay(m_nOwner, m_nCard, &reason)) {
                game.PlayCard(m_nOwner, m_nCard);
                return;
            }
            m_table.GetDisplay().ShowInvalidPlay(reason);
            break;
        }
        default:
            break;
    }
}

void TarotCardDisplay::OnClick() {
    const bool plays = m_table.GetState().GetPhase() == TAROT_PHASE_PLAY;
    Act();
    // A play's animation cues the flow itself; a refused play, a transfer or nothing done
    // shows the table again now.
    if (!plays || !m_table.GetRoom().HasActiveScript()) m_table.GetRoom().CueRoomScript(0);
}

void TarotCardDisplay::OnDrop() {
    using namespace tarot_card_display;
    TarotState& state = m_table.GetState();
    TarotDisplay& display = m_table.GetDisplay();
    switch (state.GetPhase()) {
        case TAROT_PHASE_DISCARD:
        case TAROT_PHASE_POIGNEE: {
            const bool chien = state.GetPhase() == TAROT_PHASE_DISCARD;
            kivView* panel =
                chien ? display.GetChienDisplay()->GetPanel() : display.GetPoigneeDisplay()->GetPanel();
            if (!panel || !panel->IsVisible()) {
                TAROT_CARD_ASSERT("false");
                break;
            }
            // Asks where the rules state holds the card now, whatever its place on the screen.
            const bool inside = chien ? HasCard(state.GetChien(), TAROT_CHIEN_SIZE, m_nCard)
                                      : HasCard(state.GetPoigneeCards(state.Live().m_nPoigneeSeat),
                                                TAROT_POIGNEE_SLOTS, m_nCard);
            // Measured from the card's top edge: with the panel at y 134, a card dropped at y 234
            // still counts as on it, one at 235 does not.
            const bool onPanel = GetY() <= panel->GetY() + kPanelDropDepth;
            // A transfer is due only when the card has changed sides. Dropped back on the side it
            // came from, it stays where the state has it.
            if (inside != onPanel) Act();
            break;
        }
        case TAROT_PHASE_PLAY: {
            kivRect* area = display.GetDropArea();
            if (!area) break;
            const Rect& r = area->GetRect();
            // The whole card must lie inside the drop area; one that sticks out over an edge is
            // not played.
            const bool dropped = GetX() >= r.left && GetY() >= r.top && GetX() + GetWidth() <= r.right &&
                                 GetY() + GetHeight() <= r.bottom;
            if (dropped) {
                Act();
                if (m_table.GetRoom().HasActiveScript()) return;
            }
            break;
        }
        default:
            break;
    }
    // Reached also when nothing was moved or the play was refused, so that the flow runs on after
    // the drop.
    m_table.GetRoom().CueRoomScript(0);
}

#undef TAROT_CARD_ASSERT
