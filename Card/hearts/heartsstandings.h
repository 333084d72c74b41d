// The standings after a hand: every seat's points taken in the hand and its total, from the
// lowest total, under a title that tells what happened. Its OK lets the turn flow go on.
#pragma once

#include <array>
#include <string>

#include "kivlib/kivlib.h"

class HeartsState;
class kivButton;
class kivText;
class kivView;

struct HeartsStandingsRow {
    int seat = 0;
    int taken = 0;
    int total = 0;
};

struct HeartsStandings {
    std::string title;
    std::array<HeartsStandingsRow, 4> rows;
    bool showWinner = false;
};

// A moon shot counts 0 for the shooter and 26 for every other seat.
HeartsStandings MakeHeartsStandings(const HeartsState& state, const char* const names[4], bool replay);

constexpr int HEARTS_STANDINGS_VIEW = 3100242;
constexpr int HEARTS_BUTTON_STANDINGS_OK = 7;

class HeartsStandingsPanel : public kivObject {
public:
    HeartsStandingsPanel() = default;
    ~HeartsStandingsPanel() override = default;

    // Builds the panel on the main plane, hidden.
    void Init();
    void ShowResults(const HeartsState& state);
    void Hide();
    bool IsShown() const;

    kivButton* GetOkButton() const { return m_pOk; }
    kivText* GetTitle() const { return m_pTitle; }
    kivText* GetRowText(int row, int column) const { return m_apRows[row][column]; }

private:
    kivView* m_pPanel = nullptr;
    kivText* m_pTitle = nullptr;
    kivText* m_apHeadings[2] = {};
    kivText* m_apRows[4][3] = {};
    kivButton* m_pOk = nullptr;
};

// The review of the last trick: who led, who took it and its points.
void ShowLastTrick(const HeartsState& state);
