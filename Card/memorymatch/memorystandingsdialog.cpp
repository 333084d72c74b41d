/*
 * Lays out the end-of-game dialog: a score sheet for a solo game, or both names and match counts
 * with the winner marked. Init picks the layout and fills it, ShowContents makes the parts of that
 * layout visible, and the button's Click closes the dialog and passes a new state to the room's
 * script. One dialog object can serve both layouts in turn: its parts are created when first
 * needed and kept, then moved or given new text. MemoryScoreSheet works out the solo numbers.
 */
#include "Card/memorymatch/memorystandingsdialog.h"

#include <string>

#include "Card/memorymatch/memorygame.h"
#include "Card/memorymatch/memorymatchpictures.h"
#include "Card/memorymatch/memoryroom.h"
#include "Card/memorymatch/memorystate.h"
#include "kivlib/kivgroupbox.h"
#include "kivlib/kivrect.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"

namespace memorystandings {

constexpr int kFont = 31;
constexpr int kFrameFont = 72;
constexpr int kLeft = ALIGN_LEFT | ALIGN_VCENTER;       // 17
constexpr int kRight = ALIGN_RIGHT | ALIGN_VCENTER;     // 18
constexpr int kCentre = ALIGN_HCENTER | ALIGN_VCENTER;  // 48
constexpr int kTopLeft = ALIGN_LEFT | ALIGN_TOP;        // 5
// The five factor values take ids 100 to 104 and the two rules 105 and 106, so a sixth factor row
// would run into the first rule's id.
constexpr int kFactorIds = 100;
constexpr int kRuleIds = 105;
constexpr uint8_t kEdge[3] = {35, 60, 71};
const char* const kDifficultyKeys[4] = {"SID_MEMORY_EASY", "SID_MEMORY_MEDIUM", "SID_MEMORY_HARD",
                                        "SID_MEMORY_BRAINSTRAIN"};

std::string Number(int value) {
    return FormatText("%d", {value});
}

}  // namespace memorystandings

MemoryScoreSheet MemoryScoreSheet::Of(int grid, int difficulty, int matches, int triplets, int misses,
                                      int ticks) {
    MemoryScoreSheet sheet;
    const int f = GetMemoryScoreFactor(grid, difficulty);
    sheet.factor = f;
    sheet.missFactor = f / 2;
    sheet.tripletFactor = static_cast<int>(f * 1.5);
    sheet.matchPoints = f * matches;
    // Rounded down after multiplying, unlike the factors above. With a factor of 5, two triplets
    // give 15 though tripletFactor is 7, and three misses give 7 though missFactor is 2.
    sheet.tripletPoints = static_cast<int>(triplets * f * 1.5);
    sheet.missPoints = misses * f / 2;
    sheet.total = GetMemoryScore(f, matches, misses, triplets);
    // Counts 60 ticks to the second and drops the rest: 7530 ticks are 125 seconds, shown as 2
    // minutes and 5 seconds.
    const int seconds = ticks / 60;
    sheet.minutes = seconds / 60;
    sheet.seconds = seconds % 60;
    return sheet;
}

// The dialog is hidden before the script hears of it. The script state is set even if the button's
// plane is not a standings dialog.
void MemoryDialogOkayButton::Click() {
    if (auto* dialog = dynamic_cast<MemoryStandingsDialog*>(GetPlane())) dialog->Close();
    m_game.GetRoom().SetScriptState(MEMORY_STATE_STANDINGS_CLOSED, 0);
}

MemoryStandingsDialog::MemoryStandingsDialog(MemoryGame& game) : kivDialogBox(true, nullptr), m_game(game) {
    m_pMarker = AddView(nullptr, -1, MEMORY_WINNER_MARK_VIEW, 0, 0, 100, 0, 255, false);
    m_pMarker->Hide();
}

MemoryStandingsDialog::~MemoryStandingsDialog() = default;

// Fills text slot n, creating it on first use. Width, place and alignment are set again on each
// call because the two layouts share slots: slot 0 is a factor label in one and a player's name in
// the other. The index must lie within m_apTexts.
kivText* MemoryStandingsDialog::SetText(int n, const char* text, int x, int y, int width, int alignment) {
    // A reference, so that a newly created text is stored in the array itself.
    kivText*& slot = m_apTexts[n];
    if (!slot) slot = AddText(nullptr, -1, text, memorystandings::kFont, width, 20, x, y, 30, alignment, -1);
    slot->SetText(text);
    slot->SetWidth(width);
    slot->SetPosition(x, y);
    slot->SetAlignment(alignment);
    if (n + 1 > m_nTextsUsed) m_nTextsUsed = n + 1;
    return slot;
}

// Draws a double line from two rules one unit high, the second shifted by one to the right and
// down. A width of 328 starts at x 3, other widths at 2: for 252 and y 124 they lie at (2, 124)
// and (3, 125).
void MemoryStandingsDialog::SetRules(int width, int y) {
    using namespace memorystandings;
    for (int n = 0; n < 2; ++n) {
        const int id = kRuleIds + n;
        if (kivRect* rule = GetRect(id)) {
            rule->SetSize(width, 1);
            rule->SetPosition(3 - (width == 328 ? 0 : 1) + n, y + n);
        } else {
            AddRect(nullptr, id, width, 1, 3 - (width == 328 ? 0 : 1) + n, y + n, 1, kEdge[0], kEdge[1],
                    kEdge[2], 0, 0, 0);
        }
    }
}

void MemoryStandingsDialog::BuildSolo() {
    using namespace memorystandings;
    const MemoryState& state = m_game.GetState();
    const MemoryOptions& options = state.GetOptions();
    const MemoryScoreSheet sheet =
        MemoryScoreSheet::Of(options.grid, options.difficulty, state.GetMatches(0), state.GetTriplets(),
                             state.GetMisses(), m_game.GetRoom().GetClock().GetTicks());
    if (!m_pTitle) m_pTitle = dialoglook::AddTitle(*this, -1, "", 1);
    dialoglook::CentreTitle(*this, *m_pTitle);
    m_pTitle->SetText(GetString("SID_GENERIC_GAMEOVER"));
    const char* frames[2] = {"SID_MEMORY_SCOREFACTORS", "SID_MEMORY_YOURSCORE"};
    const int frameY[2] = {48, 207};
    const int frameH[2] = {133, 145};
    for (int n = 0; n < 2; ++n)
        if (!m_apGroupBoxes[n])
            m_apGroupBoxes[n] =
                AddGroupBox(nullptr, -1, GetString(frames[n]), kFrameFont, 317, frameH[n], 9, frameY[n], 3,
                            kEdge[0], kEdge[1], kEdge[2], kEdge[0], kEdge[1], kEdge[2], false);
    // The factor rows: a label and a value text with its own id.
    const char* labels[5] = {"SID_MEMORY_GRIDSIZE_COLON", "SID_MEMORY_DECKDIFFICULTY_COLON",
                             "SID_MEMORY_FOREACHMATCH", "SID_MEMORY_FOREACHMISS",
                             "SID_MEMORY_FOREACHTRIPLET"};
    const int labelWidth[5] = {160, 160, 160, 200, 200};
    const std::string values[5] = {GetMemoryGrid(options.grid).label,
                                   GetString(kDifficultyKeys[options.difficulty]), Number(sheet.factor),
                                   FormatText("-%d", {sheet.missFactor}), Number(sheet.tripletFactor)};
    for (int row = 0; row < 5; ++row) {
        const int y = 66 + 22 * row;
        SetText(row, GetString(labels[row]), 43, y, labelWidth[row], kLeft);
        // Found by id from the second solo sheet on, so only the text needs changing.
        if (kivText* value = GetText(kFactorIds + row))
            value->SetText(values[row].c_str());
        else
            AddText(nullptr, kFactorIds + row, values[row].c_str(), kFont, 80, 20, 223, y, 30, kTopLeft, -1);
    }
    // The score rows: label, count, "x", factor, "=", product.
    const char* scoreLabels[3] = {"SID_MEMORY_MATCHES", "SID_MEMORY_TRIPLETS", "SID_MEMORY_MISSES"};
    const int counts[3] = {state.GetMatches(0), state.GetTriplets(), state.GetMisses()};
    const std::string factors[3] = {Number(sheet.factor), Number(sheet.tripletFactor),
                                    FormatText("-%d", {sheet.missFactor})};
    const int products[3] = {sheet.matchPoints, sheet.tripletPoints, sheet.missPoints};
    for (int row = 0; row < 3; ++row) {
        const int y = 225 + 30 * row;
        // Slots 0 to 4 hold the factor labels and each score row takes six more: 5 to 10, 11 to 16
        // and 17 to 22. The total follows in 23 and 24.
        const int n = 5 + row * 6;
        SetText(n, GetString(scoreLabels[row]), 43, y, 100, kLeft);
        SetText(n + 1, Number(counts[row]).c_str(), 144, y, 22, kRight);
        SetText(n + 2, "x", 172, y, 12, kCentre);
        SetText(n + 3, factors[row].c_str(), 185, y, 20, kRight);
        SetText(n + 4, "=", 211, y, 21, kCentre);
        SetText(n + 5, Number(products[row]).c_str(), 223, y, 35, kRight);
    }
    SetText(23, GetString("SID_MEMORY_TOTAL"), 172, 320, 70, kLeft);
    SetText(24, Number(sheet.total).c_str(), 223, 320, 35, kRight);
    // In the solo layout the winner's mark sits at the total.
    m_pMarker->SetPosition(213, 314);
    const std::string time = FormatText(GetString("SID_MEMORY_TIME_FORMAT"), {sheet.minutes, sheet.seconds});
    if (!m_pTimeText) m_pTimeText = AddText(nullptr, -1, "", kFont, 310, 20, 11, 358, 30, kCentre, -1);
    m_pTimeText->SetText(time.c_str());
    SetRules(328, 384);
}

// The winner is used as a seat, 0 or 1, for both the name in the title and the place of the mark.
// Slots 0 to 3 are taken over from the solo labels, two for each seat.
void MemoryStandingsDialog::BuildTwoPlayers() {
    using namespace memorystandings;
    const MemoryState& state = m_game.GetState();
    MemoryRoomHooks& hooks = m_game.GetHooks();
    const int winner = state.GetWinner();
    if (!m_pTitle) m_pTitle = dialoglook::AddTitle(*this, -1, "", 10);
    dialoglook::CentreTitle(*this, *m_pTitle);
    m_pTitle->SetTextClipped(
        FormatText(GetString("SID_MEMORY_WINS_FORMAT"), {hooks.GetPlayerName(winner)}).c_str());
    // Names and matches go in the texts the solo sheet does not need at these places.
    for (int seat = 0; seat < 2; ++seat) {
        const int y = 45 + 40 * seat;
        SetText(seat * 2, hooks.GetPlayerName(seat), 12, y, 175, kLeft);
        SetText(seat * 2 + 1, Number(state.GetMatches(seat)).c_str(), 168, y, 55, kRight);
    }
    // Five above the winner's row: 40 for seat 0, whose name is at 45, and 80 for seat 1 at 85.
    m_pMarker->SetPosition(178, 40 + 40 * winner);
    SetRules(252, 124);
}

// Must run before ShowContents, which uses the title, the button and m_bSolo without checking
// them. It can run again for another game, with the other number of players too.
void MemoryStandingsDialog::Init() {
    m_bSolo = m_game.GetState().IsSolo();
    if (m_bSolo)
        BuildSolo();
    else
        BuildTwoPlayers();
    if (!m_pOkButton) {
        m_pOkButton = new MemoryDialogOkayButton(m_game);
        AddButton(m_pOkButton, -1, MEMORY_OK_BUTTON_VIEW, 0, 0, 3, GetString("SID_GENERIC_OK"), 72, 75, 74,
                  -1, 13);
        m_pOkButton->SetLabelMargins(0, 0);
    }
    m_pOkButton->SetPosition(m_bSolo ? 135 : 97, m_bSolo ? 392 : 132);
    m_pOkButton->Enable();
}

void MemoryStandingsDialog::ShowContents() {
    using namespace memorystandings;
    Show();
    m_pOkButton->Show();
    // Everything that belongs to one layout is hidden first, because parts of an earlier solo
    // sheet would otherwise remain behind the two-player one.
    for (kivGroupBox* box : m_apGroupBoxes)
        if (box) box->Hide();
    for (kivText* text : m_apTexts)
        if (text) text->Hide();
    if (m_pTimeText) m_pTimeText->Hide();
    m_pTitle->Show();
    m_pMarker->Show();
    // These values exist only once a solo sheet has been built, hence the null check.
    for (int n = 0; n < 5; ++n)
        if (kivText* value = GetText(kFactorIds + n)) value->SetVisible(m_bSolo);
    if (m_bSolo) {
        for (kivGroupBox* box : m_apGroupBoxes)
            if (box) box->Show();
        for (kivText* text : m_apTexts)
            if (text) text->Show();
        m_pTimeText->Show();
    } else {
        // Only the two names and two counts; the slots from 4 on may be empty or hold old solo
        // texts.
        for (int n = 0; n < 4; ++n) m_apTexts[n]->Show();
    }
}

// Hides without destroying anything, so the next Init finds its parts again.
void MemoryStandingsDialog::Close() {
    Hide();
}
