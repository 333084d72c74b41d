/*
 * Plays the deal, a single card play and the trick sweep as small state machines that move card
 * views while the game state waits or is rebuilt. A step either sets a tick count for the next
 * state or sets -1 and passes the script along, so that the end of a sound or flight brings the
 * next state. The deal lets the game finish first, then takes the hands away and adds the cards
 * back one by one; the card play tells the game only after the flight. At pace 0 both skip the
 * flight but still run the same closing steps. Both end with EndAnimation, which must come after
 * the state and display are up to date.
 */
#include "Card/pitch/pitchanimations.h"

#include "Card/cardmovingcard.h"
#include "Card/cardtablesound.h"
#include "Card/pitch/pitchcarddisplay.h"
#include "Card/pitch/pitchdisplay.h"
#include "Card/pitch/pitchgame.h"
#include "Card/pitch/pitchplayerdisplay.h"
#include "Card/pitch/pitchroom.h"
#include "Card/pitch/pitchtable.h"
#include "Card/trick/trickseatcards.h"
#include "kivlib/platform/kivassert.h"
#include "shell/look/soundnumbers.h"
#include "shell/shell.h"

#define PITCH_ANIMATION_ASSERT(text) Assert(text, "pitchdisplay", __LINE__)

namespace pitch_animations {

constexpr int kDealStartTicks = 60;
constexpr int kPacket = 3;
constexpr int kDealPriority = 16;
constexpr int kFlyingPriority = 100;

}  // namespace pitch_animations

// ---- PitchDealScript

PitchDealScript::PitchDealScript(PitchTable& table) : m_table(table) {
    // One view is reused for every dealt card; it is hidden between flights.
    m_pFlying = MakeMovingCardView<PitchCardDisplay>(m_table, 0, GetShellPace(1));
    m_pFlying->SetPriority(pitch_animations::kFlyingPriority);
}

// After a completed deal the hands have already been returned in HandleState, so this call must do
// no harm when repeated. It also runs if the script goes before any hands were taken.
PitchDealScript::~PitchDealScript() {
    m_hands.Return(m_table.GetState());
}

void PitchDealScript::HandleState() {
    using namespace pitch_animations;
    PitchState& state = m_table.GetState();
    PitchDisplay& display = m_table.GetDisplay();
    switch (GetState()) {
        case 0:
            SetNextStateTicks(1, kDealStartTicks);
            break;
        case 1:
            // The flow deals and orders the hands; they are then handed out again in threes.
            m_table.GetGame().FinishDeal();
            // Take must follow FinishDeal, which puts the cards in the hands. From here the hand
            // sizes in the state count only the cards that have landed.
            m_hands.Take(state);
            m_nSeat = PitchState::NextSeat(state.GetDealer());
            m_nPass = 1;
            m_nCount = 0;
            SetNextStateTicks(2, -1);
            PlayCardTableSound(sounds::kShuffleBeforeDeal, this);
            break;
        case 2: {
            // One sound serves a whole packet of three, so it plays only with the first card.
            if (m_nCount == 0) PlayCardTableSound(sounds::kCardDealt);
            if (m_pFlying->GetStepInterval() == 0) {
                SetNextStateTicks(3, 0);
                break;
            }
            const bool faceUp = display.IsShowAllHands() || state.Host().IsPlayerHuman(m_nSeat);
            const bool flip = !faceUp || m_nSeat == PITCH_NORTH;
            // The new card aims at the place after those already held: with 2 cards in the hand it
            // flies to index 2 of a hand of 3.
            const int held = state.GetHandSize(m_nSeat);
            // The next state is set before the flight starts, so the arrival finds state 3
            // waiting.
            SetNextStateTicks(3, -1);
            FlyTrickDealtCard(m_pFlying.get(), state.GetDealer(),
                              PitchDisplay::GetCharacterPosition(state.GetDealer()),
                              PitchDisplay::GetHandCardPosition(m_nSeat, held, held + 1, faceUp, flip),
                              kDealPriority, this);
            break;
        }
        case 3: {
            m_pFlying->SetMotion(nullptr);
            m_pFlying->Hide();
            // The index runs through the held hand across both passes: pass 2 with count 1 gives
            // (2 - 1) * 3 + 1 = 4, the fifth card.
            AddCard(state.GetHand(m_nSeat), PITCH_HAND_SIZE,
                    m_hands.Get(m_nSeat, (m_nPass - 1) * kPacket + m_nCount));
            SetNextStateTicks(2, 0);
            m_nCount++;
            display.Refresh();
            if (m_nCount < kPacket) break;
            // The pass number rises only when the dealer, last in the round, has a full packet. It
            // goes from 1 to 2 after the first round and to 3 after the second, which ends the
            // deal.
            if (m_nSeat == state.GetDealer() && ++m_nPass > 2) {
                // The hands go back before the turn flow resumes, so it finds them complete.
                // EndAnimation removes the script, hence the direct return.
                m_hands.Return(state);
                display.Refresh();
                m_table.GetRoom().EndAnimation();
                return;
            }
            m_nSeat = PitchState::NextSeat(m_nSeat);
            m_nCount = 0;
            break;
        }
        default:
            PITCH_ANIMATION_ASSERT("false");
            break;
    }
}

// ---- PitchPlayCardScript

void PitchPlayCardScript::HandleState() {
    using namespace pitch_animations;
    PitchState& state = m_table.GetState();
    PitchDisplay& display = m_table.GetDisplay();
    switch (GetState()) {
        case 0: {
            PlayCardTableSound(sounds::kCardPlayed);
            const int pace = GetShellPace(4);
            if (pace == 0) {
                SetNextStateTicks(1, 0);
                break;
            }
            const PitchPlayerDisplay& player = *display.GetPlayer(m_nSeat);
            const bool human = player.IsHandFaceUp() && state.Host().IsPlayerHuman(m_nSeat);
            // The moving view is one of the seat's own hand cards, not a separate flying card as
            // in the deal.
            PitchCardDisplay* moving = TakeTrickCardToPlay(player, m_nCard, m_nSeat, human);
            SetNextStateTicks(1, -1);
            moving->SetPriority(kFlyingPriority);
            MoveTrickCard(moving, PitchDisplay::GetPlayedCardPosition(m_nSeat), pace, this);
            break;
        }
        case 1:
            // The view chosen in state 0 is not remembered, so the motion is cleared on all hand
            // cards of the seat. At pace 0 there is none to clear.
            for (int n = 0; n < PITCH_HAND_SIZE; n++)
                display.GetPlayer(m_nSeat)->GetHandCard(n)->SetMotion(nullptr);
            // Until this call the card has only moved on the screen; the refresh after it draws
            // the hand and trick from the new state.
            m_table.GetGame().FinishPlayCard(m_nSeat, m_nCard);
            display.Refresh();
            m_table.GetRoom().EndAnimation();
            break;
        default:
            PITCH_ANIMATION_ASSERT("false");
            break;
    }
}

// ---- PitchSweepCardsScript

PitchSweepCardsScript::PitchSweepCardsScript(PitchTable& table, int winner)
    : TrickSweepScript(table.GetRoom(), PITCH_NUM_PLAYERS, winner,
                       GetTrickFigurePoint(winner, PitchDisplay::GetCharacterPosition(winner)), 0) {
    // The base class knows only the target point and the seat count, so it is given the card view
    // of each seat here.
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++)
        SetTrickCard(seat, table.GetDisplay().GetPlayer(seat)->GetTrickCard());
}

#undef PITCH_ANIMATION_ASSERT
