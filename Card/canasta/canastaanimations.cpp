/*
 * Runs the card table's animations as state machines: HandleState acts on the current state, and
 * SetNextStateTicks names the next one and how it is reached. A delay of 0 or more is a timer,
 * while -1 goes with a sound or motion that was handed the script and brings it on when it ends.
 * The deal script gives out hands it has set aside; the move script flies a card, then changes the
 * game state once the card has arrived. Both finish by refreshing the display and calling the
 * room's EndAnimation last.
 */
#include "Card/canasta/canastaanimations.h"

#include "Card/canasta/canastacarddisplay.h"
#include "Card/canasta/canastadisplay.h"
#include "Card/canasta/canastagame.h"
#include "Card/canasta/canastamelddisplay.h"
#include "Card/canasta/canastapiledisplay.h"
#include "Card/canasta/canastaplayerdisplay.h"
#include "Card/canasta/canastaroom.h"
#include "Card/canasta/canastastate.h"
#include "Card/canasta/canastatable.h"
#include "Card/cardroom.h"
#include "Card/cardtablesound.h"
#include "kivlib/kivmotion.h"
#include "kivlib/platform/kivassert.h"
#include "shell/character/character.h"
#include "shell/look/soundnumbers.h"
#include "shell/shell.h"

namespace canasta_animations {

constexpr int kDealStartTicks = 60;
constexpr int kDealStepTicks = 2;
// Flying cards rank above the frozen marker (160) and below the table's buttons (500). A landed
// discard drops to 150, under the marker again.
constexpr int kFlyingPriority = 200;
constexpr int kLandedPriority = 150;
// Must equal the stock position in canastadisplay.cpp, or a drawn card would start its flight
// beside the stock.
constexpr CanastaPoint kStockAt = {355, 165};

std::unique_ptr<CanastaCardDisplay> MakeFlyingCard(CanastaTable& table, int owner) {
    auto card = std::make_unique<CanastaCardDisplay>(table, owner);
    card->m_nCard = FACE_DOWN_CARD;
    card->SetPriority(kFlyingPriority);
    card->Hide();
    return card;
}

// Where a card drawn by South lands in the column layout once the hand is sorted.
CanastaPoint SouthDrawTarget(const CardCode* hand, CardCode card) {
    // The hand passed in does not hold the drawn card yet, so the layout is worked out as if it
    // had been added. A column takes four cards, and a rank with more than four spills into a
    // second one. Example: one joker, two fours and four nines, drawing a nine. Joker and fours
    // take columns 0 and 1, the full nines column 2, and the new nine opens column 3 at depth 0,
    // with groups = 4.
    CanastaSeatLayout c;
    CanastaDisplay::GetSeatLayout(CANASTA_SOUTH, c);
    const int r = GetRank(card);
    const int jokers = CanastaState::CountRank(hand, CANASTA_MAX_CARDS, JOKER);
    int groups = jokers > 0;
    int column = jokers > 0;
    int depth = 0;
    for (int i = TWO; i <= ACEHIGH; i++) {
        const int n = CanastaState::CountRank(hand, CANASTA_MAX_CARDS, i);
        groups += (n > 0) + (n > 4);
        if (i < r) column += (n > 0) + (n > 4);
        // Here n excludes the new card: the first card of a rank opens a column, and so does the
        // fifth. With five already held, it goes to depth 1 of the second column.
        if (i == r) {
            column += n >= 4;
            groups += (n == 0) + (n == 4);
            depth = n % 4;
        }
    }
    // Jokers stand in the leftmost column and never spill over, so whatever the loop added to
    // column is dropped.
    if (r == JOKER) {
        column = 0;
        depth = jokers;
        groups += jokers == 0;
    }
    // The step depends on the number of columns after the draw, so groups must be final before
    // this call.
    const int step = CanastaPlayerDisplay::GetColumnStep(groups);
    return {c.cardsX + column * step, c.cardsY + depth * 30};
}

}  // namespace canasta_animations

// ---- CanastaDealScript

CanastaDealScript::CanastaDealScript(CanastaTable& table) : m_table(table) {
    m_pMoving = canasta_animations::MakeFlyingCard(table, 0);
    // The step interval doubles as the switch for the whole deal: at 0, states 2 and 3 hand over
    // the cards without a flight.
    m_pMoving->SetStepInterval(GetShellPace(1));
}

CanastaDealScript::~CanastaDealScript() = default;

void CanastaDealScript::HandleState() {
    using namespace canasta_animations;
    CanastaState& state = m_table.GetState();
    CanastaDisplay& display = m_table.GetDisplay();
    switch (GetState()) {
        case 0:
            SetNextStateTicks(1, kDealStartTicks);
            break;
        case 1: {
            // The deal is made at once and given out card by card.
            m_table.GetGame().FinishDeal();
            // The finished hands move to m_aDealt and the state's hands are emptied, so the table
            // can fill up card by card. Until the last card has landed the state holds only part
            // of each hand, and the script has to run to its end for the hands to be whole.
            for (int seat = 0; seat < CANASTA_NUM_SEATS; seat++) {
                CardCode* hand = state.Seat(seat).m_aHand;
                for (int n = 0; n < CANASTA_DEAL_SIZE; n++) m_aDealt[seat][n] = hand[n];
                ClearCards(hand, CANASTA_MAX_CARDS);
            }
            // Starting after the dealer makes the dealer the last seat of each round, which the
            // round count in state 3 relies on.
            m_nSeat = CanastaState::NextSeat(state.GetDealer());
            m_nRound = 1;
            display.Refresh();
            SetNextStateTicks(2, -1);
            PlayCardTableSound(sounds::kShuffleBeforeDeal, this);
            break;
        }
        case 2: {
            if (m_nSeat == CANASTA_SOUTH) PlayCardTableSound(sounds::kCardDealt);
            // Without a flight the card is handed over at once; state 3 still waits kDealStepTicks
            // before the next one.
            if (m_pMoving->GetStepInterval() == 0) {
                SetNextStateTicks(3, 0);
                break;
            }
            Shell* shell = GetShell();
            Character* dealer = shell ? shell->GetPlayerCharacter(state.GetDealer()) : nullptr;
            CanastaSeatLayout c;
            CanastaDisplay::GetSeatLayout(state.GetDealer(), c);
            // The card leaves from the dealer's plaque, or from the layout's character position
            // when there is no character to ask.
            const int fromX = dealer ? dealer->GetPlaqueX() : c.characterX;
            const int fromY = dealer ? dealer->GetPlaqueY() : c.characterY;
            CanastaPlayerDisplay* player = display.GetPlayer(m_nSeat);
            m_pMoving->m_nCard = FACE_DOWN_CARD;
            m_pMoving->m_nVariant = state.GetDealer();
            m_pMoving->SetPosition(fromX, fromY);
            m_pMoving->SetPriority(kFlyingPriority);
            m_pMoving->Show();
            // The next state is set before the motion starts, so it is already in place whenever
            // the motion reports back.
            SetNextStateTicks(3, -1);
            m_pMoving->SetMotion(
                new kivMotionTo(this, player->GetNextCardX(), player->GetNextCardY(), false));
            break;
        }
        case 3: {
            m_pMoving->SetMotion(nullptr);
            m_pMoving->Hide();
            CardCode* hand = state.Seat(m_nSeat).m_aHand;
            // m_nRound counts from 1, the saved cards from 0.
            AddCard(hand, CANASTA_MAX_CARDS, m_aDealt[m_nSeat][m_nRound - 1]);
            if (state.IsHuman(m_nSeat)) CanastaState::SortCards(hand, state.CountHand(m_nSeat));
            // At pace 0 only South's cards are worth a redraw on the way; the final Refresh shows
            // the other hands.
            if (m_nSeat == CANASTA_SOUTH || m_pMoving->GetStepInterval() != 0) display.Refresh();
            SetNextStateTicks(2, kDealStepTicks);
            // The round advances only after the dealer's card, since && skips the increment for
            // the other seats. With eleven cards a seat, the dealer's eleventh card raises
            // m_nRound to 12 and ends the deal.
            if (m_nSeat == state.GetDealer() && ++m_nRound > CANASTA_DEAL_SIZE) {
                for (int seat = 0; seat < CANASTA_NUM_SEATS; seat++)
                    CanastaState::SortCards(state.Seat(seat).m_aHand, state.CountHand(seat));
                display.Refresh();
                m_table.GetRoom().EndAnimation();
                // Leaves at once, because EndAnimation finishes the script and no further seat is
                // due.
                return;
            }
            m_nSeat = CanastaState::NextSeat(m_nSeat);
            break;
        }
        default:
            Assert("false", "canastaanimations", __LINE__);
            break;
    }
}

// ---- CanastaMoveScript

CanastaMoveScript::CanastaMoveScript(CanastaTable& table, const CanastaMove& move)
    : m_table(table), m_move(move), m_nPace(GetShellPace(4)) {
    // Owner -1 is no seat, so CanastaCardDisplay::IsSelectable always refuses this card.
    m_pMoving = canasta_animations::MakeFlyingCard(table, -1);
    // Row -1 asks for the card's own row: the shared row for a black three, otherwise the rank. A
    // wild card has no row of its own, so its move must name one.
    if (m_move.m_nKind == CANASTA_MOVE_PLAY_CARD && m_move.m_nRow == -1) {
        const CardCode card = m_move.m_nCard;
        if (CanastaState::IsWildCard(card)) {
            Assert("false", "canastaanimations", __LINE__);
            m_move.m_nRow = 0;
        } else {
            m_move.m_nRow = CanastaState::IsBlackThree(card) ? CANASTA_ROW_BLACK_THREES : GetRank(card);
        }
    }
}

CanastaMoveScript::~CanastaMoveScript() = default;

// Later cards of a long sequence fly faster. At pace 4, East's cards 0 to 3 use interval 4, cards
// 4 to 9 use 2, and later ones 1; North's use 2 from card 6 on. The pace tests keep the divisions
// from yielding 0, and pace 0 passes through unchanged.
int CanastaMoveScript::GetSequenceSpeed(int seat, int index, int pace) {
    if (seat == CANASTA_EAST && pace > 1) {
        if (index > 9 && pace > 2) return pace / 3;
        if (index > 3) return pace / 2;
    }
    if (seat == CANASTA_NORTH && pace > 1 && index > 5) return pace / 2;
    return pace;
}

void CanastaMoveScript::Fly(kivActor* actor, int x, int y, int interval, int next) {
    // Callers pass a null actor when there is nothing to move. The next state still runs, so the
    // game state changes the same way with or without a flight.
    if (m_nPace == 0 || !actor) {
        SetNextStateTicks(next, 0);
        return;
    }
    actor->SetStepInterval(interval);
    actor->SetPriority(canasta_animations::kFlyingPriority);
    SetNextStateTicks(next, -1);
    actor->SetMotion(new kivMotionTo(this, x, y, false));
}

CanastaCardDisplay* CanastaMoveScript::HandCard(CardCode card) {
    CanastaPlayerDisplay* player = m_table.GetDisplay().GetPlayer(m_move.m_nSeat);
    CanastaCardDisplay* display = nullptr;
    // A human's hand shows its cards, so the view with this very card must fly. For other seats
    // the first card of the hand is made to show the played one; only the view changes, and the
    // state's hand stays as it was until the card arrives.
    if (m_table.GetState().IsHuman(m_move.m_nSeat)) {
        display = player->FindCard(card);
        if (!display) {
            Assert("false", "canastaanimations", __LINE__);
            display = player->GetCard(0);
        }
    } else {
        display = player->GetCard(0);
        display->m_nCard = card;
    }
    display->m_nVariant = 0;
    display->Show();
    return display;
}

void CanastaMoveScript::Highlight(int row, bool on) {
    // Switched on when a flight starts and off when its card is melded, so each state that lights
    // a row needs an arrival state that clears the same row.
    CanastaMeldDisplay* meld = m_table.GetDisplay().GetMeld(CanastaState::GetTeam(m_move.m_nSeat), row);
    if (!meld) return;
    meld->SetState(on ? BUTTON_HIGHLIGHTED : BUTTON_NORMAL);
    meld->SetFree(!on);
}

void CanastaMoveScript::StartTopCard() {
    CanastaState& state = m_table.GetState();
    CanastaDisplay& display = m_table.GetDisplay();
    CanastaPileDisplay* pile = display.GetDiscards();
    PlayCardTableSound(sounds::kCardPlayed);
    m_pMoving->m_nCard = m_move.m_nCard;
    m_pMoving->m_nVariant = 0;
    m_pMoving->SetPriority(canasta_animations::kFlyingPriority);
    // The start position is read while the pile still holds the card. Once removed, the card is in
    // no pile, hand or meld of the state until MeldDiscardTopCard runs on arrival.
    m_pMoving->SetPosition(pile->GetNextCardX(), pile->GetNextCardY());
    state.RemoveDiscardPileTopCard();
    const int rank = GetRank(m_move.m_nCard);
    display.Refresh();
    Highlight(rank, true);
    m_pMoving->Show();
    const CanastaPoint to = CanastaDisplay::GetMeldSpot(CanastaState::GetTeam(m_move.m_nSeat), rank);
    // A lone top card finishes in kArrived, while one taken with a plan goes on through kTopMelded
    // to the plan's cards.
    Fly(m_pMoving.get(), to.x, to.y, m_nPace,
        m_move.m_nKind == CANASTA_MOVE_PLAY_DISCARD ? kArrived : kTopMelded);
}

void CanastaMoveScript::StartDraw() {
    using namespace canasta_animations;
    CanastaState& state = m_table.GetState();
    CanastaDisplay& display = m_table.GetDisplay();
    const int seat = m_move.m_nSeat;
    PlayCardTableSound(sounds::kCardPlayed);
    display.Refresh();
    // The state keeps the drawn card in the stock until FinishMove, so the view is set to one
    // fewer by hand. This has to follow the Refresh, which would show the full count again. With
    // one card left, left is 0 and the stock disappears.
    const int left = state.GetDrawPileCount() - 1;
    if (left > 0)
        display.GetStock()->ShowCards(left, FACE_DOWN_CARD);
    else
        display.GetStock()->Hide();
    const bool faceUp = state.IsHuman(seat) || display.IsShowAllHands();
    m_pMoving->m_nCard = faceUp ? m_move.m_nCard : FACE_DOWN_CARD;
    m_pMoving->m_nVariant = 0;
    m_pMoving->SetPriority(kFlyingPriority);
    m_pMoving->SetPosition(kStockAt.x, kStockAt.y);
    m_pMoving->Show();
    CanastaPoint to;
    if (seat == CANASTA_SOUTH) {
        // South's hand is sorted into columns, so the card flies to its sorted place; at the other
        // seats it goes to the next free spot.
        to = SouthDrawTarget(state.GetPlayerHand(seat), m_move.m_nCard);
    } else {
        CanastaPlayerDisplay* player = display.GetPlayer(seat);
        to = {player->GetNextCardX(), player->GetNextCardY()};
    }
    Fly(m_pMoving.get(), to.x, to.y, m_nPace, kArrived);
}

void CanastaMoveScript::End() {
    // Reached from every finished move, also those where m_pMoving never flew; stopping and hiding
    // it then changes nothing.
    m_pMoving->SetMotion(nullptr);
    m_pMoving->Hide();
    m_table.GetDisplay().Refresh();
    m_table.GetRoom().EndAnimation();
}

void CanastaMoveScript::HandleState() {
    using namespace canasta_animations;
    CanastaState& state = m_table.GetState();
    CanastaDisplay& display = m_table.GetDisplay();
    CanastaGame& game = m_table.GetGame();
    const int seat = m_move.m_nSeat;
    const int team = CanastaState::GetTeam(seat);
    const int kind = m_move.m_nKind;
    // A sequence of two melds and a discard passes through kStart, kNextMeld, kMeldArrived,
    // kNextMeld, kMeldArrived, kNextMeld, kDiscard and kDiscardArrived.
    switch (GetState()) {
        case kStart:
            switch (kind) {
                case CANASTA_MOVE_PLAY_CARD: {
                    PlayCardTableSound(sounds::kCardPlayed);
                    Highlight(m_move.m_nRow, true);
                    const CanastaPoint to = CanastaDisplay::GetMeldSpot(team, m_move.m_nRow);
                    // HandCard can change what a view shows, so it is called only when there is a
                    // pace and the card really flies.
                    Fly(m_nPace ? HandCard(m_move.m_nCard) : nullptr, to.x, to.y, m_nPace, kArrived);
                    break;
                }
                case CANASTA_MOVE_DRAW:
                    StartDraw();
                    break;
                case CANASTA_MOVE_PLAY_DISCARD:
                case CANASTA_MOVE_TAKE_AND_MELD:
                    StartTopCard();
                    break;
                case CANASTA_MOVE_SEQUENCE:
                    m_nIndex = 0;
                    state.BuildMeldSequence(seat, m_move.m_plan, m_aCards, m_aRows);
                    SetNextStateTicks(kNextMeld, 0);
                    break;
                case CANASTA_MOVE_PICK_UP: {
                    CanastaPileDisplay* pile = display.GetDiscards();
                    if (state.GetDiscardPileCount() > 0) PlayCardTableSound(sounds::kCardPlayed);
                    pile->SetPriority(kFlyingPriority);
                    CanastaPlayerDisplay* player = display.GetPlayer(seat);
                    // The pile view itself flies to the hand, and CanastaDisplay::Refresh later
                    // puts it back in its place and priority. An empty pile makes no sound and
                    // goes straight to kArrived.
                    Fly(state.GetDiscardPileCount() > 0 ? pile : nullptr, player->GetNextCardX(),
                        player->GetNextCardY(), m_nPace, kArrived);
                    break;
                }
                case CANASTA_MOVE_UP_CARD: {
                    PlayCardTableSound(sounds::kCardPlayed);
                    CanastaPileDisplay* stock = display.GetStock();
                    m_pMoving->m_nCard = m_move.m_nCard;
                    m_pMoving->m_nVariant = 0;
                    m_pMoving->SetPosition(stock->GetNextCardX(), stock->GetNextCardY());
                    // As in a draw, the state still counts the turned card, so the stock view is
                    // lowered by one here.
                    const int left = state.GetDrawPileCount() - 1;
                    if (left > 0)
                        stock->ShowCards(left, FACE_DOWN_CARD);
                    else
                        stock->Hide();
                    m_pMoving->Show();
                    CanastaPileDisplay* pile = display.GetDiscards();
                    // Twice the interval of other flights; at pace 0 it stays 0 and Fly skips the
                    // motion.
                    Fly(m_pMoving.get(), pile->GetNextCardX(), pile->GetNextCardY(), 2 * m_nPace, kArrived);
                    break;
                }
                default:
                    Assert("false", "canastaanimations", __LINE__);
                    End();
                    break;
            }
            break;
        case kArrived:
            if (kind == CANASTA_MOVE_PLAY_DISCARD) {
                // The top card already left the pile in StartTopCard, so it is melded directly and
                // FinishMove is not called for this kind.
                state.MeldDiscardTopCard(seat, m_move.m_nCard, GetRank(m_move.m_nCard));
                Highlight(GetRank(m_move.m_nCard), false);
            } else {
                if (kind == CANASTA_MOVE_PICK_UP) display.GetDiscards()->Hide();
                game.FinishMove(m_move);
                if (kind == CANASTA_MOVE_PLAY_CARD) Highlight(m_move.m_nRow, false);
            }
            End();
            break;
        case kTopMelded:
            state.MeldDiscardTopCard(seat, m_move.m_nCard, GetRank(m_move.m_nCard));
            m_pMoving->Hide();
            Highlight(GetRank(m_move.m_nCard), false);
            m_nIndex = 0;
            state.BuildMeldSequence(seat, m_move.m_plan, m_aCards, m_aRows);
            SetNextStateTicks(kNextMeld, 0);
            break;
        case kNextMeld: {
            // The list ends at an EMPTY_CARD or, when completely full, at the array's end, so the
            // index is tested before the read.
            const CardCode card = m_nIndex < CANASTA_MAX_CARDS ? m_aCards[m_nIndex] : EMPTY_CARD;
            if (card == EMPTY_CARD) {
                if (kind == CANASTA_MOVE_SEQUENCE)
                    SetNextStateTicks(kDiscard, 0);
                else
                    End();
                break;
            }
            PlayCardTableSound(sounds::kCardPlayed);
            Highlight(m_aRows[m_nIndex], true);
            const CanastaPoint to = CanastaDisplay::GetMeldSpot(team, m_aRows[m_nIndex]);
            Fly(m_nPace ? HandCard(card) : nullptr, to.x, to.y, GetSequenceSpeed(seat, m_nIndex, m_nPace),
                kMeldArrived);
            break;
        }
        case kMeldArrived:
            // The state changes card by card, and the Refresh brings the hand's views in line
            // before HandCard picks the next one.
            state.MeldCard(seat, m_aCards[m_nIndex], m_aRows[m_nIndex]);
            Highlight(m_aRows[m_nIndex], false);
            display.Refresh();
            m_nIndex++;
            SetNextStateTicks(kNextMeld, 0);
            break;
        case kDiscard: {
            // EMPTY_CARD marks a turn that ends without a discard.
            if (m_move.m_nCard == EMPTY_CARD) {
                End();
                break;
            }
            PlayCardTableSound(sounds::kCardPlayed);
            CanastaPileDisplay* pile = display.GetDiscards();
            Fly(m_nPace ? HandCard(m_move.m_nCard) : nullptr, pile->GetNextCardX(), pile->GetNextCardY(),
                m_nPace, kDiscardArrived);
            break;
        }
        case kDiscardArrived:
            if (m_nPace) {
                CanastaPlayerDisplay* player = display.GetPlayer(seat);
                // The card is still in the hand's views here, because Discard takes it out of the
                // state only afterwards.
                if (CanastaCardDisplay* card = player->FindCard(m_move.m_nCard))
                    card->SetPriority(kLandedPriority);
            }
            state.Discard(seat, m_move.m_nCard);
            End();
            break;
        default:
            Assert("false", "canastaanimations", __LINE__);
            End();
            break;
    }
}
