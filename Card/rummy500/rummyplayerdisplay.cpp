/*
 * Shows one seat from the rules state: the character figure, its score plaque and a card display
 * for each hand slot. Init binds the object to its seat and creates the displays, so it has to run
 * before the other methods that touch the cards. Refresh then walks the slots, hides the empty
 * ones and leaves the rest to PlaceCard, which decides position and priority.
 */
#include "Card/rummy500/rummyplayerdisplay.h"

#include "Card/rummy500/rummycarddisplay.h"
#include "Card/rummy500/rummydisplay.h"
#include "Card/rummy500/rummyroom.h"
#include "Card/rummy500/rummytable.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/player.h"
#include "shell/shell.h"

namespace rummy_player_display {

constexpr int kCharacterPriority = 100;
// The discard starter stands this much above the hand.
constexpr int kStarterRaise = 5;

Character* SeatCharacter(int seat) {
    Shell* shell = GetShell();
    return shell ? shell->GetPlayerCharacter(seat) : nullptr;
}

}  // namespace rummy_player_display

RummyPlayerDisplay::~RummyPlayerDisplay() {
    for (RummyCardDisplay*& card : m_apHand) {
        delete card;
        card = nullptr;
    }
}

void RummyPlayerDisplay::Init(int seat) {
    m_nSeat = seat;
    if (Character* character = rummy_player_display::SeatCharacter(seat)) {
        character->SetPriority(rummy_player_display::kCharacterPriority);
        const RummyPoint at = RummyDisplay::GetSeatPosition(seat);
        character->SetPosition(at.x, at.y);
    }
    for (RummyCardDisplay*& card : m_apHand) card = new RummyCardDisplay(m_table, seat);
}

void RummyPlayerDisplay::Refresh() {
    UpdateScoreText();
    const RummyState& state = m_table.GetState();
    Shell* shell = GetShell();
    const bool showAll = shell && shell->IsShowAllHands();
    // The end of a hand opens the cards only while no deal is running; the show-all setting opens
    // them at any time.
    const bool open = showAll || (!state.Block().m_bDealing && state.IsHandOver());
    const CardCode* hand = state.Player(m_nSeat).m_aHand;
    for (int slot = 0; slot < RUMMY_FULL_HAND_SIZE; slot++) {
        m_apHand[slot]->m_nCard = hand[slot];
        if (hand[slot] == EMPTY_CARD) {
            m_apHand[slot]->Hide();
            continue;
        }
        // Seat 1 is drawn face down until the hands are open. PlaceCard then stores FACE_DOWN_CARD
        // in the display, replacing the real card set above.
        PlaceCard(slot, m_nSeat == 1 && !open ? FACE_DOWN_CARD : hand[slot]);
    }
}

void RummyPlayerDisplay::PlaceCard(int index, CardCode card) {
    const RummyState& state = m_table.GetState();
    // Refresh passes slot numbers, so the hand has to be packed from slot 0: a card behind a gap
    // could lie beyond the count and fail here.
    if (index < 0 || index >= state.CountHand(m_nSeat) || !m_apHand[index]) {
        Assert("false", "rummyplayerdisplay", __LINE__);
        return;
    }
    RummyCardDisplay* display = m_apHand[index];
    RummyPoint at = m_table.GetDisplay().GetHandCardPosition(m_nSeat, index);
    const RummyPlayerRecord& p = state.Player(m_nSeat);
    // Only seat 0 gets the raise. If one card was taken, the starter stands out only when
    // IsTopDiscardMustMeld() is true; if three were taken, it does so in either case.
    if (m_nSeat == 0 && card == p.m_nDiscardStarter && (state.IsTopDiscardMustMeld() || p.m_nNumTaken > 1))
        at.y -= rummy_player_display::kStarterRaise;
    display->m_nCard = card;
    display->SetPosition(at.x, at.y);
    display->SetPriority(RummyDisplay::GetHandCardPriority(m_nSeat, index));
    display->Show();
}

void RummyPlayerDisplay::UpdateScoreText() {
    Shell* shell = GetShell();
    Character* character = rummy_player_display::SeatCharacter(m_nSeat);
    // Without a shell or a figure there is nothing to write on, so the call does nothing.
    if (!shell || !character) return;
    character->Show(false, 0);
    const int total = m_table.GetState().Player(m_nSeat).m_nTotal;
    if (Player* player = shell->GetPlayer(m_nSeat); player && character->GetPlaque())
        player->SetPlaqueText(FormatText(GetString("SID_RUMMY_SCORE_FORMAT"), {total}).c_str());
}

void RummyPlayerDisplay::Hide() {
    if (Character* character = rummy_player_display::SeatCharacter(m_nSeat)) character->Hide(true);
    for (RummyCardDisplay* card : m_apHand) card->Hide();
}

void RummyPlayerDisplay::StopMotions() {
    for (RummyCardDisplay* card : m_apHand) card->SetMotion(nullptr);
}

// Searches the state's hand rather than the displays, because a face-down display no longer knows
// its card. EMPTY_CARD would match the first free slot.
RummyCardDisplay* RummyPlayerDisplay::FindCardDisplay(CardCode card) const {
    const CardCode* hand = m_table.GetState().Player(m_nSeat).m_aHand;
    for (int slot = 0; slot < RUMMY_FULL_HAND_SIZE; slot++)
        if (hand[slot] == card) return m_apHand[slot];
    return nullptr;
}
