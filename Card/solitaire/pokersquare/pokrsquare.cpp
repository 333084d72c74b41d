/*
 * Scores a five by five square as ten poker lines and lays out its piles. Each full line is
 * ordered by rank, classified by flush, straight and rank groups, and turned into points by table;
 * GetScore adds up the rows and columns. The classifying helpers rely on the ordering step,
 * because they look only at neighbouring cards or fixed places in the line.
 */
#include "Card/solitaire/pokersquare/pokrsquare.h"

#include <algorithm>

#include "Card/solitaire/solbuttons.h"
#include "Card/solitaire/solcard.h"
#include "Card/solitaire/sollayout.h"
#include "kivlib/kivbutton.h"

namespace {

constexpr int kType = 25;
constexpr int kCells = 25;
constexpr int kDiscards = 5;
constexpr int kWinningScore = 100;

constexpr int kColumnXs[5] = {130, 220, 310, 400, 490};
constexpr int kRowYs[5] = {2, 116, 230, 344, 458};

// Ranks grouped: the sizes of the runs of equal ranks in the ordered line, largest first.
std::array<int, 5> GroupSizes(const PokerLine& ordered) {
    // Needs equal ranks side by side. K K 7 7 7 has runs of 2 and 3, sorted to 3, 2, 0, 0, 0; the
    // zero filling lets callers read the second group without a check.
    std::array<int, 5> sizes{};
    int groups = 0;
    for (int i = 0; i < 5;) {
        int j = i;
        while (j < 5 && ordered[j].nRank == ordered[i].nRank) ++j;
        sizes[groups++] = j - i;
        i = j;
    }
    std::sort(sizes.begin(), sizes.end(), std::greater<>());
    return sizes;
}

bool IsLineFlush(const PokerLine& ordered) {
    for (const PokerSquareCard& card : ordered)
        if (card.nSuit != ordered[0].nSuit) return false;
    return true;
}

// Each card should be one lower than the card before it, with one exception allowed for the ace. K
// Q J 10 A expects 9 in the last place and finds 1, the accepted mismatch; 5 4 3 2 A has none. Any
// pair breaks the run.
bool IsLineStraight(const PokerLine& ordered) {
    const int high = ordered[0].nRank;
    int mismatch = -1;
    for (int i = 1; i < 5; ++i)
        if (ordered[i].nRank != high - i) {
            if (mismatch >= 0) return false;
            mismatch = i;
        }
    // King, queen, jack, ten and the ace below them.
    return mismatch < 0 || (high == 13 && mismatch == 4 && ordered[4].nRank == 1);
}

}  // namespace

PokerLine OrderByRank(const PokerLine& line) {
    PokerLine ordered{};
    int size = 0;
    for (const PokerSquareCard& card : line) {
        int at = 0;
        // Insertion from the low end. A card not below the current highest goes straight to the
        // front; others step over lower ranks only. 5, 9, 5 becomes 5, then 9 5, then 9 5 5.
        if (size > 0 && card.nRank < ordered[0].nRank) {
            at = size;
            while (at > 0 && ordered[at - 1].nRank < card.nRank) --at;
        }
        for (int i = size; i > at; --i) ordered[i] = ordered[i - 1];
        ordered[at] = card;
        ++size;
    }
    return ordered;
}

// The order of tests matters where kinds overlap: a royal flush is also a straight flush, a
// straight flush is also a flush and a straight, a full house contains three of a kind, and two
// pairs contain one.
PokerHandKind ClassifyPokerLine(const PokerLine& line) {
    const PokerLine ordered = OrderByRank(line);
    const bool flush = IsLineFlush(ordered);
    const bool straight = IsLineStraight(ordered);
    if (flush && straight && ordered[0].nRank == 13 && ordered[4].nRank == 1) return POKER_ROYAL_FLUSH;
    if (flush && straight) return POKER_STRAIGHT_FLUSH;
    const std::array<int, 5> groups = GroupSizes(ordered);
    if (groups[0] == 4) return POKER_FOUR_KIND;
    if (groups[0] == 3 && groups[1] == 2) return POKER_FULL_HOUSE;
    if (flush) return POKER_FLUSH;
    if (straight) return POKER_STRAIGHT;
    if (groups[0] == 3) return POKER_THREE_KIND;
    if (groups[0] == 2 && groups[1] == 2) return POKER_TWO_PAIR;
    if (groups[0] == 2) return POKER_ONE_PAIR;
    return POKER_NOTHING;
}

int GetPokerPoints(PokerHandKind kind) {
    // Indexed by the enum, so both must keep the same order. The points do not fall steadily: a
    // straight earns 25, more than a full house (20) or a flush (10).
    static constexpr int kPoints[] = {100, 60, 30, 20, 10, 25, 15, 5, 2, 0};
    return kPoints[kind];
}

int ScorePokerLine(const PokerLine& line) {
    return GetPokerPoints(ClassifyPokerLine(line));
}

// ---- The game

PokrSquare::PokrSquare(SolitaireHost& host) : SolSquare(host, kType, kCells, kDiscards) {}

SolHand* PokrSquare::NewPile() {
    return new PokrSquareHand(*this);
}

void PokrSquare::AfterDeal() {
    if (kivButton* button = GetNewGameButton()) button->SetPosition(700, 527);
    if (kivButton* button = GetUndoButton()) button->SetPosition(17, 527);
}

std::array<int, 5> PokrSquare::GetLineCells(int line) {
    std::array<int, 5> cells{};
    for (int i = 0; i < 5; ++i) cells[i] = line < 5 ? line * 5 + i : line - 5 + 5 * i;
    return cells;
}

int PokrSquare::GetScore() {
    int score = 0;
    for (int line = 0; line < 10; ++line) {
        PokerLine cards{};
        // Lines with gaps add nothing, so the score can be asked for at any time. Each card counts
        // twice, in its row and its column.
        if (ReadLine(GetLineCells(line), cards) == 5) score += ScorePokerLine(cards);
    }
    return score;
}

bool PokrSquare::IsWon() {
    // Settled once the square is full, so the win shows as soon as the last cell fills.
    if (HasMovesLeft()) return false;
    // The stored score is set here only once no moves remain; exactly 100 already wins.
    m_nScore = GetScore();
    return m_nScore >= kWinningScore;
}

// ---- The pile

namespace {

// Piles 0 to 24 are the cells, row by row as GetLineCells numbers them, 25 is the turned card and
// 26 the discards, whose limit of 5 equals kDiscards.
constexpr std::array<SolPileLayout, 7> kLayout = {{
    SquareRow(0, 4, kRowYs[0], kColumnXs),
    SquareRow(5, 9, kRowYs[1], kColumnXs),
    SquareRow(10, 14, kRowYs[2], kColumnXs),
    SquareRow(15, 19, kRowYs[3], kColumnXs),
    SquareRow(20, 24, kRowYs[4], kColumnXs),
    {.nFirst = 25,
     .nLast = 25,
     .nKind = SOL_FLIP,
     .nHomeX = 582,
     .nHomeY = 45,
     .nDirection = 0,
     .bSpread = false,
     .nMaxCards = 1,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .bOutline = true},
    {.nFirst = 26,
     .nLast = 26,
     .nKind = SOL_WASTE,
     .nHomeX = 625,
     .nHomeY = 202,
     .nDirection = 0,
     .nMaxCards = 5,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .nLock = 2,
     .bOutline = true},
}};

constexpr int kFanStepDown = 32;
constexpr int kFanStepRight = 20;

}  // namespace

void PokrSquareHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}

// Three cards in a downward fan move the next place by 96 pixels. A direction other than 0 or 1
// leaves it alone.
void PokrSquareHand::AdvanceFan() {
    if (GetDirection() == 0) SetNextY(GetNextY() + kFanStepDown);
    if (GetDirection() == 1) SetNextX(GetNextX() + kFanStepRight);
}

// Must mirror AdvanceFan step for step, or the next card lands off its place after one is taken
// back.
void PokrSquareHand::RetreatFan() {
    if (GetDirection() == 0) SetNextY(GetNextY() - kFanStepDown);
    if (GetDirection() == 1) SetNextX(GetNextX() - kFanStepRight);
}
