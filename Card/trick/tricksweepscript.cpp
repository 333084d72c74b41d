/*
 * Moves a trick game's cards across the table. The sweep script runs through three states: a
 * pause, the launch of the cards towards one shared point, and the hand-back to the room script. A
 * single card's arrival takes it from the launch to the hand-back. The free functions look up the
 * seat's figure afresh at each call and use the caller's fallback point when there is none.
 */
#include "Card/trick/tricksweepscript.h"

#include "Card/cardtableroom.h"
#include "kivlib/kivmotion.h"
#include "kivlib/platform/kivassert.h"
#include "shell/card/carddisplay.h"
#include "shell/character/character.h"
#include "shell/look/soundnumbers.h"
#include "shell/shell.h"

namespace trick_sweep_script {

// A swept card passes under the hands.
constexpr int kSweepPriorityDrop = 19;
// The pace setting of moving cards.
constexpr int kCardPace = 4;

}  // namespace trick_sweep_script

void MoveTrickCard(CardDisplay* card, TrickPoint to, int pace, kivScript* cue) {
    if (!card) return;
    card->SetStepInterval(pace);
    // Pace 0 makes no motion, so `cue` is not called and the caller has to go on by itself.
    if (pace == 0) {
        card->SetMotion(nullptr);
        card->SetPosition(to.x, to.y);
        return;
    }
    card->SetMotion(new kivMotionTo(cue, to.x, to.y, false));
}

TrickPoint GetTrickFigurePoint(int seat, TrickPoint noFigure) {
    Shell* shell = GetShell();
    if (Character* character = shell ? shell->GetPlayerCharacter(seat) : nullptr)
        return {character->GetX(), character->GetY()};
    return noFigure;
}

// `flying` must not be null. Its step interval is not set here, so it flies at the one it already
// has.
void FlyTrickDealtCard(CardDisplay* flying, int dealer, TrickPoint noFigure, TrickPoint to, int priority,
                       kivScript* cue) {
    Shell* shell = GetShell();
    Character* figure = shell ? shell->GetPlayerCharacter(dealer) : nullptr;
    const TrickPoint from = figure ? TrickPoint{figure->GetPlaqueX(), figure->GetPlaqueY()} : noFigure;
    // Look, place and priority are set before Show so that the card does not appear as an earlier
    // flight left it.
    flying->m_nVariant = dealer;
    flying->SetPosition(from.x, from.y);
    flying->SetPriority(priority);
    flying->Show();
    flying->SetMotion(new kivMotionTo(cue, to.x, to.y, false));
}

TrickSweepScript::TrickSweepScript(CardTableRoomBase& room, int seats, int winner, TrickPoint to,
                                   int pauseTicks)
    : m_room(room), m_nSeats(seats), m_nWinner(winner), m_to(to), m_nPauseTicks(pauseTicks) {}

void TrickSweepScript::HandleState() {
    switch (GetState()) {
        case 0:
            SetNextStateTicks(1, m_nPauseTicks);
            break;
        case 1: {
            if (Shell* shell = GetShell())
                shell->PlayGameSound(sounds::kTrickSwept, nullptr, false, 5, false, 1.0f, 0.5f, nullptr);
            // No time limit: state 2 waits for the cue of the arriving card.
            SetNextStateTicks(2, -1);
            const int pace = GetShellPace(trick_sweep_script::kCardPace);
            // The card with the longest way arrives last: it cues this script.
            const int farthest = (m_nWinner + m_nSeats / 2) % m_nSeats;
            // With 4 seats and winner 3 the cueing seat is (3 + 2) % 4 = 1, the one opposite. Its
            // card must be set, since no other card carries the cue.
            for (int seat = 0; seat < m_nSeats; seat++) {
                CardDisplay* card = m_apCards[seat];
                if (!card) continue;
                card->SetPriority(card->GetPriority() - trick_sweep_script::kSweepPriorityDrop);
                MoveTrickCard(card, m_to, pace, seat == farthest ? this : nullptr);
            }
            // At pace 0 no card cues the script, so the timer stands in for the arrival.
            if (pace == 0) SetTimer(0);
            break;
        }
        case 2:
            m_room.CueRoomScript(0);
            // Deletes this script: nothing is touched afterwards.
            if (kivScript* script = m_room.GetScript()) script->SetScript(nullptr);
            break;
        default:
            Assert("false", "tricksweepscript", __LINE__);
            break;
    }
}
