/*
 * Animates the four moves of a Cribbage game: the deal, the two cards sent to the crib, a card
 * played and a peg moved. Each script is a row of numbered steps in HandleState. A step names the
 * next one with a number of ticks, or with -1 when a motion, a cel cycle, a sound or a spoken line
 * that was given the script is to bring it on. The last step calls the game's Finish method and
 * then EndAnimation, so the flow goes on once the picture is complete; the deal differs in calling
 * FinishDeal first and replaying its result.
 */
#include "Card/cribbage/cribbagescripts.h"

#include <cstring>

#include "Card/cardtablesound.h"
#include "Card/cribbage/cribbageai.h"
#include "Card/cribbage/cribbagedisplay.h"
#include "Card/cribbage/cribbagegame.h"
#include "Card/cribbage/cribbagepictures.h"
#include "Card/cribbage/cribbageroom.h"
#include "Card/cribbage/cribbagetable.h"
#include "kivlib/kivcycle.h"
#include "kivlib/kivmotion.h"
#include "kivlib/platform/kivassert.h"
#include "shell/character/character.h"
#include "shell/shell.h"

#define CRIBBAGE_SCRIPT_ASSERT(text) Assert(text, "cribbagedisplay", __LINE__)

namespace cribbage_scripts {

constexpr int kDealStartTicks = 60;
constexpr int kDealStepTicks = 2;
constexpr int kDealPriority = 22;
constexpr int kCribStartTicks = 60;
constexpr int kFlyingPriority = 100;
constexpr int kGamesPegStepTicks = 6;
constexpr int kGamesPegCycleTicks = 5;
constexpr int kBigWin = 10;

// Pace kinds: the pace itself, 1 above pace 4, ten times the pace.
constexpr int kPaceValue = 0;
constexpr int kPaceFly = 1;
constexpr int kPaceSpeech = 2;
constexpr int kPacePlay = 4;

// The scripts take a card pace of 0 to mean no flight: the card is put straight at its target.
int Pace(CribbageTable& table, int kind) {
    return table.GetHooks().GetPaceSetting(kind);
}

}  // namespace cribbage_scripts

// ---- Deal

CribbageDealScript::CribbageDealScript(CribbageTable& table) : m_table(table) {
    // One face-down card is used for the whole deal: it is hidden at each landing and set back at
    // the dealer for the next flight.
    m_pFlying = std::make_unique<CribbageCardDisplay>(table);
    m_pFlying->m_nCard = FACE_DOWN_CARD;
    m_pFlying->SetStepInterval(cribbage_scripts::Pace(table, cribbage_scripts::kPaceFly));
    m_pFlying->Hide();
}

CribbageDealScript::~CribbageDealScript() {
    // A script destroyed in the middle of the deal would leave the state with part of the hands
    // and no deck, so the held cards are put back here.
    if (m_bHeld) PutBack();
}

// The copies overwrite the hands built up card by card, so the state ends exactly as FinishDeal
// left it. Clearing m_bHeld keeps the destructor from doing this again over a state that may have
// moved on.
void CribbageDealScript::PutBack() {
    CribbageState& state = m_table.GetState();
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++)
        std::memcpy(state.GetHand(seat), m_aHands[seat], sizeof(m_aHands[seat]));
    std::memcpy(state.gameState.m_aDeck, m_aDeck, sizeof(m_aDeck));
    m_bHeld = false;
}

void CribbageDealScript::HandleState() {
    using namespace cribbage_scripts;
    CribbageState& state = m_table.GetState();
    CribbageDisplay& display = m_table.GetDisplay();
    switch (GetState()) {
        case 0:
            SetNextStateTicks(1, kDealStartTicks);
            break;
        case 1:
            // The flow deals at once; the cards are then handed out again one by one.
            m_table.GetGame().FinishDeal();
            // Each hand is copied before it is cleared, and the deck likewise. From here until
            // PutBack the state shows a table still to be dealt, and m_bHeld records that the
            // script has the real cards.
            for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++) {
                std::memcpy(m_aHands[seat], state.GetHand(seat), sizeof(m_aHands[seat]));
                ClearCards(state.GetHand(seat), CRIBBAGE_HAND_SLOTS);
            }
            std::memcpy(m_aDeck, state.gameState.m_aDeck, sizeof(m_aDeck));
            ClearCards(state.gameState.m_aDeck, CRIBBAGE_DECK_SIZE);
            m_bHeld = true;
            display.Refresh();
            // The non-dealer gets the first card. Passes count from 1, so the card and its place
            // in the hand are found at m_nPass - 1.
            m_nReceiver = state.GetNonDealer();
            m_nPass = 1;
            SetNextStateTicks(2, -1);
            PlayCardTableSound(CRIBBAGE_SOUND_SHUFFLE, this);
            break;
        case 2: {
            // The sound goes with seat 0's cards alone, once a pass.
            if (m_nReceiver == 0) PlayCardTableSound(CRIBBAGE_SOUND_DEALT);
            // With no flight wanted, the card is handed over in step 3 at once.
            if (m_pFlying->GetStepInterval() == 0) {
                SetNextStateTicks(3, 0);
                break;
            }
            Shell* shell = GetShell();
            // The card starts from the dealer's plaque, or from the seat's own position when no
            // character sits there.
            Character* dealer = shell ? shell->GetPlayerCharacter(state.GetDealer()) : nullptr;
            const CribbagePoint from = dealer ? CribbagePoint{dealer->GetPlaqueX(), dealer->GetPlaqueY()}
                                              : CribbageDisplay::GetSeatPosition(state.GetDealer());
            const CribbagePoint to = CribbageDisplay::GetHandCardPosition(m_nReceiver, m_nPass - 1);
            m_pFlying->m_nCard = FACE_DOWN_CARD;
            m_pFlying->SetPosition(from.x, from.y);
            m_pFlying->SetPriority(kDealPriority);
            m_pFlying->Show();
            SetNextStateTicks(3, -1);
            m_pFlying->SetMotion(new kivMotionTo(this, to.x, to.y, false));
            break;
        }
        case 3: {
            m_pFlying->SetMotion(nullptr);
            m_pFlying->Hide();
            // The card is read from m_aDealtHands, which step 1 did not clear, and an empty entry
            // adds nothing to the hand.
            const CardCode card = state.gameState.m_aDealtHands[m_nReceiver][m_nPass - 1];
            if (card != EMPTY_CARD) state.AddCardToHand(m_nReceiver, card);
            // Without flights the table is redrawn for seat 0's cards alone; the other seat's show
            // at the next redraw.
            if (m_nReceiver == 0 || m_pFlying->GetStepInterval() != 0) display.Refresh();
            SetNextStateTicks(2, kDealStepTicks);
            // The pass goes up only after the dealer's card, because && skips the increment for
            // the other seat. With seat 0 dealing, the cards go 1, 0 in pass 1 and 1, 0 again in
            // pass 2, until the pass exceeds CRIBBAGE_DEAL_SIZE.
            if (m_nReceiver == state.GetDealer() && ++m_nPass > CRIBBAGE_DEAL_SIZE) {
                PutBack();
                PlayCardTableSound(CRIBBAGE_SOUND_CARD);
                display.Refresh();
                m_table.GetRoom().EndAnimation();
                // The return keeps the lines below from touching the script after EndAnimation.
                return;
            }
            m_nReceiver = CribbageState::OtherSeat(m_nReceiver);
            break;
        }
        default:
            CRIBBAGE_SCRIPT_ASSERT("false");
            break;
    }
}

// ---- Crib

CribbageMoveCardsToCribScript::CribbageMoveCardsToCribScript(CribbageTable& table, int seat, CardCode card1,
                                                             CardCode card2)
    : m_table(table), m_nSeat(seat), m_aCards{card1, card2} {
    CribbageState& state = table.GetState();
    CribbageDisplay& display = table.GetDisplay();
    // The cards set off from different places: a computer's from its hand, a human's from the
    // tray, where the selection tells which sent card is which. A card that is not found gets no
    // display.
    const bool computer = table.GetHooks().IsPlayerAI(seat);
    for (int k = 0; k < 2; k++) {
        const CardCode card = m_aCards[k];
        if (computer) {
            if (!HasCard(state.GetHand(seat), CRIBBAGE_DEAL_SIZE, card)) {
                CRIBBAGE_SCRIPT_ASSERT("0");
                continue;
            }
            m_apDisplays[k] = display.GetPlayer(seat)->FindCard(card);
        } else {
            const CardCode* selection = state.gameState.m_aCribSelection;
            for (int i = 0; i < 2; i++)
                if (selection[i] == card) m_apDisplays[k] = display.GetTray()->GetSent(i);
        }
    }
    // The first pair sent fills crib places 0 and 1, the second 2 and 3. The places are worked out
    // now, while the crib does not yet hold these cards.
    const int first = state.gameState.m_aCrib[0] == EMPTY_CARD ? 0 : 2;
    for (int k = 0; k < 2; k++) {
        m_aTargets[k] = display.GetCrib()->GetCardPosition(first + k);
        m_aPriorities[k] = CribbageCribDisplay::GetCardPriority(first + k);
    }
}

void CribbageMoveCardsToCribScript::HandleState() {
    using namespace cribbage_scripts;
    switch (GetState()) {
        case 0:
            // Unless both displays were found the flight is left out, and after the same wait step
            // 2 still puts the cards in the crib.
            SetNextStateTicks(m_apDisplays[0] && m_apDisplays[1] ? 1 : 2, kCribStartTicks);
            m_nMoved = 0;
            break;
        case 1: {
            const int k = m_nMoved;
            CribbageCardDisplay* card = m_apDisplays[k];
            const int pace = Pace(m_table, kPaceValue);
            card->SetStepInterval(pace);
            // The card is turned down before it sets off, so a human's discard is hidden on its
            // way as well.
            card->m_nCard = FACE_DOWN_CARD;
            card->SetPriority(m_aPriorities[k]);
            card->Show();
            m_nMoved++;
            // Step 1 runs once for each card: the first visit raises m_nMoved to 1 and names step
            // 1 again, the second raises it to 2 and names step 2.
            SetNextStateTicks(m_nMoved >= 2 ? 2 : 1, -1);
            if (pace != 0) {
                PlayCardTableSound(CRIBBAGE_SOUND_CARD);
                card->SetMotion(new kivMotionTo(this, m_aTargets[k].x, m_aTargets[k].y, false));
            } else {
                card->SetPosition(m_aTargets[k].x, m_aTargets[k].y);
                // No motion will report back here, so the sound is given the script and brings on
                // the next step in its place.
                PlayCardTableSound(CRIBBAGE_SOUND_CARD, this);
            }
            break;
        }
        case 2: {
            // The motions are dropped first, then the tray is emptied, so the redraw after
            // FinishCrib shows the cards in the crib alone.
            for (CribbageCardDisplay* card : m_apDisplays)
                if (card) card->SetMotion(nullptr);
            CribbageDisplay& display = m_table.GetDisplay();
            display.GetTray()->ClearSent();
            display.GetTray()->Hide();
            m_table.GetGame().FinishCrib(m_nSeat, m_aCards[0], m_aCards[1]);
            display.Refresh();
            m_table.GetRoom().EndAnimation();
            break;
        }
        default:
            CRIBBAGE_SCRIPT_ASSERT("false");
            break;
    }
}

// ---- Play

void CribbagePlayCardScript::HandleState() {
    using namespace cribbage_scripts;
    CribbageDisplay& display = m_table.GetDisplay();
    switch (GetState()) {
        case 0: {
            CribbagePlayerDisplay* player = display.GetPlayer(m_nSeat);
            // If the card is not among those displayed, the first one is given its face and flies
            // instead, so the play can still be finished.
            m_pDisplay = player->FindCard(m_nCard);
            if (!m_pDisplay) {
                CRIBBAGE_SCRIPT_ASSERT("false");
                m_pDisplay = player->GetCard(0);
            }
            m_pDisplay->m_nCard = m_nCard;
            m_pDisplay->Show();
            const int pace = Pace(m_table, kPacePlay);
            // The place is asked for before FinishPlayCard, while the trick does not yet hold the
            // card.
            const CribbagePoint target = display.GetTrick()->GetNextSlot(m_nSeat);
            m_pDisplay->SetStepInterval(pace);
            m_pDisplay->SetPriority(kFlyingPriority);
            if (pace == 0) {
                m_pDisplay->SetPosition(target.x, target.y);
                SetNextStateTicks(1, 0);
                break;
            }
            SetNextStateTicks(1, -1);
            m_pDisplay->SetMotion(new kivMotionTo(this, target.x, target.y, false));
            break;
        }
        case 1:
            if (m_pDisplay) m_pDisplay->SetMotion(nullptr);
            PlayCardTableSound(CRIBBAGE_SOUND_PLAYED);
            // The state learns of the card only now; until here the flight was just for show.
            m_table.GetGame().FinishPlayCard(m_nSeat, m_nCard);
            display.Refresh();
            m_table.GetRoom().EndAnimation();
            break;
        default:
            CRIBBAGE_SCRIPT_ASSERT("false");
            break;
    }
}

// ---- Peg

int CribbageMovePegScript::Seat() const {
    // The seat is worked out afresh at every step from the current player, so the turn must not
    // change before FinishMovePeg at the end.
    const int current = m_table.GetState().GetCurrentPlayer();
    return m_bOtherPlayer ? CribbageState::OtherSeat(current) : current;
}

// The computer comments on either side's win; with no computer at the table the seat that pegged
// speaks. False means that no line was started and nothing will wake the script, so the caller
// must set the timer itself.
bool CribbageMovePegScript::Remark(int event, int seat) {
    CribbageState& state = m_table.GetState();
    CribbageRoomHooks& hooks = m_table.GetHooks();
    const int computer = state.GetComputerSeat();
    const int speaker = computer >= 0 ? computer : seat;
    if (!hooks.CanCharacterTalk(speaker)) return false;
    LineRequest line;
    if (!m_table.GetAI().GetRemark(event, speaker, line)) return false;
    return hooks.SayLine(line, this, cribbage_scripts::Pace(m_table, cribbage_scripts::kPaceSpeech));
}

void CribbageMovePegScript::HandleState() {
    using namespace cribbage_scripts;
    CribbageState& state = m_table.GetState();
    CribbageBoardDisplay* board = m_table.GetDisplay().GetBoard();
    const int seat = Seat();
    switch (GetState()) {
        case 0: {
            // Step 0 names itself as the next step and so speaks one waiting line at a time, until
            // TakeLineEvent gives a negative number. Here the pegging seat speaks, not the
            // computer as in Remark.
            const int event = state.TakeLineEvent(seat);
            if (event < 0) {
                SetNextStateTicks(1, 0);
                break;
            }
            SetNextStateTicks(0, -1);
            LineRequest line;
            CribbageRoomHooks& hooks = m_table.GetHooks();
            if (!hooks.CanCharacterTalk(seat) || !m_table.GetAI().GetRemark(event, seat, line) ||
                !hooks.SayLine(line, this, Pace(m_table, kPaceSpeech)))
                SetTimer(0);
            break;
        }
        case 1:
            m_pPeg = board->GetMovingPeg(seat);
            SetNextStateTicks(2, 0);
            break;
        case 2:
            // Steps 2 to 5 move the peg in three parts: the cels run forward to lift it, it
            // travels to its new hole, and the cels run back to 0 to set it down.
            SetNextStateTicks(3, -1);
            m_pPeg->SetCycle(new kivCycleForwardToEnd(this));
            break;
        case 3: {
            SetNextStateTicks(4, -1);
            // AdvancePeg supplies the new hole, so it is called once for each move. A target equal
            // to the peg's present place is reported, since the peg would have nowhere to go.
            const CribbagePoint target = board->AdvancePeg(seat);
            if (m_pPeg->GetX() == target.x && m_pPeg->GetY() == target.y) CRIBBAGE_SCRIPT_ASSERT("0");
            m_pPeg->SetMotion(new kivMotionTo(this, target.x, target.y, false));
            break;
        }
        case 4:
            SetNextStateTicks(5, -1);
            m_pPeg->SetCycle(new kivCycleReverseToZero(this));
            break;
        case 5:
            board->FinishPegMove(seat);
            SetNextStateTicks(6, 0);
            break;
        case 6:
            PlayCardTableSound(CRIBBAGE_SOUND_PEG);
            // Without a win steps 8 to 11 are passed over and the move is finished at once.
            if (!state.WonGame(seat)) {
                SetNextStateTicks(12, 0);
                break;
            }
            SetNextStateTicks(8, -1);
            // A skunk gets its own remark in step 11, so the ordinary one on the win is left out.
            if (state.GetSkunkLevel() != 0) {
                SetTimer(0);
                break;
            }
            {
                // A win by 121 to 108 is 13 points apart and counts as big; 121 to 115 is 6 apart,
                // below kBigWin, and counts as close.
                const int difference = state.GetScore(seat) - state.GetScore(CribbageState::OtherSeat(seat));
                if (!Remark(difference >= kBigWin ? CRIBBAGE_EVENT_BIGWIN : CRIBBAGE_EVENT_CLOSEWIN, seat))
                    SetTimer(0);
            }
            break;
        case 8:
            // The level is kept in m_nSkunk for the remark in step 11.
            m_nSkunk = state.GetSkunkLevel();
            if (m_nSkunk != 0) PlayCardTableSound(CRIBBAGE_SOUND_SKUNK);
            // The games peg moves only in a seven-game match; a single game goes straight to the
            // skunk remark.
            if (!state.IsSevenGameMatch()) {
                SetNextStateTicks(11, 0);
                break;
            }
            SetNextStateTicks(9, -1);
            m_pPeg = board->GetPeg(seat, cribbage_board::kGamesPeg);
            // The peg starts from its lowest cel, so the lift runs in full, and it gets its own
            // speeds and a priority above the rest for the journey.
            m_pPeg->SetCel(0);
            m_pPeg->SetStepInterval(kGamesPegStepTicks);
            m_pPeg->SetCycleSpeed(kGamesPegCycleTicks);
            m_pPeg->SetPriority(kFlyingPriority);
            m_pPeg->SetCycle(new kivCycleForwardToEnd(this));
            break;
        case 9: {
            SetNextStateTicks(10, -1);
            const CribbagePoint target = board->GetGamesPegPosition(seat);
            m_pPeg->SetMotion(new kivMotionTo(this, target.x, target.y, false));
            break;
        }
        case 10:
            SetNextStateTicks(11, -1);
            // The raised priority is taken back, to 5 for track 1 and 6 for the other, so the two
            // seats' pegs keep a fixed order.
            m_pPeg->SetPriority(state.Player(seat).m_nTrack == 1 ? 5 : 6);
            m_pPeg->SetCycle(new kivCycleReverseToZero(this));
            break;
        case 11:
            SetNextStateTicks(12, -1);
            // This is the games peg landing; the scoring peg had its sound in step 6.
            if (state.IsSevenGameMatch()) PlayCardTableSound(CRIBBAGE_SOUND_PEG);
            // Level 1 is a skunk and any other level but 0 a double one. With no skunk, or nobody
            // to speak, the timer moves the script on.
            if (m_nSkunk == 0 ||
                !Remark(m_nSkunk == 1 ? CRIBBAGE_EVENT_SKUNK : CRIBBAGE_EVENT_DOUBLESKUNK, seat))
                SetTimer(0);
            break;
        case 12:
            if (m_pPeg) {
                // The last motion and cycle were given this script, so the peg lets go of them
                // before the script ends.
                m_pPeg->SetMotion(nullptr);
                m_pPeg->SetCycle(nullptr);
            }
            // The count may have started again during the go.
            m_table.GetDisplay().GetCount()->SetCount(state.gameState.count);
            m_table.GetGame().FinishMovePeg(m_bSwitchPlayer, m_bOtherPlayer);
            m_table.GetRoom().EndAnimation();
            break;
        default:
            CRIBBAGE_SCRIPT_ASSERT("0");
            SetNextStateTicks(8, 0);
            break;
    }
}

#undef CRIBBAGE_SCRIPT_ASSERT
