// The score sheet of the rubber (or of the four deals): the bonuses above the line, each game's
// or deal's trick points below it and the running totals, "we" for North-South and "they" for
// East-West, with the winner's mark and the replay's mark. Its OK lets the turn flow go on or
// ends a replay.
#pragma once

#include "Card/trick/trickstandingsdialog.h"

class BridgeTable;

constexpr int BRIDGE_SCORE_SHEET_ROWS = 11;

enum : int {
    BRIDGE_SCORE_SHEET_OK = 0,
    BRIDGE_SCORE_SHEET_REVIEW = 1,
};

class BridgeRubberScoreDialog : public TrickStandingsDialog {
public:
    explicit BridgeRubberScoreDialog(BridgeTable& table);

    void Init() override;
    // Fills the sheet from the score table and shows it.
    void Update();

    kivText* GetTitle() const { return GetTitleText(); }
    kivText* GetRowLabel(int row) const { return m_apRowLabels[row]; }
    kivText* GetWeValue(int row) const { return m_apWeValues[row]; }
    kivText* GetTheyValue(int row) const { return m_apTheyValues[row]; }
    kivView* GetWinnerMark() const { return GetWinnerBadge(); }
    kivView* GetReplayMark() const { return GetReplayBadge(); }

private:
    // The replay's title and, in the demonstration, the sheet's own OK.
    void FinishUpdate(bool replay);
    void OpenReview(bool replayEnded) override;
    void EndReplay() override;
    bool IsReplayOver() override;
    bool LetsFlowGoOn() override;

    BridgeTable& m_table;
    kivText* m_pWeHeader = nullptr;
    kivText* m_pTheyHeader = nullptr;
    kivText* m_apRowLabels[BRIDGE_SCORE_SHEET_ROWS] = {};
    kivText* m_apWeValues[BRIDGE_SCORE_SHEET_ROWS] = {};
    kivText* m_apTheyValues[BRIDGE_SCORE_SHEET_ROWS] = {};
};
