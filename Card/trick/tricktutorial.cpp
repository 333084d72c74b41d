/*
 * Works out which lesson a tutorial step counts for, and does the pointing and speaking of a step.
 */
#include "Card/trick/tricktutorial.h"

#include "Card/cardroom.h"
#include "kivlib/kivscript.h"
#include "shell/card/carddisplay.h"
#include "shell/linerequest.h"
#include "shell/shell.h"
#include "shell/tutorial.h"

bool TrickTutorial::IsInLesson(int step, int lesson) const {
    const int of = GetLesson(step);
    // With played lesson 4 and scoring lesson 5, a step of lesson 4 counts for both, while a step
    // of lesson 5 counts for 5 alone.
    return of == lesson || (lesson == m_nScoringLesson && of == m_nPlayedLesson);
}

bool TrickTutorial::IsSweepStep(int step) const {
    for (const int32_t* sweep = m_pSweeps; *sweep; sweep++)
        if (*sweep == step) return true;
    return false;
}

void TrickTutorial::PointAtCard(CardDisplay** hand, int count, CardCode card, TutorialPointer& pointer) {
    CardDisplay* display = CardRoom::FindCardDisplay(hand, count, card);
    if (!display || !display->IsVisible()) return;
    const CardRoomPoint at = CardRoom::GetCardPointerPosition(display);
    pointer = {at.x, at.y, 1};
}

bool TrickTutorial::SayLine(kivScript* script, int seat, int line) {
    Shell* shell = GetShell();
    if (!shell || !script) return true;
    const LineRequest request = Shell::MakeLineRequest(seat, line, line, 0.0, 1.0);
    // The wait is set before the line starts, so that the cue at its end finds the script waiting.
    // On false the caller must move the script on.
    script->SetNextStateTicks(1, -1);
    return shell->SayLine(request, script, shell->GetPaceSetting(2), false);
}
