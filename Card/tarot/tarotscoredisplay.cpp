/*
 * Draws the score panel from the table's state. Init creates the views and texts once, placed
 * relative to the panel; Refresh then rewrites and shows them, and Hide puts them away. Both may
 * be called before Init, as they do nothing while there is no panel.
 */
#include "Card/tarot/tarotscoredisplay.h"

#include "Card/tarot/tarotpictures.h"
#include "Card/tarot/tarottable.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivtextfit.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/shell.h"

namespace tarot_score_display {

constexpr int kFont = 4;
// Height of a seat's row and the step between rows: seat 2 starts 16 * 2 + 8 = 40 below the
// panel's top.
constexpr int kLine = 16;

}  // namespace tarot_score_display

void TarotScoreDisplay::Init() {
    using namespace tarot_score_display;
    // Without a main plane every pointer stays null, and m_pPanel alone is tested later, so the
    // panel must be created together with all the rest.
    kivPlane* plane = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    if (!plane) return;
    m_pPanel = plane->AddView(nullptr, -1, tarot_pictures::kScorePanel, 0, 1, 1, 0, 255, false);
    m_pTakerMark = plane->AddView(nullptr, -1, tarot_pictures::kTakerMark, 0, 0, 2, 0, 255, false);
    m_pTakerMark->Hide();
    const int px = m_pPanel->GetX();
    const int py = m_pPanel->GetY();
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++) {
        m_apNames[seat] = plane->AddText(nullptr, -1, "", kFont, 90, kLine, px + 11, py + kLine * seat + 8,
                                         10, ALIGN_LEFT | ALIGN_VCENTER, -1);
        m_apScores[seat] = plane->AddText(nullptr, -1, "", kFont, 35, kLine, px + 102, py + kLine * seat + 8,
                                          10, ALIGN_RIGHT | ALIGN_VCENTER, -1);
    }
    m_pHandNumber = plane->AddText(nullptr, -1, "", kFont, 120, kLine, px + 11, py + 78, 10,
                                   ALIGN_HCENTER | ALIGN_VCENTER, -1);
}

void TarotScoreDisplay::Refresh() {
    using namespace tarot_score_display;
    if (!m_pPanel) return;
    const TarotState& state = m_table.GetState();
    Shell* shell = GetShell();
    const int px = m_pPanel->GetX();
    const int py = m_pPanel->GetY();
    m_pPanel->Show();
    // Hidden first because the loop shows it only at the taker's row: with no taker no seat
    // matches, and the last hand's mark would otherwise stay.
    m_pTakerMark->Hide();
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++) {
        const char* name = shell ? shell->GetPlayerName(seat) : nullptr;
        SetTextFitted(*m_apNames[seat], name ? name : "");
        m_apNames[seat]->Show();
        if (seat == state.GetTaker()) {
            m_pTakerMark->SetPosition(px + 6, py + kLine * seat + 8);
            m_pTakerMark->Show();
        }
        m_apScores[seat]->SetNumber(state.GetScore(seat));
        m_apScores[seat]->Show();
    }
    // Before the first hand the number is below 1 and the line is left blank.
    if (state.GetHandNumber() >= 1)
        m_pHandNumber->SetText(
            FormatText(GetString("SID_TAROT_HANDNUMBER_FORMAT"), {state.GetHandNumber()}).c_str());
    else
        m_pHandNumber->SetText("");
    m_pHandNumber->Show();
}

void TarotScoreDisplay::Hide() {
    if (!m_pPanel) return;
    m_pPanel->Hide();
    m_pTakerMark->Hide();
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++) {
        m_apNames[seat]->Hide();
        m_apScores[seat]->Hide();
    }
    m_pHandNumber->Hide();
}
