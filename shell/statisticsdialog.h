// The statistics dialog: the statistics every game keeps in the player profiles, for any profile
// on disk, one game at a time. The dialog owns the frame (profile list, game list, OK, Cancel and
// Clear); each game's descriptor fills the rows through the row operations here. Clearing marks
// a profile's game; nothing is written until OK.
#pragma once

#include <cstdint>
#include <vector>

#include "kivlib/kivdialogbox.h"
#include "kivlib/kivlistbox.h"
#include "shell/player.h"

class StatisticsDialog;

class StatisticsPlayersListBoxItem : public kivListBoxItem {
public:
    char m_szFileName[13] = {};
    // One per game: 1 = clear that game's statistics of this profile on OK.
    std::vector<uint8_t> m_pClearMarks;
};

class StatisticsPlayersListBox : public kivListBox {
public:
    explicit StatisticsPlayersListBox(StatisticsDialog* dialog) : m_poDialog(dialog) {}
    // Loads the selected row's profile and shows the shown game for it.
    void NotifySelectionChanged() override;

private:
    StatisticsDialog* m_poDialog;
};

// The dialog's own controls; a game's page may use texts 1 to 99, radio group 0, list box 1,
// drop list 4, spin boxes 0 and 1 and group boxes 0 to 4.
enum : int32_t {
    STATISTICS_BUTTON_OK = 0,
    STATISTICS_BUTTON_CANCEL = 1,
    STATISTICS_BUTTON_CLEAR = 2,
    STATISTICS_PROFILE_LIST = 0,
    STATISTICS_GAME_LIST = 3,
};

class StatisticsDialog : public kivDialogBox {
public:
    StatisticsDialog();
    ~StatisticsDialog() override;

    // The frame, the profile list, the game shown first and the signed-in player's row.
    void Init() override;

    // Row operations for the games' pages: row r's label is text 2r + 1, its value 2r + 2, at
    // y = 20r + 100. A missing label or value is reported and nothing is added.
    void AddStatisticText(int row, const char* label, const char* value);
    void AddStatisticNumber(int row, const char* label, int value);
    // For labels that need more room: label at 260, width wide; value at width + 285.
    void AddStatisticTextAt(int row, const char* label, const char* value, int width);
    void AddStatisticNumberAt(int row, const char* label, int value, int width);
    void AddStatisticRealAt(int row, const char* label, double value, int width);

    // Removes the page and lets the game fill it for the selected profile; a game marked for
    // clearing shows zeros.
    void ShowGame(int game);
    void ShowZeroStatistics(int game);
    bool IsShownGameMarked();
    bool IsGameMarked(int game);
    // The selected row's profile file; null without a selection.
    const char* GetSelectedProfileFile();
    int GetShownGame() const { return m_nShownGame; }
    bool IsReady() const { return m_bReady != 0; }
    Player& GetShownPlayer() { return m_player; }
    StatisticsPlayersListBox* GetProfileList() const { return m_pProfileList; }

    void OnButtonClicked(int32_t id) override;
    void OnDropListSelected(int32_t itemId, int32_t controlId) override;
    void OnCheckBoxChanged(int32_t id) override;
    void OnSpinBoxChanged(int32_t id) override;
    void OnProfileSelected();

    // Asks, then marks the selected profile's shown game and shows its values as 0.
    void ConfirmClear();
    // Clears every marked game in its profile and saves it, then closes.
    void ApplyClears();
    void Close();

private:
    void LoadProfileList();
    void AddProfileItem(const char* name, const char* fileName);
    StatisticsPlayersListBoxItem* GetSelectedItem();
    void RemovePage();
    void AddRow(int row, const char* label, const char* value, int labelX, int labelWidth, int valueX,
                int valueWidth);

    uint8_t m_bReady = 1;
    Player m_player;
    StatisticsPlayersListBox* m_pProfileList = nullptr;
    int32_t m_nShownGame = 0;
};

// The open statistics dialog; null while none is open. Room::OpenStatisticsDialog sets it.
StatisticsDialog* GetStatisticsDialog();
void SetStatisticsDialog(StatisticsDialog* dialog);
