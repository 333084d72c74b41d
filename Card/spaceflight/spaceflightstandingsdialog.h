// The SpaceFlight standings after each hand: the hand's number or the winner as title, the hand
// and game totals of each player (two seats) or team (four), and the winner mark beside the
// leader, hidden on a tie. Its OK goes on with the flow.
#pragma once

#include <cstdint>

#include "kivlib/kivdialogbox.h"

class SpaceFlightTable;
class kivView;

constexpr int SPACE_FLIGHT_STANDINGS_OK = 100;

class SpaceFlightStandingsDialog : public kivDialogBox {
public:
    explicit SpaceFlightStandingsDialog(SpaceFlightTable& table)
        : kivDialogBox(true, nullptr), m_table(table) {}

    void Init() override;
    void OnButtonClicked(int32_t id) override;
    // Fills and shows the dialog; its OK then cues the flow.
    void Update(bool gameOver);
    kivView* GetWinnerMark() const { return m_pWinnerMark; }

private:
    SpaceFlightTable& m_table;
    bool m_bAdvanceOnClose = false;
    kivView* m_pWinnerMark = nullptr;
};
