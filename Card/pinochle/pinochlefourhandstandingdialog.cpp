/*
 * Shows the four players' results ranked by total score and decides whether the game is won or
 * tied. Init lays out headings and rows once; ShowStandings then reads the live players, has
 * RankPlayers order them and fills the rows from the top. Positions, player indices and ranks are
 * three different numberings here, joined through the players and order arrays.
 */
#include "Card/pinochle/pinochlefourhandstandingdialog.h"

#include <string>
#include <utility>

#include "Card/pinochle/pinochlegame.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivtextfit.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/look/picturenumbers.h"

namespace pinochle_four_hand_standings {

constexpr TrickStandingsLayout kLayout{.dialog = {pictures::kFaceDialogFrame, 0},
                                       .titlePriority = 1,
                                       .buttons = {{214, 226, 3}, 110, {7, 226, 3}, 102},
                                       .badges = {{247, 72, 100}, {30, 30, 0}},
                                       .rule = {3, 218, 328}};
struct Column {
    int x;
    int width;
    int align;
};
// The four number columns are right-aligned, so that figures of different length line up at their
// last digit.
constexpr Column kColumns[5] = {{10, 85, ALIGN_LEFT | ALIGN_VCENTER},
                                {88, 25, ALIGN_RIGHT | ALIGN_VCENTER},
                                {148, 25, ALIGN_RIGHT | ALIGN_VCENTER},
                                {213, 25, ALIGN_RIGHT | ALIGN_VCENTER},
                                {267, 35, ALIGN_RIGHT | ALIGN_VCENTER}};
struct Heading {
    const char* key;
    int x;
    int height;
};
// The headings start at y 48, so even the 30-high ones end at 78, above the first row at 83.
constexpr Heading kHeadings[4] = {{"SID_PINOCHLE_MELD", 88, 15},
                                  {"SID_PINOCHLE_TRICKS", 142, 15},
                                  {"SID_PINOCHLE_POINTSTAKEN", 205, 30},
                                  {"SID_PINOCHLE_TOTALPOINTS", 267, 30}};

}  // namespace pinochle_four_hand_standings

PinochleFourHandStandingDialog::PinochleFourHandStandingDialog(PinochleGame& game,
                                                               std::function<void()> closed)
    : PinochleStandingsDialog(game, std::move(closed), pinochle_four_hand_standings::kLayout) {}

void PinochleFourHandStandingDialog::Init() {
    using namespace pinochle_four_hand_standings;
    AddFrame();
    for (int i = 0; i < 4; ++i) {
        m_apHeadings[i] = AddRowText(70, kHeadings[i].height, kHeadings[i].x, 48, ALIGN_LEFT | ALIGN_TOP);
        m_apHeadings[i]->SetText(GetString(kHeadings[i].key));
    }
    // Rows are 35 apart: ranks 0 to 3 start at y 83, 118, 153 and 188.
    for (int rank = 0; rank < 4; ++rank)
        for (int c = 0; c < 5; ++c)
            m_apRows[rank][c] =
                AddRowText(kColumns[c].width, 15, kColumns[c].x, 83 + 35 * rank, kColumns[c].align);
    AddClosingRule();
}

// Sorts indices and leaves the totals alone. Totals {300, 500, 500, 200} give order {1, 2, 0, 3}:
// index 0 moves behind both 500s in the first pass, and the second pass swaps nothing and ends the
// loop.
void PinochleFourHandStandingDialog::RankPlayers(const int totals[4], int order[4]) {
    for (int i = 0; i < 4; ++i) order[i] = i;
    // Neighbours swap only when the first is lower: equal totals keep their order.
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (int i = 0; i + 1 < 4; ++i)
            if (totals[order[i]] < totals[order[i + 1]]) {
                std::swap(order[i], order[i + 1]);
                swapped = true;
            }
    }
}

void PinochleFourHandStandingDialog::ShowStandings() {
    int players[4];
    int totals[4];
    for (int p = 0; p < 4; ++p) {
        // Gathered by table position, so order holds positions and players[order[rank]] leads back
        // to the player index. The variation must seat four players, as positions 0 to 3 are all
        // looked up and used without a null test.
        players[p] = m_game.GetPlayerAtPosition(p);
        totals[p] = m_game.GetPlayer(players[p])->gameScore;
    }
    int order[4];
    RankPlayers(totals, order);
    for (int rank = 0; rank < 4; ++rank) {
        const PinochlePlayer& p = *m_game.GetPlayer(players[order[rank]]);
        SetTextFitted(*m_apRows[rank][0], NameOf(players[order[rank]]));
        m_apRows[rank][1]->SetNumber(p.meldPoints);
        m_apRows[rank][2]->SetNumber(p.countersTaken);
        m_apRows[rank][3]->SetNumber(p.handScore);
        m_apRows[rank][4]->SetNumber(p.gameScore);
        for (kivText* text : m_apRows[rank]) text->Show();
    }
    for (kivText* heading : m_apHeadings) heading->Show();
    kivView* badge = GetWinnerBadge();
    badge->Hide();
    // The totals are ranked, so testing the first is enough: 1000 ends the game, 990 does not.
    const bool over = totals[order[0]] >= 1000;
    std::string winnerLine;
    if (over) {
        // Two leaders at 1020 make a tie, which names nobody and leaves the badge hidden.
        if (totals[order[0]] > totals[order[1]]) {
            winnerLine = FormatText(GetString("SID_PINOCHLE_WINS_FORMAT"), {NameOf(players[order[0]])});
            if (!IsReplay()) badge->Show();
        } else {
            winnerLine = GetString("SID_PINOCHLE_TIE");
        }
    }
    SetTitle("SID_PINOCHLE_CURRENTSTANDINGS", over ? winnerLine.c_str() : nullptr);
    // The first argument is true outside a replay once trickNumber has passed the hand's last
    // trick, for example 13 with 12 tricks a hand.
    ShowButtons(!IsReplay() && m_game.GetTrickNumber() > m_game.GetTricksPerHand(), nullptr, IsReplay());
    ShowReplayBadge(IsReplay());
    Show();
    GoOnInDemo();
}
