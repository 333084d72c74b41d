#include "Card/poker/pokerhandrunner.h"

#include "Card/poker/pokerroom.h"
#include "Card/poker/pokertable.h"

void PokerHandRunner::HandleState() {
    // The hand's states whose timers have run go now; a timer of the hand becomes this
    // script's wait.
    for (int i = 0; i < 64 && m_table.IsHandRunning(); ++i) {
        PokerScript* script = m_table.GetRunningScript();
        if (script && !script->IsDone() && script->GetTimer() > 0) {
            const int ticks = script->GetTimer();
            script->SetTimer(0);
            SetNextStateTicks(0, ticks);
            return;
        }
        if (!m_table.StepHand()) break;
    }
    if (m_table.IsHandRunning()) {
        // Waiting for a dialog or a line: look again next tick.
        SetNextStateTicks(0, 1);
        return;
    }
    RoomPoker& room = m_table.GetRoom();
    room.SetScriptState(PokerTable::STATE_HAND_OVER, 0);
    // Last: removing the child deletes this script.
    if (kivScript* script = room.GetScript(); script && script->GetScript() == this)
        script->SetScript(nullptr);
}
