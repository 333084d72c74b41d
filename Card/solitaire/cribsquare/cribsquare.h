// Cribbage Square: a square of four by four cells filled from cards turned one at a time; its
// four rows and four columns are cribbage hands, and the card turned after the last cell is
// filled is the starter of all eight. Up to four turned cards may be discarded instead (option
// bit 0 closes the discard pile); option bit 1 shows each line's scoring beside it. 75 points
// win.
#pragma once

#include <array>
#include <string>

#include "Card/solitaire/solsquare.h"

class kivText;

// A scoring line: the four cells, then the turned card; rank 1 (ace) .. 13 and suit 0..3, rank
// -1 where a position has no card.
struct CribCard {
    int nRank = -1;
    int nSuit = 0;
};
using CribLine = std::array<CribCard, 5>;

// Each part of a line's score over its first n positions (4 during play, 5 at the end).
int ScoreFifteens(const CribLine& line, int n);
int ScorePairs(const CribLine& line, int n);
int ScoreRuns(const CribLine& line, int n);
int ScoreFlush(const CribLine& line, int n);
// A jack in the cells of the turned card's suit.
int ScoreNobs(const CribLine& line);
// The line's whole count: fifteens, pairs, runs, flush, and nobs when `withNobs`.
int ScoreCribLine(const CribLine& line, int n, bool withNobs);
// The summary text of a line from its parts' texts.
std::string DescribeCribLine(const CribLine& line, int n, bool withNobs);

constexpr int kCribSummaryColumnId = 1000000;
constexpr int kCribSummaryRowId = 1000005;
constexpr int kCribHeelsTextId = 1000010;

class CribSquare : public SolSquare {
public:
    explicit CribSquare(SolitaireHost& host);
    // Hides and deletes the summary texts.
    ~CribSquare() override;

    void ReadOptions() override;
    void AfterDeal() override;
    void CheckGameOver() override;
    void ApplyOptions() override;
    void Undo() override;
    bool IsWon() override;
    int GetScore() override;
    void ShowScoringSummary() override;
    void SetScoringSummary(bool flag) override { m_bScoringSummary = flag ? 1 : 0; }

    // The cards of a line: rows 0..3, then columns 4..7.
    CribLine GetLine(int line);
    bool IsHeels();
    kivText* GetColumnText(int column) const { return m_apColumnTexts[column]; }
    kivText* GetRowText(int row) const { return m_apRowTexts[row]; }
    kivText* GetHeelsText() const { return m_pHeelsText; }

    uint8_t m_bScoringSummary = 0;

protected:
    SolHand* NewPile() override;

private:
    std::array<kivText*, 4> m_apColumnTexts{};
    std::array<kivText*, 4> m_apRowTexts{};
    kivText* m_pHeelsText = nullptr;
};

class CribSquareHand : public SolSquareHand {
public:
    using SolSquareHand::SolSquareHand;
    void Layout(int index) override;
};
