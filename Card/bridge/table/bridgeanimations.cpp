/*
 * Animates the deal, the play of a card and the sweep of a finished trick as scripts that change
 * the rules state at set moments. The deal and play scripts are small state machines: HandleState
 * does the work of the current state and names the next one with a delay in ticks, or with -1
 * where a sound or motion that was handed the script is under way. Cards enter the hands, and
 * plays are recorded, only after the flight has finished or been skipped. The display is then
 * refreshed, and EndAnimation on the room closes the script.
 */
#include "Card/bridge/table/bridgeanimations.h"

#include "Card/bridge/bridgegame.h"
#include "Card/bridge/bridgeroom.h"
#include "Card/bridge/bridgestate.h"
#include "Card/bridge/bridgetable.h"
#include "Card/bridge/bridgetutorial.h"
#include "Card/bridge/table/bridgecarddisplay.h"
#include "Card/bridge/table/bridgedisplay.h"
#include "Card/bridge/table/bridgeplayerdisplay.h"
#include "kivlib/kivmotion.h"
#include "kivlib/platform/kivassert.h"
#include "shell/card/logicaldeck.h"
#include "shell/character/character.h"
#include "shell/shell.h"

#define ANIMATION_ASSERT(text) Assert(text, "bridgedisplay", __LINE__)

namespace {

constexpr int kDealStartTicks = 60;
constexpr int kDealStepTicks = 2;
constexpr int kFlyingPriority = 100;
constexpr int kDealFlyingPriority = 23;

// Kind 1 sets the speed of dealt cards, 2 the sweep, 3 the pause before the dummy goes down and 4
// the speed of a played card. For kinds 1 and 4 a value of 0 skips the flight.
int Pace(BridgeTable& table, int kind) {
    return table.GetHooks().GetPaceSetting(kind);
}

Character* AnimationCharacterOf(int seat) {
    Shell* shell = GetShell();
    return shell ? shell->GetPlayerCharacter(seat) : nullptr;
}

// Where a trick goes: to the winner's character.
TrickPoint CharacterPoint(int seat) {
    // Without a character the seat's fixed position is used, so a sweep has a target even when
    // there is no shell.
    if (Character* character = AnimationCharacterOf(seat)) return {character->GetX(), character->GetY()};
    const BridgePoint at = BridgeDisplay::GetCharacterPosition(seat);
    return {at.x, at.y};
}

bool IsDoubleDummy(BridgeTable& table) {
    return table.GetState().Live().doubleDummy && !table.GetHooks().IsTutorialRunning();
}

}  // namespace

// ---- BridgeDealScript

BridgeDealScript::BridgeDealScript(BridgeTable& table)
    : m_table(table), m_pDeck(std::make_unique<LogicalDeck>()) {
    m_pDeck->Build(0);
    m_pDeck->Shuffle(true);
    // One display card makes all 52 flights; the real cards are added to the hands as each flight
    // ends.
    m_pFlyingCard = std::make_unique<BridgeCardDisplay>(m_table, 0);
    m_pFlyingCard->m_nCard = FACE_DOWN_CARD;
    m_pFlyingCard->SetStepInterval(Pace(m_table, 1));
    m_pFlyingCard->SetPriority(kFlyingPriority);
}

BridgeDealScript::~BridgeDealScript() = default;

void BridgeDealScript::HandleState() {
    BridgeState& state = m_table.GetState();
    BridgeDisplay& display = m_table.GetDisplay();
    switch (GetState()) {
        case 0:
            SetNextStateTicks(1, kDealStartTicks);
            break;
        case 1:
            // The settings are applied before the dealer is read. Starting with the seat after the
            // dealer makes the dealer the last to receive a card in each round, which state 3
            // relies on to count rounds.
            if (state.Live().rubberNotStarted) state.ApplyRubberSettings();
            m_nReceiver = BridgeState::GetNextSeat(state.GetDealer());
            m_nDealRound = 1;
            SetNextStateTicks(2, -1);
            PlayCardTableSound(BRIDGE_SOUND_DEAL, this);
            break;
        case 2: {
            if (m_nReceiver == SOUTH) PlayCardTableSound(BRIDGE_SOUND_CARD_TO_SOUTH);
            if (m_pFlyingCard->GetStepInterval() == 0) {
                SetNextStateTicks(3, 0);
                break;
            }
            const int dealer = state.GetDealer();
            BridgePoint from = BridgeDisplay::GetCharacterPosition(dealer);
            if (Character* character = AnimationCharacterOf(dealer))
                from = {character->GetPlaqueX(), character->GetPlaqueY()};
            m_pFlyingCard->SetPosition(from.x, from.y);
            m_pFlyingCard->SetPriority(kDealFlyingPriority);
            m_pFlyingCard->Show();
            SetNextStateTicks(3, -1);
            const bool faceUp = display.IsShowAllHands() || IsDoubleDummy(m_table) ||
                                m_table.GetHooks().IsPlayerHuman(m_nReceiver);
            const bool facing = faceUp && m_nReceiver == NORTH;
            // The target is the slot the card will take once the hand has grown: in round 5 that
            // is slot 4 of 5 cards.
            const BridgePoint to = BridgeDisplay::GetHandCardPosition(m_nReceiver, m_nDealRound - 1,
                                                                      m_nDealRound, faceUp, facing);
            m_pFlyingCard->SetMotion(new kivMotionTo(this, to.x, to.y, false));
            m_pFlyingCard->m_nVariant = dealer;
            break;
        }
        case 3: {
            // The flying card is hidden before the hand gains its card, so the refresh does not
            // show the same card twice.
            m_pFlyingCard->SetMotion(nullptr);
            m_pFlyingCard->Hide();
            if (m_table.GetRoom().IsTutorialRunning()) {
                // Every seat receives its hand of the lessons' deal.
                CardCode* hand = state.Live().players[m_nReceiver].hand;
                AddCard(hand, BRIDGE_NUM_TRICKS, GetBridgeTutorialCard(3, m_nReceiver, m_nDealRound - 1));
            } else {
                AddCard(state.Live().players[m_nReceiver].hand, BRIDGE_NUM_TRICKS, m_pDeck->DealCard());
            }
            display.Refresh();
            SetNextStateTicks(2, kDealStepTicks);
            // The round moves on only when the dealer has been served. After the dealer's card in
            // round 13 it becomes 14, the hands are sorted and the animation ends; the return
            // leaves the script untouched after EndAnimation.
            if (m_nReceiver == state.GetDealer() && ++m_nDealRound > BRIDGE_NUM_TRICKS) {
                for (BridgePlayerCards& player : state.Live().players)
                    SortCardsBySuit(player.hand, BRIDGE_NUM_TRICKS);
                display.Refresh();
                m_table.GetRoom().EndAnimation();
                return;
            }
            m_nReceiver = BridgeState::GetNextSeat(m_nReceiver);
            break;
        }
        default:
            ANIMATION_ASSERT("false");
            break;
    }
}

// ---- BridgePlayCardScript

void BridgePlayCardScript::HandleState() {
    BridgeState& state = m_table.GetState();
    BridgeDisplay& display = m_table.GetDisplay();
    switch (GetState()) {
        case 0: {
            PlayCardTableSound(BRIDGE_SOUND_PLAY);
            const int pace = Pace(m_table, 4);
            // With no flight, no moving card is chosen here, which is why state 1 tests the
            // pointer before using it.
            if (pace == 0) {
                SetNextStateTicks(1, 0);
                break;
            }
            BridgePlayerDisplay* player = display.GetPlayer(m_nSeat);
            // In these cases the hand is on view, so the very card being played has to be found
            // and moved.
            const bool shown = state.IsPlayedByHuman(m_nSeat) ||
                               m_nSeat == BridgeState::GetPartner(state.GetDeclarer()) ||
                               display.IsTutorialSpadeContract();
            m_pMovingCard = shown ? player->FindHandCard(m_nCard) : nullptr;
            if (shown && !m_pMovingCard) ANIMATION_ASSERT("false");
            if (!m_pMovingCard) {
                // A hidden hand's card turns face up as it leaves the first slot.
                m_pMovingCard = player->GetHandCard(0);
                m_pMovingCard->m_nCard = m_nCard;
                m_pMovingCard->m_nVariant = m_nSeat;
                m_pMovingCard->Show();
            }
            SetNextStateTicks(1, -1);
            m_pMovingCard->SetStepInterval(pace);
            m_pMovingCard->SetPriority(kFlyingPriority);
            const BridgePoint to = BridgeDisplay::GetTrickCardPosition(m_nSeat);
            m_pMovingCard->SetMotion(new kivMotionTo(this, to.x, to.y, false));
            break;
        }
        case 1:
            if (m_pMovingCard) m_pMovingCard->SetMotion(nullptr);
            // Cards from South, and from North once play has started, are reported to the room as
            // tutorial moves; those of East and West are not.
            if (m_table.GetRoom().IsTutorialRunning() &&
                (m_nSeat == SOUTH || (m_nSeat == NORTH && state.Live().playStarted)))
                m_table.GetRoom().OnTutorialMoveMade(false);
            // The play is recorded only once the card has landed, so the hand still shows it when
            // state 0 looks it up.
            if (m_table.GetGame().RecordPlay(m_nSeat, m_nCard)) {
                display.Refresh();
                // The opening lead: the dummy goes down after a pause.
                SetNextStateTicks(2, Pace(m_table, 3));
                break;
            }
            display.Refresh();
            m_table.GetRoom().EndAnimation();
            break;
        case 2:
            m_table.GetGame().ExposeDummy();
            display.Refresh();
            m_table.GetRoom().EndAnimation();
            break;
        default:
            ANIMATION_ASSERT("false");
            break;
    }
}

// ---- BridgeSweepCardsScript

BridgeSweepCardsScript::BridgeSweepCardsScript(BridgeTable& table, int winner)
    : TrickSweepScript(table.GetRoom(), BRIDGE_NUM_PLAYERS, winner, CharacterPoint(winner), Pace(table, 2)) {
    // The base script does the sweeping; it only needs to be told which displayed card lies in
    // front of each seat.
    BridgeDisplay& display = table.GetDisplay();
    for (int seat = 0; seat < BRIDGE_NUM_PLAYERS; seat++)
        SetTrickCard(seat, display.GetPlayer(seat)->GetTrickCard());
}

#undef ANIMATION_ASSERT
