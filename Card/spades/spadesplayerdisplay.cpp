/*
 * Draws one seat of the table from the rules state, keeping no game data of its own beyond the
 * seat number. Init has to run first, because it sets that number and makes the card displays that
 * the other methods use. Refresh then redraws the seat from scratch: it updates the figure and
 * plaque, hides the cards on show, and puts up the played card and the hand again as the state has
 * them.
 */
#include "Card/spades/spadesplayerdisplay.h"

#include <string>

#include "Card/spades/spadescarddisplay.h"
#include "Card/spades/spadesdisplay.h"
#include "Card/spades/spadesroom.h"
#include "Card/spades/spadestable.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/player.h"
#include "shell/shell.h"

namespace spades_player_display {

constexpr int kHandPriority = 10;
// Refresh adds 0 to 3 for the order of play, so played cards take priorities 24 to 27. Hand cards
// start from 10 plus their place in the fan.
constexpr int kPlayedPriority = 24;
constexpr int kCharacterPriority = 100;

}  // namespace spades_player_display

void SpadesPlayerDisplay::Init(int seat) {
    m_nSeat = seat;
    PlaceTrickSeatCharacter(seat, SpadesDisplay::GetCharacterPosition(SpadesState::PlayerToSeat(seat)),
                            spades_player_display::kCharacterPriority);
    m_cards.Make(m_table, seat);
}

void SpadesPlayerDisplay::ShowCharacter() {
    Character* character = GetTrickSeatCharacter(m_nSeat);
    if (!character) return;
    character->Show(false, 0);
    Player* player = GetShell()->GetPlayer(m_nSeat);
    if (!player) return;
    const SpadesState& state = m_table.GetState();
    const int bid = state.GetBid(m_nSeat);
    // A negative bid means the seat has not bid yet, so the plaque is cleared. A bid of 0 is nil
    // and still gets its line.
    if (bid < 0) {
        player->SetPlaqueText("");
        return;
    }
    const char* doubled = state.IsDoubleNil(m_nSeat) ? GetString("SID_SPADES_DOUBLED") : "";
    const std::string line =
        FormatText(GetString("SID_SPADES_BIDTAKEN_FORMAT"), {bid, doubled, state.GetTricksWon(m_nSeat)});
    player->SetPlaqueText(line.c_str());
}

void SpadesPlayerDisplay::Hide() {
    HideTrickSeatCharacter(m_nSeat);
    m_cards.HideHand();
    m_cards.Played()->Hide();
}

bool SpadesPlayerDisplay::IsHandFaceUp() const {
    const SpadesState& state = m_table.GetState();
    // The tutorial's tricks topic shows every hand.
    const SpadesDisplay& display = m_table.GetDisplay();
    // While the tutorial is still dealing, this shortcut is off and the normal rules below decide.
    if (display.IsShowingTricksTopic() && !display.IsDealingInTutorial()) return true;
    if (state.GetBid(m_nSeat) < 0) {
        // The human looks at the hand once Show hand has cleared the double-nil flag.
        return state.IsPlayerHuman(m_nSeat) && state.GetCurrentPlayer() == m_nSeat &&
               !state.IsDoubleNil(m_nSeat);
    }
    if (state.IsPlayerHuman(m_nSeat)) return true;
    // A computer's hand is turned up only by the show-all option or once the last trick has been
    // played.
    return m_table.GetDisplay().IsShowAllHands() || state.IsTrickPlayed(SPADES_NUM_TRICKS);
}

void SpadesPlayerDisplay::Refresh() {
    using namespace spades_player_display;
    const SpadesState& state = m_table.GetState();
    ShowCharacter();
    m_cards.HideHand();
    m_cards.Played()->Hide();

    const int position = SpadesState::PlayerToSeat(m_nSeat);
    const CardCode played = state.GetPlayerCardPlayed(m_nSeat);
    // Once the sweep has started the card is no longer drawn here, even if the state still holds
    // it. The priority counts seats from the leader, so later cards get higher numbers: with
    // leader 3, seat 1 gets (1 - 3 + 4) % 4 = 2, which makes 26.
    if (!state.Live().m_bTrickSweepStarted && played != EMPTY_CARD)
        m_cards.ShowPlayed(played, m_nSeat, SpadesDisplay::GetPlayedCardPosition(position),
                           kPlayedPriority + (m_nSeat - state.GetLeader() + 4) % 4);

    CardCode sorted[SPADES_HAND_SIZE] = {};
    int handSize = 0;
    // Played cards leave empty slots in the hand. Skipping them packs the rest, so the fan is laid
    // out for the cards left and not for 13.
    for (CardCode card : state.Live().m_aSeats[m_nSeat].m_aHand)
        if (card != EMPTY_CARD) sorted[handSize++] = card;
    SortCardsWithTrump(sorted, handSize, SPADES);
    for (int i = 0; i < handSize; i++)
        if (sorted[i] == EMPTY_CARD) Assert("sortedCards[i] != EMPTY_CARD", "spadesdisplay", __LINE__);

    const bool faceUp = IsHandFaceUp();
    // North's hand is flipped even when it lies face up; the other seats are flipped only when
    // face down.
    const bool flip = !faceUp || position == SPADES_NORTH;
    const bool ascending = state.GetSortAscending();
    // Here i is the place in the fan. In descending order the sorted array is read from its end,
    // so with 13 cards place 0 shows sorted[12].
    for (int i = 0; i < handSize; i++)
        m_cards.ShowHandCard(
            i, sorted[ascending ? i : handSize - 1 - i], faceUp, m_nSeat, (m_nSeat + 2) % SPADES_NUM_PLAYERS,
            SpadesDisplay::GetHandCardPosition(position, i, handSize, faceUp, flip),
            kHandPriority + SpadesDisplay::GetHandCardPriority(position, i, handSize, faceUp, flip));
}
