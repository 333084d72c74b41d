/*
 * Draws one seat of the Pitch table from the rules state, which it reads and never changes. Init
 * creates the taken-card displays once; after that Refresh can be called at any time and rebuilds
 * the whole seat by hiding everything and then showing what the state holds: figure and plaque,
 * trick card, hand and, after the hand, the taken pile. Displays are filled from index 0 without
 * gaps, whatever empty slots the state's arrays have.
 */
#include "Card/pitch/pitchplayerdisplay.h"

#include <string>

#include "Card/pitch/pitchcarddisplay.h"
#include "Card/pitch/pitchdisplay.h"
#include "Card/pitch/pitchtable.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/player.h"
#include "shell/shell.h"

namespace pitch_player_display {

// Each value is a base to which a card's place is added, so later cards lie above earlier ones.
// Trick cards use 17 to 20.
constexpr int kHandPriority = 10;
constexpr int kTrickPriority = 17;
constexpr int kTakenPriority = 10;
constexpr int kCharacterPriority = 200;

}  // namespace pitch_player_display

PitchPlayerDisplay::~PitchPlayerDisplay() {
    // The loop variable is a reference to the pointer, so the member itself is cleared. Deleting
    // is harmless for a seat that never ran Init, since the array starts out null.
    for (PitchTakenCardDisplay*& card : m_apTaken) {
        delete card;
        card = nullptr;
    }
}

// Must run before Hide or Refresh, as both use the taken-card displays without a null check. Run
// it once per object: it allocates those displays, and the destructor frees just the set the array
// holds then.
void PitchPlayerDisplay::Init(int seat) {
    m_nSeat = seat;
    PlaceTrickSeatCharacter(seat, PitchDisplay::GetCharacterPosition(seat),
                            pitch_player_display::kCharacterPriority);
    m_cards.Make(m_table, seat);
    for (PitchTakenCardDisplay*& card : m_apTaken) {
        card = new PitchTakenCardDisplay(seat, nullptr);
        card->m_nVariant = seat;
        card->Hide();
    }
}

bool PitchPlayerDisplay::IsHandFaceUp() const {
    return m_table.GetState().Host().IsPlayerHuman(m_nSeat) || m_table.GetDisplay().IsShowAllHands();
}

void PitchPlayerDisplay::ShowCharacter() {
    Character* character = GetTrickSeatCharacter(m_nSeat);
    if (!character) return;
    character->Show(false, 0);
    Player* player = GetShell()->GetPlayer(m_nSeat);
    if (!player) return;
    const PitchState& state = m_table.GetState();
    const int bid = state.GetBid(m_nSeat);
    std::string line;
    // A negative bid means the seat has not bid yet, while 0 is a pass and does count as a bid.
    if (bid >= 0) {
        int bidders = 0;
        // With bids of 2, 0, -1 and -1 the count is 2, so the first two seats show their bids.
        // Once it reaches 4, only the high bidder keeps the line, unless all four passed.
        for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++) bidders += state.GetBid(seat) >= 0;
        // While the bidding runs every seat shows its bid; after it only the high bidder does.
        if (bidders < PITCH_NUM_PLAYERS || state.AllPassed() || m_nSeat == state.GetHighBidder())
            line = FormatText(GetString("SID_PITCH_BID_FORMAT"), {bid});
        // Trump 0 means no trump yet, so the trick count joins the plaque only once a smudge hand
        // has its trump. Every seat gets it, but the bidder's text uses another format.
        if (state.GetHighestBid() == PITCH_BID_SMUDGE && state.GetTrump() != 0) {
            const char* key =
                m_nSeat == state.GetHighBidder() ? "SID_PITCH_SSTAKEN_FORMAT" : "SID_PITCH_TAKEN_FORMAT";
            line += FormatText(GetString(key), {state.GetTricksWon(m_nSeat)});
        }
    }
    // The text is set even when it is empty, which clears a bid left from earlier.
    player->SetPlaqueText(line.c_str());
}

void PitchPlayerDisplay::Hide() {
    HideTrickSeatCharacter(m_nSeat);
    m_cards.HideHand();
    m_cards.Played()->Hide();
    for (PitchTakenCardDisplay* card : m_apTaken) card->Hide();
}

void PitchPlayerDisplay::Refresh() {
    using namespace pitch_player_display;
    const PitchState& state = m_table.GetState();
    ShowCharacter();
    // Hiding comes first because the loops below only show as many displays as there are cards;
    // the rest would keep old cards on the table.
    m_cards.HideHand();
    m_cards.Played()->Hide();
    for (PitchTakenCardDisplay* card : m_apTaken) card->Hide();

    const CardCode played = state.GetPlayerCardPlayed(m_nSeat);
    // The state can still hold the played card after the sweep, so the swept flag decides too. The
    // priority follows the order of play: with seat 1 leading, seat 0 plays last and gets 17 + (0
    // - 1 + 4) % 4 = 20. Adding 4 keeps the remainder from going negative.
    if (!state.Live().m_bTrickSwept && played != EMPTY_CARD)
        m_cards.ShowPlayed(
            played, m_nSeat, PitchDisplay::GetPlayedCardPosition(m_nSeat),
            kTrickPriority + (m_nSeat - state.GetLeader() + PITCH_NUM_PLAYERS) % PITCH_NUM_PLAYERS);

    const bool faceUp = IsHandFaceUp();
    const bool flip = !faceUp || m_nSeat == PITCH_NORTH;
    const bool ascending = state.GetSortAscending();
    const int handSize = state.GetHandSize(m_nSeat);
    const CardCode* hand = state.GetHand(m_nSeat);
    int shown = 0;
    // Played cards leave empty slots in the hand, so the slot and the display index advance
    // separately. Descending order reads the same array from its last slot. Positions depend on
    // handSize, so the row is laid out for the cards left.
    for (int slot = 0; slot < PITCH_HAND_SIZE && shown < handSize; slot++) {
        const CardCode card = hand[ascending ? slot : PITCH_HAND_SIZE - 1 - slot];
        if (card == EMPTY_CARD) continue;
        m_cards.ShowHandCard(
            shown, card, faceUp, m_nSeat, (m_nSeat + 2) % PITCH_NUM_PLAYERS,
            PitchDisplay::GetHandCardPosition(m_nSeat, shown, handSize, faceUp, flip),
            kHandPriority + PitchDisplay::GetHandCardPriority(m_nSeat, shown, handSize, faceUp));
        shown++;
    }

    if (!state.IsHandOver()) return;
    // The rules state orders the piles itself at the hand's end; a copy is ordered here alike.
    CardCode taken[PITCH_TAKEN_SIZE];
    const CardCode* pile = state.GetTaken(m_nSeat);
    for (int i = 0; i < PITCH_TAKEN_SIZE; i++) taken[i] = pile[i];
    SortCardsWithTrump(taken, PITCH_TAKEN_SIZE, state.GetTrump());
    const int count = state.GetTakenCardCount(m_nSeat);
    int j = 0;
    // Walks the sorted copy as the hand is walked above: empty slots are skipped, and the loop
    // stops once all counted cards are shown.
    for (int slot = 0; slot < PITCH_TAKEN_SIZE && j < count; slot++) {
        const CardCode card = taken[ascending ? slot : PITCH_TAKEN_SIZE - 1 - slot];
        if (card == EMPTY_CARD) continue;
        PitchTakenCardDisplay* display = m_apTaken[j];
        display->m_nCard = card;
        display->m_bFaceDown = false;
        display->m_nVariant = m_nSeat;
        const TrickPoint at = PitchDisplay::GetTakenCardPosition(m_nSeat, j, count, m_nSeat == PITCH_NORTH);
        display->SetPosition(at.x, at.y);
        display->SetPriority(kTakenPriority + j);
        display->Show();
        j++;
    }
}
