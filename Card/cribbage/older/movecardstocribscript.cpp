/*
 * Carries one seat's two chosen cards into the crib, one card a pass through state 1, then hands
 * control back to the room script in state 2. The crib and the player are looked up again at every
 * state, and nothing happens when either is absent.
 */
#include "Card/cribbage/older/movecardstocribscript.h"

#include "Card/cribbage/older/cribgamelink.h"
#include "Card/cribbage/older/cribplayer.h"
#include "kivlib/kivmotion.h"

namespace crib_move_cards {

constexpr int kCribSound = 4017;

}  // namespace crib_move_cards

void MoveCardsToCribScript::ChangeState(int32_t state) {
    kivScript::ChangeState(state);
    CribGameLink* game = GetCribGame();
    CribPlayer* player = game ? game->GetPlayer(m_nSeat) : nullptr;
    CribHand* crib = game ? game->GetCrib() : nullptr;
    if (!player || !crib) return;
    switch (state) {
        case 0:
            m_nCard = 1;
            SetNextStateTicks(1, 0);
            return;
        case 1: {
            // The next state is set before the motion or sound that will cue it: the first card
            // comes back to state 1, the second goes on to state 2.
            SetNextState(m_nCard == 1 ? 1 : 2);
            CribHand* hand = player->GetHand();
            CribCard* card = hand->GetCard(player->GetCribCardIndex(m_nCard));
            if (!card) return;
            const int pace = game->GetPace();
            card->SetStepInterval(pace);
            // With a pace the motion cues this script; without one the card jumps and the sound is
            // given the script instead.
            if (pace > 0) {
                game->PlaySound(crib_move_cards::kCribSound, nullptr);
                card->SetMotion(new kivMotionTo(this, crib->GetNextX(), crib->GetNextY(), false));
            } else {
                card->SetPosition(crib->GetNextX(), crib->GetNextY());
                game->PlaySound(crib_move_cards::kCribSound, this);
            }
            crib->AddCard(card);
            card->m_bInTray = false;
            hand->Arrange();
            m_nCard++;
            return;
        }
        case 2:
            // After the child script is dropped only local pointers are used, not members.
            game->DropChildScript();
            player->m_bCribCardsGiven = true;
            game->SetNextScriptState(CRIB_STATE_AFTER_CRIB);
            game->CueScript();
            return;
        default:
            return;
    }
}
