/*
 * Builds and runs the windows shown around a count: standings, hand score, the two muggins entries
 * and the quick counts. Init or Setup fills a window, a separate method shows it, and its OK
 * handler finds the game through FindOpenCribGame to pass on the result. The handler then disposes
 * of the window and makes the game forget its pointer; the standings are just hidden instead.
 * CribBuildScoreRows turns the game's point breakdown into the lines of the hand score.
 */
#include "Card/cribbage/older/cribdialogs.h"

#include <string>

#include "Card/cribbage/cribbagepictures.h"
#include "Card/cribbage/older/cribgame.h"
#include "Card/cribbage/older/cribroom.h"
#include "Card/cribbage/older/movepegscript.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivtextfit.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/shell.h"

namespace crib_dialogs {

constexpr int kTitleFont = 73;
constexpr int kFont = 31;
constexpr int kLabelFont = 72;
constexpr int kPressedFont = 75;
constexpr int kDisabledFont = 74;
constexpr int kEnter = 13;
constexpr int kLeft = ALIGN_LEFT | ALIGN_VCENTER;
constexpr int kRight = ALIGN_RIGHT | ALIGN_VCENTER;
constexpr int kCentre = ALIGN_HCENTER | ALIGN_VCENTER;
constexpr uint8_t kEdge[3] = {35, 60, 71};

// Two one-pixel lines, the second shifted one pixel right and down from the first.
void AddCribRule(kivDialogBox& dialog, int width, int y) {
    for (int n = 0; n < 2; n++)
        dialog.AddRect(nullptr, 0, width, 1, 3 + n, y + n, 1, kEdge[0], kEdge[1], kEdge[2], 0, 0, 0);
}

void AddTitle(kivDialogBox& dialog, const char* text) {
    dialog.AddText(nullptr, 0, text, kTitleFont, 244, 25, 3, 3, 1, kRight, -1);
}

void AddOk(kivDialogBox& dialog, kivButton* button, const char* label, int x, int y) {
    dialog.AddButton(button, -1, pictures::kOkButton, x, y, 3, label, kLabelFont, kPressedFont, kDisabledFont,
                     -1, kEnter);
    button->SetLabelMargins(0, 0);
    button->Enable();
}

// Gives an empty string when there is no shell or no name, so callers can format the result
// without a null check.
const char* PlayerName(int seat) {
    Shell* shell = GetShell();
    const char* name = shell ? shell->GetPlayerName(seat) : "";
    return name ? name : "";
}

bool IsDemo() {
    Shell* shell = GetShell();
    return shell && shell->IsDemoRunning();
}

}  // namespace crib_dialogs

// Splits a breakdown into display rows, each holding only the points it adds; the caller does the
// summing. For 7-7-8-9 the two fifteens, the pair and the two runs become rows of 2, 2 and 8,
// which makes 12. Returns the number of rows written, 0 for a hand worth nothing.
int CribBuildScoreRows(const CribCountParts& parts, CribScoreRow rows[CRIB_MAX_ROWS]) {
    int n = 0;
    const auto add = [&](const char* key, int adds, int times = 1) {
        // Rows past CRIB_MAX_ROWS are dropped, so the caller's array cannot overflow.
        for (int k = 0; k < times && n < CRIB_MAX_ROWS; k++) rows[n++] = {key, adds};
    };
    add("SID_CRIBBAGE_FIFTEENFOR_FORMAT", 2, parts.fifteens / 2);
    // A pair with two runs of three is one double run: 2 + 6 = 8. Longer or further repeated runs
    // take the other branch and list pairs and runs apart, as 3-3-4-5-6 does with 2, 4 and 4.
    if (parts.pairs == 2 && parts.runs == 6) {
        add("SID_CRIBBAGE_DOUBLERUNFOR_FORMAT", 8);
    } else {
        switch (parts.pairs) {
            case 2:
                add("SID_CRIBBAGE_PAIRFOR_FORMAT", 2);
                break;
            case 4:
                add("SID_CRIBBAGE_PAIRFOR_FORMAT", 2, 2);
                break;
            case 6:
                add("SID_CRIBBAGE_THREEFOR_FORMAT", 6);
                break;
            case 8:
                add("SID_CRIBBAGE_THREEFOR_FORMAT", 6);
                add("SID_CRIBBAGE_PAIRFOR_FORMAT", 2);
                break;
            case 12:
                add("SID_CRIBBAGE_FOURFOR_FORMAT", 12);
                break;
            default:
                break;
        }
        // The total tells how many runs there are: 9 is three runs of three and 12 is four, and
        // each run gets its own row.
        switch (parts.runs) {
            case 3:
                add("SID_CRIBBAGE_RUN3FOR_FORMAT", 3);
                break;
            case 4:
                add("SID_CRIBBAGE_RUN4FOR_FORMAT", 4);
                break;
            case 5:
                add("SID_CRIBBAGE_RUN5FOR_FORMAT", 5);
                break;
            case 6:
                add("SID_CRIBBAGE_RUN3FOR_FORMAT", 3, 2);
                break;
            case 8:
                add("SID_CRIBBAGE_RUN4FOR_FORMAT", 4, 2);
                break;
            case 9:
                add("SID_CRIBBAGE_RUN3FOR_FORMAT", 3, 3);
                break;
            case 12:
                add("SID_CRIBBAGE_RUN3FOR_FORMAT", 3, 4);
                break;
            default:
                break;
        }
    }
    if (parts.flush == 4 || parts.flush == 5) add("SID_CRIBBAGE_FLUSHFOR_FORMAT", parts.flush);
    if (parts.nobs) add("SID_CRIBBAGE_NOBSFOR_FORMAT", 1);
    return n;
}

// ---- Standings

void CribStandingsDialog::Init() {
    using namespace crib_dialogs;
    Cribbage_Game* game = FindOpenCribGame();
    if (game && !game->IsWonGame()) Assert("cribGame->bWonGame", "cribdialogs", __LINE__);
    SetDragBarHeight(30);
    SetPicture(pictures::kSmallDialogFrame, 0);
    Center(0, 0);
    // The texts start empty because the winner and the scores are filled in by ShowStandings,
    // which finds them again by id: 101 and 103 are the names of seats 0 and 1, 102 and 104 their
    // scores, and 105 the title.
    AddText(nullptr, 105, "", kTitleFont, 244, 25, 3, 3, 1, ALIGN_RIGHT, -1);
    m_pOk = AddButton(nullptr, 100, pictures::kOkButton, 87, 132, 31, GetString("SID_GENERIC_OK"), kFont, -1,
                      -1, -1, kEnter);
    m_pMarker = AddView(nullptr, -1, pictures::kWinnerBadge, 0, 0, 100, 0, 255, false);
    AddText(nullptr, 101, "", kFont, 175, 20, 12, 45, 3, kLeft, -1);
    AddText(nullptr, 102, "", kFont, 55, 20, 188, 45, 3, kCentre, -1);
    AddText(nullptr, 103, "", kFont, 175, 20, 12, 85, 3, kLeft, -1);
    AddText(nullptr, 104, "", kFont, 55, 20, 188, 85, 3, kCentre, -1);
    AddCribRule(*this, 251, 125);
}

void CribStandingsDialog::ShowStandings() {
    using namespace crib_dialogs;
    Cribbage_Game* game = FindOpenCribGame();
    if (!game || !game->GetCurrentPlayer()) return;
    Show();
    CribPlayer* current = game->GetCurrentPlayer();
    // Relies on the match being won: if the current player is short of the winning score, the
    // other player must have reached it.
    CribPlayer* winner = current->GetScore() >= CRIB_WINNING_SCORE ? current : game->GetOtherPlayer();
    const int winnerSeat = winner->GetSeat();
    SetTextString(105, FormatText(GetString("SID_CRIBBAGE_WINS_FORMAT"), {PlayerName(winnerSeat)}).c_str());
    for (int seat = 0; seat < 2; seat++) {
        SetTextString(101 + 2 * seat, PlayerName(seat));
        SetTextString(102 + 2 * seat, FormatText("%d", {game->GetPlayer(seat)->GetScore()}).c_str());
    }
    for (int id = 101; id <= 105; id++)
        if (kivText* text = GetText(id)) text->Show();
    // The badge is placed relative to the winner's score text, 10 to the left and 6 up, so it
    // follows that row if the layout moves.
    if (kivText* score = GetText(winnerSeat == 1 ? 104 : 102))
        m_pMarker->SetPosition(score->GetX() - 10, score->GetY() - 6);
    m_pMarker->Show();
    m_pOk->Show();
    // The demo has nobody to press OK, so the dialog presses it once everything is on show.
    if (IsDemo()) m_pOk->Click();
}

void CribStandingsDialog::HideStandings() {
    Hide();
    for (int id = 101; id <= 105; id++)
        if (kivText* text = GetText(id)) text->Hide();
    if (m_pOk) m_pOk->Hide();
    if (m_pMarker) m_pMarker->Hide();
}

// The button id is ignored because OK is the dialog's one button. The next state is set before the
// dialog is hidden, and the dialog itself is kept.
void CribStandingsDialog::OnButtonClicked(int32_t) {
    if (Cribbage_Game* game = FindOpenCribGame()) game->SetNext(CRIB_STATE_START_HAND, 0);
    HideStandings();
}

// ---- Hand score

void CribHandScoreDialog::Setup(int rowCount, bool isCrib) {
    using namespace crib_dialogs;
    Cribbage_Game* game = FindOpenCribGame();
    if (!game) return;
    CribScoreRow rows[CRIB_MAX_ROWS];
    const int built = CribBuildScoreRows(game->GetHandCounts(), rows);
    m_nRowCount = rowCount;
    m_nRunningTotal = 0;
    // Each size class adds 100 to the height. Rows start at 32 and are 20 apart, so class 0 has
    // room for five above its rule at 133 and class 1 for ten above 233.
    const int ruleY = m_nSizeClass * 100 + 133;
    for (int n = 0; n < 2; n++)
        AddRect(nullptr, 0, 162, 1, 3 + n, ruleY + n, 1, kEdge[0], kEdge[1], kEdge[2], 0, 0, 0);
    // The whole title fits its band, the name shortened with an ellipsis where it must be.
    SetNameFitted(*AddText(nullptr, 0, "", kTitleFont, 156, 25, 3, 3, 1, kRight, -1),
                  GetString(isCrib ? "SID_CRIBBAGE_CRIB_FORMAT" : "SID_CRIBBAGE_HAND_FORMAT"),
                  PlayerName(game->GetCurrentPlayerIndex()));
    // The button is created once; a later Setup on the same dialog keeps it.
    if (!m_pOkayButton) {
        m_pOkayButton = new CribScoreOkayButton;
        AddOk(*this, m_pOkayButton, GetString("SID_GENERIC_OK"), 43, m_nSizeClass * 100 + 139);
    }
    if (built == 0) {
        m_pRows[0] =
            AddText(nullptr, -1, GetString("SID_CRIBBAGE_NOTHING"), kFont, 150, 15, 8, 32, 4, kLeft, -1);
        return;
    }
    for (int i = 0; i < built; i++) {
        // Each row shows the total so far, not its own gain: rows of 2, 2 and 8 read 2, 4 and 12.
        m_nRunningTotal += rows[i].adds;
        const std::string text = FormatText(GetString(rows[i].key), {m_nRunningTotal});
        m_pRows[i] = AddText(nullptr, -1, text.c_str(), kFont, 150, 15, 8, 32 + 20 * i, 4, kLeft, -1);
    }
}

void CribHandScoreDialog::ShowDialog() {
    Show();
    if (m_pOkayButton) m_pOkayButton->Show();
    // Only the rows Setup filled have a text, so the unused entries are skipped.
    for (kivText* row : m_pRows)
        if (row) row->Show();
    if (crib_dialogs::IsDemo() && m_pOkayButton) m_pOkayButton->Click();
}

void CribScoreOkayButton::Click() {
    Cribbage_Game* game = FindOpenCribGame();
    if (!game) return;
    CribHandScoreDialog* dialog = game->GetHandScoreDialog();
    // The row count is read before Dispose, as it belongs to the dialog. The game is told 1 when
    // there were rows and 0 when the count was empty or the dialog is gone.
    game->ContinueAfterCount(dialog && dialog->GetRowCount() > 0 ? 1 : 0);
    if (dialog) dialog->Dispose();
    game->ForgetHandScoreDialog();
}

// ---- Muggins

void MugginsScoreDialog::Setup(int points, bool isCrib) {
    using namespace crib_dialogs;
    m_nPoints = points;
    // -1 stands for no entry yet; a valid entry is 0 or more.
    m_nEntered = -1;
    m_bCrib = isCrib;
    const std::string title = FormatText(GetString("SID_CRIBBAGE_ENTERSCORE_FORMAT"),
                                         {GetString(isCrib ? "SID_CRIBBAGE_CRIB" : "SID_CRIBBAGE_HAND")});
    AddTitle(*this, title.c_str());
    m_pOkayButton = new MugginsOkayButton;
    AddOk(*this, m_pOkayButton, GetString("SID_GENERIC_OK"), 87, 132);
    m_pLabel =
        AddText(nullptr, -1, GetString("SID_CRIBBAGE_POINTS_COLON"), kFont, 60, 15, 10, 48, 4, kLeft, -1);
    m_pEditBox = new CribbageMugginsEditBox;
    AddEditBox(m_pEditBox, -1, -1, 79, 48, "", kFont, 60, 20, 0, 0, 4, 2, kLeft);
    AddCribRule(*this, 251, 125);
}

void MugginsScoreDialog::ShowDialog() {
    Show();
    m_pOkayButton->Show();
    m_pLabel->Show();
    m_pEditBox->Show();
    if (crib_dialogs::IsDemo()) m_pOkayButton->Click();
}

// Returns what is in the box now, negative when it holds no usable number. The last valid entry is
// also kept in m_nEntered, which JudgeEntry uses later.
int MugginsScoreDialog::GetEnteredScore() {
    const int entry = (m_pEditBox ? m_pEditBox->ReadEntry() : -1);
    if (entry >= 0) m_nEntered = entry;
    return entry;
}

int MugginsScoreDialog::JudgeEntry() {
    Cribbage_Game* game = FindOpenCribGame();
    return game ? game->JudgeMuggins(m_nPoints, m_nEntered, false) : 0;
}

// Judges the claim first, because the result decides what follows: a wrong claim is announced and
// the pegs are moved by a child script, while an exact one opens the hand score. The rewards come
// last and go by the real points, not by the claim.
void MugginsScoreDialog::Finish() {
    Cribbage_Game* game = FindOpenCribGame();
    if (!game) return;
    const int difference = JudgeEntry();
    Hide();
    if (difference != 0) {
        game->Announce(16, nullptr, false);
        game->RunChild(new MovePegScript(false, true, true));
    } else {
        game->ShowHandScoreDialog(m_bCrib);
    }
    game->AwardCribRewards(1, game->GetCurrentPlayerIndex(), m_nPoints, m_bCrib);
}

void MugginsOkayButton::Click() {
    Cribbage_Game* game = FindOpenCribGame();
    MugginsScoreDialog* dialog = game ? game->GetMugginsDialog() : nullptr;
    // Without a valid entry the dialog stays open. Reading the entry here also stores it in
    // m_nEntered, so it has to happen before Finish.
    if (!dialog || dialog->GetEnteredScore() < 0) return;
    // The game drops its pointer before Finish, which may open the next dialog or start a script.
    // Dispose comes last because Finish still runs on this dialog.
    game->ForgetMugginsDialog();
    dialog->Finish();
    dialog->Dispose();
}

// ---- Quick muggins

void QuickMugginsScoreDialog::Setup(int points, bool isCrib) {
    using namespace crib_dialogs;
    m_nPoints = points;
    m_nEntered = -1;
    m_bCrib = isCrib;
    AddTitle(*this, GetString(isCrib ? "SID_CRIBBAGE_ENTERCRIBSCORE" : "SID_CRIBBAGE_ENTERHANDSCORE"));
    m_pOkayButton = new QuickMugginsOkayButton;
    AddOk(*this, m_pOkayButton, GetString("SID_CRIBBAGE_OK"), 87, 132);
    m_pLabel =
        AddText(nullptr, -1, GetString("SID_CRIBBAGE_POINTS_COLON"), kFont, 60, 20, 15, 44, 4, kLeft, -1);
    m_pEditBox = new CribbageMugginsEditBox;
    AddEditBox(m_pEditBox, -1, -1, 65, 44, "", kFont, 60, 20, 0, 0, 4, 2, kLeft);
    AddCribRule(*this, 251, 125);
}

void QuickMugginsScoreDialog::ShowDialog() {
    Show();
    m_pOkayButton->Show();
    m_pLabel->Show();
    m_pEditBox->Show();
}

int QuickMugginsScoreDialog::GetEnteredScore() {
    const int entry = (m_pEditBox ? m_pEditBox->ReadEntry() : -1);
    if (entry >= 0) m_nEntered = entry;
    return entry;
}

// Records the guess, judges it at once with the quick flag set and moves on to the next guess.
// Unlike the ordinary muggins dialog it opens no hand score and starts no peg script itself.
void QuickMugginsOkayButton::Click() {
    Cribbage_Game* game = FindOpenCribGame();
    QuickMugginsScoreDialog* dialog = game ? game->GetQuickMugginsDialog() : nullptr;
    if (!dialog) return;
    const int entry = dialog->GetEnteredScore();
    if (entry < 0) return;
    CribQuickInfo& quick = game->GetQuickInfo();
    // There are two guess slots, so a guess beyond them is judged but not stored.
    if (quick.curGuess >= 0 && quick.curGuess < 2) quick.guesses[quick.curGuess] = entry;
    game->JudgeMuggins(dialog->GetPoints(), entry, true);
    quick.curGuess++;
    game->ForgetQuickMugginsDialog();
    dialog->Dispose();
}

// ---- Quick counts

void CribQuickCountsDialog::Init() {
    using namespace crib_dialogs;
    Cribbage_Game* game = FindOpenCribGame();
    if (!game) return;
    const CribQuickInfo& quick = game->GetQuickInfo();
    AddTitle(*this, GetString("SID_CRIBBAGE_QUICKCOUNTS"));
    m_pOkayButton = new CribQuickCountsDialogOkayButton;
    AddOk(*this, m_pOkayButton, GetString("SID_GENERIC_OK"), 87, 132);
    for (int row = 0; row < 3; row++) {
        std::string name;
        std::string score;
        const int seat = quick.finalScorePlayers[row];
        // Row 0 is always filled, with any seat other than 0 taken as seat 1. In the later rows a
        // seat of -1 means unused, and both texts stay empty.
        if (row == 0 || seat != -1) {
            const int who = row == 0 ? (seat != 0 ? 1 : 0) : seat;
            // Rows 0 and 1 are hands and row 2 is the crib, so the position picks the title.
            name = FormatText(GetString(row == 2 ? "SID_CRIBBAGE_CRIB_FORMAT" : "SID_CRIBBAGE_HAND_FORMAT"),
                              {PlayerName(who)});
            // A negative score is shown as 0.
            score = FormatText("%d", {quick.finalScores[row] < 0 ? 0 : quick.finalScores[row]});
        }
        const int y = 40 + 30 * row;
        m_pNames[row] = AddText(nullptr, -1, name.c_str(), kFont, 150, 15, 7, y, 4, kLeft, -1);
        m_pScores[row] = AddText(nullptr, -1, score.c_str(), kFont, 50, 15, 180, y, 4, kRight, -1);
    }
    AddCribRule(*this, 251, 125);
}

void CribQuickCountsDialog::ShowDialog() {
    Show();
    for (int row = 0; row < 3; row++) {
        if (m_pNames[row]) m_pNames[row]->Show();
        if (m_pScores[row]) m_pScores[row]->Show();
    }
    m_pOkayButton->Show();
}

void CribQuickCountsDialogOkayButton::Click() {
    Cribbage_Game* game = FindOpenCribGame();
    if (!game) return;
    // The dialog is disposed of and forgotten before the game is cued, so the next step starts
    // without it. A missing dialog does not hold the game up.
    if (CribQuickCountsDialog* dialog = game->GetQuickCountsDialog()) dialog->Dispose();
    game->ForgetQuickCountsDialog();
    game->CueAfter(0);
}
