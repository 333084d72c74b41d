// The Cribbage table's dialogs: the standings at the end of a game, the score of a hand or crib
// item by item, a human's own count under muggins (alone, or as an entry before the quick
// counts) and the summary of the quick counts.
#pragma once

#include <memory>

#include "Card/cribbage/cribbagestate.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivdialogbox.h"
#include "kivlib/kiveditbox.h"

class CribbageTable;
class kivEvent;
class kivText;
class kivView;

// One line of a hand score: its text key and the points it adds.
struct CribbageScoreLine {
    const char* key = "";
    int adds = 0;
};
constexpr int CRIBBAGE_MAX_SCORE_LINES = 15;

// The lines of a count, fifteens, pairs and runs (a double run as one line), flush and nobs;
// returns how many.
int CribbageBuildScoreLines(const CribbageCountParts& parts,
                            CribbageScoreLine lines[CRIBBAGE_MAX_SCORE_LINES]);
// 0 up to four lines, 1 up to seven, 2 from eight.
int CribbageScoreDialogSize(int lines);

class CribbageStandingsDialog : public kivDialogBox {
public:
    explicit CribbageStandingsDialog(CribbageTable& table) : kivDialogBox(true, nullptr), m_table(table) {}
    void Init() override;
    void ShowStandings();
    void HideStandings();
    void OnButtonClicked(int32_t id) override;
    kivView* GetMark() const { return m_pMark; }
    kivButton* GetOkButton() const { return m_pOk; }

private:
    CribbageTable& m_table;
    kivButton* m_pOk = nullptr;
    kivView* m_pMark = nullptr;
};

class CribbageScoreOkayButton : public kivButton {
public:
    explicit CribbageScoreOkayButton(CribbageTable& table) : m_table(table) {}
    // Pegs the count (or lets a computer remark on nothing) and closes the dialog.
    void Click() override;

private:
    CribbageTable& m_table;
};

class CribbageHandScoreDialog : public kivDialogBox {
public:
    explicit CribbageHandScoreDialog(CribbageTable& table) : kivDialogBox(true, nullptr), m_table(table) {}
    void Setup(bool isCrib);
    void ShowDialog();
    int GetSize() const { return m_nSize; }
    int GetLineCount() const { return m_nLines; }
    kivText* GetLine(int k) const { return k >= 0 && k < CRIBBAGE_MAX_SCORE_LINES ? m_apLines[k] : nullptr; }
    CribbageScoreOkayButton* GetOkButton() const { return m_pOk; }
    int GetPlaceY() const { return m_nY; }

private:
    CribbageTable& m_table;
    CribbageScoreOkayButton* m_pOk = nullptr;
    kivText* m_apLines[CRIBBAGE_MAX_SCORE_LINES] = {};
    int m_nLines = 0;
    int m_nSize = 0;
    int m_nY = 0;
};

// Takes digits and the delete-before-caret key; other typed keys change nothing. The classic
// Cribbage's count dialogs take it too.
class CribbageMugginsEditBox : public kivEditBox {
public:
    void HandleEvent(kivEvent& event) override;
    // The number typed; -1 while the entry is empty.
    int ReadEntry();
};

class CribbageMugginsOkayButton : public kivButton {
public:
    explicit CribbageMugginsOkayButton(CribbageTable& table) : m_table(table) {}
    void Click() override;

private:
    CribbageTable& m_table;
};

// A human counts his own hand or crib under muggins.
class CribbageMugginsScoreDialog : public kivDialogBox {
public:
    explicit CribbageMugginsScoreDialog(CribbageTable& table) : kivDialogBox(true, nullptr), m_table(table) {}
    void Setup(int points, bool isCrib);
    // -1 while the entry is empty.
    int GetEnteredScore();
    // Judges the entry and goes on; the dialog then closes.
    void Finish();
    CribbageMugginsEditBox* GetEntry() const { return m_pEntry; }
    CribbageMugginsOkayButton* GetOkButton() const { return m_pOk; }

private:
    CribbageTable& m_table;
    CribbageMugginsEditBox* m_pEntry = nullptr;
    CribbageMugginsOkayButton* m_pOk = nullptr;
    int m_nPoints = 0;
    int m_nEntered = -1;
    bool m_bCrib = false;
};

class CribbageQuickMugginsOkayButton : public kivButton {
public:
    explicit CribbageQuickMugginsOkayButton(CribbageTable& table) : m_table(table) {}
    void Click() override;

private:
    CribbageTable& m_table;
};

// A human's guess at one of his counts before the quick counts are shown.
class CribbageQuickMugginsScoreDialog : public kivDialogBox {
public:
    explicit CribbageQuickMugginsScoreDialog(CribbageTable& table)
        : kivDialogBox(true, nullptr), m_table(table) {}
    void Setup(int seat, int points, bool isCrib);
    int GetEnteredScore();
    int GetSeat() const { return m_nSeat; }
    bool IsCrib() const { return m_bCrib; }
    CribbageMugginsEditBox* GetEntry() const { return m_pEntry; }
    CribbageQuickMugginsOkayButton* GetOkButton() const { return m_pOk; }

private:
    CribbageTable& m_table;
    CribbageMugginsEditBox* m_pEntry = nullptr;
    CribbageQuickMugginsOkayButton* m_pOk = nullptr;
    int m_nSeat = 0;
    int m_nPoints = 0;
    bool m_bCrib = false;
};

class CribbageQuickCountsDialogOkayButton : public kivButton {
public:
    explicit CribbageQuickCountsDialogOkayButton(CribbageTable& table) : m_table(table) {}
    void Click() override;

private:
    CribbageTable& m_table;
};

// The three counts of a hand at once: both hands and the crib.
class CribbageQuickCountsDialog : public kivDialogBox {
public:
    explicit CribbageQuickCountsDialog(CribbageTable& table) : kivDialogBox(true, nullptr), m_table(table) {}
    void Init() override;
    kivText* GetName(int row) const { return m_apNames[row]; }
    kivText* GetPoints(int row) const { return m_apPoints[row]; }
    CribbageQuickCountsDialogOkayButton* GetOkButton() const { return m_pOk; }

private:
    CribbageTable& m_table;
    CribbageQuickCountsDialogOkayButton* m_pOk = nullptr;
    kivText* m_apNames[3] = {};
    kivText* m_apPoints[3] = {};
};
