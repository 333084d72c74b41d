/*
 * Shows both partnerships' names, scores and bags on one panel. Init creates the panel and its
 * texts once, Refresh fills them from the state and shows them, and Hide takes them off again
 * without destroying them. The panel pointer tells whether Init succeeded, and the other two do
 * nothing while it is null.
 */
#include "Card/spades/spadesscoredisplay.h"

#include <string>

#include "Card/spades/spadespictures.h"
#include "Card/spades/spadesstate.h"
#include "Card/spades/spadestable.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/shell.h"

void SpadesScoreDisplay::Init() {
    kivPlane* plane = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    // Leaving here keeps the panel and text pointers null, which is what Refresh and Hide test
    // for.
    if (!plane) return;
    m_pPanel = plane->AddView(nullptr, -1, spades_pictures::kScorePanel, -1, 27, 1, 0, 255, false);
    for (int team = 0; team < 2; team++) {
        const int y = team == 0 ? 32 : 72;
        m_apNames[team] = plane->AddText(nullptr, -1, "", 35, 90, 27, 7, y, 10, ALIGN_LEFT | ALIGN_TOP, 12);
        m_apScores[team] =
            plane->AddText(nullptr, -1, "", 35, 46, 25, 100, y, 10, ALIGN_LEFT | ALIGN_TOP, 12);
    }
}

void SpadesScoreDisplay::Refresh() {
    if (!m_pPanel) return;
    const SpadesState& state = m_table.GetState();
    Shell* shell = GetShell();
    static const int kSeats[2][2] = {{SPADES_SOUTH, SPADES_NORTH}, {SPADES_WEST, SPADES_EAST}};
    for (int team = 0; team < 2; team++) {
        // Without a shell the names are left as they were, but the scores are still updated.
        if (shell)
            shell->ShowPartnershipNames(shell->GetPlayerName(kSeats[team][0]),
                                        shell->GetPlayerName(kSeats[team][1]), m_apNames[team]);
        int bags = 0;
        // The score is asked for through a player, so one seat of each partnership stands for both
        // partners.
        const int score = state.GetTeamScore(SpadesState::SeatToPlayer(team == 0 ? 0 : 3), &bags);
        // Only exactly one bag takes the singular; 0 takes the plural.
        const char* word = GetString(bags == 1 ? "SID_SPADES_BAG_SINGLE" : "SID_SPADES_BAG_PLURAL");
        std::string text = FormatText(GetString("SID_SPADES_SCOREBAGS_FORMAT"), {score, bags, word});
        // The score on the first line, the bags under it.
        const size_t comma = text.find(", ");
        // A text such as "250, 3 bags" becomes "250" above "3 bags". Only the first comma and
        // space are replaced, and a format string without them leaves the text on one line.
        if (comma != std::string::npos) text.replace(comma, 2, "\n");
        m_apScores[team]->SetText(text.c_str());
        m_apNames[team]->Show();
        m_apScores[team]->Show();
    }
    m_pPanel->Show();
}

void SpadesScoreDisplay::Hide() {
    if (!m_pPanel) return;
    m_pPanel->Hide();
    for (int team = 0; team < 2; team++) {
        m_apNames[team]->Hide();
        m_apScores[team]->Hide();
    }
}
