#include "Card/canasta/canastascoredisplay.h"

#include <string>

#include "Card/canasta/canastapictures.h"
#include "Card/canasta/canastaroom.h"
#include "Card/canasta/canastastate.h"
#include "Card/canasta/canastatable.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "shell/shell.h"

namespace canasta_score_display {

constexpr int kFont = 35;
constexpr int kLineHeight = 12;

}  // namespace canasta_score_display

void CanastaScoreDisplay::Init() {
    using namespace canasta_score_display;
    kivPlane* plane = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    if (!plane) return;
    m_pPanel = plane->AddView(nullptr, -1, canasta_pictures::kScorePanel, 0, 27, 5, 0, 255, false);
    for (int team = 0; team < 2; team++) {
        const int y = team == 0 ? 32 : 72;
        m_apNames[team] =
            plane->AddText(nullptr, -1, "", kFont, 90, 27, 8, y, 6, ALIGN_LEFT | ALIGN_TOP, kLineHeight);
        m_apFigures[team] =
            plane->AddText(nullptr, -1, "", kFont, 38, 25, 99, y, 6, ALIGN_HCENTER | ALIGN_TOP, kLineHeight);
    }
    Hide();
}

void CanastaScoreDisplay::Refresh() {
    if (!m_pPanel) return;
    const CanastaState& state = m_table.GetState();
    CanastaRoomHooks& hooks = m_table.GetHooks();
    Shell* shell = GetShell();
    m_pPanel->Show();
    for (int team = 0; team < 2; team++) {
        if (shell)
            shell->ShowPartnershipNames(hooks.GetPlayerName(team), hooks.GetPlayerName(team + 2),
                                        m_apNames[team]);
        const std::string figures = FormatText(
            "%d\n%d/%d",
            {state.GetScore(team), state.GetShownMeldValue(team), state.Live().m_anMinimumMeld[team]});
        m_apFigures[team]->SetText(figures.c_str());
        m_apNames[team]->Show();
        m_apFigures[team]->Show();
    }
}

void CanastaScoreDisplay::Hide() {
    if (!m_pPanel) return;
    m_pPanel->Hide();
    for (int team = 0; team < 2; team++) {
        m_apNames[team]->Hide();
        m_apFigures[team]->Hide();
    }
}
