// The dialog at the end of every Memory Match game: after a solo game the score explained (the
// factors, each count times its factor, the total and the time), after a two-player game the
// winner and both seats' matches. Its OK button lets the room script start the next game.
#pragma once

#include <cstdint>

#include "kivlib/kivbutton.h"
#include "kivlib/kivdialogbox.h"

class MemoryGame;
class kivGroupBox;
class kivText;
class kivView;

// The numbers of a solo score sheet.
struct MemoryScoreSheet {
    int factor = 0;         // for each match
    int missFactor = 0;     // for each miss, taken off
    int tripletFactor = 0;  // for each triplet
    int matchPoints = 0;
    int tripletPoints = 0;
    int missPoints = 0;  // shown without a sign
    int total = 0;
    int minutes = 0;
    int seconds = 0;

    static MemoryScoreSheet Of(int grid, int difficulty, int matches, int triplets, int misses, int ticks);
};

class MemoryDialogOkayButton : public kivButton {
public:
    explicit MemoryDialogOkayButton(MemoryGame& game) : m_game(game) {}
    // Hides the dialog; the room script goes on.
    void Click() override;

private:
    MemoryGame& m_game;
};

class MemoryStandingsDialog : public kivDialogBox {
public:
    static constexpr int kTexts = 25;

    explicit MemoryStandingsDialog(MemoryGame& game);
    ~MemoryStandingsDialog() override;

    // Builds or updates every control for the game just ended.
    void Init() override;
    void ShowContents();
    void Close();

    kivText* GetTitleText() const { return m_pTitle; }
    kivText* GetTimeText() const { return m_pTimeText; }
    kivText* GetTextAt(int n) const { return n >= 0 && n < kTexts ? m_apTexts[n] : nullptr; }
    MemoryDialogOkayButton* GetOkButton() const { return m_pOkButton; }

private:
    void BuildSolo();
    void BuildTwoPlayers();
    kivText* SetText(int n, const char* text, int x, int y, int width, int alignment);
    void SetRules(int width, int y);

    MemoryGame& m_game;
    MemoryDialogOkayButton* m_pOkButton = nullptr;
    kivGroupBox* m_apGroupBoxes[2] = {};
    kivText* m_pTitle = nullptr;
    kivText* m_apTexts[kTexts] = {};
    kivText* m_pTimeText = nullptr;
    kivView* m_pMarker = nullptr;
    int m_nTextsUsed = 0;
    bool m_bSolo = true;
};
