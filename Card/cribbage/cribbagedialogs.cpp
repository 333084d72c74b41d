/*
 * Turns finished counts into dialogs and passes a human's answers back to the game. A count's
 * point totals become text lines, the number of lines picks the frame and its place, and the lines
 * appear with a running total. The muggins dialogs read a typed number, and the quick counts
 * dialog lists three results from the game state. An OK button with its own click handler closes
 * its dialog through the display and tells the game to go on; the standings hide themselves and
 * cue the room script instead. What a dialog shows is read while it is set up, so the state must
 * hold the count before that.
 */
#include "Card/cribbage/cribbagedialogs.h"

#include <cstdlib>
#include <string>

#include "Card/cribbage/cribbagedisplay.h"
#include "Card/cribbage/cribbagegame.h"
#include "Card/cribbage/cribbagepictures.h"
#include "Card/cribbage/cribbageroom.h"
#include "Card/cribbage/cribbagetable.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivrect.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivtextfit.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"

namespace cribbage_dialogs {

constexpr int kFont = 31;
constexpr int kLabelFont = 72;
constexpr int kPressedFont = 75;
constexpr int kDisabledFont = 74;
constexpr int kEnter = 13;
constexpr int kLeft = ALIGN_LEFT | ALIGN_VCENTER;       // 17
constexpr int kRight = ALIGN_RIGHT | ALIGN_VCENTER;     // 18
constexpr int kCentre = ALIGN_HCENTER | ALIGN_VCENTER;  // 48
constexpr uint8_t kEdge[3] = {35, 60, 71};
constexpr int kKeyDeleteBefore = 22;

// An etched line: a one-pixel rectangle and another one pixel right of and below it.
void AddSeparator(kivDialogBox& dialog, int width, int x, int y) {
    for (int n = 0; n < 2; n++)
        dialog.AddRect(nullptr, -1, width, 1, x + n, y + n, 1, kEdge[0], kEdge[1], kEdge[2], 0, 0, 0);
}

kivText* AddDialogTitle(kivDialogBox& dialog, const char* text) {
    return dialoglook::AddTitle(dialog, -1, text, 1);
}

void AddOkLabel(kivButton* button, kivDialogBox& dialog, const char* label, int x, int y) {
    dialog.AddButton(button, -1, CRIBBAGE_OK_BUTTON, x, y, 3, label, kLabelFont, kPressedFont, kDisabledFont,
                     -1, kEnter);
    button->SetLabelMargins(0, 0);
    button->Enable();
}

std::string Number(int value) {
    return FormatText("%d", {value});
}

CribbageDisplay& DisplayOf(CribbageTable& table) {
    return table.GetDisplay();
}

}  // namespace cribbage_dialogs

// Works from the point totals alone, so the kinds of pairs and runs are inferred from which totals
// can occur together in five cards. Example: 7-7-8-9-K has 4 points of fifteens, 2 of pairs and 6
// of runs, which gives two fifteen lines of 2 and one double run line of 8, three lines for 12
// points.
int CribbageBuildScoreLines(const CribbageCountParts& parts,
                            CribbageScoreLine lines[CRIBBAGE_MAX_SCORE_LINES]) {
    int n = 0;
    const auto add = [&](const char* key, int adds, int times = 1) {
        // A count of zero adds nothing, and lines beyond the array's capacity are dropped rather
        // than written.
        for (int k = 0; k < times && n < CRIBBAGE_MAX_SCORE_LINES; k++) lines[n++] = {key, adds};
    };
    // A fifteen is worth 2 points, so 6 points give three separate lines.
    add("SID_CRIBBAGE_FIFTEENFOR_FORMAT", 2, parts.m_nFifteenPoints / 2);
    const int pairs = parts.m_nPairPoints;
    const int runs = parts.m_nRunPoints;
    // One pair and two runs of three share their cards: 2 + 6 becomes a single line of 8. Without
    // this branch the pair and both runs would be listed separately.
    if (pairs == 2 && runs == 6) {
        add("SID_CRIBBAGE_DOUBLERUNFOR_FORMAT", 8);
    } else if (pairs == 2 && runs == 8) {
        // The same for two runs of four, as in 3-3-4-5-6: 2 + 8 = 10.
        add("SID_CRIBBAGE_DOUBLERUN4FOR_FORMAT", 10);
    } else {
        // Pair points say which groups were held: 2 is one pair, 4 two pairs, 6 three of a kind
        // (three pairs), 8 three of a kind with another pair, and 12 four of a kind (six pairs).
        if (pairs == 2 || pairs == 4) add("SID_CRIBBAGE_PAIRFOR_FORMAT", 2, pairs / 2);
        if (pairs == 6 || pairs == 8) add("SID_CRIBBAGE_THREEFOR_FORMAT", 6);
        if (pairs == 8) add("SID_CRIBBAGE_PAIRFOR_FORMAT", 2);
        if (pairs == 12) add("SID_CRIBBAGE_FOURFOR_FORMAT", 12);
        // 3-3-3-4-5 scores 9 for runs and 3-3-4-4-5 scores 12, listed as three and four runs of
        // three.
        if (runs == 3 || runs == 6 || runs == 9 || runs == 12)
            add("SID_CRIBBAGE_RUN3FOR_FORMAT", 3, runs / 3);
        if (runs == 4 || runs == 8) add("SID_CRIBBAGE_RUN4FOR_FORMAT", 4, runs / 4);
        if (runs == 5) add("SID_CRIBBAGE_RUN5FOR_FORMAT", 5);
    }
    if (parts.m_nFlushPoints) add("SID_CRIBBAGE_FLUSHFOR_FORMAT", parts.m_nFlushPoints);
    if (parts.m_nNobsPoints) add("SID_CRIBBAGE_NOBSFOR_FORMAT", 1);
    return n;
}

int CribbageScoreDialogSize(int lines) {
    return lines <= 4 ? 0 : lines <= 7 ? 1 : 2;
}

// ---- Standings

void CribbageStandingsDialog::Init() {
    using namespace cribbage_dialogs;
    SetDragBarHeight(30);
    SetPicture(CRIBBAGE_DIALOG_FRAME, 0);
    Center(0, 0);
    dialoglook::AddTitle(*this, 105, "", 1);
    // The text ids follow the seat: 101 + 2 * seat is the name and 102 + 2 * seat the score, with
    // 105 for the title. ShowStandings and HideStandings depend on this numbering.
    AddText(nullptr, 101, "", kFont, 175, 20, 12, 45, 3, kLeft, -1);
    AddText(nullptr, 102, "", kFont, 55, 20, 188, 45, 3, kCentre, -1);
    AddText(nullptr, 103, "", kFont, 175, 20, 12, 85, 3, kLeft, -1);
    AddText(nullptr, 104, "", kFont, 55, 20, 188, 85, 3, kCentre, -1);
    m_pOk = AddButton(nullptr, 100, CRIBBAGE_OK_BUTTON, 87, 132, 31, GetString("SID_GENERIC_OK"), kFont, -1,
                      -1, -1, kEnter);
    // The mark has no useful place yet; ShowStandings moves it beside the winner's score.
    m_pMark = AddView(nullptr, -1, CRIBBAGE_WINNER_MARK, 0, 0, 100, 0, 255, false);
    AddSeparator(*this, 251, 3, 125);
}

// Expects a finished game. The winner is the current player if he has reached the winning score
// and otherwise the other seat, whose score is not checked.
void CribbageStandingsDialog::ShowStandings() {
    CribbageState& state = m_table.GetState();
    CribbageRoomHooks& hooks = m_table.GetHooks();
    Show();
    const int current = state.GetCurrentPlayer();
    const int winner =
        state.GetScore(current) >= CRIBBAGE_WINNING_SCORE ? current : CribbageState::OtherSeat(current);
    const std::string title =
        FormatText(GetString("SID_CRIBBAGE_WINS_FORMAT"), {hooks.GetPlayerName(winner)});
    SetTextString(105, title.c_str());
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++) {
        SetTextString(101 + 2 * seat, hooks.GetPlayerName(seat));
        SetTextString(102 + 2 * seat, cribbage_dialogs::Number(state.GetScore(seat)).c_str());
    }
    // HideStandings hides the texts one by one, so they have to be shown again one by one after
    // the dialog itself.
    for (int id = 101; id <= 105; id++)
        if (kivText* text = GetText(id)) text->Show();
    if (kivText* score = GetText(102 + 2 * winner))
        m_pMark->SetPosition(score->GetX() - 10, score->GetY() - 6);
    m_pMark->Show();
    m_pOk->Show();
}

// This dialog is kept and reused, so closing it means hiding it and its parts, not disposing of
// it.
void CribbageStandingsDialog::HideStandings() {
    Hide();
    for (int id = 101; id <= 105; id++)
        if (kivText* text = GetText(id)) text->Hide();
    if (m_pOk) m_pOk->Hide();
    if (m_pMark) m_pMark->Hide();
}

// The id is ignored, as OK is the one button here.
void CribbageStandingsDialog::OnButtonClicked(int32_t) {
    HideStandings();
    m_table.GetRoom().CueRoomScript(0);
}

// ---- Hand score

void CribbageHandScoreDialog::Setup(bool isCrib) {
    using namespace cribbage_dialogs;
    // The count and the name both come from the state: the last recorded count and the current
    // player. Set the dialog up before the turn passes on.
    const CribbageState& state = m_table.GetState();
    CribbageScoreLine lines[CRIBBAGE_MAX_SCORE_LINES];
    m_nLines = CribbageBuildScoreLines(state.gameState.m_count, lines);
    m_nSize = CribbageScoreDialogSize(m_nLines);
    // Taller frames start higher up. The display reads this y through GetPlaceY, so it can place
    // the dialog only after Setup.
    static const int kY[3] = {231, 167, 124};
    m_nY = kY[m_nSize];
    SetPicture(CRIBBAGE_HAND_SCORE_FRAME + m_nSize, 0);
    // Each frame size adds 100 pixels: the line lies at 133, 233 or 333, and the OK button 6
    // pixels below it.
    AddSeparator(*this, 162, 3, 100 * m_nSize + 133);
    const int current = state.GetCurrentPlayer();
    // The whole title fits its band, the name shortened with an ellipsis where it must be.
    SetNameFitted(*dialoglook::AddTitle(*this, 0, "", 1),
                  GetString(isCrib ? "SID_CRIBBAGE_CRIB_FORMAT" : "SID_CRIBBAGE_HAND_FORMAT"),
                  m_table.GetHooks().GetPlayerName(current));
    if (!m_pOk) {
        m_pOk = new CribbageScoreOkayButton(m_table);
        AddOkLabel(m_pOk, *this, GetString("SID_GENERIC_OK"), 43, 100 * m_nSize + 139);
    }
    // A count of nothing still shows one text, but m_nLines stays 0, so GetLineCount gives 0 while
    // GetLine(0) gives that text.
    if (m_nLines == 0) {
        m_apLines[0] =
            AddText(nullptr, -1, GetString("SID_CRIBBAGE_NOTHING"), kFont, 150, 15, 8, 32, 4, kLeft, -1);
        return;
    }
    // Each line shows the total so far, not its own points: lines adding 2, 2 and 8 read 2, 4 and
    // 12.
    int total = 0;
    for (int k = 0; k < m_nLines; k++) {
        total += lines[k].adds;
        const std::string text = FormatText(GetString(lines[k].key), {total});
        m_apLines[k] = AddText(nullptr, -1, text.c_str(), kFont, 150, 15, 8, 32 + 20 * k, 4, kLeft, -1);
    }
}

void CribbageHandScoreDialog::ShowDialog() {
    Show();
    if (m_pOk) m_pOk->Show();
    // Entries past the last line are null.
    for (kivText* line : m_apLines)
        if (line) line->Show();
}

void CribbageScoreOkayButton::Click() {
    CribbageDisplay& display = m_table.GetDisplay();
    // Closing comes before going on: the display ignores a request to open a hand score while one
    // is still held.
    display.CloseHandScoreDialog();
    m_table.GetGame().FinishHandScore();
}

// ---- Muggins

void CribbageMugginsEditBox::HandleEvent(kivEvent& event) {
    // Only key events are filtered; other events go to the base edit box unchanged. A rejected key
    // is dropped here, so the base class does not see it.
    if (event.m_nType == EVENT_KEY) {
        const int key = event.m_nKey;
        // A special key can carry a code in the digit range, and the modifier tells it from a
        // typed digit.
        const bool digit = key >= '0' && key <= '9' && !(event.m_nModifiers & MOD_SPECIAL_KEY);
        const bool erase = key == cribbage_dialogs::kKeyDeleteBefore;
        if (!digit && !erase) return;
    }
    kivEditBox::HandleEvent(event);
}

int CribbageMugginsEditBox::ReadEntry() {
    const char* text = GetText();
    // An empty entry must differ from a typed 0, which is a valid claim of no points.
    if (!text || !*text) return -1;
    return static_cast<int>(std::strtoul(text, nullptr, 10));
}

void CribbageMugginsScoreDialog::Setup(int points, bool isCrib) {
    using namespace cribbage_dialogs;
    // The real count is kept for Finish and does not appear in the dialog.
    m_nPoints = points;
    m_nEntered = -1;
    m_bCrib = isCrib;
    SetPicture(CRIBBAGE_DIALOG_FRAME, 0);
    const std::string title = FormatText(GetString("SID_CRIBBAGE_ENTERSCORE_FORMAT"),
                                         {GetString(isCrib ? "SID_CRIBBAGE_CRIB" : "SID_CRIBBAGE_HAND")});
    AddDialogTitle(*this, title.c_str());
    m_pOk = new CribbageMugginsOkayButton(m_table);
    AddOkLabel(m_pOk, *this, GetString("SID_GENERIC_OK"), 87, 132);
    AddText(nullptr, -1, GetString("SID_CRIBBAGE_POINTS_COLON"), kFont, 60, 15, 10, 48, 4, kLeft, -1);
    m_pEntry = new CribbageMugginsEditBox;
    AddEditBox(m_pEntry, -1, -1, 79, 48, "", kFont, 60, 20, 0, 0, 4, 2, kLeft);
    AddSeparator(*this, 251, 3, 125);
}

// Reading also stores the entry, and Finish passes on the stored value, so this has to be called
// first. Until then the stored value is -1.
int CribbageMugginsScoreDialog::GetEnteredScore() {
    m_nEntered = (m_pEntry ? m_pEntry->ReadEntry() : -1);
    return m_nEntered;
}

void CribbageMugginsScoreDialog::Finish() {
    Hide();
    m_table.GetGame().EnterMuggins(m_nEntered, m_nPoints, m_bCrib);
}

void CribbageMugginsOkayButton::Click() {
    CribbageDisplay& display = m_table.GetDisplay();
    CribbageMugginsScoreDialog* dialog = display.GetMugginsDialog();
    // With nothing typed the dialog stays open and waits. Otherwise this call has stored the
    // number that goes to the game.
    if (!dialog || dialog->GetEnteredScore() < 0) return;
    display.CloseMugginsDialog();
    dialog->Finish();
}

// ---- Quick muggins

void CribbageQuickMugginsScoreDialog::Setup(int seat, int points, bool isCrib) {
    using namespace cribbage_dialogs;
    m_nSeat = seat;
    m_nPoints = points;
    m_bCrib = isCrib;
    SetPicture(CRIBBAGE_DIALOG_FRAME, 0);
    AddDialogTitle(*this, GetString(isCrib ? "SID_CRIBBAGE_ENTERCRIBSCORE" : "SID_CRIBBAGE_ENTERHANDSCORE"));
    m_pOk = new CribbageQuickMugginsOkayButton(m_table);
    AddOkLabel(m_pOk, *this, GetString("SID_CRIBBAGE_OK"), 87, 132);
    AddText(nullptr, -1, GetString("SID_CRIBBAGE_POINTS_COLON"), kFont, 60, 20, 15, 44, 4, kLeft, -1);
    m_pEntry = new CribbageMugginsEditBox;
    AddEditBox(m_pEntry, -1, -1, 65, 44, "", kFont, 60, 20, 0, 0, 4, 2, kLeft);
    AddSeparator(*this, 251, 3, 125);
}

int CribbageQuickMugginsScoreDialog::GetEnteredScore() {
    return (m_pEntry ? m_pEntry->ReadEntry() : -1);
}

void CribbageQuickMugginsOkayButton::Click() {
    CribbageDisplay& display = m_table.GetDisplay();
    CribbageQuickMugginsScoreDialog* dialog = display.GetQuickMugginsDialog();
    if (!dialog) return;
    const int entered = dialog->GetEnteredScore();
    // An empty entry keeps the dialog open for another try.
    if (entered < 0) return;
    Hide();
    // Seat and crib flag are copied out before the close, because closing releases the dialog that
    // holds them.
    const int seat = dialog->GetSeat();
    const bool crib = dialog->IsCrib();
    display.CloseQuickMugginsDialog();
    m_table.GetGame().EnterQuickCount(seat, crib, entered);
}

// ---- Quick counts

void CribbageQuickCountsDialog::Init() {
    using namespace cribbage_dialogs;
    const CribbageQuickInfo& q = m_table.GetState().gameState.quickInfo;
    CribbageRoomHooks& hooks = m_table.GetHooks();
    SetPicture(CRIBBAGE_DIALOG_FRAME, 0);
    AddDialogTitle(*this, GetString("SID_CRIBBAGE_QUICKCOUNTS"));
    m_pOk = new CribbageQuickCountsDialogOkayButton(m_table);
    AddOkLabel(m_pOk, *this, GetString("SID_GENERIC_OK"), 87, 132);
    for (int row = 0; row < 3; row++) {
        // Rows 0 and 1 are hands and row 2 is the crib. A row that has no final score yet gets
        // seat -1 and stays blank, though its texts are still created.
        const int seat = q.finalScoreCount > row ? q.finalScoreSeats[row] : -1;
        std::string name;
        std::string points;
        if (seat >= 0 && seat < CRIBBAGE_NUM_PLAYERS) {
            name = FormatText(GetString(row == 2 ? "SID_CRIBBAGE_CRIB_FORMAT" : "SID_CRIBBAGE_HAND_FORMAT"),
                              {hooks.GetPlayerName(seat)});
            // A negative stored score is shown as 0.
            points = Number(q.finalScores[row] < 0 ? 0 : q.finalScores[row]);
        }
        const int y = 40 + 30 * row;
        m_apNames[row] = AddText(nullptr, -1, name.c_str(), kFont, 150, 15, 7, y, 4, kLeft, -1);
        m_apPoints[row] = AddText(nullptr, -1, points.c_str(), kFont, 50, 15, 180, y, 4, kRight, -1);
    }
    AddSeparator(*this, 251, 3, 125);
}

void CribbageQuickCountsDialogOkayButton::Click() {
    // The display lets go of this dialog before the game continues, so a later count can open a
    // new one.
    m_table.GetDisplay().CloseQuickCountsDialog();
    m_table.GetGame().FinishQuickCounts();
}
