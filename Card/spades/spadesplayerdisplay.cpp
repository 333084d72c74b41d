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
constexpr int kPlayedPriority = 24;
constexpr int kCharacterPriority = 100;

}  // namespace spades_player_display

SpadesPlayerDisplay::~SpadesPlayerDisplay() {
    for (SpadesCardDisplay*& card : m_apHand) {
        delete card;
        card = nullptr;
    }
    delete m_pPlayed;
}

void SpadesPlayerDisplay::Init(int seat) {
    m_nSeat = seat;
    Shell* shell = GetShell();
    if (Character* character = shell ? shell->GetPlayerCharacter(seat) : nullptr) {
        const TrickPoint at = SpadesDisplay::GetCharacterPosition(SpadesState::PlayerToSeat(seat));
        character->SetPriority(spades_player_display::kCharacterPriority);
        character->SetPosition(at.x, at.y);
    }
    for (SpadesCardDisplay*& card : m_apHand) {
        card = new SpadesCardDisplay(m_table, seat);
        card->m_nVariant = seat;
    }
    m_pPlayed = new SpadesCardDisplay(m_table, seat);
    m_pPlayed->m_nVariant = seat;
}

SpadesCardDisplay* SpadesPlayerDisplay::FindHandCard(CardCode card) const {
    for (SpadesCardDisplay* display : m_apHand)
        if (display && display->IsVisible() && display->m_nCard == card) return display;
    return nullptr;
}

void SpadesPlayerDisplay::ShowCharacter() {
    Shell* shell = GetShell();
    Character* character = shell ? shell->GetPlayerCharacter(m_nSeat) : nullptr;
    if (!character) return;
    character->Show(false, 0);
    Player* player = shell->GetPlayer(m_nSeat);
    if (!player) return;
    const SpadesState& state = m_table.GetState();
    const int bid = state.GetBid(m_nSeat);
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
    Shell* shell = GetShell();
    if (Character* character = shell ? shell->GetPlayerCharacter(m_nSeat) : nullptr) character->Hide(true);
    for (SpadesCardDisplay* card : m_apHand) card->Hide();
    m_pPlayed->Hide();
}

bool SpadesPlayerDisplay::IsHandFaceUp() const {
    const SpadesState& state = m_table.GetState();
    // The tutorial's tricks topic shows every hand.
    const SpadesDisplay& display = m_table.GetDisplay();
    if (display.IsShowingTricksTopic() && !display.IsDealingInTutorial()) return true;
    if (state.GetBid(m_nSeat) < 0) {
        // The human looks at the hand once Show hand has cleared the double-nil flag.
        return state.IsPlayerHuman(m_nSeat) && state.GetCurrentPlayer() == m_nSeat &&
               !state.IsDoubleNil(m_nSeat);
    }
    if (state.IsPlayerHuman(m_nSeat)) return true;
    return m_table.GetDisplay().IsShowAllHands() || state.IsTrickPlayed(SPADES_NUM_TRICKS);
}

void SpadesPlayerDisplay::Refresh() {
    using namespace spades_player_display;
    const SpadesState& state = m_table.GetState();
    ShowCharacter();
    for (SpadesCardDisplay* card : m_apHand) card->Hide();
    m_pPlayed->Hide();

    const int position = SpadesState::PlayerToSeat(m_nSeat);
    const CardCode played = state.GetPlayerCardPlayed(m_nSeat);
    if (!state.Live().m_bTrickSweepStarted && played != EMPTY_CARD) {
        const TrickPoint at = SpadesDisplay::GetPlayedCardPosition(position);
        m_pPlayed->m_nCard = played;
        m_pPlayed->m_bFaceDown = false;
        m_pPlayed->m_nVariant = m_nSeat;
        m_pPlayed->SetPosition(at.x, at.y);
        m_pPlayed->SetPriority(kPlayedPriority + (m_nSeat - state.GetLeader() + 4) % 4);
        m_pPlayed->Show();
    }

    CardCode sorted[SPADES_HAND_SIZE] = {};
    int handSize = 0;
    for (CardCode card : state.Live().m_aSeats[m_nSeat].m_aHand)
        if (card != EMPTY_CARD) sorted[handSize++] = card;
    SortCardsWithTrump(sorted, handSize, SPADES);
    for (int i = 0; i < handSize; i++)
        if (sorted[i] == EMPTY_CARD) Assert("sortedCards[i] != EMPTY_CARD", "spadesdisplay", __LINE__);

    const bool faceUp = IsHandFaceUp();
    const bool flip = !faceUp || position == SPADES_NORTH;
    const bool ascending = state.GetSortAscending();
    for (int i = 0; i < handSize; i++) {
        SpadesCardDisplay* display = m_apHand[i];
        display->m_bFaceDown = false;
        if (faceUp) {
            display->m_nCard = sorted[ascending ? i : handSize - 1 - i];
            display->m_nVariant = m_nSeat;
        } else {
            display->m_nCard = FACE_DOWN_CARD;
            display->m_nVariant = (m_nSeat + 2) % SPADES_NUM_PLAYERS;
        }
        const TrickPoint at = SpadesDisplay::GetHandCardPosition(position, i, handSize, faceUp, flip);
        display->SetPosition(at.x, at.y);
        display->SetPriority(kHandPriority +
                             SpadesDisplay::GetHandCardPriority(position, i, handSize, faceUp, flip));
        display->Show();
    }
}
