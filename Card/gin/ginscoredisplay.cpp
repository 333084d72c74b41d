/*
 * Shows the match target, the names, the scores and the Oklahoma knock data on the main plane.
 * Init creates every part once and leaves them hidden; Show then fills them from the table's
 * state, and Hide takes them off again. Nothing here follows the state by itself, so Show has to
 * be called again after a change. The panel pointer stands for all the parts: while it is null,
 * Show and Hide do nothing.
 */
#include "Card/gin/ginscoredisplay.h"

#include <string>

#include "Card/gin/ginpictures.h"
#include "Card/gin/ginroom.h"
#include "Card/gin/ginstate.h"
#include "Card/gin/gintable.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivtextfit.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"

namespace gin_score_display {

constexpr int kX = 1;
constexpr int kY = 27;
constexpr int kFont = 31;
constexpr int kBoxX = 5;
constexpr int kBoxY = 82;

}  // namespace gin_score_display

void GinScoreDisplay::Init() {
    using namespace gin_score_display;
    kivPlane* plane = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    // Without a main plane all the pointers stay null, and the later calls return at their check
    // of m_pPanel.
    if (!plane) return;
    m_pPanel = plane->AddView(nullptr, -1, gin_pictures::kScorePanel, kX, kY, 1, 0, 255, false);
    // The title keeps 10 pixels free on each side of the panel. A panel no wider than 20, for
    // example one that reports width 0, would give a useless width, so 140 is used instead.
    const int width = m_pPanel->GetWidth() > 20 ? m_pPanel->GetWidth() - 20 : 140;
    m_pTitle =
        plane->AddText(nullptr, -1, "", kFont, width, 20, kX + 10, kY + 5, 2, ALIGN_LEFT | ALIGN_VCENTER, -1);
    for (int seat = 0; seat < 2; seat++) {
        // The rows are 20 pixels apart: seat 0 at 27 + 25 = 52, seat 1 at 72.
        const int y = kY + 25 + 20 * seat;
        m_apNames[seat] =
            plane->AddText(nullptr, -1, "", kFont, 100, 20, kX + 10, y, 2, ALIGN_LEFT | ALIGN_VCENTER, -1);
        m_apScores[seat] =
            plane->AddText(nullptr, -1, "", kFont, 60, 20, kX + 90, y, 2, ALIGN_HCENTER | ALIGN_VCENTER, -1);
    }
    m_pBox = plane->AddView(nullptr, -1, gin_pictures::kOklahomaBox, kBoxX, kBoxY, 1, 0, 255, false);
    m_pUpCard = plane->AddText(nullptr, -1, "", kFont, 141, 14, 6, 87, 2, ALIGN_LEFT | ALIGN_TOP, -1);
    m_pKnockLimit = plane->AddText(nullptr, -1, "", kFont, m_pBox->GetWidth() - 5, 14, 6, 98, 2,
                                   ALIGN_HCENTER | ALIGN_TOP, -1);
    // Clubs is only a starting picture; Show sets the real suit before this view becomes visible.
    m_pSuit =
        plane->AddView(nullptr, -1, gin_pictures::kSuitSignBase + CLUBS, kBoxX, kBoxY + 16, 2, 0, 255, false);
    Hide();
}

void GinScoreDisplay::Show() {
    using namespace gin_score_display;
    if (!m_pPanel) return;
    const GinState& state = m_table.GetState();
    GinRoomHooks& hooks = m_table.GetHooks();
    m_pPanel->Show();
    std::string title;
    if (state.GetGinMatchKind() == GIN_MATCH_BYPOINTS)
        title = FormatText(GetString("SID_GIN_SCORETOWIN_FORMAT"), {state.GetGinMatchPoints()});
    else if (state.GetGinMatchGames() == 1)
        title = FormatText(GetString("SID_GIN_1GAMETOWIN_FORMAT"), {1});
    else
        title = FormatText(GetString("SID_GIN_GAMESTOWIN_FORMAT"), {state.GetGinMatchGames()});
    m_pTitle->SetText(title.c_str());
    m_pTitle->Show();
    for (int seat = 0; seat < 2; seat++) {
        SetTextFitted(*m_apNames[seat], hooks.GetPlayerName(seat));
        m_apNames[seat]->Show();
        const GinPlayerRecord& p = state.Player(seat);
        m_apScores[seat]->SetNumber(state.GetGinMatchKind() == GIN_MATCH_BYPOINTS ? p.m_nMatchTotal
                                                                                  : p.m_nGamesWon);
        m_apScores[seat]->Show();
    }
    // The Oklahoma parts are hidden first, so that the early return below cannot leave the up card
    // of a former hand on display.
    m_pBox->Hide();
    m_pUpCard->Hide();
    m_pKnockLimit->Hide();
    m_pSuit->Hide();
    const CardCode up = state.Block().m_nUpCard;
    if (state.GetGinVariant() != GIN_VARIANT_OKLAHOMA || up == EMPTY_CARD) return;
    m_pBox->Show();
    const std::string ranks = GetString("SID_GENERIC_RANKS");
    const int rank = GetRank(up);
    std::string letter;
    // The rank string gives one character per rank, which cannot hold a ten. The ten therefore
    // goes into the format as "1", and the "0" is added to the end of the finished text. A rank
    // outside the string leaves the letter empty.
    if (rank == 10)
        letter = "1";
    else if (rank >= 1 && static_cast<size_t>(rank) <= ranks.size())
        letter = ranks.substr(static_cast<size_t>(rank - 1), 1);
    std::string text = FormatText(GetString("SID_GIN_UPCARD_FORMAT"), {letter.c_str()});
    if (rank == 10) text += "0";
    m_pUpCard->SetText(text.c_str());
    // The text is narrowed to its measured width first, because the suit sign is placed directly
    // at its right edge.
    const int w = m_pUpCard->GetMaxLineWidth();
    m_pUpCard->SetWidth(w);
    m_pSuit->SetView(gin_pictures::kSuitSignBase + ::GetSuit(up));
    // Text and suit are centred in the box as one unit, then moved 2 pixels left. With a box 150
    // wide, a text of 60 and a suit of 12, the offset is (150 - 60 - 12) / 2 - 2 = 37.
    const int x = m_pBox->GetX() + (m_pBox->GetWidth() - w - m_pSuit->GetWidth()) / 2 - 2;
    m_pUpCard->SetPosition(x, m_pBox->GetY() + 2);
    m_pSuit->SetPosition(x + w, m_pBox->GetY() - 1);
    const int limit = state.GetKnockLimit();
    // A limit of 0 allows no deadwood at all, so a text asking for gin replaces the number.
    if (limit == 0)
        m_pKnockLimit->SetText(GetString("SID_GIN_GINREQUIRED"));
    else
        m_pKnockLimit->SetText(FormatText(GetString("SID_GIN_KNOCKVALUE_FORMAT"), {limit}).c_str());
    m_pUpCard->Show();
    m_pSuit->Show();
    m_pKnockLimit->Show();
}

void GinScoreDisplay::Hide() {
    if (!m_pPanel) return;
    m_pPanel->Hide();
    m_pTitle->Hide();
    for (int seat = 0; seat < 2; seat++) {
        m_apNames[seat]->Hide();
        m_apScores[seat]->Hide();
    }
    m_pBox->Hide();
    m_pUpCard->Hide();
    m_pKnockLimit->Hide();
    m_pSuit->Hide();
}
