// The standings at the end of a game of Go Fish: the result, every seat's name and books, and
// a marker on the winner's row (none on a tie). At game over its OK (or Enter) starts the next
// game; Esc puts it away and leaves that to the table's Next Game button.
#pragma once

#include "kivlib/kivdialogbox.h"

class GoFishTable;
class kivButton;
class kivEvent;
class kivText;
class kivView;

constexpr int GOFISH_STANDINGS_OK = 100;
constexpr int GOFISH_STANDINGS_RESULT = 101;
constexpr int GOFISH_STANDINGS_NAME = 102;   // + seat
constexpr int GOFISH_STANDINGS_BOOKS = 110;  // + seat

class GoFishStandingsDialog : public kivDialogBox {
public:
    explicit GoFishStandingsDialog(GoFishTable& table);

    void Init() override;
    // Fills the rows from the live position and shows the dialog.
    void Fill();
    void OnButtonClicked(int32_t id) override;
    void HandleEvent(kivEvent& event) override;
    void SetGameOver(bool gameOver) { m_bGameOver = gameOver; }

    kivButton* GetOkButton();
    kivView* GetWinnerMarker() const { return m_pMarker; }

private:
    GoFishTable& m_table;
    bool m_bGameOver = false;
    kivView* m_pMarker = nullptr;
};
