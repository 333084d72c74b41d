// The Crook standings: the round or the winner as title, each seat's name and score, and the
// winner mark beside the leader (hidden on a tie). Its OK goes on with the game.
#pragma once

#include <cstdint>

#include "Card/crook/crookstate.h"
#include "kivlib/kivdialogbox.h"

class CrookTable;
class kivView;

constexpr int CROOK_STANDINGS_OK = 100;

class CrookStandingsDialog : public kivDialogBox {
public:
    explicit CrookStandingsDialog(CrookTable& table) : kivDialogBox(true, nullptr), m_table(table) {}

    void Init() override;
    void OnButtonClicked(int32_t id) override;
    // Shows the dialog filled from the state; with continueAfter its OK runs the flow's next step.
    void ShowStandings(bool continueAfter);
    kivView* GetWinnerMark() const { return m_pWinnerMark; }

private:
    CrookTable& m_table;
    bool m_bContinueAfter = false;
    kivView* m_pWinnerMark = nullptr;
};
