/*
 * Draws the score panel on the shell's main plane. Init creates the background and the texts once;
 * Update then sets contents, widths and places from the table's state and can be called again
 * after each change. The layout depends on whether card points are shown, and the order of the
 * rows on whether play has begun and who declares. Without a main plane Init creates nothing, and
 * Update does nothing.
 */
#include "Card/skat/skatscoredisplay.h"

#include "Card/skat/skatpictures.h"
#include "Card/skat/skattable.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivtextfit.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/shell.h"

namespace skat_score_display {

// With this row start and step the seats' rows lie at y = 23, 43 and 63, above the hand number at
// 81.
constexpr int kFont = 35;
constexpr int kHeight = 12;
constexpr int kNamePad = 2;
constexpr int kPriority = 10;
constexpr int kRowY = 23;
constexpr int kRowStep = 20;

}  // namespace skat_score_display

void SkatScoreDisplay::Init() {
    using namespace skat_score_display;
    kivPlane* plane = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    if (!plane) return;
    m_pBackground = plane->AddView(nullptr, -1, skat_pictures::kScorePanel, 0, 0, 2, 0, 255, false);
    auto text = [&](const char* string, int width, int x, int y, int alignment) {
        return plane->AddText(nullptr, -1, string, kFont, width, kHeight, x, y, kPriority, alignment, -1);
    };
    for (int r = 0; r < SKAT_NUM_PLAYERS; r++) {
        // A name's box reaches kNamePad round its place, so that a glyph reaching past its
        // origin (the hook of a J) or below the line is not cut.
        m_apNames[r] = plane->AddText(nullptr, -1, "", kFont, 88 + 2 * kNamePad, kHeight + 2 * kNamePad,
                                      10 - kNamePad, kRowY + kRowStep * r - kNamePad, kPriority, 17, -1);
        m_apNames[r]->SetLeftTopMargin(kNamePad, 0);
        m_apNames[r]->SetRightBottomMargin(kNamePad, 0);
        m_apScores[r] = text("", 34, 99, kRowY + kRowStep * r, 48);
        m_apPoints[r] = text("", 34, 136, kRowY + kRowStep * r, 48);
    }
    m_pHandNumber = text("", 162, 8, 81, 48);
    m_pPointsHeader = text(GetString("SID_SKAT_POINTSTAKEN_COLON"), 40, 133, 4, 48);
    // Hidden until Update finds play under way with the option for points switched on.
    m_pPointsHeader->Hide();
    m_pScoreHeader = text(GetString("SID_SKAT_SCORE_COLON"), 34, 99, 4, 48);
    m_pPlayerHeader = text(GetString("SID_SKAT_PLAYER_COLON"), 88, 10, 4, 17);
}

void SkatScoreDisplay::Update() {
    using namespace skat_score_display;
    // The background is the first thing Init creates; while it is null the texts used below are
    // null too.
    if (!m_pBackground) return;
    const SkatState& state = m_table.GetState();
    const bool playing = state.GetGameStage() >= SKAT_GS_PLAYING;
    const bool ramsch = state.GetContract() == SKATCT_RAMSCH;
    const bool points = state.GetShowPointsTaken() && playing;
    m_pPointsHeader->SetVisible(points);
    // Cel 0 goes with a declarer's game in play, where two opponents share one points figure;
    // Ramsch and the time before play use cel 1.
    m_pBackground->SetCel(!playing || ramsch ? 1 : 0);
    m_pBackground->Show();
    // Row to seat. Before play the rows follow the seat numbers; in a declarer's game the declarer
    // comes first and the others follow in turn, so with declarer 2 and turns running 2, 0, 1 the
    // rows are 2, 0, 1.
    int seats[SKAT_NUM_PLAYERS] = {0, 1, 2};
    if (playing) {
        seats[0] = ramsch ? 0 : state.GetDeclarer();
        for (int r = 1; r < SKAT_NUM_PLAYERS; r++) seats[r] = state.GetNextPlayer(seats[r - 1]);
    }
    // Without the points column the score moves right and widens, and the names gain 12: they end
    // at 110 instead of 98, still short of the score at 111 or 99.
    const int scoreX = points ? 99 : 111;
    const int scoreWidth = points ? 34 : 60;
    // The header is a little wider than its column.
    m_pScoreHeader->SetWidth(scoreWidth + 6);
    m_pScoreHeader->SetPosition(scoreX - 3, 4);
    for (int r = 0; r < SKAT_NUM_PLAYERS; r++) {
        m_apNames[r]->SetWidth((points ? 88 : 100) + 2 * kNamePad);
        m_apScores[r]->SetWidth(scoreWidth);
        m_apScores[r]->SetPosition(scoreX, kRowY + kRowStep * r);
        // All three are hidden first, because a declarer's game shows only two of them again.
        m_apPoints[r]->Hide();
    }
    if (points) {
        if (ramsch) {
            for (int r = 0; r < SKAT_NUM_PLAYERS; r++) {
                m_apPoints[r]->SetNumber(state.GetPointsTakenBy(r, false));
                m_apPoints[r]->SetPosition(136, kRowY + kRowStep * r);
                m_apPoints[r]->Show();
            }
        } else {
            m_apPoints[0]->SetNumber(state.GetPilePoints(SKAT_DECLARER_PILE, false));
            m_apPoints[0]->SetPosition(136, kRowY);
            m_apPoints[0]->Show();
            m_apPoints[1]->SetNumber(state.GetPilePoints(SKAT_OPPONENT_PILE, false));
            // The opponents' common figure stands at 23 + 20 + 10 = 53, halfway between their rows
            // at 43 and 63.
            m_apPoints[1]->SetPosition(136, kRowY + kRowStep + kRowStep / 2);
            m_apPoints[1]->Show();
        }
    }
    Shell* shell = GetShell();
    for (int r = 0; r < SKAT_NUM_PLAYERS; r++) {
        // Fitted to the box less its padding on both sides, which is 88 or 100. The width has to
        // be set in the loop above before it is read here. With no shell the name comes from the
        // state's host.
        SetTextFitted(*m_apNames[r],
                      shell ? shell->GetPlayerName(seats[r]) : state.Host().GetPlayerName(seats[r]),
                      m_apNames[r]->GetBoxWidth() - 2 * kNamePad);
        m_apNames[r]->Show();
        m_apScores[r]->SetNumber(state.GetPlayerScore(seats[r]));
        m_apScores[r]->Show();
    }
    m_pScoreHeader->Show();
    m_pPlayerHeader->Show();
    const int hand = state.GetHandNumber();
    // No hand has been counted yet, so the text is blanked instead of showing a number below 1.
    if (hand < 1)
        m_pHandNumber->SetText("");
    else if (state.GetGameType() == SKAT_GAMETYPE_HANDS)
        m_pHandNumber->SetText(
            FormatText(GetString("SID_SKAT_HANDNUMOFNUM_FORMAT"), {hand, state.GetNumberOfHands()}).c_str());
    else
        m_pHandNumber->SetText(FormatText(GetString("SID_SKAT_HANDNUM_FORMAT"), {hand}).c_str());
    m_pHandNumber->Show();
}
