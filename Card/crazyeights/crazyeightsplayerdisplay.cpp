/*
 * Draws one seat of the table: its figure and plaque, and a fixed pool of card displays laid over
 * the seat's hand. Init fills the pool and must run before the methods that walk it. Refresh reads
 * the hand from the game state, asks IsHandFaceDown whether backs show, and gives each held card
 * the next display in the pool with its picture, priority and place; displays left over are
 * hidden. Places and picture variants depend on the table position, not the seat number, so both
 * go through GetPosition.
 */
#include "Card/crazyeights/crazyeightsplayerdisplay.h"

#include <algorithm>
#include <string>

#include "Card/crazyeights/crazyeightscarddisplay.h"
#include "Card/crazyeights/crazyeightsdisplay.h"
#include "Card/crazyeights/crazyeightsroomhooks.h"
#include "Card/crazyeights/crazyeightstable.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/player.h"
#include "shell/shell.h"

namespace {

// Over 52 slots, backs get 10 to 62 and faces 448 to 550, with the figure's 100 between them. With
// all hands shown, a hand that is still face down takes face numbers too.
constexpr int kCharacterPriority = 100;
constexpr int kBackPriority = 10;
constexpr int kLeftBackPriority = 62;
constexpr int kFacePriority = 499;
// A row across holds 12 cards, a column down the side 9; further cards start another.
constexpr int kRowCards = 12;
constexpr int kColumnCards = 9;

}  // namespace

CrazyPlayerDisplay::~CrazyPlayerDisplay() {
    for (CrazyClickableCardDisplay*& card : m_apCards) {
        delete card;
        card = nullptr;
    }
}

// Run it once for each object: it overwrites the pointers without deleting the displays they held.
void CrazyPlayerDisplay::Init(int seat) {
    m_nSeat = seat;
    for (CrazyClickableCardDisplay*& card : m_apCards) card = new CrazyClickableCardDisplay(m_table, seat);
    Shell* shell = GetShell();
    if (Character* character = shell ? shell->GetPlayerCharacter(seat) : nullptr)
        character->SetPriority(kCharacterPriority);
}

int CrazyPlayerDisplay::GetPosition() const {
    return m_table.GetDisplay().GetPosition(m_nSeat);
}

// The side seats' two turned variants swap between face and back: the left seat uses 1 for a face
// and 3 for a back, the right seat the reverse.
int CrazyPlayerDisplay::GetCardVariantAt(int position, bool faceDown) {
    switch (position) {
        case CRAZY_LEFT:
            return faceDown ? 3 : 1;
        case CRAZY_RIGHT:
            return faceDown ? 1 : 3;
        default:
            return 0;
    }
}

int CrazyPlayerDisplay::GetCardVariant(bool faceDown) const {
    return GetCardVariantAt(GetPosition(), faceDown);
}

// Works from the hand's size alone and never reads the game state, so it can place a card in a
// hand that is not dealt yet. The result is an offset from the layout's hand corner.
CrazyPoint CrazyPlayerDisplay::GetCardPositionIn(int position, int n, int i, bool faceDown) {
    const CrazySeatLayout layout = CrazyDisplay::GetLayoutOfPosition(position);
    CrazyPoint at{layout.handX, layout.handY};
    if (layout.horizontal) {
        const int step = faceDown && n > kRowCards ? 15 : 20;
        // Each further row starts 10 to the right and 22 lower. Face up, card 13 is second in the
        // second row: 2 * 20 + 10 = 50 across and 22 down.
        at.x += (i % kRowCards + 1) * step + i / kRowCards * 10;
        at.y += i / kRowCards * 22;
        return at;
    }
    // Centres a short column: 5 cards start 20 lower than a full one.
    if (n <= kColumnCards) at.y += (kColumnCards - n) * 5;
    const bool upward = !faceDown && position == CRAZY_RIGHT;
    // The right seat's face-up column runs upward from its lowest card; only one column's worth
    // counts, so a long hand stays on the table.
    if (upward) at.y += (std::min(n, kColumnCards) - 1) * 20;
    // With 5 face-up cards at the right seat, the first lies 20 + 80 = 100 below the corner and
    // the last 4 * 22 higher, at 12.
    const int step = faceDown && n > kColumnCards ? 17 : 22;
    at.x -= i / kColumnCards * 20;
    // Further columns go to the left, so the left seat's first column moves right by 20 for each
    // extra one, and its last column stays on the layout's x.
    if (position == CRAZY_LEFT) at.x += std::max(n - 1, 0) / kColumnCards * 20;
    at.y += (upward ? -1 : 1) * (i % kColumnCards) * step + i / kColumnCards * 10;
    return at;
}

CrazyPoint CrazyPlayerDisplay::GetCardPosition(int index, bool faceDown) const {
    const int n = m_table.GetState().CountCardsInHand(m_nSeat);
    return GetCardPositionIn(GetPosition(), n, index, faceDown);
}

CrazyClickableCardDisplay* CrazyPlayerDisplay::GetCard(int index) const {
    return index >= 0 && index < CRAZY_PILE_SIZE ? m_apCards[index] : nullptr;
}

// The visibility test matters: a display hidden by Refresh still holds the code of the card it
// last showed.
CrazyClickableCardDisplay* CrazyPlayerDisplay::FindCard(CardCode card) const {
    for (CrazyClickableCardDisplay* display : m_apCards)
        if (display->IsVisible() && display->m_nCard == card) return display;
    return nullptr;
}

bool CrazyPlayerDisplay::IsAnyCardPressed() const {
    for (CrazyClickableCardDisplay* display : m_apCards)
        if (display->IsPressed()) return true;
    return false;
}

void CrazyPlayerDisplay::HideAll() {
    Shell* shell = GetShell();
    Character* character = shell ? shell->GetPlayerCharacter(m_nSeat) : nullptr;
    if (!character) return;
    character->Hide(true);
    for (CrazyClickableCardDisplay* display : m_apCards) display->Hide();
}

void CrazyPlayerDisplay::RefreshPlaque() {
    Shell* shell = GetShell();
    Character* character = shell ? shell->GetPlayerCharacter(m_nSeat) : nullptr;
    if (!character) return;
    const CrazyState& state = m_table.GetState();
    const CrazySeatLayout layout = CrazyDisplay::GetLayoutOfPosition(GetPosition());
    character->SetPosition(layout.characterX, layout.characterY);
    character->Show(false, 0);
    Player* player = shell->GetPlayer(m_nSeat);
    if (!player) return;
    // With no score target the text is empty, which clears a score left from an earlier setting.
    const std::string score = state.GetScoreTarget() > 0
                                  ? FormatText(GetString("SID_CRAZY_SCORE_FORMAT"), {state.GetScore(m_nSeat)})
                                  : std::string();
    player->SetPlaqueText(score.c_str());
}

// With two or more humans only the current player's hand is open, and not even that one while
// hideHumanHands is set. During a computer seat's turn all the human hands are therefore closed. A
// finished hand opens every seat.
bool CrazyPlayerDisplay::IsHandFaceDown(bool hideHumanHands) const {
    const CrazyState& state = m_table.GetState();
    if (state.IsHandOver()) return false;
    CrazyRoomHooks& hooks = m_table.GetHooks();
    if (hooks.IsPlayerHuman(m_nSeat)) {
        if (state.CountHumanSeats() <= 1) return false;
        return m_nSeat != state.GetCurrentPlayer() || hideHumanHands;
    }
    Shell* shell = GetShell();
    return !(shell && shell->IsShowAllHands());
}

void CrazyPlayerDisplay::Refresh(bool hideHumanHands) {
    RefreshPlaque();
    const CrazyState& state = m_table.GetState();
    const bool faceDown = IsHandFaceDown(hideHumanHands);
    Shell* shell = GetShell();
    const bool showAll = shell && shell->IsShowAllHands();
    const int position = GetPosition();
    const CardCode* hand = state.GetHand(m_nSeat);
    int i = 0;
    for (int j = 0; j < CRAZY_PILE_SIZE; j++) {
        // Empty slots may lie between cards: i counts displays and places without gaps, while j,
        // the slot, sets the priority.
        if (hand[j] == EMPTY_CARD) continue;
        CrazyClickableCardDisplay* display = m_apCards[i];
        display->m_nCard = hand[j];
        display->m_bFaceDown = faceDown;
        display->m_nVariant = GetCardVariant(faceDown);
        // A card that shows another picture is taken off first, as one shown anew; one that
        // keeps its picture only moves where it lies, and is not drawn again where it stays.
        const bool pressed = display->IsPressed();
        if (!pressed && display->IsVisible() && display->ShowsAnotherPicture()) display->Hide();
        if (!pressed) {
            // The right seat's open column runs upward, so its priorities fall with the slot and
            // the lower card keeps the higher number.
            int priority = kFacePriority + (position == CRAZY_RIGHT ? -j : j);
            if (faceDown) {
                // Only a human hand gets here with all hands shown, since computer hands are then
                // face up.
                if (showAll)
                    priority = kFacePriority + j;
                else
                    priority = m_nSeat == 1 ? kLeftBackPriority - j : kBackPriority + j;
            }
            display->SetPriority(priority);
            const CrazyPoint at = GetCardPosition(i, faceDown);
            display->SetPosition(at.x, at.y);
        }
        display->Show();
        i++;
    }
    // A card the player is dragging stays in the hand until it is let go.
    for (; i < CRAZY_PILE_SIZE; i++)
        if (!m_apCards[i]->IsPressed()) m_apCards[i]->Hide();
}
