/*
 * Shows the deal, the pass, a played card and the sweep of a trick, and carries the first three
 * into the rules state. Those three are scripts run in numbered states: a state starts a movement
 * or sound, names the next state, and waits for a tick count or, with -1, for a cue. The rules
 * state changes when the cards have arrived, then the display is refreshed from it. At the end the
 * room script is cued and the animation deletes itself, so that must be its last act. A pace of 0
 * skips the flights but goes through the same rule changes.
 */
#include "Card/hearts/heartsanimations.h"

#include "Card/hearts/heartscarddisplay.h"
#include "Card/hearts/heartsdisplay.h"
#include "Card/hearts/heartsgame.h"
#include "Card/hearts/heartsplayerdisplay.h"
#include "Card/hearts/heartsroom.h"
#include "Card/hearts/heartssounds.h"
#include "Card/hearts/heartsstate.h"
#include "Card/hearts/heartstable.h"
#include "Card/hearts/heartstutorial.h"
#include "kivlib/kivmotion.h"
#include "kivlib/platform/kivassert.h"
#include "shell/card/logicaldeck.h"
#include "shell/shell.h"

#define ANIMATION_ASSERT(text) Assert(text, "heartsdisplay", __LINE__)

namespace {

// Ticks between two dealt cards, the pause before the deal and before a tutorial sweep.
constexpr int kDealStepTicks = 2;
constexpr int kDealStartTicks = 60;
constexpr int kTutorialSweepTicks = 90;
constexpr int kFlyingPriority = 100;
constexpr int kDealFlyingPriority = 23;

bool IsHuman(const HeartsTable& table, int seat) {
    return table.GetHooks().IsPlayerHuman(seat);
}

// Moves the card to the point at the pace, or puts it there at once with pace 0.
void MoveCard(HeartsCardDisplay* card, HeartsPoint to, int pace, kivScript* cue) {
    MoveTrickCard(card, {to.x, to.y}, pace, cue);
}

TrickPoint SeatPoint(int seat) {
    const HeartsPoint at = HeartsDisplay::GetSeatPosition(seat);
    return {at.x, at.y};
}

}  // namespace

void EndHeartsAnimation(HeartsRoom& room) {
    // The cue goes out first, while the animation still exists. A room without a script is only
    // cued.
    room.CueRoomScript(0);
    // Deletes the running animation: its caller touches nothing afterwards.
    if (kivScript* script = room.GetScript()) script->SetScript(nullptr);
}

// ---- HeartsDealScript

HeartsDealScript::HeartsDealScript(HeartsTable& table)
    : m_table(table), m_pDeck(std::make_unique<LogicalDeck>()) {
    // The whole order of the deal is fixed here, before the first card flies; HandleState just
    // takes the cards off one by one.
    m_pDeck->Build(0);
    m_pDeck->Shuffle(true);
    // One face-down card display serves for every flight. The real card appears in the hand after
    // the landing, so a flight does not give it away.
    m_pFlying = std::make_unique<HeartsCardDisplay>(m_table, 0);
    m_pFlying->m_nCard = FACE_DOWN_CARD;
    m_pFlying->SetStepInterval(GetShellPace(1));
    m_pFlying->SetPriority(kFlyingPriority);
}

// Defined here, where both headers are included, because deleting an object through unique_ptr
// needs its complete type.
HeartsDealScript::~HeartsDealScript() = default;

// States 2 and 3 alternate, one flight and one landing for each card. m_nSeat goes round from the
// dealer's left neighbour to the dealer, and m_nCount is the number of cards each seat holds once
// the round is over.
void HeartsDealScript::HandleState() {
    HeartsState& state = m_table.GetState();
    HeartsDisplay& display = m_table.GetDisplay();
    switch (GetState()) {
        case 0:
            SetNextStateTicks(1, kDealStartTicks);
            break;
        case 1:
            // Comes before GetDealer is asked, so the deal starts from the dealer the new game
            // leaves in place.
            if (state.Live().m_bNewGame) state.StartFirstDeal();
            m_nSeat = HeartsState::GetNextPlayer(state.GetDealer());
            m_nCount = 1;
            // Set before the sound starts, so that its cue finds state 2 waiting.
            SetNextStateTicks(2, -1);
            PlayCardTableSound(HEARTS_SOUND_DEAL, this);
            break;
        case 2: {
            if (m_nSeat == HEARTS_SOUTH) PlayCardTableSound(HEARTS_SOUND_CARD_CHOSEN);
            // Without a pace there is no flight to wait for, and the card lands at once.
            if (m_pFlying->GetStepInterval() == 0) {
                SetNextStateTicks(3, 0);
                break;
            }
            const HeartsPoint from = HeartsDisplay::GetPlaquePosition(state.GetDealer());
            const bool faceUp = display.IsShowAllHands() || IsHuman(m_table, m_nSeat);
            const bool flip = faceUp && m_nSeat == HEARTS_NORTH;
            // Aims at the last place of a hand that already includes this card: in the fifth
            // round, slot 4 of 5.
            const HeartsPoint to =
                HeartsDisplay::GetHandCardPosition(m_nSeat, m_nCount - 1, m_nCount, faceUp, flip);
            m_pFlying->m_nVariant = state.GetDealer();
            m_pFlying->SetPosition(from.x, from.y);
            m_pFlying->SetPriority(kDealFlyingPriority);
            m_pFlying->Show();
            SetNextStateTicks(3, -1);
            m_pFlying->SetMotion(new kivMotionTo(this, to.x, to.y, false));
            break;
        }
        case 3: {
            m_pFlying->SetMotion(nullptr);
            m_pFlying->Hide();
            CardCode* hand = state.GetHand(m_nSeat);
            AddCard(hand, HEARTS_HAND_SIZE, m_pDeck->DealCard());
            const bool faceUp = display.IsShowAllHands() || IsHuman(m_table, m_nSeat);
            // Only hands that can be seen are sorted as they grow. The others wait for the sort
            // after the last card.
            if (faceUp) SortCardsWithTrump(hand, HEARTS_HAND_SIZE, HEARTS);
            // With no flight and a hidden hand the redraw is left out; the one after the last card
            // makes up for it.
            if (faceUp || m_pFlying->GetStepInterval() != 0) display.Refresh();
            SetNextStateTicks(2, kDealStepTicks);
            // The count goes up only after the dealer's own card, which closes a round. With 13
            // cards a hand, it turns 14 after the dealer's last one and the deal ends.
            if (m_nSeat == state.GetDealer() && ++m_nCount > HEARTS_HAND_SIZE) {
                state.EndDeal();
                for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
                    SortCardsWithTrump(state.GetHand(seat), HEARTS_HAND_SIZE, HEARTS);
                display.Refresh();
                EndHeartsAnimation(m_table.GetRoom());
                return;
            }
            m_nSeat = HeartsState::GetNextPlayer(m_nSeat);
            break;
        }
        default:
            ANIMATION_ASSERT("false");
            break;
    }
}

// ---- HeartsPassScript

void HeartsPassScript::HandleState() {
    HeartsState& state = m_table.GetState();
    HeartsDisplay& display = m_table.GetDisplay();
    switch (GetState()) {
        case 0: {
            const int pace = GetShellPace(4);
            SetNextStateTicks(1, -1);
            // All the cards set off together, each seat's three towards the seat that receives
            // them.
            for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
                const HeartsPoint to = HeartsDisplay::GetSeatPosition(state.GetPassTarget(seat));
                HeartsPlayerDisplay* player = display.GetPlayer(seat);
                for (int i = 0; i < HEARTS_PASS_COUNT; i++) {
                    // Only the last card to leave cues this script.
                    const bool last = seat == HEARTS_NUM_PLAYERS - 1 && i == HEARTS_PASS_COUNT - 1;
                    MoveCard(player->GetPassedCard(i), to, pace, last ? this : nullptr);
                }
            }
            // At pace 0 the cards are put in place without a flight, so the timer leads to state 1
            // in place of the cue.
            if (pace == 0) SetTimer(0);
            break;
        }
        case 1:
            state.ExchangePassedCards();
            // Asked after the exchange, so that the first leader is found from the hands as they
            // will be played.
            state.Live().m_nLeader = static_cast<int8_t>(state.GetFirstLeader());
            display.Refresh();
            EndHeartsAnimation(m_table.GetRoom());
            break;
        default:
            ANIMATION_ASSERT("false");
            break;
    }
}

// ---- HeartsPlayCardScript

void HeartsPlayCardScript::HandleState() {
    HeartsState& state = m_table.GetState();
    HeartsDisplay& display = m_table.GetDisplay();
    HeartsRoom& room = m_table.GetRoom();
    switch (GetState()) {
        case 0: {
            // The sound is chosen before the card enters the rules state. A heart that breaks the
            // suit therefore still finds it unbroken and gets its own sound.
            if (GetSuit(m_nCard) == SPADES && GetRank(m_nCard) == QUEEN)
                PlayCardTableSound(HEARTS_SOUND_QUEEN_OF_SPADES);
            else if (GetSuit(m_nCard) == HEARTS && !state.AreHeartsBroken(true))
                PlayCardTableSound(HEARTS_SOUND_HEARTS_BROKEN);
            else
                PlayCardTableSound(HEARTS_SOUND_PLAY);
            const int pace = GetShellPace(4);
            if (pace == 0) {
                // No card display is picked on this path, which is why state 1 tests m_pMoving
                // before using it.
                SetNextStateTicks(1, 0);
                break;
            }
            HeartsPlayerDisplay* player = display.GetPlayer(m_nSeat);
            if (!player) return;
            // A computer's card leaves its hidden hand; in the tutorial's first lessons the
            // hands lie face up and the card leaves its place in the hand.
            const bool hidden =
                !room.IsTutorialRunning() || room.GetTutorialStep() >= HEARTS_TUTORIAL_HIDDEN_FROM_STEP;
            if (!IsHuman(m_table, m_nSeat) && hidden) {
                // The card seems to leave the hidden hand from its first slot.
                m_pMoving = player->GetHandCard(0);
                m_pMoving->m_nCard = m_nCard;
                m_pMoving->m_nVariant = m_nSeat;
                m_pMoving->m_bFaceDown = false;
                m_pMoving->Show();
            } else {
                // A hand lying face up must lose the very card that is played, so the card is
                // looked up. The first slot only stands in when it is not found.
                m_pMoving = player->FindHandCard(m_nCard);
                if (!m_pMoving) {
                    ANIMATION_ASSERT("false");
                    m_pMoving = player->GetHandCard(0);
                }
            }
            SetNextStateTicks(1, -1);
            m_pMoving->SetPriority(kFlyingPriority);
            MoveCard(m_pMoving, HeartsDisplay::GetTrickCardPosition(m_nSeat), pace, this);
            break;
        }
        case 1:
            if (m_pMoving) m_pMoving->SetMotion(nullptr);
            if (room.IsTutorialRunning()) {
                if (m_nSeat == HEARTS_SOUTH) room.OnTutorialMoveMade(false);
                // The lessons' cards come from their script.
                state.PlayScriptedCard(m_nSeat, m_nCard);
            } else {
                // The turn flow's commit checks the card once more and tests the reward for
                // leading a heart from a hand of hearts.
                m_table.GetGame().PlayCard(m_nSeat, m_nCard);
            }
            display.Refresh();
            // EndHeartsAnimation is kept for the tutorial: here Remark already sees to the room
            // script's cue, and a second one would follow.
            if (!room.IsTutorialRunning()) {
                // The remark (or, without one, the cue) goes to the room script; this script
                // is deleted and touches nothing afterwards.
                m_table.GetGame().Remark(HEARTS_REMARK_PLAY, 0);
                if (kivScript* script = room.GetScript()) script->SetScript(nullptr);
                break;
            }
            EndHeartsAnimation(m_table.GetRoom());
            break;
        default:
            ANIMATION_ASSERT("false");
            break;
    }
}

// ---- HeartsSweepCardsScript

HeartsSweepCardsScript::HeartsSweepCardsScript(HeartsTable& table, int winner)
    : TrickSweepScript(table.GetRoom(), HEARTS_NUM_PLAYERS, winner, SeatPoint(winner),
                       table.GetRoom().IsTutorialRunning() ? kTutorialSweepTicks : 0) {
    // The base class moves the cards to the winner's seat. It needs each seat's trick card handed
    // over here, before the script starts running.
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
        SetTrickCard(seat, table.GetDisplay().GetPlayer(seat)->GetTrickCard());
}

#undef ANIMATION_ASSERT
