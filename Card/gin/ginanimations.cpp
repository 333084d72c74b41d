/*
 * Carries one extra card display across the table for a deal, a draw or a discard. The draw and
 * discard scripts are small state machines: the earlier states take the start place and the face
 * from the table's displays and launch a motion, and the last one calls GinGame::FinishDraw or
 * FinishDiscard, refreshes the table and ends the animation in the room. The deal script gives its
 * base class the places and completes the stock, the up card and the sorting itself. While a card
 * flies the position is still the old one, so a draw redraws its pile by hand to look as if the
 * card had left.
 */
#include "Card/gin/ginanimations.h"

#include "Card/cardroom.h"
#include "Card/cardtablesound.h"
#include "Card/gin/gincarddisplay.h"
#include "Card/gin/gindisplay.h"
#include "Card/gin/gingame.h"
#include "Card/gin/ginpiledisplay.h"
#include "Card/gin/ginplayerdisplay.h"
#include "Card/gin/ginroom.h"
#include "Card/gin/gintable.h"
#include "kivlib/kivmotion.h"
#include "kivlib/platform/kivassert.h"
#include "shell/character/character.h"
#include "shell/look/soundnumbers.h"
#include "shell/shell.h"

namespace gin_animations {

constexpr int kDealPriority = 30;
constexpr int kFlyingPriority = 100;
constexpr int kKnockWaitTicks = 120;

std::unique_ptr<GinCardDisplay> MakeMovingCard(GinTable& table, int owner, int pace) {
    auto card = MakeMovingCardView<GinCardDisplay>(table, owner, pace);
    card->SetPriority(kFlyingPriority);
    return card;
}

// Lowers the flying priority to 30, which lies above the 10 to 28 of ten hand cards (2 * index +
// 10) and below the 50 of the piles.
std::unique_ptr<GinCardDisplay> MakeDealCard(GinTable& table) {
    auto card = MakeMovingCard(table, 0, GetShellPace(1));
    card->SetPriority(kDealPriority);
    return card;
}

bool IsShowAllHands() {
    Shell* shell = GetShell();
    return shell && shell->IsShowAllHands();
}

}  // namespace gin_animations

// ---- GinDealScript

GinDealScript::GinDealScript(GinTable& table, const char* deckText)
    : CardPairDealScript(table, gin_animations::MakeDealCard(table), deckText, true,
                         gin_animations::kDealPriority) {}

GinDealScript::~GinDealScript() = default;

GinPoint GinDealScript::GetDealerPlace(int dealer) const {
    return GinDisplay::GetPlayerPosition(dealer);
}

GinPoint GinDealScript::GetHandCardPlace(int seat, int index) const {
    return m_table.GetDisplay().GetCardPosition(seat, index);
}

// `next` is the index of the first card not dealt to a hand; with ten cards to each of two seats
// it is 20, and the remaining 32 go to the stock in deck order, which leaves the deck's last card
// on top.
void GinDealScript::FinishDeal(const CardCode* deck, int next) {
    GinState& state = m_table.GetState();
    while (next < GIN_PILE_SIZE) AddCard(state.Block().m_aStock, GIN_PILE_SIZE, deck[next++]);
    // Comes before the up card is turned and the hands are sorted, because it may replace both
    // hands and the whole stock.
    m_table.GetGame().LoadDebugDeal();
    PlayCardTableSound(sounds::kCardLands);
    state.TurnUpCard();
    for (int seat = 0; seat < GIN_NUM_PLAYERS; seat++)
        SortCardsByRank(state.Player(seat).m_aHand, GIN_DEAL_SIZE);
}

// ---- GinDrawCardScript

GinDrawCardScript::GinDrawCardScript(GinTable& table, int seat, bool fromDiscards)
    : m_table(table), m_nSeat(seat), m_bFromDiscards(fromDiscards) {
    m_pMoving = gin_animations::MakeMovingCard(table, -1, GetShellPace(4));
}

GinDrawCardScript::~GinDrawCardScript() = default;

void GinDrawCardScript::HandleState() {
    using namespace gin_animations;
    GinState& state = m_table.GetState();
    GinDisplay& display = m_table.GetDisplay();
    GinStateBlock& b = state.Block();
    switch (GetState()) {
        case 0: {
            GinPileDisplay* pile = m_bFromDiscards ? display.GetDiscards() : display.GetStock();
            // With no visible pile card there is no start place to copy, and the moving card keeps
            // the position it has.
            CardDisplay* top = pile && pile->GetVisibleCount() > 0 ? pile->GetTopCardDisplay() : nullptr;
            if (top) m_pMoving->SetPosition(top->GetX(), top->GetY());
            if (m_bFromDiscards) {
                const int count = state.CountDiscards();
                // The state still counts the card being drawn, so the pile is given the card
                // beneath it to show; with a single card there is nothing beneath.
                if (count > 1 && pile)
                    pile->ShowCards(count, GetSecondLastCard(b.m_aDiscards, GIN_PILE_SIZE));
                m_pMoving->m_nCard = state.GetTopDiscard();
                if (top) top->Hide();
            } else {
                const int count = state.CountStock();
                // Matters only when all hands are shown, since the stock otherwise presents a card
                // back whichever card is on top.
                if (count > 1 && IsShowAllHands() && pile)
                    pile->ShowCards(count, GetSecondLastCard(b.m_aStock, GIN_PILE_SIZE));
                const bool faceUp = state.IsPlayerHuman(m_nSeat) || IsShowAllHands();
                m_pMoving->m_nCard = faceUp ? state.GetTopOfStock() : FACE_DOWN_CARD;
            }
            m_pMoving->Show();
            PlayCardTableSound(sounds::kTrickSwept);
            // An interval of 0 means no flight: the last state follows at once and no motion is
            // made.
            if (m_pMoving->GetStepInterval() == 0) {
                SetNextStateTicks(1, 0);
                break;
            }
            m_pMoving->SetPriority(kFlyingPriority);
            SetNextStateTicks(1, -1);
            // The draw is not yet applied, so the hand count is the index of the first free place.
            // South with ten cards in play gets index 10, at x = 227 + 10 * 30 = 527.
            const GinPoint to = display.GetCardPosition(m_nSeat, state.CountHand(m_nSeat));
            m_pMoving->SetMotion(new kivMotionTo(this, to.x, to.y, false));
            break;
        }
        case 1:
            m_pMoving->SetMotion(nullptr);
            m_pMoving->Hide();
            // The position changes here, before Refresh, which redraws hands and piles from it.
            m_table.GetGame().FinishDraw(m_nSeat, m_bFromDiscards);
            display.Refresh();
            if (m_nSeat == 0 && m_table.GetRoom().IsTutorialRunning())
                m_table.GetRoom().OnTutorialMoveMade(false);
            // Stays last, as ending the animation removes this script from the room.
            m_table.GetRoom().EndAnimation();
            break;
        default:
            Assert("false", "ginanimations", __LINE__);
            break;
    }
}

// ---- GinDiscardScript

GinDiscardScript::GinDiscardScript(GinTable& table, int seat, CardCode card, bool knock)
    : m_table(table), m_nSeat(seat), m_nCard(card), m_bKnock(knock) {
    m_pMoving = gin_animations::MakeMovingCard(table, -1, GetShellPace(4));
}

GinDiscardScript::~GinDiscardScript() = default;

void GinDiscardScript::HandleState() {
    using namespace gin_animations;
    GinDisplay& display = m_table.GetDisplay();
    switch (GetState()) {
        case 0:
            // Only an AI's knock is sounded here and held for 120 ticks; a human's was already
            // sounded by the Knock button.
            if (m_bKnock && m_table.GetState().IsPlayerAI(m_nSeat)) {
                PlayCardTableSound(sounds::kKnock);
                SetNextStateTicks(1, kKnockWaitTicks);
            } else {
                SetNextStateTicks(1, 0);
            }
            break;
        case 1: {
            GinPlayerDisplay* player = display.GetPlayer(m_nSeat);
            GinCardDisplay* start = player ? player->FindCard(m_nCard) : nullptr;
            // Falls back to the first card for a start place only; the card discarded is still
            // m_nCard.
            if (!start && player) start = player->GetCard(0);
            if (!start) {
                Assert("false", "ginanimations", __LINE__);
                return;
            }
            // A knocking discard travels face down, matching the back that GinDisplay::Refresh
            // gives the discard pile once there is a knocker.
            m_pMoving->m_nCard = m_bKnock ? FACE_DOWN_CARD : m_nCard;
            m_pMoving->SetPosition(start->GetX(), start->GetY());
            m_pMoving->Show();
            PlayCardTableSound(sounds::kTrickSwept);
            if (m_pMoving->GetStepInterval() == 0) {
                SetNextStateTicks(2, 0);
                break;
            }
            m_pMoving->SetPriority(kFlyingPriority);
            SetNextStateTicks(2, -1);
            GinPileDisplay* pile = display.GetDiscards();
            m_pMoving->SetMotion(new kivMotionTo(this, pile->GetNextCardX(), pile->GetNextCardY(), false));
            break;
        }
        case 2:
            m_pMoving->SetMotion(nullptr);
            m_pMoving->Hide();
            PlayCardTableSound(sounds::kCardLands);
            // Removes the card from the hand in the state and sorts the drawn card in, so the
            // Refresh below closes the gap.
            m_table.GetGame().FinishDiscard(m_nSeat, m_nCard, m_bKnock);
            display.Refresh();
            if (m_nSeat == 0 && m_table.GetRoom().IsTutorialRunning())
                m_table.GetRoom().OnTutorialMoveMade(false);
            m_table.GetRoom().EndAnimation();
            break;
        default:
            Assert("false", "ginanimations", __LINE__);
            break;
    }
}
