/*
 * Walks the deal, a card play or draw, the special-card announcement and the suit sign through
 * numbered states, one HandleState call at a time. A step names its successor before it starts a
 * flight, sound or cycle; a count of -1 sets no wait of its own, so the finished motion or sound
 * cues the script onward. The deal and the play fly a card first, change the rules state next and
 * redraw the table from it last. When the flight is skipped the script goes straight to the state
 * change, so the rules advance the same way at any pace.
 */
#include "Card/crazyeights/crazyeightsanimations.h"

#include "Card/crazyeights/crazyeightscarddisplay.h"
#include "Card/crazyeights/crazyeightsdeal.h"
#include "Card/crazyeights/crazyeightsdisplay.h"
#include "Card/crazyeights/crazyeightspictures.h"
#include "Card/crazyeights/crazyeightsroom.h"
#include "Card/crazyeights/crazyeightsstate.h"
#include "Card/crazyeights/crazyeightstable.h"
#include "kivlib/kivcycle.h"
#include "kivlib/kivmotion.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/kivassert.h"
#include "shell/character/character.h"
#include "shell/shell.h"

#define ANIMATION_ASSERT(text) Assert(text, "crazyanimations", __LINE__)

namespace {

constexpr int kDealStartTicks = 60;
// In front of the suit buttons (1000) and the suit sign (1020), but behind a card the player drags
// (1060).
constexpr int kFlyingPriority = 1050;
constexpr int kAnnouncementTicks = 60;
constexpr int kSuitSignTicksPerCel = 5;
constexpr int kAfterSuitSignTicks = 30;
constexpr int kShowDrawnTicks = 60;
constexpr int kSignFadeStep = 10;
// The draw flies in the seat's last display, which a hand of the pack never needs.
constexpr int kDrawDisplay = CRAZY_PILE_SIZE - 1;

// The room script takes the next step at once, and the running animation (the caller) is gone.
void EndCrazyAnimation(CrazyRoom& room, int ticks = 0) {
    // The cue goes to the room script, which outlives the animation, so it must be set before the
    // next line removes the caller.
    room.CueRoomScript(ticks);
    // This deletes the script whose HandleState is still running; callers return at once and touch
    // no member afterwards.
    if (kivScript* script = room.GetScript()) script->SetScript(nullptr);
}

// The cue arrives when the card does, so the caller must have set its next state before calling. A
// pace of 0 never gets here, because the play script skips the flight.
void MoveCard(kivActor* card, int x, int y, int pace, kivScript* cue) {
    card->SetStepInterval(pace);
    card->SetMotion(new kivMotionTo(cue, x, y, false));
}

}  // namespace

// ---- CrazyDealScript

CrazyDealScript::CrazyDealScript(CrazyTable& table)
    : m_table(table), m_pDeal(std::make_unique<CrazyDeal>(&table.GetState())) {
    m_pFlying = std::make_unique<CrazyCardDisplay>(m_table, 0);
    m_pFlying->m_nCard = FACE_DOWN_CARD;
    m_pFlying->SetPriority(kFlyingPriority);
    // The interval doubles as the skip flag: a shell pace of 0 leaves it 0, and state 2 then deals
    // without a flight.
    m_pFlying->SetStepInterval(GetShellPace(1) ? 1 : 0);
}

// Defined here because the header only forward-declares the two classes the unique_ptr members
// delete.
CrazyDealScript::~CrazyDealScript() = default;

// States 0 and 1 run once, then 2 (fly) and 3 (hand over) alternate, one round trip per card,
// until the deal reports it is done.
void CrazyDealScript::HandleState() {
    CrazyState& state = m_table.GetState();
    CrazyDisplay& display = m_table.GetDisplay();
    switch (GetState()) {
        case 0:
            SetNextStateTicks(1, kDealStartTicks);
            break;
        case 1:
            // Sets the receiving seat and card number that state 2 reads before the first card is
            // dealt.
            m_pDeal->Begin();
            SetNextStateTicks(2, -1);
            PlayCardTableSound(crazy_sounds::kShuffle, this);
            break;
        case 2: {
            const int seat = m_pDeal->GetReceivingSeat();
            // Sounds once per round of the table, when seat 0 receives, rather than for each card.
            if (seat == 0) PlayCardTableSound(crazy_sounds::kCard);
            if (m_pFlying->GetStepInterval() == 0) {
                ChangeState(3);
                return;
            }
            const int dealer = state.GetDealer();
            Shell* shell = GetShell();
            Character* character = shell ? shell->GetPlayerCharacter(dealer) : nullptr;
            const CrazySeatLayout layout = CrazyDisplay::GetLayoutOfPosition(display.GetPosition(dealer));
            // The card leaves from the dealer's plaque where a character is present, otherwise
            // from the fixed layout of that table position.
            const int fromX = character ? character->GetPlaqueX() : layout.characterX;
            const int fromY = character ? character->GetPlaqueY() : layout.characterY;
            // Card numbers count from 1 and hand slots from 0: while the third cards go round,
            // GetCardNumber is 3 and the flight ends at slot 2.
            const CrazyPoint to =
                display.GetPlayer(seat)->GetCardPosition(m_pDeal->GetCardNumber() - 1, false);
            m_pFlying->SetPosition(fromX, fromY);
            m_pFlying->Show();
            SetNextStateTicks(3, -1);
            m_pFlying->SetMotion(new kivMotionTo(this, to.x, to.y, false));
            break;
        }
        case 3:
            // The flying back must be gone before the redraw shows the real card in the same slot,
            // or the card would appear twice.
            m_pFlying->SetMotion(nullptr);
            m_pFlying->Hide();
            m_pDeal->DealNextCard();
            display.Refresh(true);
            // Tested after the redraw, so the dealer's last card, the draw pile and the first
            // up-card are on the table before the room script goes on.
            if (m_pDeal->IsDone()) {
                EndCrazyAnimation(m_table.GetRoom());
                return;
            }
            SetNextStateTicks(2, 0);
            break;
        default:
            ANIMATION_ASSERT("false");
            break;
    }
}

// ---- CrazyPlayCardScript

void CrazyPlayCardScript::HandleState() {
    // The states are 0 flight, 10 rules change, 15 redraw, 30 announcement, 40 reshuffle and 50
    // end; 20 just passes through. A step with nothing to wait for changes state directly.
    CrazyState& state = m_table.GetState();
    CrazyDisplay& display = m_table.GetDisplay();
    switch (GetState()) {
        case 0: {
            const int pace = GetShellPace(4);
            CrazyPlayerDisplay* player = display.GetPlayer(m_nSeat);
            // A draw sounds as the card leaves the pile, a played card when it lands in state 10.
            if (m_nCard == EMPTY_CARD) PlayCardTableSound(crazy_sounds::kCard);
            // Here m_pFlying stays null, which is why state 10 tests it before use.
            if (pace == 0 || !player) {
                ChangeState(10);
                return;
            }
            SetNextStateTicks(10, -1);
            if (m_nCard == EMPTY_CARD) {
                CrazyStockDisplay* pile = display.GetDrawPile();
                // The rules state still counts the card being drawn, so the pile is shown one
                // short: with 20 cards left, 19 stay visible. The start of the flight is then read
                // from this shortened pile.
                pile->ShowCards(state.GetDrawPileCount() - 1, FACE_DOWN_CARD);
                m_pFlying = player->GetCard(kDrawDisplay);
                m_pFlying->m_nCard = FACE_DOWN_CARD;
                m_pFlying->m_bFaceDown = false;
                m_pFlying->SetPosition(pile->GetNextCardX(), pile->GetNextCardY());
                // The hand does not hold the card yet, so its count is the index of the next free
                // slot: a hand of 5 receives it at slot 5.
                const CrazyPoint to = player->GetCardPosition(state.CountCardsInHand(m_nSeat), false);
                m_pFlying->m_nVariant = 0;
                m_pFlying->SetPriority(kFlyingPriority);
                m_pFlying->Show();
                MoveCard(m_pFlying, to.x, to.y, pace, this);
                break;
            }
            m_pFlying = player->FindCard(m_nCard);
            // Without a display for the card, slot 0 stands in and takes the right face below, so
            // the flight and the cue that follows it still happen.
            if (!m_pFlying) {
                ANIMATION_ASSERT("false");
                m_pFlying = player->GetCard(0);
            }
            m_pFlying->m_nCard = m_nCard;
            // A card held face down or sideways is turned up and upright for the flight.
            m_pFlying->m_bFaceDown = false;
            m_pFlying->m_nVariant = 0;
            m_pFlying->SetPriority(kFlyingPriority);
            m_pFlying->Show();
            CrazyStockDisplay* discards = display.GetDiscardPile();
            MoveCard(m_pFlying, discards->GetNextCardX(), discards->GetNextCardY(), pace, this);
            break;
        }
        case 10: {
            if (m_pFlying) m_pFlying->SetMotion(nullptr);
            // Seat and human flag must be read before the draw or play, since either may move the
            // turn on.
            const int seat = state.GetCurrentPlayer();
            const bool human = state.IsCurrentSeatHuman();
            CardCode drawn = EMPTY_CARD;
            if (m_nCard == EMPTY_CARD) {
                drawn = state.DrawCard();
            } else {
                state.PlayCard(m_nCard);
                PlayCardTableSound(crazy_sounds::kCardLands);
            }
            // False when the same seat stays in turn; state 15 hands it to Refresh as the request
            // to hide human hands.
            m_bTurnPassed = state.GetCurrentPlayer() != seat;
            // Mau-Mau: a human drawer at a shared screen sees the useless card before the hands
            // turn away.
            if (CrazyState::IsMauMauRules() && m_nCard == EMPTY_CARD && m_bTurnPassed && human &&
                state.CountHumanSeats() > 1 && m_pFlying && drawn != EMPTY_CARD) {
                // The display that just flew in face down now shows the drawn card, and the redraw
                // waits for 60 ticks.
                m_pFlying->m_nCard = drawn;
                m_pFlying->Show();
                SetNextStateTicks(15, kShowDrawnTicks);
                return;
            }
            ChangeState(15);
            return;
        }
        case 15:
            // A change of human seat hides the hands before the next prompt.
            display.Refresh(m_bTurnPassed);
            ChangeState(20);
            return;
        case 20:
            ChangeState(30);
            return;
        case 30:
            if (state.Live().m_bAnnounce) {
                // The next state is set first because the child cues this script when it is
                // deleted.
                SetNextStateTicks(40, -1);
                SetScript(new CrazyVeryCrazyCardScript(m_table, this));
                break;
            }
            ChangeState(40);
            return;
        case 40:
            // True means the discards went back into the draw pile and only the up-card remains,
            // so both piles are redrawn by hand here.
            if (state.ReshuffleDiscards()) {
                CrazyStockDisplay* discards = display.GetDiscardPile();
                discards->ShowCards(1, state.GetUpcard());
                display.GetDrawPile()->ShowCards(state.GetDrawPileCount(), FACE_DOWN_CARD);
                // The sign lies on the top discard, whose place shifts when the pile shrinks to
                // one card.
                if (kivActor* sign = display.GetSuitSign())
                    sign->SetPosition(discards->GetTopCardX(), discards->GetTopCardY());
                SetNextStateTicks(50, -1);
                PlayCardTableSound(crazy_sounds::kShuffle, this);
                break;
            }
            ChangeState(50);
            return;
        case 50:
            EndCrazyAnimation(m_table.GetRoom());
            return;
        default:
            ANIMATION_ASSERT("false");
            break;
    }
}

// ---- CrazyVeryCrazyCardScript

void CrazyVeryCrazyCardScript::HandleState() {
    // The client is the play script that owns this one as its child.
    auto* client = static_cast<kivScript*>(GetClient());
    CrazyDisplay& display = m_table.GetDisplay();
    switch (GetState()) {
        case 0:
            if (!m_table.GetState().IsHandOver()) {
                // A sound of 0 plays nothing, but the pause still runs.
                if (const int sound = CrazyDisplay::GetSpecialCardSound(m_table.GetState()))
                    PlayCardTableSound(sound);
                // While announcing, a refresh leaves the suit sign hidden.
                display.SetAnnouncing(true);
                SetNextStateTicks(1, kAnnouncementTicks);
                return;
            }
            break;
        case 1:
            break;
        default:
            ANIMATION_ASSERT("false");
            break;
    }
    // Reached from every ending, and before the client is touched, because the next call deletes
    // this script.
    display.SetAnnouncing(false);
    // Deleting this cues the play animation.
    if (client) client->SetScript(nullptr);
}

// ---- CrazyChooseSuitScript

void CrazyChooseSuitScript::HandleState() {
    CrazyDisplay& display = m_table.GetDisplay();
    switch (GetState()) {
        case 0: {
            // Set before the checks, so that the failure path below also has a state to go to.
            SetNextStateTicks(1, -1);
            kivActor* sign = display.GetSuitSign();
            const bool own = CrazyDisplay::UsesOwnArtwork();
            const int picture = own ? CrazyDisplay::GetSuitSignPicture(m_nSuit)
                                    : CrazyDisplay::GetPlainSuitSignPicture(m_nSuit);
            if (!sign || !picture) {
                ANIMATION_ASSERT("false");
                // No cycle will cue the script without a sign or picture; the zero timer takes its
                // place and the animation still ends.
                SetTimer(0);
                break;
            }
            if (!own) {
                // The player's own design fades the sign in.
                PlayCardTableSound(crazy_sounds::kSuitNamed);
                sign->SetView(picture);
                sign->SetCel(0);
                CrazyStockDisplay* discards = display.GetDiscardPile();
                sign->SetPosition(discards->GetTopCardX(), discards->GetTopCardY());
                // Transparent before Show, otherwise the sign would flash at full strength before
                // fading in. A later table refresh restores 255.
                sign->SetAlpha(0);
                sign->Show();
                sign->SetCycleSpeed(1);
                sign->SetCycle(new kivCycleFade(this, kSignFadeStep, false, 1));
                break;
            }
            sign->SetView(picture);
            // The sign plays from its first cel to its last; the refreshed table then shows that
            // last cel standing still.
            sign->SetCel(0);
            PlayCardTableSound(crazy_sounds::kSuitNamed);
            CrazyStockDisplay* discards = display.GetDiscardPile();
            sign->SetPosition(discards->GetTopCardX(), discards->GetTopCardY());
            sign->Show();
            sign->SetCycleSpeed(kSuitSignTicksPerCel);
            sign->SetCycle(new kivCycleForwardToEnd(this));
            break;
        }
        case 1:
            // The finished sign stays for 30 ticks before the room script takes the next step.
            EndCrazyAnimation(m_table.GetRoom(), kAfterSuitSignTicks);
            return;
        default:
            ANIMATION_ASSERT("false");
            break;
    }
}

#undef ANIMATION_ASSERT
