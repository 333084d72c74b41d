/*
 * Draws a panel with one name and score line for each seat, filled from the table's state at every
 * refresh. Init creates the views hidden, Refresh fills and shows them, and Hide takes them off
 * again. The panel pointer also records that Init found a plane: while it is null, Refresh and
 * Hide return before they touch the text arrays, whose entries are null too.
 */
#include "Card/pitch/pitchscoredisplay.h"

#include "Card/pitch/pitchpictures.h"
#include "Card/pitch/pitchtable.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivtextfit.h"
#include "kivlib/kivview.h"
#include "shell/shell.h"

void PitchScoreDisplay::Init() {
    kivPlane* plane = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    if (!plane) return;
    m_pPanel = plane->AddView(nullptr, -1, pitch_pictures::kScorePanel, -1, 27, 1, 0, 255, false);
    m_pPanel->Hide();
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++) {
        // Rows lie 16 apart: seat 0 at 33, seat 3 at 33 + 16 * 3 = 81.
        const int y = 33 + 16 * seat;
        m_apNames[seat] =
            plane->AddText(nullptr, -1, "", 35, 88, 15, 9, y, 10, ALIGN_LEFT | ALIGN_VCENTER, 12);
        m_apScores[seat] =
            plane->AddText(nullptr, -1, "", 35, 35, 15, 116, y, 10, ALIGN_LEFT | ALIGN_VCENTER, 12);
        m_apNames[seat]->Hide();
        m_apScores[seat]->Hide();
    }
}

void PitchScoreDisplay::Refresh() {
    if (!m_pPanel) return;
    const PitchState& state = m_table.GetState();
    Shell* shell = GetShell();
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++) {
        const char* name = shell ? shell->GetPlayerName(seat) : nullptr;
        SetTextFitted(*m_apNames[seat], name ? name : "");
        m_apScores[seat]->SetNumber(state.GetScore(seat));
        m_apNames[seat]->Show();
        m_apScores[seat]->Show();
    }
    m_pPanel->Show();
}

void PitchScoreDisplay::Hide() {
    if (!m_pPanel) return;
    m_pPanel->Hide();
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++) {
        m_apNames[seat]->Hide();
        m_apScores[seat]->Hide();
    }
}
