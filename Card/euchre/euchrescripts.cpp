/*
 * Runs two table animations as state machines over the game. The deal loops between states 1 and
 * 2, one card a round, until the game reports it complete, then goes to state 3. The pick-up flies
 * the up card to the dealer and then hands control to the game. A wait of -1 sets no timer: the
 * script is passed to the card's movement and goes on when cued.
 */
#include "Card/euchre/euchrescripts.h"

#include "Card/euchre/euchregame.h"
#include "kivlib/kivmotion.h"

void EuchreDealScript::ChangeState(int32_t state) {
    kivScript::ChangeState(state);
    EuchreHooks& hooks = m_game.GetHooks();
    switch (state) {
        case 0:
            SetNextStateTicks(1, 0);
            break;
        case 1: {
            SetNextStateTicks(2, -1);
            const int seat = m_game.GetDealSeat();
            if (seat == EUCHRE_SOUTH) hooks.PlaySound(EUCHRE_SOUND_CARD, 5);
            m_game.DealCardToHand(m_game.GetPlayer(seat)->hand, this);
            break;
        }
        case 2:
            m_game.GetPlayer(m_game.GetDealSeat())->hand.Arrange();
            // Completion is tested before the seat advances, so the next seat is chosen only when
            // another card is due.
            if (m_game.dealComplete) {
                SetNextStateTicks(3, 0);
            } else {
                m_game.AdvanceDealSeat();
                SetNextStateTicks(1, 0);
            }
            break;
        case 3:
            // Deletes this script: nothing may follow.
            m_game.FinishDeal();
            hooks.EndAnimation();
            break;
        default:
            break;
    }
}

void EuchrePickUpScript::ChangeState(int32_t state) {
    kivScript::ChangeState(state);
    EuchreHooks& hooks = m_game.GetHooks();
    EuchreCard* card = m_game.upCard;
    EuchrePlayer* dealer = m_game.dealer;
    switch (state) {
        case 0: {
            SetNextStateTicks(1, -1);
            hooks.PlaySound(EUCHRE_SOUND_PLAY, 5);
            if (!card || !dealer) break;
            card->SetPriority(15);
            card->SetStepInterval(hooks.GetPaceSetting(0));
            const bool faceUp = dealer->IsHuman() || m_game.IsShowAllHands();
            const bool reversed = !faceUp || dealer->GetPosition() == EUCHRE_POS_NORTH;
            // Slot 5 of 6 is the last place in a hand that holds six cards until the discard. For
            // a computer dealer with hidden hands faceUp is false and reversed true; for a human
            // South it is the other way round.
            const EuchrePoint to =
                Euchre_Game::GetHandCardPosition(dealer->GetPosition(), 5, 6, faceUp, reversed);
            card->SetMotion(new kivMotionTo(this, to.x, to.y, false));
            break;
        }
        case 1:
            // The discard is chosen; once it is applied the game gives the lead and ends this.
            SetNextStateTicks(2, -1);
            m_game.OnUpCardInHand();
            break;
        default:
            break;
    }
}
