// The classic Cribbage table's five dialogs: the standings at a game's end, a count's breakdown
// row by row, the muggins entry and its twin for the quick-count pass, and the quick counts.
#pragma once

#include "Card/cribbage/cribbagedialogs.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivdialogbox.h"
#include "kivlib/kiveditbox.h"

class kivEvent;
class kivText;
class kivView;
struct CribCountParts;

constexpr int CRIB_MAX_ROWS = 15;

// One row of a count's breakdown: its format key and the points it adds.
struct CribScoreRow {
    const char* key = "";
    int adds = 0;
};
// The rows of a count in order (a pair with runs of 6 as one double run); returns how many.
int CribBuildScoreRows(const CribCountParts& parts, CribScoreRow rows[CRIB_MAX_ROWS]);

class CribStandingsDialog : public kivDialogBox {
public:
    CribStandingsDialog() : kivDialogBox(true, nullptr) {}
    void Init() override;
    void ShowStandings();
    void HideStandings();
    // A new game starts.
    void OnButtonClicked(int32_t id) override;
    kivButton* GetOkButton() const { return m_pOk; }
    kivView* GetMarker() const { return m_pMarker; }

private:
    kivButton* m_pOk = nullptr;
    kivView* m_pMarker = nullptr;
};

class CribScoreOkayButton : public kivButton {
public:
    // The count is pegged, or play goes on.
    void Click() override;
};

class CribHandScoreDialog : public kivDialogBox {
public:
    CribHandScoreDialog() : kivDialogBox(true, nullptr) {}
    void Setup(int rowCount, bool isCrib);
    void ShowDialog();
    void SetSizeClass(int size) { m_nSizeClass = size; }
    int GetSizeClass() const { return m_nSizeClass; }
    int GetRowCount() const { return m_nRowCount; }
    kivText* GetRow(int i) const { return i >= 0 && i < CRIB_MAX_ROWS ? m_pRows[i] : nullptr; }
    CribScoreOkayButton* GetOkButton() const { return m_pOkayButton; }

private:
    CribScoreOkayButton* m_pOkayButton = nullptr;
    kivText* m_pRows[CRIB_MAX_ROWS] = {};
    int m_nRowCount = 0;
    int m_nRunningTotal = 0;
    int m_nSizeClass = 0;
};

class MugginsOkayButton : public kivButton {
public:
    void Click() override;
};

class MugginsScoreDialog : public kivDialogBox {
public:
    MugginsScoreDialog() : kivDialogBox(true, nullptr) {}
    void Setup(int points, bool isCrib);
    void ShowDialog();
    // -1 while the box is empty.
    int GetEnteredScore();
    // entry - points, the seats credited as muggins rules.
    int JudgeEntry();
    void Finish();
    CribbageMugginsEditBox* GetEditBox() const { return m_pEditBox; }
    MugginsOkayButton* GetOkButton() const { return m_pOkayButton; }
    int GetPoints() const { return m_nPoints; }

private:
    bool m_bCrib = false;
    int m_nEntered = -1;
    int m_nPoints = 0;
    MugginsOkayButton* m_pOkayButton = nullptr;
    kivText* m_pLabel = nullptr;
    CribbageMugginsEditBox* m_pEditBox = nullptr;
};

class QuickMugginsOkayButton : public kivButton {
public:
    void Click() override;
};

class QuickMugginsScoreDialog : public kivDialogBox {
public:
    QuickMugginsScoreDialog() : kivDialogBox(true, nullptr) {}
    void Setup(int points, bool isCrib);
    void ShowDialog();
    int GetEnteredScore();
    CribbageMugginsEditBox* GetEditBox() const { return m_pEditBox; }
    QuickMugginsOkayButton* GetOkButton() const { return m_pOkayButton; }
    int GetPoints() const { return m_nPoints; }

private:
    bool m_bCrib = false;
    int m_nEntered = -1;
    int m_nPoints = 0;
    QuickMugginsOkayButton* m_pOkayButton = nullptr;
    kivText* m_pLabel = nullptr;
    CribbageMugginsEditBox* m_pEditBox = nullptr;
};

class CribQuickCountsDialogOkayButton : public kivButton {
public:
    void Click() override;
};

class CribQuickCountsDialog : public kivDialogBox {
public:
    CribQuickCountsDialog() : kivDialogBox(true, nullptr) {}
    void Init() override;
    void ShowDialog();
    kivText* GetName(int row) const { return m_pNames[row]; }
    kivText* GetScore(int row) const { return m_pScores[row]; }
    CribQuickCountsDialogOkayButton* GetOkButton() const { return m_pOkayButton; }

private:
    CribQuickCountsDialogOkayButton* m_pOkayButton = nullptr;
    kivText* m_pNames[3] = {};
    kivText* m_pScores[3] = {};
};
