/*
 * Turns the rules state into pictures: hole numbers become pixel positions, peg holes become
 * drawing priorities, and the parts of a pegging score become lines of text in a bubble. The
 * cribbage_board functions are pure geometry and lookup relative to the board's anchor;
 * CribbageBoardDisplay reads the seats' tracks, holes and style from the table's state and adds
 * the anchor. A scoring move runs in two steps. AdvancePeg writes the new hole into the state and
 * returns the target, and FinishPegMove, after the landing, sets the drawing order and hands the
 * turn to the other peg. Init must come before the other display calls that touch the pegs, since
 * it creates them.
 */
#include "Card/cribbage/cribbageboard.h"

#include <string>

#include "Card/cribbage/cribbagepictures.h"
#include "Card/cribbage/cribbagetable.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"

#define CRIBBAGE_BOARD_ASSERT(text) Assert(text, "cribbagedisplay", __LINE__)

namespace cribbage_board {

// Holes 36 to 44 of each track, the curve from the left column to the right one. The last entry
// stands at y 52, one group gap of 16 above hole 45 at y 68, so the straight stretch in Hole joins
// on evenly. Negative y values lie above the anchor.
constexpr CribbagePoint kTopBend[kTracks][9] = {
    {{24, 38}, {31, 25}, {42, 16}, {56, 11}, {70, 11}, {84, 16}, {95, 25}, {102, 38}, {105, 52}},
    {{9, 32}, {19, 15}, {34, 2}, {53, -5}, {73, -5}, {92, 2}, {107, 15}, {117, 32}, {121, 52}},
};
// Holes 81 to 84, the curve from the foot of the right column to the middle one; hole 85 then
// starts upwards at y 444.
constexpr CribbagePoint kBottomBend[kTracks][4] = {
    {{100, 472}, {88, 477}, {76, 472}, {71, 460}},
    {{111, 484}, {88, 493}, {65, 484}, {55, 460}},
};
constexpr int kLeftX[kTracks] = {21, 5};
constexpr int kRightX[kTracks] = {105, 121};
constexpr int kMiddleX[kTracks] = {71, 55};
constexpr CribbagePoint kGameHole = {63, 31};
// Waiting places below the left column: scoring peg 0, scoring peg 1, then the games peg before
// its first win.
constexpr int kStartY[3] = {469, 481, 493};
constexpr int kGamesY[kTracks] = {534, 518};

// One board style. Each colour's name key and peg view belong together, so a reordered row must
// move both; the row's index is the style number that PegView and the colour keys look up.
struct StyleColours {
    const char* first;
    const char* second;
    int firstPeg;
    int secondPeg;
};
constexpr StyleColours kStyles[CRIBBAGE_BOARD_STYLES] = {
    {"SID_CRIBBAGE_BLUE", "SID_CRIBBAGE_RED", 3102011, 3102010},
    {"SID_CRIBBAGE_GRAPHITE", "SID_CRIBBAGE_WHITE", 3102012, 3102013},
    {"SID_CRIBBAGE_GREEN", "SID_CRIBBAGE_MAGENTA", 3102015, 3102014},
    {"SID_CRIBBAGE_ORANGE", "SID_CRIBBAGE_IVORY", 3102019, 3102018},
    {"SID_CRIBBAGE_IVORY", "SID_CRIBBAGE_BROWN", 3102018, 3102017},
};

// Holes in groups of five, 10 apart, 16 between groups.
int Run(int k) {
    return 10 * k + 6 * (k / 5);
}

int ClampTrack(int track) {
    return track == 1 ? 1 : 0;
}

bool IsStyle(int style) {
    return style >= 0 && style < CRIBBAGE_BOARD_STYLES;
}

// True where this track has the smaller x of the two on the straight stretches: 105 against 121 on
// the right for track 0, 5 against 21 and 55 against 71 on the left and in the middle for track 1.
// The two tracks therefore give opposite answers for the same hole. A peg off the board (-1)
// counts with the left column.
bool IsOnFarSide(int track, int hole) {
    const int n = hole + 1;
    return track == 0 ? n >= 37 && n <= 81 : n < 37 || n > 81;
}

// Holes 42 to 82, where y grows with the hole number, so the peg further on stands lower on the
// screen.
bool IsOnDownRun(int hole) {
    const int n = hole + 1;
    return n >= 43 && n <= 83;
}

// Splits the way into left column up, top bend, right column down, bottom bend, middle column up
// and game hole. Each branch subtracts the first hole of its stretch: hole 50 on track 0 is 5 into
// the right column, at y 68 + 56 = 124. Negative holes are taken as 0 and those above 119 as the
// shared game hole, so the bend tables are not indexed out of range.
CribbagePoint Hole(int track, int hole) {
    const int t = ClampTrack(track);
    if (hole < 0) hole = 0;
    if (hole <= 35) return {kLeftX[t], 444 - Run(hole)};
    if (hole <= 44) return kTopBend[t][hole - 36];
    if (hole <= 80) return {kRightX[t], 68 + Run(hole - 45)};
    if (hole <= 84) return kBottomBend[t][hole - 81];
    if (hole <= 119) return {kMiddleX[t], 444 - Run(hole - 85)};
    return kGameHole;
}

CribbagePoint StartPosition(int track, int peg) {
    return {kLeftX[ClampTrack(track)], kStartY[peg == 1 ? 1 : 0]};
}

CribbagePoint GamesPosition(int track, int gamesWon, bool match) {
    const int t = ClampTrack(track);
    if (!match || gamesWon <= 0) return {kLeftX[t], kStartY[2]};
    if (gamesWon > CRIBBAGE_MAX_GAMES_WON) gamesWon = CRIBBAGE_MAX_GAMES_WON;
    // Game holes run to the right 19 apart: one win stands at x 6, three wins at x 44. The cap
    // above keeps the peg from leaving the row.
    return {6 + 19 * (gamesWon - 1), kGamesY[t]};
}

// A style outside the table gives the first peg view whatever the choice. For style 1, choice 1
// gives 3102013 and any other choice 3102012.
int PegView(int style, int choice) {
    if (!IsStyle(style)) return CRIBBAGE_PEG_FIRST;
    return choice == 1 ? kStyles[style].secondPeg : kStyles[style].firstPeg;
}

int TagView(int style, int choice) {
    // Tag views must be numbered in the same order as peg views, because one fixed offset leads
    // from a peg to its tag.
    return PegView(style, choice) + (CRIBBAGE_TAG_FIRST - CRIBBAGE_PEG_FIRST);
}

const char* FirstColourKey(int style) {
    return IsStyle(style) ? kStyles[style].first : "SID_CRIBBAGE_BLUE";
}

const char* SecondColourKey(int style) {
    return IsStyle(style) ? kStyles[style].second : "SID_CRIBBAGE_RED";
}

// Pegs on the far side take 5 and 6, the others 3 and 4. Two pegs on the same side need an order
// between themselves: on the down run the moved peg, being lower, gets the higher number,
// elsewhere the other peg does. On different sides the bands already separate them, so only the
// moved peg changes.
PegPriorities PriorityAfterMove(int track, int moved, int other) {
    if (moved == other && moved != 0) CRIBBAGE_BOARD_ASSERT("curPegValue != otherPegValue");
    // Neighbouring holes where track 0 changes sides. The general rule would give {6, -1} here and
    // leave the other peg at its old 3 or 4; going up, the peg behind at 35 has to come out
    // higher.
    if (track == 0 && moved == 36 && other == 35) return {5, 6};
    // The change back at the bottom bend: both pegs go to the lower band, with the moved one still
    // on top because hole 81 lies on the down run.
    if (track == 0 && moved == 81 && other == 80) return {4, 3};
    const bool movedFar = IsOnFarSide(track, moved);
    const bool otherFar = IsOnFarSide(track, other);
    const bool down = IsOnDownRun(moved);
    if (movedFar && !otherFar) return {6, -1};
    if (movedFar) return down ? PegPriorities{6, 5} : PegPriorities{5, 6};
    if (otherFar) return {3, -1};
    return down ? PegPriorities{4, 3} : PegPriorities{3, 4};
}

// Equal holes give peg 0, which also covers a fresh game with both pegs at -1. Only the two
// scoring entries are read.
int RearPeg(const int32_t holes[3]) {
    return holes[1] < holes[0] ? 1 : 0;
}

}  // namespace cribbage_board

// ---- CribbageBoardDisplay

namespace cribbage_board_display {

// The board stands within the table's frame, top and bottom: its wood starts 16 pixels above
// the anchor and ends 554 below it, the frame's inner edges lie at 12 and 588.
constexpr int kBoardX = 594;
constexpr int kBoardY = 30;
constexpr int kPegStepTicks = 3;

}  // namespace cribbage_board_display

CribbageBoardDisplay::CribbageBoardDisplay(CribbageTable& table) : m_table(table) {}

CribbageBoardDisplay::~CribbageBoardDisplay() = default;

void CribbageBoardDisplay::Init() {
    using namespace cribbage_board_display;
    SetView(CRIBBAGE_BOARD_FIRST);
    kivView::Init();
    SetPosition(kBoardX, kBoardY);
    SetPriority(0);
    // The pegs are created hidden, all with the same view; ApplyStyle gives them their colours,
    // and Show or ResetPegs their places.
    for (auto& seat : m_apPegs)
        for (auto& peg : seat) {
            peg = std::make_unique<CribbagePegDisplay>();
            peg->SetView(CRIBBAGE_PEG_FIRST);
            peg->Init();
            peg->SetStepInterval(kPegStepTicks);
            peg->Hide();
        }
    m_pOverlay = std::make_unique<kivView>();
    m_pOverlay->InitView(CRIBBAGE_OVERLAY_FIRST, 0, 0, 1, -1);
    m_pOverlay->Hide();
}

int CribbageBoardDisplay::TrackOf(int seat) const {
    return m_table.GetState().Player(seat).m_nTrack;
}

CribbagePoint CribbageBoardDisplay::Anchored(CribbagePoint p) const {
    return {p.x + cribbage_board_display::kBoardX, p.y + cribbage_board_display::kBoardY};
}

int CribbageBoardDisplay::GetPegView(int seat) const {
    const CribbageState& state = m_table.GetState();
    return cribbage_board::PegView(state.gameState.m_nBoardStyle, state.Player(seat).m_nPegColor);
}

void CribbageBoardDisplay::ApplyStyle() {
    int style = m_table.GetState().gameState.m_nBoardStyle;
    // Board and overlay pictures are numbered by style, so an index outside the range would pick
    // some other picture.
    if (style < 0 || style >= CRIBBAGE_BOARD_STYLES) style = 0;
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++)
        for (auto& peg : m_apPegs[seat]) peg->SetView(GetPegView(seat));
    SetView(CRIBBAGE_BOARD_FIRST + style);
    m_pOverlay->SetView(CRIBBAGE_OVERLAY_FIRST + style);
}

void CribbageBoardDisplay::Show() {
    kivView::Show();
    // The style is applied on each showing, so a change made in the state while the board was
    // hidden takes effect here.
    ApplyStyle();
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++)
        for (int peg = 0; peg < cribbage_board::kPegsPerSeat; peg++) {
            CribbagePegDisplay* display = m_apPegs[seat][peg].get();
            // A peg on its way keeps to its motion.
            if (!display->GetMotion()) {
                const CribbagePoint p = GetPegPosition(seat, peg);
                display->SetPosition(p.x, p.y);
            }
            display->Show();
        }
    m_pOverlay->SetPosition(GetX(), GetY());
    m_pOverlay->Show();
}

void CribbageBoardDisplay::Hide() {
    kivView::Hide();
    for (auto& seat : m_apPegs)
        for (auto& peg : seat) peg->Hide();
    if (m_pOverlay) m_pOverlay->Hide();
}

// Only the displays and the turn order are reset; positions are read from the state, so its peg
// holes must be back at -1 first for the pegs to stand at their starts.
void CribbageBoardDisplay::ResetPegs() {
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++) {
        m_anNextPeg[seat] = 0;
        // Track 1 starts on the far side and so lies higher: its pegs get 4, 5 and 6, those of
        // track 0 get 2, 3 and 4.
        const int base = TrackOf(seat) == 1 ? 4 : 2;
        for (int peg = 0; peg < cribbage_board::kPegsPerSeat; peg++) {
            CribbagePegDisplay* display = m_apPegs[seat][peg].get();
            display->SetMotion(nullptr);
            display->SetCycle(nullptr);
            display->SetCel(0);
            const CribbagePoint p = GetPegPosition(seat, peg);
            display->SetPosition(p.x, p.y);
            display->SetPriority(peg + base);
        }
    }
}

// The turn order is not read from the state but derived from the holes. With holes 10 and 4, peg 1
// moves next and peg 0 is treated as the one that moved last, which restores the drawing order.
// While a peg is still off the board the priorities are left alone.
void CribbageBoardDisplay::RestoreNextPegs() {
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++) {
        const int32_t* holes = m_table.GetState().Player(seat).m_aPegHoles;
        m_anNextPeg[seat] = cribbage_board::RearPeg(holes);
        if (holes[0] >= 0 && holes[1] >= 0) SetPegPriorities(seat, 1 - m_anNextPeg[seat]);
    }
}

CribbagePoint CribbageBoardDisplay::GetPegPosition(int seat, int peg) const {
    if (peg == cribbage_board::kGamesPeg) return GetGamesPegPosition(seat);
    const int track = TrackOf(seat);
    const int hole = m_table.GetState().Player(seat).m_aPegHoles[peg == 1 ? 1 : 0];
    if (hole < 0) return Anchored(cribbage_board::StartPosition(track, peg));
    return Anchored(cribbage_board::Hole(track, hole));
}

CribbagePoint CribbageBoardDisplay::GetGamesPegPosition(int seat) const {
    const CribbageState& state = m_table.GetState();
    return Anchored(cribbage_board::GamesPosition(TrackOf(seat), state.Player(seat).m_nGamesWon,
                                                  state.IsSevenGameMatch()));
}

CribbagePegDisplay* CribbageBoardDisplay::GetPeg(int seat, int peg) const {
    if (seat < 0 || seat >= CRIBBAGE_NUM_PLAYERS || peg < 0 || peg >= cribbage_board::kPegsPerSeat)
        return nullptr;
    return m_apPegs[seat][peg].get();
}

CribbagePegDisplay* CribbageBoardDisplay::GetMovingPeg(int seat) const {
    return GetPeg(seat, GetNextPeg(seat));
}

int CribbageBoardDisplay::GetNextPeg(int seat) const {
    return seat >= 0 && seat < CRIBBAGE_NUM_PLAYERS ? m_anNextPeg[seat] : 0;
}

// The seat's score must already include the new points. The state changes at once, but the turn
// does not pass until FinishPegMove, so GetMovingPeg names the same peg throughout the motion. A
// second call before that would move this peg again rather than the other.
CribbagePoint CribbageBoardDisplay::AdvancePeg(int seat) {
    CribbagePlayerState& player = m_table.GetState().Player(seat);
    int hole = player.m_nScore - 1;
    if (hole < 0) {
        CRIBBAGE_BOARD_ASSERT("value>=0");
        hole = 0;
    }
    // A score past 121 still ends in the game hole: 124 gives 123, cut to 120.
    if (hole >= cribbage_board::kHoles) hole = cribbage_board::kHoles - 1;
    player.m_aPegHoles[GetNextPeg(seat)] = hole;
    return Anchored(cribbage_board::Hole(TrackOf(seat), hole));
}

// `moved` must be 0 or 1, as 1 - moved names the other scoring peg. A result of -1 keeps that
// peg's present priority.
void CribbageBoardDisplay::SetPegPriorities(int seat, int moved) {
    const int32_t* holes = m_table.GetState().Player(seat).m_aPegHoles;
    const cribbage_board::PegPriorities p =
        cribbage_board::PriorityAfterMove(TrackOf(seat), holes[moved], holes[1 - moved]);
    if (p.moved >= 0) m_apPegs[seat][moved]->SetPriority(p.moved);
    if (p.other >= 0) m_apPegs[seat][1 - moved]->SetPriority(p.other);
}

void CribbageBoardDisplay::FinishPegMove(int seat) {
    if (seat < 0 || seat >= CRIBBAGE_NUM_PLAYERS) return;
    // The priorities come before the switch, while m_anNextPeg still names the peg that landed.
    SetPegPriorities(seat, m_anNextPeg[seat]);
    m_anNextPeg[seat] = 1 - m_anNextPeg[seat];
}

// ---- CribbagePegPointsDisplay

namespace cribbage_peg_points {

// Left of the scoring seat's row of played cards (from x 315), clear of them: north's bubble
// ends above the pack (from y 226), south's starts below the Go button (to y 327).
constexpr int kX = 132;
constexpr int kUpperBottom = 225;
constexpr int kLowerY = 333;
// The bubble's picture: a 16-pixel frame around lines of 18.
constexpr int kFrame = 16;
constexpr int kLineStep = 18;
constexpr int kPriority = 50;
constexpr int kFont = 31;

std::string Format(const char* key, int value) {
    return FormatText(GetString(key), {value});
}

}  // namespace cribbage_peg_points

CribbagePegPointsDisplay::CribbagePegPointsDisplay(CribbageTable& table) : m_table(table) {}

CribbagePegPointsDisplay::~CribbagePegPointsDisplay() = default;

// Heels and go give one fixed line each, with heels taking precedence; otherwise the lines come
// from the peg parts in the state. As ScoreTrick fills them, pairs exclude a run and 31 excludes
// both fifteen and last card, so three lines are enough, for example fifteen, a pair and last
// card.
void CribbagePegPointsDisplay::ShowPoints(bool heels, bool go, int goSeat) {
    using namespace cribbage_peg_points;
    const CribbageState& state = m_table.GetState();
    const CribbagePegParts& peg = state.gameState.m_peg;
    std::string lines[3];
    int n = 0;
    if (heels) {
        lines[n++] = GetString("SID_CRIBBAGE_HEELSFOR2");
    } else if (go) {
        lines[n++] = GetString(goSeat == -1 ? "SID_CRIBBAGE_GO" : "SID_CRIBBAGE_GOFOR1");
    } else {
        static const char* const kPairKeys[3] = {
            "SID_CRIBBAGE_PAIRFOR_FORMAT", "SID_CRIBBAGE_THREEFOR_FORMAT", "SID_CRIBBAGE_FOURFOR_FORMAT"};
        static const char* const kRunKeys[5] = {"SID_CRIBBAGE_RUN3FOR_FORMAT", "SID_CRIBBAGE_RUN4FOR_FORMAT",
                                                "SID_CRIBBAGE_RUN5FOR_FORMAT", "SID_CRIBBAGE_RUN6FOR_FORMAT",
                                                "SID_CRIBBAGE_RUN7FOR_FORMAT"};
        if (peg.m_nPegFifteen && n < 3)
            lines[n++] = Format("SID_CRIBBAGE_FIFTEENFOR_FORMAT", peg.m_nPegFifteen);
        if (peg.m_nPegPairs && n < 3) {
            // The points tell the kind: 2 is a pair, 6 three alike, 12 four alike.
            const int k = peg.m_nPegPairs >= 12 ? 2 : peg.m_nPegPairs >= 6 ? 1 : 0;
            lines[n++] = Format(kPairKeys[k], peg.m_nPegPairs);
        }
        if (peg.m_nPegRun >= 3 && peg.m_nPegRun <= 7 && n < 3)
            lines[n++] = Format(kRunKeys[peg.m_nPegRun - 3], peg.m_nPegRun);
        if (peg.m_nPegThirtyOne && n < 3)
            lines[n++] = Format("SID_CRIBBAGE_31FOR_FORMAT", peg.m_nPegThirtyOne);
        if (peg.m_nPegLastCard && n < 3)
            lines[n++] = Format("SID_CRIBBAGE_LASTCARDFOR_FORMAT", peg.m_nPegLastCard);
    }
    // With nothing to list the bubble stays as it was, shown or hidden.
    if (n == 0) return;
    const int current = state.GetCurrentPlayer();
    bool upper = false;
    // Heels appear on the side opposite the current player, a play on the current player's own
    // side. A go follows goSeat, and -1 falls to the upper side.
    if (heels)
        upper = current != 1;
    else if (go)
        upper = goSeat != 0;
    else
        upper = current == 1;
    // The upper bubble grows upwards from a fixed bottom edge: one line puts its top at 225 - 34 =
    // 191, three lines at 155. The lower one keeps its top and grows downwards.
    const int y = upper ? kUpperBottom - (kFrame + kLineStep * n) : kLowerY;
    // Bubble pictures for one, two and three lines are numbered in a row.
    SetView(heels || go ? CRIBBAGE_BUBBLE : CRIBBAGE_BUBBLE + n - 1);
    if (!IsAdded()) Init();
    SetPosition(kX, y);
    SetPriority(kPriority);
    kivView::Show();
    m_nLines = n;
    for (int k = 0; k < 3; k++) {
        std::unique_ptr<kivText>& text = m_apLines[k];
        if (k >= n) {
            if (text) text->Hide();
            continue;
        }
        // Text objects are made when first needed and then kept. A shorter bubble hides the
        // surplus ones, so GetLine can return a line that is not in use; GetLineCount tells how
        // many are.
        if (!text) {
            text = std::make_unique<kivText>();
            text->Setup("", kFont, 150, 15, 0, 0, kPriority + 1, ALIGN_LEFT | ALIGN_TOP, -1);
        }
        text->SetText(lines[k].c_str());
        text->SetPosition(kX + 15, y + 8 + kLineStep * k);
        text->Show();
    }
}

void CribbagePegPointsDisplay::Hide() {
    kivView::Hide();
    for (auto& text : m_apLines)
        if (text) text->Hide();
    m_nLines = 0;
}

#undef CRIBBAGE_BOARD_ASSERT
