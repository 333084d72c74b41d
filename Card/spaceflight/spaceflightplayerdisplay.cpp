/*
 * Puts one seat's character in place and lays out its hand with cards borrowed from the display's
 * pool. Init stores the seat number that the other methods work from, so it comes first. Refresh
 * reads the hand from the game state, takes a pool card for each held slot and keeps the pointers,
 * which GetCard hands out until the next redraw or Hide.
 */
#include "Card/spaceflight/spaceflightplayerdisplay.h"

#include "Card/spaceflight/spaceflightcarddisplay.h"
#include "Card/spaceflight/spaceflightdisplay.h"
#include "Card/spaceflight/spaceflightroom.h"
#include "Card/spaceflight/spaceflighttable.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivtextfit.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/player.h"
#include "shell/shell.h"

namespace space_flight_player_detail {

constexpr int kCharacterPriority = 100;
constexpr int kHandPriority = 20;
// Seat 0's hand lies in two rows: slots 0 to 2 and 6 below, 3 to 5 above.
constexpr int kSouthStep = 52;
constexpr int kSouthRow = 78;
// The other seats' hands overlap, each card 8 pixels from the one before.
constexpr int kEdgeStep = 8;
constexpr int kSelectedLift = 5;

}  // namespace space_flight_player_detail

void SpaceFlightPlayerDisplay::Init(int seat) {
    m_nSeat = seat;
    Shell* shell = GetShell();
    Character* character = shell ? shell->GetPlayerCharacter(seat) : nullptr;
    // The seat number is already stored here, so a seat outside a two-player game still knows
    // which it is, but no character is placed for it.
    if (!character || seat >= m_table.GetState().GetNumPlayers()) return;
    const SpaceFlightSeatLayout layout = SpaceFlightDisplay::GetSeatLayout(seat);
    character->SetPriority(space_flight_player_detail::kCharacterPriority);
    character->SetPosition(layout.seat.x, layout.seat.y);
    character->Show(false, 0);
}

SpaceFlightCardDisplay* SpaceFlightPlayerDisplay::GetCard(int slot) const {
    return slot >= 0 && slot < SPACE_FLIGHT_HAND_SIZE ? m_apCards[slot] : nullptr;
}

// Seats 0 and 2 run leftwards from the hand's start, the others rightwards: slot 3 lies 150 to the
// left for seat 0, 15 to the left for seat 2 and 15 to the right for the rest.
SpaceFlightPoint SpaceFlightPlayerDisplay::GetCardTarget(int slot) const {
    const SpaceFlightPoint hand = SpaceFlightDisplay::GetSeatLayout(m_nSeat).hand;
    switch (m_nSeat) {
        case 0:
            return {hand.x - 50 * slot, hand.y};
        case 2:
            return {hand.x - 5 * slot, hand.y};
        default:
            return {hand.x + 5 * slot, hand.y};
    }
}

void SpaceFlightPlayerDisplay::Refresh(bool characterOnly) {
    using namespace space_flight_player_detail;
    const SpaceFlightState& state = m_table.GetState();
    const SpaceFlightSeatLayout layout = SpaceFlightDisplay::GetSeatLayout(m_nSeat);
    Shell* shell = GetShell();
    if (Character* character = shell ? shell->GetPlayerCharacter(m_nSeat) : nullptr) {
        character->SetPriority(kCharacterPriority);
        character->SetPosition(layout.seat.x, layout.seat.y);
        character->Show(false, 0);
        if (Plaque* plaque = character->GetPlaque())
            SetTextFitted(*plaque->GetNameText(), shell->GetPlayerName(m_nSeat));
    }
    // Leaving here takes no pool cards and keeps the card pointers of the last full redraw.
    if (characterOnly) return;
    SpaceFlightDisplay& display = m_table.GetDisplay();
    const bool human = m_table.GetHooks().IsPlayerHuman(m_nSeat);
    const bool toPlay = state.GetCurrentPlayer() == m_nSeat;
    int x = layout.hand.x, y = layout.hand.y, priority = kHandPriority;
    const int count = state.CountCardsInHand(m_nSeat);
    for (int slot = 0; slot < SPACE_FLIGHT_HAND_SIZE; slot++) {
        m_apCards[slot] = nullptr;
        // The loop goes on past the end of the hand so that those slots are cleared too; with 5
        // cards held, slots 5 and up become null.
        if (slot >= count) continue;
        SpaceFlightCardDisplay* card = display.NextPoolCard();
        if (!card) break;
        m_apCards[slot] = card;
        card->m_nSeat = m_nSeat;
        card->m_nCard = state.GetHandCard(m_nSeat, slot);
        card->m_nHandSlot = slot;
        card->SetAlpha(255);
        card->m_nVariant = GetBackCel();
        card->m_bFaceDown = false;
        if (card->m_nHoverLift != 0 && human) display.ShowCardName(card->m_nCard);
        // The lift needs both the turn and the slot, since the state holds one selected slot for
        // the whole table.
        const bool selected = toPlay && slot == state.GetSelectedSlot();
        card->SetPosition(x, selected ? y - kSelectedLift : y);
        // Slots get priorities 20, 22, 24 and so on, and a hover lift is added on top without
        // changing the priority of the next slot.
        card->SetPriority(priority + card->m_nHoverLift);
        priority += 2;
        if (m_nSeat == 0) {
            x -= kSouthStep;
            // After slot 2, x stands 156 left of the start; adding 3 * 52 brings it back, one row
            // up. Slots 3 to 5 reuse the three columns, and after slot 5 y drops again while x
            // stays, so slot 6 becomes a fourth column of the lower row.
            if (slot == 2) {
                x += 3 * kSouthStep;
                y -= kSouthRow;
            } else if (slot == 5) {
                y += kSouthRow;
            }
        } else {
            x += m_nSeat == 2 ? -kEdgeStep : kEdgeStep;
        }
        card->Show();
    }
}

void SpaceFlightPlayerDisplay::Hide() {
    Shell* shell = GetShell();
    if (Character* character = shell ? shell->GetPlayerCharacter(m_nSeat) : nullptr) character->Hide(true);
    // The loop takes references so that the stored pointers are reset as well. The cards belong to
    // the pool and are hidden here, not deleted.
    for (SpaceFlightCardDisplay*& card : m_apCards) {
        if (card) card->Hide();
        card = nullptr;
    }
}
