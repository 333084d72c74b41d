/*
 * Deals cards one by one through a small state machine shared by the new hand and the refill.
 * After a wait and a start step, fly and land alternate for each card until the hands have their
 * number; then the derived class places the table's cards and play begins. The derived classes
 * supply the count, the next card and the finish. The card itself enters the state on landing,
 * while the flying one is only a face-down picture. Ending cues the room script and deletes this
 * one.
 */
#include "Card/crook/crookscripts.h"

#include "Card/crook/crookcarddisplay.h"
#include "Card/crook/crookdisplay.h"
#include "Card/crook/crookhooks.h"
#include "Card/crook/crookroom.h"
#include "Card/crook/crookstate.h"
#include "Card/crook/crooktable.h"
#include "kivlib/kivmotion.h"
#include "shell/character/character.h"
#include "shell/shell.h"

namespace crook_scripts_detail {

// The path is kWait, kStart, then kFly and kLand once for each card.
enum CrookDealState { kWait = 0, kStart = 1, kFly = 2, kLand = 3 };
constexpr int kCrookDeckType = 18;
constexpr int kMovingPriority = 100;
constexpr int kFlightStep = 40;

// Plays a sound that cues `script` when it ends (at once when it does not play).
void PlayCueingSound(int sound, kivScript* script) {
    if (Shell* shell = GetShell())
        shell->PlayGameSound(sound, script, false, 5, false, 1.0f, 0.5f, nullptr);
    else
        script->SetTimer(0);
}

}  // namespace crook_scripts_detail

// One hidden picture serves every flight and belongs to this script. Its step interval comes from
// the pace setting, and an interval of 0 makes HandleState skip the flights.
CrookDealScriptBase::CrookDealScriptBase(CrookTable& table) : m_table(table) {
    m_pMoving = new CrookCardDisplay(table);
    m_pMoving->m_nCard = FACE_DOWN_CARD;
    m_pMoving->SetPriority(crook_scripts_detail::kMovingPriority);
    m_pMoving->SetStepInterval(table.GetHooks().GetPaceSetting(CROOK_PACE_FLIGHT));
    m_pMoving->SetStepSize(crook_scripts_detail::kFlightStep);
    m_pMoving->Hide();
}

CrookDealScriptBase::~CrookDealScriptBase() {
    delete m_pMoving;
}

void CrookDealScriptBase::HandleState() {
    using namespace crook_scripts_detail;
    CrookState& state = m_table.GetState();
    CrookDisplay& display = m_table.GetDisplay();
    switch (GetState()) {
        case kWait:
            SetNextStateTicks(kStart, GetStartTicks());
            break;
        case kStart:
            // Begin has to run before GetHandCards is asked, because the refill works out its
            // count there. With no cards for the hands the script goes straight to kLand, where 0
            // of 0 is already complete and the deal ends.
            m_nSeat = state.GetNextSeat(state.GetDealer());
            m_nCount = 0;
            Begin();
            if (GetHandCards() == 0) {
                SetNextStateTicks(kLand, 0);
            } else if (PlaysShuffle()) {
                // The state is set before the sound starts, since the sound's end, or a zero timer
                // without a shell, is what wakes the script.
                SetNextState(kFly);
                PlayCueingSound(CROOK_SOUND_DEAL, this);
            } else {
                SetNextStateTicks(kFly, 0);
            }
            break;
        case kFly: {
            if (m_pMoving->GetStepInterval() == 0) {
                SetNextStateTicks(kLand, 0);
                break;
            }
            Shell* shell = GetShell();
            Character* dealer = shell ? shell->GetPlayerCharacter(state.GetDealer()) : nullptr;
            const CrookPlayerDisplay* seat = display.GetPlayer(m_nSeat);
            // Dividing by the number of players gives the slot in the hand: with four players,
            // cards 0 to 3 go to slot 0 and card 5 to slot 1.
            const CrookPoint to = seat->GetDealTarget(m_nCount / state.GetPlayerCount());
            // A dealer without a character has no plaque, so the flight starts from the fixed
            // point 400, 300.
            m_pMoving->SetPosition(dealer ? dealer->GetPlaqueX() : 400, dealer ? dealer->GetPlaqueY() : 300);
            m_pMoving->m_nIndex = m_nCount / state.GetPlayerCount();
            m_pMoving->m_nOwnerSeat = m_nSeat;
            m_pMoving->m_nVariant = seat->GetCardVariant(true);
            m_pMoving->Show();
            SetNextState(kLand);
            m_pMoving->SetMotion(new kivMotionTo(this, to.x, to.y, false));
            m_table.GetHooks().PlaySound(CROOK_SOUND_CARD, 5);
            break;
        }
        case kLand:
            m_pMoving->Hide();
            // The test matters for an empty deal, which arrives here without a card to take.
            if (m_nCount < GetHandCards()) {
                state.DealToHand(m_nSeat, NextCard());
                m_nCount++;
                display.Refresh();
            }
            if (m_nCount >= GetHandCards()) {
                End();
                // End may have deleted this script, so no member can be touched after it.
                return;
            }
            m_nSeat = state.GetNextSeat(m_nSeat);
            SetNextStateTicks(kFly, 0);
            break;
        default:
            break;
    }
}

// The table's cards are placed before FinishDeal, so play begins on a complete layout. The room
// script is cued while this object still exists.
void CrookDealScriptBase::End() {
    CrookState& state = m_table.GetState();
    FinishTable();
    state.FinishDeal();
    m_table.GetDisplay().Refresh();
    CrookRoom& room = m_table.GetRoom();
    room.CueRoomScript(0);
    // Last: removing the child deletes this script.
    if (kivScript* script = room.GetScript(); script && script->GetScript() == this)
        script->SetScript(nullptr);
}

CrookDealScript::CrookDealScript(CrookTable& table) : CrookDealScriptBase(table) {
    m_deck.Build(crook_scripts_detail::kCrookDeckType);
    m_deck.Shuffle(true);
}

int CrookDealScript::GetStartTicks() const {
    return m_table.GetHooks().GetPaceSetting(CROOK_PACE_STEP);
}

// With four players this is 16 cards, with two it is 8.
int CrookDealScript::GetHandCards() const {
    return m_table.GetState().GetPlayerCount() * CROOK_HAND_SIZE;
}

// The table is served first and the stock takes whatever remains: with four players 40 - 16 - 4
// leaves 20.
void CrookDealScript::FinishTable() {
    CrookState& state = m_table.GetState();
    for (int i = 0; i < CROOK_TABLE_AT_DEAL; i++) state.DealToTable(m_deck.DealCard());
    while (!m_deck.IsEmpty()) state.DealToStock(m_deck.DealCard());
}

// Both numbers are fixed before the first card leaves the stock; asking again later would count a
// stock already drawn on.
void CrookRefreshHandScript::Begin() {
    m_nToDeal = m_table.GetState().GetRefillCount(&m_nExtra);
}

CardCode CrookRefreshHandScript::NextCard() {
    return m_table.GetState().TakeStockCard();
}

// Runs after the hands are filled, so the extra cards are the ones drawn last.
void CrookRefreshHandScript::FinishTable() {
    CrookState& state = m_table.GetState();
    for (int i = 0; i < m_nExtra; i++) state.DealToTable(state.TakeStockCard());
}
