/*
 * Runs the deal and the draw as scripts placed under the room script, each a small state machine
 * with one flying card that is used again for each flight. A step moves on after a number of ticks
 * or when a motion or sound cues the script. Cards enter the game state when they land, not when
 * they take off, and the display is redrawn after that. At the end the script sets the next phase
 * and gives control back to the room script, which then finds that phase. With a step interval of
 * 0 the flights are skipped, but the same state changes are made.
 */
#include "Card/spaceflight/spaceflightscripts.h"

#include "Card/cardtablesound.h"
#include "Card/spaceflight/spaceflightcarddisplay.h"
#include "Card/spaceflight/spaceflightdisplay.h"
#include "Card/spaceflight/spaceflightpictures.h"
#include "Card/spaceflight/spaceflightroom.h"
#include "Card/spaceflight/spaceflightstate.h"
#include "Card/spaceflight/spaceflighttable.h"
#include "kivlib/kivmotion.h"
#include "shell/character/character.h"
#include "shell/shell.h"

namespace space_flight_scripts_detail {

// The deal loops between kFly and kLand. The draw script shares the values but takes off in kStart
// and lands in kFly.
enum SpaceFlightScriptState { kWait = 0, kStart = 1, kFly = 2, kLand = 3 };
// Pace kinds: 1 whether cards fly, 2 the wait before a deal or draw.
constexpr int kPaceFlight = 1;
constexpr int kPaceWait = 2;
constexpr int kFlyingPriority = 100;

// This card is not from the display's pool: the script that asks for it owns it and deletes it in
// its destructor. Its step interval also serves as the scripts' test for whether cards fly at all.
SpaceFlightCardDisplay* MakeFlyingCard(SpaceFlightTable& table) {
    auto* card = new SpaceFlightCardDisplay(nullptr);
    card->m_nCard = FACE_DOWN_CARD;
    card->m_nSeat = 0;
    card->SetPriority(kFlyingPriority);
    card->SetStepInterval(table.GetHooks().GetPaceSetting(kPaceFlight));
    card->Hide();
    return card;
}

// The flying card leaves the dealer's plaque for `to` and cues `script` there.
void Fly(SpaceFlightTable& table, SpaceFlightCardDisplay* card, int seat, int slot, kivScript* script) {
    const SpaceFlightState& state = table.GetState();
    Shell* shell = GetShell();
    Character* dealer = shell ? shell->GetPlayerCharacter(state.GetDealer()) : nullptr;
    // Without a dealer character the card starts from 400, 300.
    card->SetPosition(dealer ? dealer->GetPlaqueX() : 400, dealer ? dealer->GetPlaqueY() : 300);
    card->m_nHandSlot = slot;
    card->m_nSeat = seat;
    card->Show();
    const SpaceFlightPoint to = table.GetDisplay().GetPlayer(seat)->GetCardTarget(slot);
    card->SetMotion(new kivMotionTo(script, to.x, to.y, false));
    table.GetHooks().PlaySound(SPACE_FLIGHT_SOUND_CARD, 5);
}

// The room script takes over: cued for the next frame, this child removed (and deleted) last.
void HandBack(SpaceFlightTable& table, kivScript* child) {
    SpaceFlightRoom& room = table.GetRoom();
    room.CueRoomScript(0);
    // The child is removed only if the room script still holds it. That deletes it, so callers
    // must not touch their members after this call.
    if (kivScript* script = room.GetScript(); script && script->GetScript() == child)
        script->SetScript(nullptr);
}

}  // namespace space_flight_scripts_detail

SpaceFlightDealScript::SpaceFlightDealScript(SpaceFlightTable& table) : m_table(table) {
    m_deck.Build();
    m_deck.Shuffle(true);
    m_pFlying = space_flight_scripts_detail::MakeFlyingCard(table);
}

SpaceFlightDealScript::~SpaceFlightDealScript() {
    delete m_pFlying;
}

void SpaceFlightDealScript::HandleState() {
    using namespace space_flight_scripts_detail;
    SpaceFlightState& state = m_table.GetState();
    const bool animating = m_pFlying->GetStepInterval() != 0;
    switch (GetState()) {
        case kWait:
            SetNextStateTicks(kStart, animating ? m_table.GetHooks().GetPaceSetting(kPaceWait) : 0);
            break;
        case kStart:
            // The first card goes to the player after the dealer.
            m_nTarget = state.GetNextPlayer(state.GetDealer());
            m_nDealt = 0;
            // No ticks are given, so the script waits for the sound, which receives it as the one
            // to cue. The state is set first so that it is in place when the cue comes.
            SetNextState(kFly);
            PlayCardTableSound(SPACE_FLIGHT_SOUND_DEAL, this);
            break;
        case kFly:
            if (!animating) {
                SetNextStateTicks(kLand, 0);
                break;
            }
            SetNextState(kLand);
            // Cards go round the table one at a time, so the division gives the hand slot: with 4
            // players, the tenth card has m_nDealt 9 and flies to slot 2.
            Fly(m_table, m_pFlying, m_nTarget, m_nDealt / state.GetNumPlayers(), this);
            break;
        case kLand:
            // The flying card is hidden before the redraw shows the dealt card in the hand, so it
            // isn't seen twice.
            m_pFlying->Hide();
            state.DealToHand(m_nTarget, m_deck.DealCard());
            m_nDealt++;
            // Once each player has a full deal, the rest of the deck becomes the draw pile, and
            // this must be done before the phase allows a draw.
            if (m_nDealt >= SPACE_FLIGHT_DEAL_SIZE * state.GetNumPlayers()) {
                while (!m_deck.IsEmpty()) state.DealToDrawPile(m_deck.DealCard());
                state.SetPhase(PHASE_DRAW_ONE);
                m_table.GetDisplay().Refresh();
                HandBack(m_table, this);
                // The script may already be deleted here, so it has to leave without setting
                // another state.
                return;
            }
            m_table.GetDisplay().Refresh();
            m_nTarget = state.GetNextPlayer(m_nTarget);
            SetNextStateTicks(kFly, 0);
            break;
        default:
            break;
    }
}

SpaceFlightDrawCardScript::SpaceFlightDrawCardScript(SpaceFlightTable& table, int count)
    : m_table(table), m_nRemaining(count) {
    m_pFlying = space_flight_scripts_detail::MakeFlyingCard(table);
}

SpaceFlightDrawCardScript::~SpaceFlightDrawCardScript() {
    delete m_pFlying;
}

void SpaceFlightDrawCardScript::HandleState() {
    using namespace space_flight_scripts_detail;
    SpaceFlightState& state = m_table.GetState();
    const bool animating = m_pFlying->GetStepInterval() != 0;
    const int seat = state.GetCurrentPlayer();
    switch (GetState()) {
        case kWait:
            // An empty pile draws nothing, but still goes through Finish, so the turn reaches the
            // choosing phase instead of stopping here.
            if (state.CountDrawPile() == 0) {
                Finish();
                break;
            }
            SetNextStateTicks(kStart, animating ? m_table.GetHooks().GetPaceSetting(kPaceWait) : 0);
            break;
        case kStart:
            if (!animating) {
                SetNextStateTicks(kFly, 0);
                break;
            }
            SetNextState(kFly);
            // The count before the draw is the first free slot: with 6 cards in hand the new one
            // flies to slot 6.
            Fly(m_table, m_pFlying, seat, state.CountCardsInHand(seat), this);
            break;
        case kFly:
            m_pFlying->Hide();
            state.DrawCard();
            Finish();
            break;
        default:
            break;
    }
}

// Ends one draw and either starts the next or closes the script. With 2 cards asked for and 1 in
// the pile, the first draw leaves 1 remaining but an empty pile, so the draw ends there. It must
// be the last call in a step, because the closing path can delete the script.
void SpaceFlightDrawCardScript::Finish() {
    SpaceFlightState& state = m_table.GetState();
    m_nRemaining--;
    m_table.GetDisplay().Refresh();
    if (m_nRemaining > 0 && state.CountDrawPile() > 0) {
        SetNextStateTicks(space_flight_scripts_detail::kWait, 0);
        return;
    }
    // The phase is set before the room script is cued, or that script would still find the draw
    // phase.
    state.SetPhase(PHASE_CHOOSE);
    m_table.GetDisplay().Refresh();
    space_flight_scripts_detail::HandBack(m_table, this);
}
