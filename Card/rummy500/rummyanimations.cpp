/*
 * Plays the table's card movements as small state machines that also carry out the move they show.
 * A script puts a moving card where the real one lies, hides the real one and sends the moving
 * card off. A next-state delay of 0 goes on without waiting, while -1 leaves the step to the cue
 * the motion gives on arrival; at pace zero the flight is left out. For draws, picks, melds and
 * discards the game state changes after the flight, then the display is refreshed, and the closing
 * state calls the room's EndAnimation.
 */
#include "Card/rummy500/rummyanimations.h"

#include "Card/cardroom.h"
#include "Card/cardtablesound.h"
#include "Card/rummy500/rummycarddisplay.h"
#include "Card/rummy500/rummydiscardsdisplay.h"
#include "Card/rummy500/rummydisplay.h"
#include "Card/rummy500/rummygame.h"
#include "Card/rummy500/rummymeldsdisplay.h"
#include "Card/rummy500/rummyplayerdisplay.h"
#include "Card/rummy500/rummyroom.h"
#include "Card/rummy500/rummystockdisplay.h"
#include "Card/rummy500/rummytable.h"
#include "kivlib/kivmotion.h"
#include "kivlib/platform/kivassert.h"
#include "shell/character/character.h"
#include "shell/look/soundnumbers.h"
#include "shell/shell.h"

namespace rummy_animations {

constexpr int kDealPriority = 36;
// Base number for cards in flight; a pick of several cards adds each card's index, so they keep an
// order among themselves.
constexpr int kFlyingPriority = 1000;
constexpr int kZoneX = 15;
constexpr int kZoneY = 155;

std::unique_ptr<RummyCardDisplay> MakeMovingCard(RummyTable& table, int owner, int pace) {
    return MakeMovingCardView<RummyCardDisplay>(table, owner, pace);
}

// Without a shell the answer is no, so callers need no check of their own.
bool IsShowAllHands() {
    Shell* shell = GetShell();
    return shell && shell->IsShowAllHands();
}

// `cue` is the script to wake when the card arrives, or null for a card whose arrival nothing
// waits for.
void Fly(RummyCardDisplay& card, kivScript* cue, RummyPoint to) {
    card.SetMotion(new kivMotionTo(cue, to.x, to.y, false));
}

}  // namespace rummy_animations

// ---- RummyDealScript

RummyDealScript::RummyDealScript(RummyTable& table, const char* deckText)
    : CardPairDealScript(table, rummy_animations::MakeMovingCard(table, RUMMY_OWNER_MOVING, GetShellPace(1)),
                         deckText, false, rummy_animations::kDealPriority) {
    // Set here and cleared by the destructor, so a deal that is dropped halfway does not leave the
    // flag on.
    table.GetState().Block().m_bDealing = 1;
}

RummyDealScript::~RummyDealScript() {
    m_table.GetState().Block().m_bDealing = 0;
}

void RummyDealScript::OnDealStart() {
    m_table.GetDisplay().GetMelds().MoveNewMeldZone(rummy_animations::kZoneX, rummy_animations::kZoneY);
}

RummyPoint RummyDealScript::GetDealerPlace(int dealer) const {
    return RummyDisplay::GetSeatPosition(dealer);
}

RummyPoint RummyDealScript::GetHandCardPlace(int seat, int index) const {
    return m_table.GetDisplay().GetHandCardPosition(seat, index);
}

void RummyDealScript::FinishDeal(const CardCode* deck, int next) {
    PlayCardTableSound(sounds::kCardLands);
    m_table.GetGame().FinishDealFrom(deck, next);
}

// ---- RummyDiscardScript

RummyDiscardScript::RummyDiscardScript(RummyTable& table, int seat, CardCode card, int dropX, int dropY)
    : m_table(table), m_nSeat(seat), m_nCard(card), m_nDropX(dropX), m_nDropY(dropY) {
    m_pMoving = rummy_animations::MakeMovingCard(table, RUMMY_OWNER_MOVING, GetShellPace(1));
    // For a card that was dropped, this is where it was let go; state 1 moves it to the hand when
    // both coordinates are 0.
    m_pMoving->SetPosition(dropX, dropY);
}

RummyDiscardScript::~RummyDiscardScript() = default;

void RummyDiscardScript::HandleState() {
    using namespace rummy_animations;
    RummyState& state = m_table.GetState();
    RummyDisplay& display = m_table.GetDisplay();
    switch (GetState()) {
        case 0:
            SetNextStateTicks(1, 0);
            break;
        case 1: {
            RummyPlayerDisplay* player = display.GetPlayer(m_nSeat);
            RummyCardDisplay* source = nullptr;
            const int count = state.CountHand(m_nSeat);
            // Looks for the display that shows this card's code. When none does, as can happen
            // with a hand shown face down, the first card of the hand lends its place.
            for (int i = 0; player && i < count; i++)
                if (player->GetCard(i)->m_nCard == m_nCard) source = player->GetCard(i);
            if (!source && player) source = player->GetCard(0);
            // Both coordinates at 0 mean there was no drop, which is what the computer passes, and
            // the card flies from the hand. A dropped card has already been moved by the player
            // and goes to the pile without a flight.
            const bool fromHand = m_nDropX == 0 && m_nDropY == 0;
            if (fromHand && source) m_pMoving->SetPosition(source->GetX(), source->GetY());
            m_pMoving->m_nCard = m_nCard;
            // Hidden so that the card is not seen in the hand and on its way at once.
            if (source) source->Hide();
            m_pMoving->Show();
            PlayCardTableSound(sounds::kTrickSwept);
            const int pace = GetShellPace(4);
            if (fromHand && source && pace != 0) {
                m_pMoving->SetPriority(kFlyingPriority + count);
                SetNextStateTicks(2, -1);
                m_pMoving->SetStepInterval(pace);
                // The card is not in the pile yet, so its place is worked out for a pile one
                // larger: with 5 discards it heads for index 5 of 6.
                const int n = state.CountDiscards();
                Fly(*m_pMoving, this, RummyDiscardsDisplay::GetCardPosition(n, n + 1));
            } else {
                SetNextStateTicks(2, 0);
            }
            break;
        }
        case 2:
            m_pMoving->SetMotion(nullptr);
            m_pMoving->Hide();
            PlayCardTableSound(sounds::kCardLands);
            // The hand held the card throughout the flight. Changing the state before the refresh
            // lets the real displays take over from the moving card.
            state.Discard(m_nSeat, m_nCard);
            display.Refresh();
            m_table.GetRoom().EndAnimation();
            break;
        default:
            Assert("false", "rummyanimations", __LINE__);
            break;
    }
}

// ---- RummyDrawCardFromStockScript

RummyDrawCardFromStockScript::RummyDrawCardFromStockScript(RummyTable& table, int seat)
    : m_table(table), m_nSeat(seat) {
    m_pMoving = rummy_animations::MakeMovingCard(table, RUMMY_OWNER_MOVING, GetShellPace(4));
}

RummyDrawCardFromStockScript::~RummyDrawCardFromStockScript() = default;

void RummyDrawCardFromStockScript::HandleState() {
    using namespace rummy_animations;
    RummyState& state = m_table.GetState();
    RummyDisplay& display = m_table.GetDisplay();
    const RummyStateBlock& b = state.Block();
    switch (GetState()) {
        case 0: {
            RummyStockDisplay* stock = display.GetStock();
            CardDisplay* top = stock && stock->GetVisibleCount() > 0 ? stock->GetTopCardDisplay() : nullptr;
            const int count = state.CountStock();
            // The top card is about to leave, so with hands shown the one beneath has to appear in
            // its place. A stock of one card has none beneath.
            if (count > 1 && IsShowAllHands() && stock)
                stock->ShowCards(count, GetSecondLastCard(b.m_aStock, RUMMY_PILE_SIZE));
            const bool faceUp = state.IsPlayerHuman(m_nSeat) || IsShowAllHands();
            // The last card of the stock array is its top. A computer's draw flies face down
            // unless hands are shown.
            m_pMoving->m_nCard = faceUp ? GetLastCard(b.m_aStock, RUMMY_PILE_SIZE) : FACE_DOWN_CARD;
            if (top) {
                m_pMoving->SetPosition(top->GetX(), top->GetY());
                top->Hide();
            }
            m_pMoving->Show();
            PlayCardTableSound(sounds::kTrickSwept);
            // With no top card to start from, or a step interval of 0, the draw is made without a
            // flight.
            if (!top || m_pMoving->GetStepInterval() == 0) {
                SetNextStateTicks(1, 0);
                break;
            }
            const int hand = state.CountHand(m_nSeat);
            // Seat 0 gets the new card at the end of the hand and the other seat at the front:
            // with 7 cards held, that is index 7 or index 0 of 8.
            const RummyPoint to = m_nSeat == 0 ? RummyDisplay::GetHandCardPosition(0, hand, hand + 1)
                                               : RummyDisplay::GetHandCardPosition(1, 0, hand + 1);
            m_pMoving->SetPriority(kFlyingPriority);
            SetNextStateTicks(1, -1);
            Fly(*m_pMoving, this, to);
            break;
        }
        case 1:
            m_pMoving->SetMotion(nullptr);
            m_pMoving->Hide();
            // The draw waits for the landing, so the hand count used for the target above was
            // still the one before it.
            state.DrawFromStock(m_nSeat);
            display.Refresh();
            m_table.GetRoom().EndAnimation();
            break;
        default:
            Assert("false", "rummyanimations", __LINE__);
            break;
    }
}

// ---- RummyDrawDiscardsScript

RummyDrawDiscardsScript::RummyDrawDiscardsScript(RummyTable& table, int seat, int index)
    : m_table(table), m_nSeat(seat), m_nIndex(index) {}

RummyDrawDiscardsScript::~RummyDrawDiscardsScript() = default;

void RummyDrawDiscardsScript::HandleState() {
    using namespace rummy_animations;
    RummyState& state = m_table.GetState();
    RummyDisplay& display = m_table.GetDisplay();
    switch (GetState()) {
        case 0: {
            // Serves the ways out that start no flight, pace zero or nothing to take; a flight
            // that does start replaces it below.
            SetNextStateTicks(1, 0);
            m_nCard = m_nIndex >= 0 && m_nIndex < RUMMY_PILE_SIZE ? state.Block().m_aDiscards[m_nIndex]
                                                                  : EMPTY_CARD;
            const int pace = GetShellPace(4);
            // The pick is named by its card from here on, and state 1 hands that card to
            // TakeDiscards; the index is still needed to find the displays.
            m_nCount = m_nCard == EMPTY_CARD ? 0 : state.GetDiscardTakeCount(m_nCard);
            if (pace == 0 || m_nCount == 0) break;
            const int hand = state.CountHand(m_nSeat);
            // Targets are laid out for the hand as it will be: 7 cards and 3 taken make 10, so
            // seat 0's new cards go to places 7 to 9 and seat 1's to 0 to 2.
            const int after = hand + m_nCount;
            bool cued = false;
            for (int k = 0; k < m_nCount; k++) {
                RummyCardDisplay* source = display.GetDiscards().GetCard(m_nIndex + k);
                if (!source) {
                    Assert("discardCard", "rummyanimations", __LINE__);
                    continue;
                }
                m_apMoving[k] = MakeMovingCard(m_table, RUMMY_OWNER_MOVING, pace);
                RummyCardDisplay& moving = *m_apMoving[k];
                moving.m_nCard = source->m_nCard;
                moving.SetPriority(kFlyingPriority + k);
                source->Hide();
                moving.SetPosition(source->GetX(), source->GetY());
                moving.Show();
                const RummyPoint to = m_nSeat == 1 ? RummyDisplay::GetHandCardPosition(1, k, after)
                                                   : RummyDisplay::GetHandCardPosition(0, hand + k, after);
                // They all fly at once; the last one's arrival makes the pick.
                const bool last = k == m_nCount - 1;
                Fly(moving, last ? this : nullptr, to);
                // Becomes true when the last card has really taken off. If its display was missing
                // no cue would come, and the timer set at the top has to move the script on.
                cued = cued || last;
            }
            // The pick waits for the last arrival, not the timer set above.
            if (cued) {
                ClearTimer();
                SetNextStateTicks(1, -1);
            }
            break;
        }
        case 1:
            state.TakeDiscards(m_nSeat, m_nCard);
            // Slots stay empty for cards that did not fly, hence the test before use.
            for (auto& moving : m_apMoving)
                if (moving) {
                    moving->SetMotion(nullptr);
                    moving->Hide();
                }
            display.Refresh();
            m_table.GetRoom().EndAnimation();
            break;
        default:
            Assert("false", "rummyanimations", __LINE__);
            break;
    }
}

// ---- RummyMeldScript

RummyMeldScript::RummyMeldScript(RummyTable& table, int seat, const RummyMoveList& moves)
    : m_table(table), m_nSeat(seat), m_moves(moves) {
    m_pMoving = rummy_animations::MakeMovingCard(table, seat, GetShellPace(1));
    m_pMoving->SetPriority(rummy_animations::kFlyingPriority);
}

RummyMeldScript::~RummyMeldScript() = default;

// States 1 and 2 alternate, one round per move: the first flies the card and the second plays the
// move and steps the index. State 3 closes the melding.
void RummyMeldScript::HandleState() {
    using namespace rummy_animations;
    RummyState& state = m_table.GetState();
    RummyDisplay& display = m_table.GetDisplay();
    switch (GetState()) {
        case 0:
            m_nMove = 0;
            SetNextStateTicks(1, 0);
            break;
        case 1: {
            // An empty move list comes through here at once, so a seat with nothing to lay still
            // gets its melding closed.
            if (m_nMove >= m_moves.m_nNumMoves) {
                SetNextStateTicks(3, 0);
                break;
            }
            const RummyMove& move = m_moves.m_aMoves[m_nMove];
            RummyPlayerDisplay* player = display.GetPlayer(m_nSeat);
            RummyCardDisplay* source = player ? player->FindCardDisplay(move.m_nCard) : nullptr;
            RummyMeldsDisplay& melds = display.GetMelds();
            RummyCardDisplay* first =
                state.GetMeldSize(move.m_nMeld) == 0 ? nullptr : melds.GetFirstCardDisplay(move.m_nMeld);
            // Read anew for each move, after the earlier ones were played. Of three cards for a
            // new meld, the first finds size 0 and flies to the zone; the next two find 1 and 2
            // and fly to the meld's first card.
            const bool toZone = state.GetMeldSize(move.m_nMeld) == 0;
            const int pace = GetShellPace(4);
            if (!source) Assert("cardInPlayersHand", "rummyanimations", __LINE__);
            if (!toZone && !first) Assert("aCard", "rummyanimations", __LINE__);
            // Lacking a display to fly from or to, the move is still played in state 2 and just
            // the flight is dropped.
            if (!source || (!toZone && !first) || pace == 0) {
                SetNextStateTicks(2, 0);
                break;
            }
            m_pMoving->m_nCard = source->m_nCard;
            m_pMoving->SetPosition(source->GetX(), source->GetY());
            const RummyPoint to =
                toZone ? melds.GetNewMeldZonePosition() : RummyPoint{first->GetX(), first->GetY()};
            m_pMoving->SetStepInterval(pace);
            m_pMoving->SetPriority(kFlyingPriority);
            source->Hide();
            m_pMoving->Show();
            SetNextStateTicks(2, -1);
            Fly(*m_pMoving, this, to);
            break;
        }
        case 2:
            m_pMoving->SetMotion(nullptr);
            // Moves are played one at a time, so that the refresh below brings the displays up to
            // date before the next move looks up its card and its meld.
            state.PlayMove(m_moves, m_nMove);
            m_pMoving->Hide();
            display.Refresh();
            m_nMove++;
            SetNextStateTicks(1, 0);
            break;
        case 3:
            display.Refresh();
            // Set before EndAnimation, so that whatever runs next finds this seat's melding
            // finished and can go on to the discard.
            state.Player(m_nSeat).m_bDoneMelding = 1;
            m_table.GetRoom().EndAnimation();
            break;
        default:
            Assert("false", "rummyanimations", __LINE__);
            break;
    }
}
