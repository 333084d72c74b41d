/*
 * Puts a score panel on the shell's main plane and fills it from the game and the shell's player
 * names. Setup creates the background and four empty texts once; Update rewrites the texts and
 * shows them with the panel. The background pointer tells both methods whether the panel exists.
 */
#include "Card/euchre/euchrescoredisplay.h"

#include <string>

#include "Card/euchre/euchregame.h"
#include "Card/euchre/euchrepictures.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/shell.h"

void EuchreScoreDisplay::Setup() {
    kivPlane* plane = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    // A second call adds nothing. Without a plane nothing is made, and a later call can still
    // build the panel.
    if (!plane || m_pBackground) return;
    m_pBackground = plane->AddView(nullptr, -1, euchre_pictures::kScorePanel, -1, 27, 1, 0, 255, false);
    const auto text = [plane](int width, int height, int x, int y) {
        return plane->AddText(nullptr, -1, "", 35, width, height, x, y, 10, ALIGN_LEFT | ALIGN_TOP, 12);
    };
    m_pTeam1Names = text(90, 27, 7, 33);
    m_pTeam1Score = text(35, 25, 104, 33);
    m_pTeam2Names = text(90, 27, 7, 73);
    m_pTeam2Score = text(35, 25, 104, 73);
}

void EuchreScoreDisplay::Update(const Euchre_Game& game) {
    if (!m_pBackground) return;
    Shell* shell = GetShell();
    // Each row is a partnership, in the order of the name and score arrays below.
    const int seats[2][2] = {{EUCHRE_SOUTH, EUCHRE_NORTH}, {EUCHRE_WEST, EUCHRE_EAST}};
    kivText* names[2] = {m_pTeam1Names, m_pTeam2Names};
    kivText* scores[2] = {m_pTeam1Score, m_pTeam2Score};
    for (int team = 0; team < 2; ++team) {
        if (shell)
            shell->ShowPartnershipNames(shell->GetPlayerName(seats[team][0]),
                                        shell->GetPlayerName(seats[team][1]), names[team]);
        // The score is taken from the row's first seat, South or West, and a missing player counts
        // as 0.
        const EuchrePlayer* player = game.GetPlayer(seats[team][0]);
        const std::string score =
            FormatText(GetString("SID_EUCHRE_WON_FORMAT"), {player ? player->GetScore() : 0});
        scores[team]->SetText(score.c_str());
        names[team]->Show();
        scores[team]->Show();
    }
    m_pBackground->Show();
}
