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

constexpr int kHandPriority = 10;
constexpr int kTrickPriority = 17;
constexpr int kTakenPriority = 10;
constexpr int kCharacterPriority = 200;

}  // namespace pitch_player_display

PitchPlayerDisplay::~PitchPlayerDisplay() {
    for (PitchCardDisplay*& card : m_apHand) {
        delete card;
        card = nullptr;
    }
    delete m_pTrick;
    for (PitchTakenCardDisplay*& card : m_apTaken) {
        delete card;
        card = nullptr;
    }
}

void PitchPlayerDisplay::Init(int seat) {
    m_nSeat = seat;
    Shell* shell = GetShell();
    if (Character* character = shell ? shell->GetPlayerCharacter(seat) : nullptr) {
        const TrickPoint at = PitchDisplay::GetCharacterPosition(seat);
        character->SetPriority(pitch_player_display::kCharacterPriority);
        character->SetPosition(at.x, at.y);
    }
    for (PitchCardDisplay*& card : m_apHand) {
        card = new PitchCardDisplay(m_table, seat);
        card->m_nVariant = seat;
        card->Hide();
    }
    m_pTrick = new PitchCardDisplay(m_table, seat);
    m_pTrick->m_nVariant = seat;
    m_pTrick->Hide();
    for (PitchTakenCardDisplay*& card : m_apTaken) {
        card = new PitchTakenCardDisplay(seat, nullptr);
        card->m_nVariant = seat;
        card->Hide();
    }
}

PitchCardDisplay* PitchPlayerDisplay::FindHandCard(CardCode card) const {
    for (PitchCardDisplay* display : m_apHand)
        if (display && display->IsVisible() && display->m_nCard == card) return display;
    return nullptr;
}

bool PitchPlayerDisplay::IsHandFaceUp() const {
    return m_table.GetState().Host().IsPlayerHuman(m_nSeat) || m_table.GetDisplay().IsShowAllHands();
}

void PitchPlayerDisplay::ShowCharacter() {
    Shell* shell = GetShell();
    Character* character = shell ? shell->GetPlayerCharacter(m_nSeat) : nullptr;
    if (!character) return;
    character->Show(false, 0);
    Player* player = shell->GetPlayer(m_nSeat);
    if (!player) return;
    const PitchState& state = m_table.GetState();
    const int bid = state.GetBid(m_nSeat);
    std::string line;
    if (bid >= 0) {
        int bidders = 0;
        for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++) bidders += state.GetBid(seat) >= 0;
        // While the bidding runs every seat shows its bid; after it only the high bidder does.
        if (bidders < PITCH_NUM_PLAYERS || state.AllPassed() || m_nSeat == state.GetHighBidder())
            line = FormatText(GetString("SID_PITCH_BID_FORMAT"), {bid});
        if (state.GetHighestBid() == PITCH_BID_SMUDGE && state.GetTrump() != 0) {
            const char* key =
                m_nSeat == state.GetHighBidder() ? "SID_PITCH_SSTAKEN_FORMAT" : "SID_PITCH_TAKEN_FORMAT";
            line += FormatText(GetString(key), {state.GetTricksWon(m_nSeat)});
        }
    }
    player->SetPlaqueText(line.c_str());
}

void PitchPlayerDisplay::Hide() {
    Shell* shell = GetShell();
    if (Character* character = shell ? shell->GetPlayerCharacter(m_nSeat) : nullptr) character->Hide(true);
    for (PitchCardDisplay* card : m_apHand) card->Hide();
    m_pTrick->Hide();
    for (PitchTakenCardDisplay* card : m_apTaken) card->Hide();
}

void PitchPlayerDisplay::Refresh() {
    using namespace pitch_player_display;
    const PitchState& state = m_table.GetState();
    ShowCharacter();
    for (PitchCardDisplay* card : m_apHand) card->Hide();
    m_pTrick->Hide();
    for (PitchTakenCardDisplay* card : m_apTaken) card->Hide();

    const CardCode played = state.GetPlayerCardPlayed(m_nSeat);
    if (!state.Live().m_bTrickSwept && played != EMPTY_CARD) {
        const TrickPoint at = PitchDisplay::GetPlayedCardPosition(m_nSeat);
        m_pTrick->m_nCard = played;
        m_pTrick->m_bFaceDown = false;
        m_pTrick->m_nVariant = m_nSeat;
        m_pTrick->SetPosition(at.x, at.y);
        m_pTrick->SetPriority(kTrickPriority +
                              (m_nSeat - state.GetLeader() + PITCH_NUM_PLAYERS) % PITCH_NUM_PLAYERS);
        m_pTrick->Show();
    }

    const bool faceUp = IsHandFaceUp();
    const bool flip = !faceUp || m_nSeat == PITCH_NORTH;
    const bool ascending = state.GetSortAscending();
    const int handSize = state.GetHandSize(m_nSeat);
    const CardCode* hand = state.GetHand(m_nSeat);
    int shown = 0;
    for (int slot = 0; slot < PITCH_HAND_SIZE && shown < handSize; slot++) {
        const CardCode card = hand[ascending ? slot : PITCH_HAND_SIZE - 1 - slot];
        if (card == EMPTY_CARD) continue;
        PitchCardDisplay* display = m_apHand[shown];
        display->m_bFaceDown = false;
        if (faceUp) {
            display->m_nCard = card;
            display->m_nVariant = m_nSeat;
        } else {
            display->m_nCard = FACE_DOWN_CARD;
            display->m_nVariant = (m_nSeat + 2) % PITCH_NUM_PLAYERS;
        }
        const TrickPoint at = PitchDisplay::GetHandCardPosition(m_nSeat, shown, handSize, faceUp, flip);
        display->SetPosition(at.x, at.y);
        display->SetPriority(kHandPriority +
                             PitchDisplay::GetHandCardPriority(m_nSeat, shown, handSize, faceUp));
        display->Show();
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
