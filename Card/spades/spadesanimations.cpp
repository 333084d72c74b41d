/*
 * Moves cards across the table for the deal, a play and the sweep of a trick, and changes the
 * rules state once a movement has ended. The deal and the play are small state machines:
 * HandleState names the next state and its wait, then starts the sound or flight that is handed
 * the script. A wait of -1 leaves the next state to that cue, while a pace of 0 goes on at once
 * without a flight. The sweep only sets up its base script with the winner's place and the cards
 * to move.
 */
#include "Card/spades/spadesanimations.h"

#include "Card/cardmovingcard.h"
#include "Card/cardtablesound.h"
#include "Card/spades/spadescarddisplay.h"
#include "Card/spades/spadesdisplay.h"
#include "Card/spades/spadesgame.h"
#include "Card/spades/spadesplayerdisplay.h"
#include "Card/spades/spadesroom.h"
#include "Card/spades/spadestable.h"
#include "Card/spades/spadestutorial.h"
#include "Card/trick/trickseatcards.h"
#include "kivlib/platform/kivassert.h"
#include "shell/look/soundnumbers.h"
#include "shell/shell.h"

#define SPADES_ANIMATION_ASSERT(text) Assert(text, "spadesdisplay", __LINE__)

namespace spades_animations {

constexpr int kDealStartTicks = 60;
// The wait between two dealt cards. It applies without flights too, so the 51 gaps between 52
// cards take at least 102 ticks.
constexpr int kDealStepTicks = 2;
constexpr int kDealPriority = 23;
constexpr int kFlyingPriority = 100;
// The pause before a trick is swept in the tutorial, for the player to look at it.
constexpr int kTutorialSweepTicks = 90;

}  // namespace spades_animations

// ---- SpadesDealScript

SpadesDealScript::SpadesDealScript(SpadesTable& table) : m_table(table) {
    // The pace of the deal is kept in this view: HandleState reads it back as the step interval to
    // tell whether cards fly.
    m_pFlying = MakeMovingCardView<SpadesCardDisplay>(m_table, 0, GetShellPace(1));
    m_pFlying->SetPriority(spades_animations::kFlyingPriority);
}

SpadesDealScript::~SpadesDealScript() {
    // After a deal that ran to its end this is the second Return, following the one in state 3, so
    // Return has to bear being called twice.
    m_hands.Return(m_table.GetState());
}

void SpadesDealScript::HandleState() {
    using namespace spades_animations;
    SpadesState& state = m_table.GetState();
    SpadesDisplay& display = m_table.GetDisplay();
    switch (GetState()) {
        case 0:
            SetNextStateTicks(1, kDealStartTicks);
            break;
        case 1:
            // The flow deals (the tutorial its own hands); the hands are then handed out again
            // card by card.
            if (m_table.GetRoom().IsTutorialRunning())
                SetSpadesTutorialHands(state);
            else
                m_table.GetGame().FinishDeal();
            // The full hands move into m_hands here, and state 3 puts them back into the rules
            // state one card at a time. Until the last card the state therefore holds only what
            // has been dealt so far.
            m_hands.Take(state);
            m_nSeat = SpadesState::NextSeat(state.GetDealer());
            // The round of the deal, which is also the size of a hand once its card has landed.
            m_nCount = 1;
            SetNextStateTicks(2, -1);
            PlayCardTableSound(sounds::kShuffleBeforeDeal, this);
            break;
        case 2: {
            // One sound for each round, when the turn reaches South: 13 sounds for 52 cards.
            if (m_nSeat == SpadesState::SeatToPlayer(SPADES_SOUTH)) PlayCardTableSound(sounds::kCardDealt);
            if (m_pFlying->GetStepInterval() == 0) {
                SetNextStateTicks(3, 0);
                break;
            }
            const int position = SpadesState::PlayerToSeat(m_nSeat);
            const bool faceUp = display.IsShowAllHands() || m_table.GetRoom().IsTutorialRunning();
            const bool flip = faceUp && position == SPADES_NORTH;
            SetNextStateTicks(3, -1);
            // The target is the last place in a hand of m_nCount cards: in round 5 that is index 4
            // of 5.
            FlyTrickDealtCard(
                m_pFlying.get(), state.GetDealer(), SpadesDisplay::GetCharacterPosition(state.GetDealer()),
                SpadesDisplay::GetHandCardPosition(position, m_nCount - 1, m_nCount, faceUp, flip),
                kDealPriority, this);
            break;
        }
        case 3: {
            m_pFlying->SetMotion(nullptr);
            m_pFlying->Hide();
            AddCard(state.GetHand(m_nSeat), SPADES_HAND_SIZE, m_hands.Get(m_nSeat, m_nCount - 1));
            const bool south = m_nSeat == SpadesState::SeatToPlayer(SPADES_SOUTH);
            // Without flights the table is redrawn only for South's card, once a round; with them,
            // after every card.
            if (south || m_pFlying->GetStepInterval() != 0) {
                display.Refresh();
                // Refresh may have just shown the indicator, which has no place on the table
                // during a deal.
                display.GetBrokenIndicator()->Hide();
            }
            SetNextStateTicks(2, kDealStepTicks);
            // The count goes up only after the dealer's card, the last of a round. After round 13
            // it becomes 14 and the deal ends.
            if (m_nSeat == state.GetDealer() && ++m_nCount > SPADES_HAND_SIZE) {
                m_hands.Return(state);
                display.Refresh();
                // This ends the script, so the method returns before m_nSeat is moved on.
                m_table.GetRoom().EndAnimation();
                return;
            }
            m_nSeat = SpadesState::NextSeat(m_nSeat);
            break;
        }
        default:
            SPADES_ANIMATION_ASSERT("false");
            break;
    }
}

// ---- SpadesPlayCardScript

void SpadesPlayCardScript::HandleState() {
    using namespace spades_animations;
    SpadesState& state = m_table.GetState();
    SpadesDisplay& display = m_table.GetDisplay();
    switch (GetState()) {
        case 0: {
            // Asked before the play is recorded: FinishPlayCard runs only in state 1, so the first
            // spade still finds the suit unbroken here.
            const bool firstSpade = GetSuit(m_nCard) == SPADES && !state.AreSpadesBroken(true);
            PlayCardTableSound(firstSpade ? sounds::kHeartsBroken : sounds::kCardPlayed);
            const int pace = GetShellPace(4);
            if (pace == 0) {
                SetNextStateTicks(1, 0);
                break;
            }
            // A hand that lies face up plays the card from its place.
            const bool faceUp = state.IsPlayerHuman(m_nSeat) || display.IsShowingTricksTopic();
            SpadesCardDisplay* moving =
                TakeTrickCardToPlay(*display.GetPlayer(m_nSeat), m_nCard, m_nSeat, faceUp);
            SetNextStateTicks(1, -1);
            moving->SetPriority(kFlyingPriority);
            MoveTrickCard(moving, SpadesDisplay::GetPlayedCardPosition(SpadesState::PlayerToSeat(m_nSeat)),
                          pace, this);
            break;
        }
        case 1: {
            // State 0 does not keep the view it sent flying, so the motion is cleared on all the
            // hand's cards before Refresh lays them out again.
            for (int n = 0; n < SPADES_HAND_SIZE; n++)
                display.GetPlayer(m_nSeat)->GetHandCard(n)->SetMotion(nullptr);
            SpadesRoom& room = m_table.GetRoom();
            if (room.IsTutorialRunning() && m_nSeat == SPADES_SOUTH) room.OnTutorialMoveMade(false);
            // Recorded after the flight and before Refresh, so that the redraw shows the card as
            // played.
            m_table.GetGame().FinishPlayCard(m_nSeat, m_nCard);
            display.Refresh();
            room.EndAnimation();
            break;
        }
        default:
            SPADES_ANIMATION_ASSERT("false");
            break;
    }
}

// ---- SpadesSweepCardsScript

SpadesSweepCardsScript::SpadesSweepCardsScript(SpadesTable& table, int winner)
    : TrickSweepScript(
          table.GetRoom(), SPADES_NUM_PLAYERS, winner,
          GetTrickFigurePoint(winner, SpadesDisplay::GetCharacterPosition(SpadesState::PlayerToSeat(winner))),
          table.GetRoom().IsTutorialRunning() ? spades_animations::kTutorialSweepTicks : 0) {
    // The sweep moves the very views that show the trick on the table, so the cards set off from
    // where they lie.
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++)
        SetTrickCard(seat, table.GetDisplay().GetPlayer(seat)->GetPlayedCard());
}

#undef SPADES_ANIMATION_ASSERT
