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
#include "shell/card/logicaldeck.h"
#include "shell/character/character.h"
#include "shell/look/soundnumbers.h"
#include "shell/shell.h"

namespace gin_animations {

constexpr int kDealStartTicks = 60;
constexpr int kDealStepTicks = 2;
constexpr int kDealPriority = 30;
constexpr int kFlyingPriority = 100;
constexpr int kKnockWaitTicks = 120;

std::unique_ptr<GinCardDisplay> MakeMovingCard(GinTable& table, int owner, int pace) {
    auto card = std::make_unique<GinCardDisplay>(table, owner);
    card->m_nCard = FACE_DOWN_CARD;
    card->SetStepInterval(pace);
    card->SetPriority(kFlyingPriority);
    card->Hide();
    return card;
}

bool IsShowAllHands() {
    Shell* shell = GetShell();
    return shell && shell->IsShowAllHands();
}

}  // namespace gin_animations

// ---- GinDealScript

GinDealScript::GinDealScript(GinTable& table, const char* deckText) : m_table(table) {
    if (deckText) {
        // Position i of the deck holds token 51 - i; the deal takes from position 51 down.
        for (int token = 0; token < GIN_PILE_SIZE; token++) {
            int rank = 0;
            int suit = 0;
            ParseCardText(deckText, token, &rank, &suit);
            if (rank == ACEHIGH) rank = 1;
            m_aDeck[token] = MakeCard(rank, suit);
        }
    } else {
        LogicalDeck deck;
        deck.Build(5);
        deck.Shuffle(true);
        for (int n = 0; n < GIN_PILE_SIZE && !deck.IsEmpty(); n++) m_aDeck[n] = deck.DealCard();
    }
    m_pMoving = gin_animations::MakeMovingCard(table, 0, GetShellPace(1));
    m_pMoving->SetPriority(gin_animations::kDealPriority);
}

GinDealScript::~GinDealScript() = default;

void GinDealScript::HandleState() {
    using namespace gin_animations;
    GinState& state = m_table.GetState();
    GinDisplay& display = m_table.GetDisplay();
    const int dealer = state.GetDealer();
    switch (GetState()) {
        case 0:
            SetNextStateTicks(1, kDealStartTicks);
            break;
        case 1:
            m_nSeat = GinState::Opponent(dealer);
            m_nCardNumber = 1;
            SetNextStateTicks(2, -1);
            PlayCardTableSound(sounds::kShuffleBeforeDeal, this);
            break;
        case 2: {
            if (m_nSeat == 0) PlayCardTableSound(sounds::kCardDealt);
            if (m_pMoving->GetStepInterval() == 0) {
                SetNextStateTicks(3, 0);
                break;
            }
            Shell* shell = GetShell();
            Character* character = shell ? shell->GetPlayerCharacter(dealer) : nullptr;
            const GinPoint from = character ? GinPoint{character->GetPlaqueX(), character->GetPlaqueY()}
                                            : GinDisplay::GetPlayerPosition(dealer);
            const GinPoint to = display.GetCardPosition(m_nSeat, m_nCardNumber - 1);
            m_pMoving->SetPosition(from.x, from.y);
            m_pMoving->SetPriority(kDealPriority);
            m_pMoving->Show();
            SetNextStateTicks(3, -1);
            m_pMoving->SetMotion(new kivMotionTo(this, to.x, to.y, false));
            break;
        }
        case 3: {
            m_pMoving->SetMotion(nullptr);
            m_pMoving->Hide();
            if (m_nNext < GIN_PILE_SIZE)
                AddCard(state.Player(m_nSeat).m_aHand, GIN_DEAL_SIZE, m_aDeck[m_nNext++]);
            if (m_nSeat == 0 || m_pMoving->GetStepInterval() != 0) display.Refresh();
            SetNextStateTicks(2, kDealStepTicks);
            if (m_nSeat == dealer && ++m_nCardNumber > GIN_DEAL_SIZE) {
                while (m_nNext < GIN_PILE_SIZE)
                    AddCard(state.Block().m_aStock, GIN_PILE_SIZE, m_aDeck[m_nNext++]);
                m_table.GetGame().LoadDebugDeal();
                PlayCardTableSound(sounds::kCardLands);
                state.TurnUpCard();
                for (int seat = 0; seat < GIN_NUM_PLAYERS; seat++)
                    SortCardsByRank(state.Player(seat).m_aHand, GIN_DEAL_SIZE);
                display.Refresh();
                m_table.GetRoom().EndAnimation();
                return;
            }
            m_nSeat = GinState::Opponent(m_nSeat);
            break;
        }
        default:
            Assert("false", "ginanimations", __LINE__);
            break;
    }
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
            CardDisplay* top = pile && pile->GetVisibleCount() > 0 ? pile->GetTopCardDisplay() : nullptr;
            if (top) m_pMoving->SetPosition(top->GetX(), top->GetY());
            if (m_bFromDiscards) {
                const int count = state.CountDiscards();
                if (count > 1 && pile)
                    pile->ShowCards(count, GetSecondLastCard(b.m_aDiscards, GIN_PILE_SIZE));
                m_pMoving->m_nCard = state.GetTopDiscard();
                if (top) top->Hide();
            } else {
                const int count = state.CountStock();
                if (count > 1 && IsShowAllHands() && pile)
                    pile->ShowCards(count, GetSecondLastCard(b.m_aStock, GIN_PILE_SIZE));
                const bool faceUp = state.IsPlayerHuman(m_nSeat) || IsShowAllHands();
                m_pMoving->m_nCard = faceUp ? state.GetTopOfStock() : FACE_DOWN_CARD;
            }
            m_pMoving->Show();
            PlayCardTableSound(sounds::kTrickSwept);
            if (m_pMoving->GetStepInterval() == 0) {
                SetNextStateTicks(1, 0);
                break;
            }
            m_pMoving->SetPriority(kFlyingPriority);
            SetNextStateTicks(1, -1);
            const GinPoint to = display.GetCardPosition(m_nSeat, state.CountHand(m_nSeat));
            m_pMoving->SetMotion(new kivMotionTo(this, to.x, to.y, false));
            break;
        }
        case 1:
            m_pMoving->SetMotion(nullptr);
            m_pMoving->Hide();
            m_table.GetGame().FinishDraw(m_nSeat, m_bFromDiscards);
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
            if (!start && player) start = player->GetCard(0);
            if (!start) {
                Assert("false", "ginanimations", __LINE__);
                return;
            }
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
