// One meld row of a team's rack: a picture that tells how many cards the meld holds, whether and
// how many wild cards, with the rank's caption; pressed, it fans the meld's cards out. A dragged
// card lights the views it could go to.
#pragma once

#include "Card/canasta/canastaposition.h"
#include "kivlib/kivbutton.h"

class CanastaCardDisplay;
class CanastaTable;
class kivView;

class CanastaMeldDisplay : public kivButton {
public:
    explicit CanastaMeldDisplay(CanastaTable& table) : m_table(table) {}
    ~CanastaMeldDisplay() override;

    void Init(int team, int row);
    // The picture, digits and caption for the meld as it stands.
    void Show() override;
    void Hide() override;
    // Pressed fans the cards out; any other state folds them.
    void SetState(int32_t state) override;
    // A meld view sends no button event.
    void Click() override {}
    bool FilterEvent(kivEvent& event) override;

    void ShowCards();
    void HideCards();
    // Clear while a dragged card hovers over the view: it then takes no mouse events.
    void SetFree(bool free) { m_bFree = free; }
    bool IsFree() const { return m_bFree; }

    int GetTeam() const { return m_nTeam; }
    int GetRow() const { return m_nRow; }
    kivView* GetCountDigit() const { return m_pCount; }
    kivView* GetWildDigit() const { return m_pWilds; }
    kivView* GetTensDigit() const { return m_pTens; }
    kivView* GetCaption() const { return m_pCaption; }
    CanastaCardDisplay* GetCard(int index) const {
        return index >= 0 && index < CANASTA_ROW_SIZE ? m_apCards[index] : nullptr;
    }

private:
    void HideParts();

    CanastaTable& m_table;
    int m_nTeam = 0;
    int m_nRow = 0;
    bool m_bFree = true;
    kivView* m_pCaption = nullptr;
    kivView* m_pCount = nullptr;
    kivView* m_pWilds = nullptr;
    kivView* m_pTens = nullptr;
    CanastaCardDisplay* m_apCards[CANASTA_ROW_SIZE] = {};
};

// A team's rack: its picture and the meld views of rows 2 to 14.
class CanastaMeldRackDisplay : public kivObject {
public:
    explicit CanastaMeldRackDisplay(CanastaTable& table) : m_table(table) {}
    ~CanastaMeldRackDisplay() override;

    void Init(int team);
    void Show();
    void Hide();

    CanastaMeldDisplay* GetMeld(int row) const {
        return row >= CANASTA_ROW_BLACK_THREES && row <= CANASTA_LAST_RANK_ROW ? m_apMelds[row] : nullptr;
    }
    kivView* GetPicture() const { return m_pPicture; }

private:
    CanastaTable& m_table;
    int m_nTeam = 0;
    CanastaMeldDisplay* m_apMelds[CANASTA_MELD_ROWS] = {};
    kivView* m_pPicture = nullptr;
};
