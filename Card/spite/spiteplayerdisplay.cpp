/*
 * Puts one seat's character, score plaque and hand cards on screen from the current table state.
 * Refresh redoes both halves, and either can be redone alone, since only the table and the seat
 * number are kept here. The card displays belong to the table display's hand piles and are looked
 * up again on each call. Init must set the seat first, because it starts out as 0.
 */
#include "Card/spite/spiteplayerdisplay.h"

#include "Card/spite/spitecarddisplay.h"
#include "Card/spite/spitedisplay.h"
#include "Card/spite/spitepiledisplay.h"
#include "Card/spite/spitestate.h"
#include "Card/spite/spitetable.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/player.h"
#include "shell/shell.h"

namespace spite_player_detail {

constexpr int kCharacterPriority = 100;

}  // namespace spite_player_detail

void SpitePlayerDisplay::Init(int seat) {
    m_nSeat = seat;
    Shell* shell = GetShell();
    if (Character* character = shell ? shell->GetPlayerCharacter(seat) : nullptr) {
        const SpitePoint at = SpiteDisplay::GetSeatPosition(seat);
        character->SetPriority(spite_player_detail::kCharacterPriority);
        character->SetPosition(at.x, at.y);
    }
}

void SpitePlayerDisplay::Refresh() {
    UpdatePlaque();
    RefreshHand();
}

void SpitePlayerDisplay::UpdatePlaque() {
    Shell* shell = GetShell();
    Character* character = shell ? shell->GetPlayerCharacter(m_nSeat) : nullptr;
    if (!character) return;
    const SpitePoint at = SpiteDisplay::GetSeatPosition(m_nSeat);
    character->SetPriority(spite_player_detail::kCharacterPriority);
    character->SetPosition(at.x, at.y);
    character->Show(false, 0);
    if (Player* player = shell->GetPlayer(m_nSeat)) {
        const int score = m_table.GetState().Player(m_nSeat).m_nMatchScore;
        player->SetPlaqueText(FormatText(GetString("SID_SPITE_SCORE_FORMAT"), {score}).c_str());
    }
}

void SpitePlayerDisplay::RefreshHand() {
    const SpiteState& state = m_table.GetState();
    SpiteDisplay& display = m_table.GetDisplay();
    int k = 0;
    // k counts only the cards shown, so empty slots leave no gap: with slots 1, 3 and 4 filled,
    // the cards take places 0, 1 and 2. Position and priority both come from k and must stay in
    // step.
    for (int slot = 1; slot <= SPITE_HAND_SLOTS; slot++) {
        const int pile = SpiteHandPile(m_nSeat, slot);
        SpitePileDisplay* slotDisplay = display.GetPile(pile);
        SpiteCardDisplay* card = slotDisplay ? slotDisplay->GetCardDisplay(0) : nullptr;
        if (!card) continue;
        const SpitePile& cards = state.Pile(pile);
        // A slot that has emptied must hide its card, which would otherwise stay on screen from an
        // earlier refresh.
        if (cards.IsEmpty()) {
            card->Hide();
            continue;
        }
        const SpitePoint at = SpiteDisplay::GetHandCardPosition(m_nSeat, k);
        card->m_nCard = cards.GetTopCard();
        card->m_bFaceDown = m_nSeat != 0;
        card->SetPosition(at.x, at.y);
        card->SetPriority(SpiteDisplay::GetHandCardPriority(k));
        card->Show();
        k++;
    }
}
