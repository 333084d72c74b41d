/*
 * Builds a dialog's fixed pictures and labels in Init, then refreshes the changing parts from the
 * game in Update. Init keeps pointers to the trump icon and three texts, and Update writes through
 * them, so Init has to run first for the values to appear. The game is held by reference and must
 * outlive the board.
 */
#include "Card/euchre/euchrescoreboard.h"

#include <cstdlib>

#include "Card/euchre/euchregame.h"
#include "Card/euchre/euchrepictures.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"

namespace euchre_scoreboard {

// The grid's lines: width, height, x, y.
constexpr int kGrid[6][4] = {{107, 1, 19, 38}, {107, 1, 19, 58}, {107, 1, 19, 98},
                             {1, 60, 19, 38},  {1, 60, 125, 38}, {1, 38, 72, 60}};

}  // namespace euchre_scoreboard

ScoreBoard::ScoreBoard(Euchre_Game& game) : kivDialogBox(false, nullptr), m_game(game) {}

void ScoreBoard::Init() {
    using namespace euchre_pictures;
    SetPicture(kScoreBoard, 0);
    dialoglook::AddTitle(*this, -1, GetString("SID_EUCHRE_TRICKS"), 1);
    m_pTeamText = AddText(nullptr, -1, "", 31, 85, 15, 37, 42, 3, ALIGN_HCENTER | ALIGN_VCENTER, -1);
    m_pTrumpIcon = AddView(nullptr, -1, kClubsIcon, 21, 39, 3, 0, 255, false);
    AddText(nullptr, -1, GetString("SID_EUCHRE_MADE2"), 31, 100, 15, 28, 64, 3, ALIGN_LEFT | ALIGN_VCENTER,
            -1);
    AddText(nullptr, -1, GetString("SID_EUCHRE_LOST2"), 31, 100, 15, 84, 64, 3, ALIGN_LEFT | ALIGN_VCENTER,
            -1);
    m_pMadeText = AddText(nullptr, -1, "", 31, 30, 15, 28, 80, 3, ALIGN_HCENTER | ALIGN_VCENTER, -1);
    m_pLostText = AddText(nullptr, -1, "", 31, 30, 15, 84, 80, 3, ALIGN_HCENTER | ALIGN_VCENTER, -1);
    // Two passes draw every grid line twice, the second one pixel right and down. The last entry,
    // at x 72, starts at y 60 and is 38 high, so it ends on the line at y 98 and parts the made
    // and lost columns.
    for (int shade = 0; shade < 2; ++shade)
        for (const auto& line : euchre_scoreboard::kGrid)
            AddRect(nullptr, -1, line[0], line[1], line[2] + shade, line[3] + shade, 2 - shade, 35, 60, 71, 0,
                    0, 0);
}

void ScoreBoard::Update() {
    using namespace euchre_pictures;
    // Indexed by the trump suit, so the order must match the suit numbers: trump 2 shows diamonds.
    // A negative trump leaves the icon as it was.
    static constexpr int kIcons[4] = {kSpadesIcon, kClubsIcon, kDiamondsIcon, kHeartsIcon};
    const int trump = m_game.GetTrump();
    if (trump >= 0 && m_pTrumpIcon) m_pTrumpIcon->SetView(kIcons[trump]);
    const EuchrePlayer* declarer = m_game.declarer;
    // Without a declarer the place and texts stay as last set, yet the board is still shown.
    if (declarer) {
        static constexpr int kPlaces[4][2] = {{474, 10}, {490, 440}, {645, 346}, {10, 346}};
        const int position = declarer->GetPosition();
        MoveTo(kPlaces[position][0], kPlaces[position][1]);
        const bool eastWest = position == EUCHRE_POS_EAST || position == EUCHRE_POS_WEST;
        if (m_pTeamText)
            m_pTeamText->SetText(GetString(eastWest ? "SID_EUCHRE_EASTWEST" : "SID_EUCHRE_NORTHSOUTH"));
        const int made = declarer->GetTeamTricks();
        if (m_pMadeText) m_pMadeText->SetNumber(made);
        // Lost tricks are those played that the declarer's team did not take: 4 played and 3 made
        // shows 1.
        if (m_pLostText) m_pLostText->SetNumber(std::abs(m_game.GetTrick().tricksPlayed - made));
    }
    Show();
}
