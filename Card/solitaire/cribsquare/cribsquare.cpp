/*
 * Plays cribbage squares: cards are placed in a four by four grid whose rows and columns score as
 * cribbage hands. The first half holds scoring functions that work on a line of five positions,
 * the last being the turn-up card; the game class builds these lines with GetLine and adds up
 * their points. During play four cards of a line count, and once CheckGameOver has set m_bGameOver
 * the turn-up card joins as the fifth. The summary texts are made by the same scoring functions,
 * so they must be refreshed whenever the cards, the option or the game-over flag change.
 */
#include "Card/solitaire/cribsquare/cribsquare.h"

#include <algorithm>

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/sollayout.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"

namespace {

constexpr const char* kSource = "solgames";
constexpr int kType = 10;
constexpr int kCells = 16;
constexpr int kDiscards = 4;
// Follows directly on the cells 0..15, so it is both the number of the turn-up pile and the count
// of the grid's cells.
constexpr int kTurnUp = 16;
constexpr int kWinningScore = 75;
constexpr int kJack = 11;
constexpr int kSummaryFont = 4;

// Jack, queen and king count ten in fifteens. An empty place has a negative rank and would lower
// the sum, so callers check Present first.
int CountValue(const CribCard& card) {
    return card.nRank > 10 ? 10 : card.nRank;
}

// Bit p of a mask stands for position p of the line, so 15 means the four grid cards and 31 the
// turn-up card as well. A negative rank marks an empty place.
bool Present(const CribLine& line, unsigned mask) {
    for (int p = 0; p < 5; ++p)
        if ((mask >> p & 1) && line[p].nRank < 0) return false;
    return true;
}

int Bits(unsigned mask) {
    int n = 0;
    // Each pass clears the lowest set bit, so the loop runs once per chosen card.
    for (; mask; mask &= mask - 1) ++n;
    return n;
}

// Different ranks are consecutive exactly when their distances from the lowest add up to 0 + 1 + 2
// and so on. For 4, 5, 6 that is 15 - 3 * 4 = 3, as wanted; for 4, 5, 7 it is 4 and no run. The
// ace is low only.
bool IsRun(const CribLine& line, unsigned mask) {
    int count = 0, sum = 0, low = 99;
    bool seen[14] = {};
    for (int p = 0; p < 5; ++p) {
        if (!(mask >> p & 1)) continue;
        const int rank = line[p].nRank;
        // Repeated ranks must be turned away here, because the sum test is valid only for
        // different ranks.
        if (rank < 1 || rank > 13 || seen[rank]) return false;
        seen[rank] = true;
        ++count;
        sum += rank;
        low = std::min(low, rank);
    }
    // The sums for three, four and five cards; -1 can't be reached by any other number of cards.
    const int want = count == 3 ? 3 : count == 4 ? 6 : count == 5 ? 10 : -1;
    return sum - count * low == want;
}

}  // namespace

// Tries each group of two to four cards and gives two points for a total of 15. A jack and four
// fives make 16: four pairs of jack and five, and four groups of three fives. Groups with an empty
// place are passed over, so a partly filled line can score.
int ScoreFifteens(const CribLine& line, int n) {
    int points = 0;
    for (unsigned mask = 1; mask < (1u << n); ++mask) {
        const int size = Bits(mask);
        if (size < 2 || size > 4 || !Present(line, mask)) continue;
        int total = 0;
        for (int p = 0; p < n; ++p)
            if (mask >> p & 1) total += CountValue(line[p]);
        if (total == 15) points += 2;
    }
    // The loop above stops at groups of four, so all five cards together are tested here.
    if (n == 5 && Present(line, 31)) {
        int total = 0;
        for (const CribCard& card : line) total += CountValue(card);
        if (total == 15) points += 2;
    }
    return points;
}

int ScorePairs(const CribLine& line, int n) {
    // Four of a kind is settled first, since the search for triples below would find four of them
    // in it and count 24 instead of 12.
    for (unsigned mask = 1; mask < (1u << n); ++mask) {
        if (Bits(mask) != 4 || !Present(line, mask)) continue;
        int rank = -1;
        bool same = true;
        for (int p = 0; p < n; ++p)
            if (mask >> p & 1) {
                if (rank < 0) rank = line[p].nRank;
                same = same && line[p].nRank == rank;
            }
        if (same) return 12;
    }
    // A line of at most five cards has room for one triple rank, so a single variable is enough to
    // remember it.
    int points = 0, triple = -1;
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c) {
                const int rank = line[a].nRank;
                if (rank >= 0 && line[b].nRank == rank && line[c].nRank == rank) {
                    points += 6;
                    triple = rank;
                }
            }
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b) {
            const int rank = line[a].nRank;
            // The pairs inside a triple are already part of its six points. With 7, 7, 7, 9, 9 the
            // triple gives 6 and only the nines add 2, making 8.
            if (rank >= 0 && line[b].nRank == rank && rank != triple) points += 2;
        }
    return points;
}

int ScoreRuns(const CribLine& line, int n) {
    if (n == 5 && Present(line, 31) && IsRun(line, 31)) return 5;
    // Longer runs go first and end the search, so the threes inside a run of four aren't counted
    // again. Runs of equal length add up: 3, 4, 5, 5 holds two runs of three and gives 6.
    for (int size : {4, 3}) {
        int points = 0;
        for (unsigned mask = 1; mask < (1u << n); ++mask)
            if (Bits(mask) == size && Present(line, mask) && IsRun(line, mask)) points += size;
        if (points > 0) return points;
    }
    return 0;
}

// The four grid cards must all be present and share a suit. The turn-up card can raise the score
// to 5 but can't make up for a grid card of another suit.
int ScoreFlush(const CribLine& line, int n) {
    if (!Present(line, 15)) return 0;
    for (int p = 1; p < 4; ++p)
        if (line[p].nSuit != line[0].nSuit) return 0;
    return n == 5 && line[4].nRank >= 0 && line[4].nSuit == line[0].nSuit ? 5 : 4;
}

// One point for a jack in the grid line that has the turn-up card's suit; the jack as turn-up card
// itself is handled by IsHeels.
int ScoreNobs(const CribLine& line) {
    if (line[4].nRank < 0) return 0;
    for (int p = 0; p < 4; ++p)
        if (line[p].nRank == kJack && line[p].nSuit == line[4].nSuit) return 1;
    return 0;
}

// n is 4 during play and 5 with the turn-up card. The nobs point depends on that fifth card, so it
// is asked for separately.
int ScoreCribLine(const CribLine& line, int n, bool withNobs) {
    return ScoreFifteens(line, n) + ScorePairs(line, n) + ScoreRuns(line, n) + ScoreFlush(line, n) +
           (withNobs ? ScoreNobs(line) : 0);
}

std::string DescribeCribLine(const CribLine& line, int n, bool withNobs) {
    std::string text;
    static const char* const kFifteens[] = {
        "SID_SOLITAIRE_FIFTEEN_TWO",      "SID_SOLITAIRE_FIFTEEN_FOUR",    "SID_SOLITAIRE_FIFTEEN_SIX",
        "SID_SOLITAIRE_FIFTEEN_EIGHT",    "SID_SOLITAIRE_FIFTEEN_TEN",     "SID_SOLITAIRE_FIFTEEN_TWELVE",
        "SID_SOLITAIRE_FIFTEEN_FOURTEEN", "SID_SOLITAIRE_FIFTEEN_SIXTEEN", "SID_SOLITAIRE_FIFTEEN_EIGHTEEN"};
    if (const int fifteens = ScoreFifteens(line, n); fifteens > 0) {
        // Keeps the index inside the table of nine keys: 2 points use entry 0 and 18 points entry
        // 8.
        if (fifteens % 2 == 0 && fifteens <= 18)
            text += GetString(kFifteens[fifteens / 2 - 1]);
        else
            Assert("false", kSource, __LINE__);
    }
    // These are the sums ScorePairs can return for up to five cards; 8 is a triple with a pair and
    // needs two phrases.
    switch (ScorePairs(line, n)) {
        case 0:
            break;
        case 2:
            text += GetString("SID_SOLITAIRE_PAIR_TWO");
            break;
        case 4:
            text += GetString("SID_SOLITAIRE_PAIR_FOUR");
            break;
        case 6:
            text += GetString("SID_SOLITAIRE_THREE_KIND");
            break;
        case 8:
            text += GetString("SID_SOLITAIRE_PAIR_TWO");
            text += GetString("SID_SOLITAIRE_THREE_KIND");
            break;
        case 12:
            text += GetString("SID_SOLITAIRE_FOUR_KIND");
            break;
        default:
            Assert("false", kSource, __LINE__);
            break;
    }
    if (const int runs = ScoreRuns(line, n); runs > 0)
        text += FormatText(GetString("SID_SOLITAIRE_RUN_FORMAT"), {runs});
    if (const int flush = ScoreFlush(line, n); flush > 0)
        text += FormatText(GetString("SID_SOLITAIRE_FLUSH_FORMAT"), {flush});
    if (const int nobs = withNobs ? ScoreNobs(line) : 0; nobs > 0)
        text += FormatText(GetString("SID_SOLITAIRE_NOBS_FORMAT"), {nobs});
    return text;
}

// ---- The game

namespace {

// The text starts hidden, and ShowScoringSummary decides when it appears.
kivText* MakeSummaryText(int id, int x, int y) {
    auto* text = new kivText;
    text->Setup("", kSummaryFont, 54, 77, x, y, 100, 5, id);
    text->SetFont(kSummaryFont, -1, 0xFFEEC4);
    text->SetLeftTopMargin(3, 3);
    text->Hide();
    return text;
}

// Takes the pointer by reference to clear it, so a second call does nothing harmful.
void DeleteText(kivText*& text) {
    if (text) text->Hide();
    delete text;
    text = nullptr;
}

void ShowText(kivText* text, const std::string& string) {
    if (!text) return;
    text->SetText(string.c_str());
    text->Show();
}

}  // namespace

CribSquare::CribSquare(SolitaireHost& host) : SolSquare(host, kType, kCells, kDiscards) {
    // The steps of 84 and 118 are those of the grid's columns and rows in the pile layout; if the
    // grid moves, these positions have to move with it.
    for (int c = 0; c < 4; ++c)
        m_apColumnTexts[c] = MakeSummaryText(kCribSummaryColumnId + c, 122 + 84 * c, 0);
    for (int r = 0; r < 4; ++r) m_apRowTexts[r] = MakeSummaryText(kCribSummaryRowId + r, 54, 97 + 118 * r);
    m_pHeelsText = MakeSummaryText(kCribHeelsTextId, 458, 0);
}

CribSquare::~CribSquare() {
    for (kivText*& text : m_apColumnTexts) DeleteText(text);
    for (kivText*& text : m_apRowTexts) DeleteText(text);
    DeleteText(m_pHeelsText);
}

SolHand* CribSquare::NewPile() {
    return new CribSquareHand(*this);
}

void CribSquare::ReadOptions() {
    SolSquare::ReadOptions();
    m_bScoringSummary = GetOption(1) ? 1 : 0;
    ShowScoringSummary();
}

void CribSquare::AfterDeal() {
    // The undo button keeps its place: lower down the menu bar would cover it.
    if (kivButton* button = GetNewGameButton()) button->SetPosition(700, 547);
}

CribLine CribSquare::GetLine(int line) {
    std::array<int, 5> cells{};
    for (int p = 0; p < 5; ++p) cells[p] = p == 4 ? kTurnUp : line < 4 ? 4 * line + p : line - 4 + 4 * p;
    CribLine cards{};
    ReadLine(cells, cards);
    return cards;
}

bool CribSquare::IsHeels() {
    SolHand* turnUp = GetHand(kTurnUp);
    const SolCard* starter = turnUp ? turnUp->GetTopCard() : nullptr;
    return m_bGameOver && starter && starter->GetRank() == kJack;
}

int CribSquare::GetScore() {
    if (!m_bGameOver && IsOverOrUntouched()) return 0;
    const int n = m_bGameOver ? 5 : 4;
    int score = 0;
    for (int line = 0; line < 8; ++line) {
        const CribLine cards = GetLine(line);
        bool full = true;
        // A line with a gap adds nothing to the score, although the scoring functions could find
        // points in its cards.
        for (int p = 0; p < n; ++p) full = full && cards[p].nRank >= 0;
        if (full) score += ScoreCribLine(cards, n, m_bGameOver);
    }
    return score + (IsHeels() ? 2 : 0);
}

bool CribSquare::IsWon() {
    if (!m_bGameOver) return false;
    // The turn-up card is drawn only now, when the grid is finished and before the score is taken.
    // The size check prevents another draw once the pile has its card.
    if (SolStock* stock = GetStock(); stock && GetHand(kTurnUp) && GetHand(kTurnUp)->Size() == 0)
        stock->DrawCards();
    m_nScore = GetScore();
    return m_nScore >= kWinningScore;
}

void CribSquare::CheckGameOver() {
    m_host.EnableSaveMenu(true);
    const bool undo = !IsOverOrUntouched() && GetDeck()->m_nMoveCounter >= 1;
    m_host.EnableUndoItem(undo);
    EnableUndoButton(undo);
    if (!HasMovesLeft()) {
        RecordTime(false);
        // Must be set before IsWon, which otherwise returns false at once, and which needs the
        // flag for the five-card score and the heels.
        m_bGameOver = true;
        m_host.SetRoomScriptState(IsWon() ? SOL_STATE_WON : SOL_STATE_RESULT, 0);
    }
    // Comes after the end-of-game branch, so that the texts already include the turn-up card.
    ShowScoringSummary();
    ShowPlayableCards();
}

void CribSquare::ApplyOptions() {
    SolSquare::ApplyOptions();
    ShowScoringSummary();
}

void CribSquare::Undo() {
    SolSquare::Undo();
    ShowScoringSummary();
}

void CribSquare::ShowScoringSummary() {
    std::array<kivText*, 8> texts{};
    for (int i = 0; i < 4; ++i) {
        texts[i] = m_apRowTexts[i];
        // Rows first, then columns: the same order as GetLine's line numbers, which index this
        // array below.
        texts[4 + i] = m_apColumnTexts[i];
    }
    if (!m_bScoringSummary) {
        for (kivText* text : texts)
            if (text) text->Hide();
        if (m_pHeelsText) m_pHeelsText->Hide();
        return;
    }
    if (!m_bGameOver && IsOverOrUntouched()) {
        for (kivText* text : texts) ShowText(text, "");
        ShowText(m_pHeelsText, "");
        return;
    }
    const int n = m_bGameOver ? 5 : 4;
    for (int line = 0; line < 8; ++line)
        ShowText(texts[line], DescribeCribLine(GetLine(line), n, m_bGameOver));
    ShowText(m_pHeelsText, IsHeels() ? GetString("SID_SOLITAIRE_HEELS_2POINTS") : "");
}

// ---- The pile

namespace {

constexpr int kColumnXs[4] = {110, 194, 278, 362};

// The cells are numbered row by row from the top left, and GetLine's arithmetic depends on that.
// Pile 16 takes the turn-up card and pile 17 up to four discards, matching kTurnUp and kDiscards.
constexpr std::array<SolPileLayout, 6> kLayout = {{
    SquareRow(0, 3, 78, kColumnXs),
    SquareRow(4, 7, 196, kColumnXs),
    SquareRow(8, 11, 314, kColumnXs),
    SquareRow(12, 15, 432, kColumnXs),
    {.nFirst = 16,
     .nLast = 16,
     .nKind = SOL_FLIP,
     .nHomeX = 532,
     .nHomeY = 140,
     .nDirection = 0,
     .bSpread = false,
     .nMaxCards = 1,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .bOutline = true},
    {.nFirst = 17,
     .nLast = 17,
     .nKind = SOL_WASTE,
     .nHomeX = 577,
     .nHomeY = 269,
     .nDirection = 0,
     .nMaxCards = 4,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .nLock = 2,
     .bOutline = true},
}};

}  // namespace

void CribSquareHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}
