/*
 * Runs the deal, a move and the refill of a hand as state machines, each flying a single reused
 * card display. A state sets the next one and then waits for a timer, a sound or the card's
 * arrival to bring the script back. The real piles change only in the landing and drawing steps,
 * followed by a display refresh. The move and the refill share the draw loop in the base class,
 * and all three finish through End, which cues the room script and removes the running script.
 */
#include "Card/spite/spitescripts.h"

#include "Card/spite/spitecarddisplay.h"
#include "Card/spite/spitedisplay.h"
#include "Card/spite/spitegame.h"
#include "Card/spite/spitepictures.h"
#include "Card/spite/spitepiledisplay.h"
#include "Card/spite/spiteroom.h"
#include "Card/spite/spitetable.h"
#include "kivlib/kivmotion.h"
#include "kivlib/platform/kivassert.h"
#include "shell/character/character.h"
#include "shell/shell.h"

namespace spite_scripts_detail {

constexpr int kStepSize = 30;
constexpr int kDealPriority = 2000;
constexpr int kMovePriority = 5000;
constexpr int kDrawPriority = 5010;
constexpr int kDealWaitTicks = 60;
constexpr int kDealStepTicks = 2;
enum SpiteDealState {
    kDealWait = 0,
    kDealStart = 1,
    kDealPayoff = 2,
    kDealPayoffLand = 3,
    kDealHand = 4,
    kDealHandLand = 5
};
// These states must stay clear of the refill states, which start at 10, because the move script
// passes any state it does not know to RunRefillState.
enum SpiteMoveState { kMoveFly = 0, kMovePlay = 1 };

// Plays a sound that cues `script` when it ends (at once when it does not play).
void PlaySoundThenCue(int sound, kivScript* script) {
    // The caller must have set its next state already, since the cue, or the zero timer used when
    // there is no shell, resumes the script there.
    if (Shell* shell = GetShell())
        shell->PlayGameSound(sound, script, false, 5, false, 1.0f, 0.5f, nullptr);
    else
        script->SetTimer(0);
}

}  // namespace spite_scripts_detail

SpiteScriptBase::SpiteScriptBase(SpiteTable& table, int seat, bool discarded)
    : m_table(table), m_nSeat(seat), m_bDiscarded(discarded) {
    // This one display serves every flight of the script and is hidden between flights. The script
    // owns it and deletes it in the destructor.
    m_pMoving = new SpiteCardDisplay(table, -1);
    m_pMoving->m_nCard = FACE_DOWN_CARD;
    m_pMoving->SetStepSize(spite_scripts_detail::kStepSize);
    m_pMoving->Hide();
}

SpiteScriptBase::~SpiteScriptBase() {
    delete m_pMoving;
}

int SpiteScriptBase::GetMovePace() const {
    // Read anew for each flight, so a changed pace setting takes effect in the middle of a refill.
    return m_table.GetHooks().GetPaceSetting(SPITE_PACE_MOVE);
}

void SpiteScriptBase::Fly(int fromX, int fromY, int toX, int toY, int next, int priority) {
    m_pMoving->SetPosition(fromX, fromY);
    m_pMoving->SetPriority(priority);
    m_pMoving->Show();
    // The next state is set before the motion starts, so the arrival finds it in place.
    SetNextState(next);
    m_pMoving->SetMotion(new kivMotionTo(this, toX, toY, false));
}

void SpiteScriptBase::RunRefillState(int state) {
    using namespace spite_scripts_detail;
    SpiteState& pileState = m_table.GetState();
    SpiteDisplay& display = m_table.GetDisplay();
    switch (state) {
        case kRefillCheck:
            // The free slots are counted before AfterMove, but the stock is tested after it, so
            // whatever that call does to the stock counts. A full hand still goes on to
            // kRefillDraw, which ends the script when m_nFree is 0.
            m_nFree = pileState.CountFreeHandSlots(m_nSeat);
            pileState.AfterMove();
            display.Refresh();
            SetNextStateTicks(m_nFree > 0 && pileState.Pile(SPITE_STOCK).IsEmpty() ? kEnd : kRefillDraw, 0);
            break;
        case kRefillDraw: {
            if (m_nFree < 1) {
                SetNextStateTicks(kEnd, 0);
                break;
            }
            SpitePileDisplay* stock = display.GetPile(SPITE_STOCK);
            // The top card's display must be fetched before the draw, which takes that card off
            // the stock.
            SpiteCardDisplay* source = stock->GetTopCardDisplay();
            m_wDrawn = pileState.DrawFromStock();
            if (m_wDrawn == EMPTY_CARD) {
                Assert("0", "spitedisplay", __LINE__);
                SetNextStateTicks(kEnd, 0);
                break;
            }
            const int pace = GetMovePace();
            // At pace 0 the card skips the flight, but the landing step still puts it in the hand.
            if (pace == 0) {
                SetNextStateTicks(kRefillLand, 0);
                break;
            }
            if (pileState.FindFreeHandPile(m_nSeat) == -1)
                Assert("nextFreeHandPile!=-1", "spitedisplay", __LINE__);
            // The drawn card is not in the hand yet, so the count is also the index of its place:
            // with three cards held at 0 to 2, it flies to place 3.
            const SpitePoint to =
                SpiteDisplay::GetHandCardPosition(m_nSeat, pileState.CountHandCards(m_nSeat));
            const SpitePoint from = source ? SpitePoint{source->GetX(), source->GetY()}
                                           : SpitePoint{stock->GetX(), stock->GetY()};
            if (source) source->Hide();
            m_table.GetHooks().PlaySound(SPITE_SOUND_CARD, 5);
            m_pMoving->m_nCard = m_wDrawn;
            // The card flies face down even to the human's hand; the refresh on landing shows it
            // as the hand displays it.
            m_pMoving->m_bFaceDown = true;
            m_pMoving->SetStepInterval(pace);
            Fly(from.x, from.y, to.x, to.y, kRefillLand, kDrawPriority);
            break;
        }
        case kRefillLand:
            m_pMoving->Hide();
            pileState.AddToHand(m_nSeat, m_wDrawn);
            m_wDrawn = EMPTY_CARD;
            display.Refresh();
            // Back to the check after each card: an emptied hand goes round five times, as long as
            // the stock lasts, before the count of free slots reaches 0.
            SetNextStateTicks(kRefillCheck, 0);
            break;
        case kEnd:
            End();
            break;
        default:
            break;
    }
}

void SpiteScriptBase::End() {
    // The turn passes only after a discard; otherwise the same seat stays to move. This must
    // happen before the room script is cued, so that the flow goes on with the right seat.
    if (m_bDiscarded) m_table.GetState().SetSeatToMove(1 - m_nSeat);
    m_table.GetDisplay().Refresh();
    SpiteRoom& room = m_table.GetRoom();
    room.CueRoomScript(0);
    // Last: removing the child deletes this script.
    if (kivScript* script = room.GetScript(); script && script->GetScript() == this)
        script->SetScript(nullptr);
}

// The deal.

SpiteDealScript::SpiteDealScript(SpiteTable& table) : SpiteScriptBase(table, 0, false) {
    // The whole order is fixed here, before the first card flies; m_nNext then only walks through
    // the deck.
    SpiteGame::ShuffleDeck(m_aDeck);
}

void SpiteDealScript::FlyToSeat(int next, bool toHand) {
    using namespace spite_scripts_detail;
    SpiteState& state = m_table.GetState();
    // Tied to seat 0, the sound plays once for each pair of cards, and it plays even when the
    // flight is skipped.
    if (m_nDealSeat == 0) m_table.GetHooks().PlaySound(SPITE_SOUND_CARD, 5);
    if (m_table.GetHooks().GetPaceSetting(1) == 0) {
        SetNextStateTicks(next, 0);
        return;
    }
    Shell* shell = GetShell();
    Character* dealer = shell ? shell->GetPlayerCharacter(state.Live().m_nDealer) : nullptr;
    SpitePoint to;
    if (toHand)
        to = SpiteDisplay::GetHandCardPosition(m_nDealSeat, m_nPass - 1);
    else
        to = m_table.GetDisplay().GetPile(SpitePayoffPile(m_nDealSeat))->GetNextCardPosition();
    m_pMoving->m_nCard = FACE_DOWN_CARD;
    m_pMoving->m_bFaceDown = true;
    m_pMoving->SetStepInterval(1);
    // Cards fly from the dealer's plaque, or from a fixed point when the dealer has no character.
    Fly(dealer ? dealer->GetPlaqueX() : 400, dealer ? dealer->GetPlaqueY() : 300, to.x, to.y, next,
        kDealPriority);
}

void SpiteDealScript::HandleState() {
    using namespace spite_scripts_detail;
    SpiteState& state = m_table.GetState();
    SpiteDisplay& display = m_table.GetDisplay();
    const int dealer = state.Live().m_nDealer;
    switch (GetState()) {
        // The deal only pushes cards and never clears a pile, so the piles must be empty when it
        // starts.
        case kDealWait:
            SetNextStateTicks(kDealStart, kDealWaitTicks);
            break;
        case kDealStart:
            m_nDealSeat = (dealer + 1) % 2;
            for (int seat = 0; seat < SPITE_NUM_PLAYERS; seat++)
                display.GetPile(SpitePayoffPile(seat))->SetTopFaceUp(false);
            m_nPass = 1;
            SetNextState(kDealPayoff);
            PlaySoundThenCue(SPITE_SOUND_DEAL, this);
            break;
        case kDealPayoff:
            FlyToSeat(kDealPayoffLand, false);
            break;
        case kDealPayoffLand:
            m_pMoving->Hide();
            state.Pile(SpitePayoffPile(m_nDealSeat)).Push(m_aDeck[m_nNext++]);
            display.Refresh();
            SetNextStateTicks(kDealPayoff, kDealStepTicks);
            // The pass goes up only when the dealer gets a card, since the dealer is served
            // second. With dealer 0 the order is seat 1, seat 0, seat 1 and so on, and 20 passes
            // use 40 cards.
            if (m_nDealSeat == dealer && ++m_nPass > SpiteState::GetPayoffPileSize()) {
                m_nPass = 1;
                for (int seat = 0; seat < SPITE_NUM_PLAYERS; seat++)
                    display.GetPile(SpitePayoffPile(seat))->SetTopFaceUp(true);
                display.Refresh();
                // This replaces the next state set just above. The seat still changes below, so
                // the hand cards also start with the seat after the dealer.
                SetNextStateTicks(kDealHand, 0);
            }
            m_nDealSeat = 1 - m_nDealSeat;
            break;
        case kDealHand:
            FlyToSeat(kDealHandLand, true);
            break;
        case kDealHandLand:
            m_pMoving->Hide();
            state.AddToHand(m_nDealSeat, m_aDeck[m_nNext++]);
            display.Refresh();
            SetNextStateTicks(kDealHand, kDealStepTicks);
            // After five passes 50 cards are dealt, and the other 54 of the 104 go to the stock in
            // deck order.
            if (m_nDealSeat == dealer && ++m_nPass > SPITE_HAND_SLOTS) {
                while (m_nNext < SPITE_DECK_SIZE) state.Pile(SPITE_STOCK).Push(m_aDeck[m_nNext++]);
                state.DumpAllPiles();
                End();
                // End may have deleted this script, so it must return here and not reach the
                // change of m_nDealSeat below.
                return;
            }
            m_nDealSeat = 1 - m_nDealSeat;
            break;
        default:
            break;
    }
}

// A move.

SpiteMoveCardScript::SpiteMoveCardScript(SpiteTable& table, int seat, int from, int to)
    : SpiteScriptBase(table, seat, false), m_nFrom(from), m_nTo(to) {}

void SpiteMoveCardScript::HandleState() {
    using namespace spite_scripts_detail;
    SpiteState& state = m_table.GetState();
    SpiteDisplay& display = m_table.GetDisplay();
    switch (GetState()) {
        case kMoveFly: {
            const int pace = GetMovePace();
            // At pace 0 no source is looked up, and the move is played at once without a flight.
            SpiteCardDisplay* source = pace ? display.GetPile(m_nFrom)->GetTopCardDisplay() : nullptr;
            if (!source) {
                if (pace) Assert("0", "spitedisplay", __LINE__);
                SetNextStateTicks(kMovePlay, 0);
                break;
            }
            SpiteRoomHooks& hooks = m_table.GetHooks();
            Shell* shell = GetShell();
            // The card flies face up for a human seat or when all hands are shown, and face down
            // otherwise.
            const bool shown = hooks.IsPlayerHuman(m_nSeat) || (shell && shell->IsShowAllHands());
            SpitePileDisplay* target = display.GetPile(m_nTo);
            // A hand slot takes the card at its own position; on other piles it flies to where the
            // next card would lie.
            const SpitePoint to = state.Pile(m_nTo).m_nKind == PILE_HAND
                                      ? SpitePoint{target->GetX(), target->GetY()}
                                      : target->GetNextCardPosition();
            hooks.PlaySound(SPITE_SOUND_CARD, 5);
            // The card stays in its pile in the state during the flight, and PlayMove moves it on
            // landing, so reading the top here does not change the pile.
            m_pMoving->m_nCard = state.Pile(m_nFrom).GetTopCard();
            m_pMoving->m_bFaceDown = !shown;
            m_pMoving->SetStepInterval(pace);
            const int fromX = source->GetX(), fromY = source->GetY();
            source->Hide();
            Fly(fromX, fromY, to.x, to.y, kMovePlay, kMovePriority);
            break;
        }
        case kMovePlay:
            m_pMoving->Hide();
            m_table.GetGame().PlayMove(m_nFrom, m_nTo, &m_bDiscarded, false);
            display.Refresh();
            // PlayMove reports a discard through m_bDiscarded, which End later uses to pass the
            // turn. A discard leads to a refill; a move that leaves cards in hand ends at once; a
            // move that empties the hand raises an event, refills it and leaves the same seat to
            // move.
            if (m_bDiscarded) {
                SetNextStateTicks(kRefillCheck, 0);
            } else if (state.CountHandCards(m_nSeat) > 0) {
                SetNextStateTicks(kEnd, 0);
            } else {
                state.RaiseEvent(SPITE_EVENT_STUCK, m_nSeat);
                SetNextStateTicks(kRefillCheck, 0);
            }
            break;
        default:
            RunRefillState(GetState());
            break;
    }
}

// The refill after a drop.

SpiteDealMoreCardsScript::SpiteDealMoreCardsScript(SpiteTable& table, int seat, bool discarded)
    : SpiteScriptBase(table, seat, discarded) {}

void SpiteDealMoreCardsScript::HandleState() {
    if (GetState() == 0) {
        // The card has already been played, so the script starts at the decision: a move that was
        // no discard and left cards in the hand goes straight to the end.
        const bool refill = m_bDiscarded || m_table.GetState().CountHandCards(m_nSeat) == 0;
        SetNextStateTicks(refill ? kRefillCheck : kEnd, 0);
        return;
    }
    RunRefillState(GetState());
}
