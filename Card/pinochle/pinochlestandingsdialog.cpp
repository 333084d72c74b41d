/*
 * Shows the result of a hand in twelve rows, six for each side, inside two frames. Init creates
 * the texts once and must run before ShowStandings, which fills them anew from the game and then
 * sets the title, the winner's badge and the buttons. Rows 0 to 5 belong to the side of position 0
 * and rows 6 to 11 to the other, a numbering shared by the layout, the filling and the badge. A
 * replay uses the same rows with its own title and without the winner. OK reaches LetsFlowGoOn,
 * which moves a finished hand on.
 */
#include "Card/pinochle/pinochlestandingsdialog.h"

#include <string>
#include <utility>

#include "Card/pinochle/pinochlegame.h"
#include "kivlib/kivgroupbox.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"
#include "shell/look/picturenumbers.h"

namespace pinochle_standings {

constexpr int kReviewButton = 102;
constexpr uint32_t kGrey = 0x007F7F7F;
constexpr int kRowFont = 31;
constexpr TrickStandingsLayout kLayout{.dialog = {pictures::kTallDialogFrame, 0},
                                       .titlePriority = 1,
                                       .buttons = {{214, 392, 3}, 110, {7, 392, 3}, kReviewButton},
                                       .badges = {{0, 0, 100}, {25, 105, 0}},
                                       .rule = {3, 384, 328}};
// The tops of the two frames. RowY starts its rows 15 below them, at 61 and 231, so a moved frame
// needs its rows moved too.
constexpr int kFrameY[2] = {46, 216};

// Row 5 lies at 61 + 110 = 171 and row 6 at 231, the first of the second frame.
int RowY(int row) {
    return row < 6 ? 61 + 22 * row : 231 + 22 * (row - 6);
}

}  // namespace pinochle_standings

// Uses the standard layout; the protected constructor lets a derived dialog bring its own.
PinochleStandingsDialog::PinochleStandingsDialog(PinochleGame& game, std::function<void()> closed)
    : PinochleStandingsDialog(game, std::move(closed), pinochle_standings::kLayout) {}

// The game is kept by reference and must outlive the dialog.
PinochleStandingsDialog::PinochleStandingsDialog(PinochleGame& game, std::function<void()> closed,
                                                 const TrickStandingsLayout& layout)
    : TrickStandingsDialog(game.GetHooks(), layout), m_game(game), m_closed(std::move(closed)) {}

kivText* PinochleStandingsDialog::AddRowText(int width, int height, int x, int y, int align) {
    kivText* text = AddText(nullptr, -1, "", pinochle_standings::kRowFont, width, height, x, y, 3, align, -1);
    text->SetFont(pinochle_standings::kRowFont, -1, pinochle_standings::kGrey);
    return text;
}

void PinochleStandingsDialog::Init() {
    using namespace pinochle_standings;
    AddFrame();
    for (int side = 0; side < 2; ++side) {
        m_apFrames[side] =
            AddGroupBox(nullptr, -1, "", dialoglook::kHeadingFont, 290, 151, 22, kFrameY[side], 3,
                        dialoglook::kRuleRed, dialoglook::kRuleGreen, dialoglook::kRuleBlue,
                        dialoglook::kRuleRed, dialoglook::kRuleGreen, dialoglook::kRuleBlue, false);
    }
    // All twelve rows are made whatever the game type; those a type does not use stay as empty
    // texts.
    for (int row = 0; row < 12; ++row) {
        m_apLabels[row] = AddRowText(180, 15, 44, RowY(row), ALIGN_LEFT | ALIGN_VCENTER);
        m_apValues[row] = AddRowText(40, 15, 230, RowY(row), ALIGN_RIGHT | ALIGN_VCENTER);
    }
    AddClosingRule();
}

// Goes from the player's index to the seat, by which the hooks know the name. A missing player or
// name becomes an empty text, since the callers build strings from the result and a null pointer
// may not be used for that.
const char* PinochleStandingsDialog::NameOf(int player) const {
    const PinochlePlayer* p = m_game.GetPlayer(player);
    const char* name = p ? m_game.GetHooks().GetPlayerName(p->seat) : nullptr;
    return name ? name : "";
}

// A blocked save is what marks a replay here; the title, buttons and badges all follow from it.
bool PinochleStandingsDialog::IsReplay() const {
    return m_hooks.IsSaveBlocked();
}

// In a replay both arguments are ignored. Otherwise a winner line replaces the title of the key
// and is joined straight to the game-over text, with no space added here.
void PinochleStandingsDialog::SetTitle(const char* key, const char* winnerLine) {
    std::string title = GetString(IsReplay() ? "SID_CARD_REPLAYHANDRESULTS" : key);
    if (!IsReplay() && winnerLine) title = std::string(GetString("SID_GENERIC_GAMEOVER")) + winnerLine;
    GetTitleText()->SetTextClipped(title.c_str());
}

void PinochleStandingsDialog::FillSides() {
    const bool twoHand = m_game.IsTwoHand();
    int s[4];
    // Turns table positions into player indexes, which the names, scores and high bidder go by.
    for (int p = 0; p < 4; ++p) s[p] = m_game.GetPlayerAtPosition(p);
    // The sides: South with North, East with West; two-hand South and North alone.
    const int firstOf[2] = {s[0], twoHand ? s[2] : s[3]};
    // Partners sit opposite each other: positions 0 and 2, and 3 and 1. In two-hand this array is
    // not used.
    const int secondOf[2] = {s[2], s[1]};
    for (int side = 0; side < 2; ++side) {
        const std::string title = twoHand ? std::string(NameOf(firstOf[side]))
                                          : FormatText(GetString("SID_PINOCHLE_TEAM_FORMAT"),
                                                       {NameOf(firstOf[side]), NameOf(secondOf[side])});
        m_apFrames[side]->SetTitle(title.c_str());
        m_apFrames[side]->Show();
    }
    // Cleared first because the filling skips rows: the bid appears for one side at most, and
    // two-hand leaves the first and last row of each frame empty. A bid of the last hand would
    // otherwise stay on show.
    for (int row = 0; row < 12; ++row) {
        m_apLabels[row]->SetText("");
        m_apValues[row]->SetText("");
    }
    const auto put = [this](int row, const std::string& label, int value) {
        m_apLabels[row]->SetText(label.c_str());
        m_apValues[row]->SetNumber(value);
    };
    for (int side = 0; side < 2; ++side) {
        // The first row of the side, 0 or 6.
        const int base = 6 * side;
        // A single player needs no bid and no partner's meld, so the total comes in the fourth row
        // after the base less one row than with partners: base + 4 instead of base + 5.
        if (twoHand) {
            const PinochlePlayer& p = *m_game.GetPlayer(firstOf[side]);
            put(base + 1, GetString("SID_PINOCHLE_MELD"), p.meldPoints);
            put(base + 2, GetString("SID_PINOCHLE_TRICKSTAKENTHISHAND"), p.countersTaken);
            put(base + 3, GetString("SID_PINOCHLE_SCORETHISHAND"), p.handScore);
            put(base + 4, GetString("SID_PINOCHLE_TOTALSCORE"), p.gameScore);
            continue;
        }
        const int a = firstOf[side];
        const int b = secondOf[side];
        // A high bidder below 0 means that nobody holds the bid, and then neither side shows one.
        if (m_game.highBidder >= 0 && (m_game.highBidder == a || m_game.highBidder == b))
            put(base, GetString("SID_PINOCHLE_BID"), m_game.highBid);
        put(base + 1, FormatText(GetString("SID_PINOCHLE_MELD_FORMAT2"), {NameOf(a)}),
            m_game.GetPlayer(a)->meldPoints);
        put(base + 2, FormatText(GetString("SID_PINOCHLE_MELD_FORMAT2"), {NameOf(b)}),
            m_game.GetPlayer(b)->meldPoints);
        // Partners hold the same trick points, hand score and total.
        const int reader = side == 0 ? s[0] : s[1];
        // Taken from one partner and not added up, which would count the side's points twice.
        const PinochlePlayer& p = *m_game.GetPlayer(reader);
        put(base + 3, GetString("SID_PINOCHLE_TRICKSTAKENTHISHAND"), p.countersTaken);
        put(base + 4, GetString("SID_PINOCHLE_SCORETHISHAND"), p.handScore);
        put(base + 5, GetString("SID_PINOCHLE_TOTALSCORE"), p.gameScore);
    }
    for (int row = 0; row < 12; ++row) {
        m_apLabels[row]->Show();
        m_apValues[row]->Show();
    }
}

void PinochleStandingsDialog::ShowStandings() {
    FillSides();
    const bool twoHand = m_game.IsTwoHand();
    const int a = m_game.GetPlayerAtPosition(0);
    // One player stands for the other side: the opponent at position 2 in two-hand, otherwise
    // position 1, whose total his partner shares.
    const int b = m_game.GetPlayerAtPosition(twoHand ? 2 : 1);
    const int scoreA = m_game.GetPlayer(a)->gameScore;
    const int scoreB = m_game.GetPlayer(b)->gameScore;
    kivView* badge = GetWinnerBadge();
    // The dialog can be shown again, so a badge from an earlier showing must go before the new
    // result is known.
    badge->Hide();
    std::string winnerLine;
    const bool over = m_game.IsGameOver();
    if (over) {
        // Equal totals end the game as a tie, with a line in the title but no badge.
        if (scoreA == scoreB) {
            winnerLine = GetString("SID_PINOCHLE_OVERTIE");
        } else {
            const bool firstWins = scoreA > scoreB;
            const int winner = firstWins ? a : b;
            // The winning partners are named in the same order as in their frame's title:
            // positions 0 and 2, or 3 and 1.
            if (twoHand)
                winnerLine = FormatText(GetString("SID_PINOCHLE_PLAYERWINS_FORMAT"), {NameOf(winner)});
            else
                winnerLine = FormatText(GetString("SID_PINOCHLE_TEAMWIN_FORMAT"),
                                        {NameOf(firstWins ? a : m_game.GetPlayerAtPosition(3)),
                                         NameOf(firstWins ? m_game.GetPlayerAtPosition(2) : b)});
            // The row of the winner's total. When the second partnership wins it is 6 + 5 = 11;
            // when the first player wins in two-hand it is 0 + 4 = 4. This must follow the rows
            // used in FillSides.
            kivText* total = m_apValues[(firstWins ? 0 : 6) + (twoHand ? 4 : 5)];
            // Placed relative to the total, so the badge follows if the rows are moved.
            badge->SetPosition(total->GetX() - 12, total->GetY() - 9);
            if (!IsReplay()) badge->Show();
        }
    }
    SetTitle("SID_PINOCHLE_SCORES", over ? winnerLine.c_str() : nullptr);
    // The first flag needs a hand played to its end outside a replay: with 12 tricks a hand, the
    // trick number must have reached 13.
    ShowButtons(!IsReplay() && m_game.GetTrickNumber() > m_game.GetTricksPerHand(), nullptr, IsReplay());
    ShowReplayBadge(IsReplay());
    Show();
    GoOnInDemo();
}

void PinochleStandingsDialog::OpenReview(bool replayEnded) {
    // The end of a replay opens the review itself.
    if (!replayEnded) m_game.GetHooks().OpenTrickReview(false, false);
}

void PinochleStandingsDialog::EndReplay() {
    m_game.EndReplay();
}

// The callback runs first, while the game still holds the finished hand, because CloseStandings
// moves it on. An empty callback is skipped, as calling one would throw.
bool PinochleStandingsDialog::LetsFlowGoOn() {
    if (m_closed) m_closed();
    // Nothing goes on before the hand is over.
    if (m_game.GetTrickNumber() > m_game.GetTricksPerHand()) m_game.CloseStandings();
    return false;
}
