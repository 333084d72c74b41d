/*
 * Places one seat's character and hand on the table. The display supplies the layout for the seat
 * and the pool cards, the rules state supplies the hand, and Refresh joins the two. Cards are
 * borrowed from the pool: m_apShown only remembers which ones this seat got at its last refresh,
 * for GetCard and Hide. Because the pool is shared, Refresh has to run as part of a refresh of the
 * whole display unless it is asked for characters only.
 */
#include "Card/crook/crookplayerdisplay.h"

#include "Card/crook/crookcarddisplay.h"
#include "Card/crook/crookdisplay.h"
#include "Card/crook/crookroom.h"
#include "Card/crook/crooktable.h"
#include "kivlib/platform/kivassert.h"
#include "shell/character/character.h"
#include "shell/player.h"
#include "shell/shell.h"

namespace crook_player_detail {

constexpr int kCharacterPriority = 100;
// Hands fan from the first card: 20 across or 15 down, 8 when compact; the selected card of
// the seat to play moves 10 toward the table, 5 when compact.
constexpr int kStep = 20;
constexpr int kStepDown = 15;
constexpr int kStepCompact = 8;
constexpr int kPush = 10;
constexpr int kPushCompact = 5;

}  // namespace crook_player_detail

// The seat is stored before the early return, so the object knows its seat even when there is no
// shell or character to place.
void CrookPlayerDisplay::Init(int seat) {
    m_nSeat = seat;
    Shell* shell = GetShell();
    Character* character = shell ? shell->GetPlayerCharacter(seat) : nullptr;
    if (!character) return;
    const CrookSeatLayout layout = GetLayout();
    character->SetPriority(crook_player_detail::kCharacterPriority);
    character->SetPosition(layout.character.x, layout.character.y);
    character->Show(false, 0);
}

CrookSeatLayout CrookPlayerDisplay::GetLayout() const {
    return m_table.GetDisplay().GetSeatLayout(m_nSeat);
}

// The two side seats mirror each other: the variant for a back at one is the variant for a face at
// the other. North and south use 0 for both.
int CrookPlayerDisplay::GetCardVariant(bool faceDown) const {
    switch (m_table.GetState().GetSeatPosition(m_nSeat)) {
        case CROOK_WEST:
            return faceDown ? 1 : 3;
        case CROOK_EAST:
            return faceDown ? 3 : 1;
        default:
            return 0;
    }
}

// Steps along the hand's own direction only. In a layout that is not compact, slot 3 lands 60
// right of the first card in a horizontal hand and 45 below it in a vertical one.
CrookPoint CrookPlayerDisplay::GetDealTarget(int slot) const {
    const CrookSeatLayout layout = GetLayout();
    const int step = layout.compact ? 5 : layout.horizontal ? 20 : 15;
    CrookPoint point = layout.firstCard;
    if (layout.horizontal)
        point.x += slot * step;
    else
        point.y += slot * step;
    return point;
}

CrookPoint CrookPlayerDisplay::GetTakenPilePoint(int n) const {
    const CrookSeatLayout layout = GetLayout();
    // n counts from 1, so the first card has no offset. For n = 4 the offset is 30, which puts
    // south's card at x = 292 - 30 = 262.
    const int v = 10 * n - 10;
    const CrookPoint hand = layout.firstCard;
    switch (m_table.GetState().GetSeatPosition(m_nSeat)) {
        case CROOK_SOUTH:
            return {292 - v, hand.y - 10};
        case CROOK_WEST:
            return {hand.x + 10, 159 - v};
        case CROOK_NORTH:
            return {225 - v, hand.y + 10};
        case CROOK_EAST:
            return {hand.x - 10, 160 - v};
        default:
            Assert("false", "crookplayerdisplay", __LINE__);
            return {};
    }
}

void CrookPlayerDisplay::Refresh(bool charactersOnly) {
    using namespace crook_player_detail;
    CrookState& state = m_table.GetState();
    const CrookSeatLayout layout = GetLayout();
    Shell* shell = GetShell();
    if (Character* character = shell ? shell->GetPlayerCharacter(m_nSeat) : nullptr) {
        character->SetPriority(kCharacterPriority);
        character->SetPosition(layout.character.x, layout.character.y);
        character->Show(false, 0);
        if (Player* player = shell->GetPlayer(m_nSeat))
            player->SetPlaqueText(state.GetPlayerScoreText(m_nSeat).c_str());
    }
    // Leaves the hand's cards and m_apShown as the last full refresh set them.
    if (charactersOnly) return;

    // The selected index refers to the sorted hand.
    state.SortHand(m_nSeat);
    const int count = state.CountHandCards(m_nSeat);
    const int position = state.GetSeatPosition(m_nSeat);
    CrookPoint at = layout.firstCard;
    // Priorities rise by 2 from card to card, starting at 20. West runs the other way, 124, 122
    // and so on, which reverses the order in which its cards overlap.
    int priority = 20, priorityStep = 2;
    if (position == CROOK_WEST) {
        // Shifts a short hand along its side: 6 cards start (13 - 6) * 4 = 28 lower here, and as
        // much higher at east. North instead moves left by 6 for each card it holds.
        at.y += (13 - count) * 4;
        priority = 124;
        priorityStep = -2;
    } else if (position == CROOK_EAST) {
        at.y -= (13 - count) * 4;
    } else if (position == CROOK_NORTH) {
        at.x -= 6 * count;
    }
    const bool human = state.GetHost().IsPlayerHuman(m_nSeat);
    const bool demo = state.GetHost().IsDemoRunning();
    const bool toPlay = state.GetCurrentPlayer() == m_nSeat && state.GetGameState() == CROOK_GS_PICK_A_CARD;
    const int push = layout.compact ? kPushCompact : kPush;
    for (int i = 0; i < CROOK_HAND_SIZE; i++) {
        m_apShown[i] = nullptr;
        // Goes on rather than stopping, so the slots past the end of the hand are emptied too and
        // keep no card from a longer hand.
        if (i >= count) continue;
        CrookCardDisplay* card = m_table.GetDisplay().NextPoolCard();
        if (!card) break;
        m_apShown[i] = card;
        // A selection counts only for the seat to play while a card is being picked; the same
        // index at another seat means nothing.
        const bool selected = toPlay && state.GetSelectedHandIndex() == i;
        CardCode face = human || selected ? state.GetHandCard(m_nSeat, i) : FACE_DOWN_CARD;
        if (!human && !(m_nSeat == 0 && demo) && !m_table.GetDisplay().IsShowAllHands())
            face = FACE_DOWN_CARD;
        // A pool card may have stood at another seat or on the table before, so owner, index,
        // face, variant, alpha and place are all set anew.
        card->m_nOwnerSeat = m_nSeat;
        card->m_nIndex = i;
        card->m_nCard = face;
        card->m_bFaceDown = false;
        // Follows the final choice of face, because at the side seats backs and faces need
        // different variants.
        card->m_nVariant = GetCardVariant(face == FACE_DOWN_CARD);
        card->SetAlpha(255);
        // A copy, so that raising the selected card does not shift the cards after it.
        CrookPoint place = at;
        if (selected) {
            if (position == CROOK_SOUTH) place.y -= push;
            if (position == CROOK_WEST) place.x += push;
            if (position == CROOK_NORTH) place.y += push;
            if (position == CROOK_EAST) place.x -= push;
        }
        card->SetPosition(place.x, place.y);
        card->SetPriority(priority);
        card->Show();
        priority += priorityStep;
        if (layout.horizontal)
            at.x += layout.compact ? kStepCompact : kStep;
        else
            at.y += layout.compact ? kStepCompact : kStepDown;
    }
}

void CrookPlayerDisplay::Hide() {
    Shell* shell = GetShell();
    if (Character* character = shell ? shell->GetPlayerCharacter(m_nSeat) : nullptr) character->Hide(true);
    // Taken by reference so that the array slots themselves are cleared. GetCard then returns null
    // until the next refresh, when the pool cards may belong to someone else.
    for (CrookCardDisplay*& card : m_apShown) {
        if (card) card->Hide();
        card = nullptr;
    }
}
