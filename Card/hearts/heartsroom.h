// The room Hearts is played in: it creates the rules state, the turn flow, the computer player
// and the table display, answers what the turn flow asks of a room, and drives the flow from
// its room script's one state.
#pragma once

#include <cstdint>

#include "Card/cardtableroom.h"
#include "Card/cardtutorialroom.h"
#include "Card/hearts/heartsroomhooks.h"
#include "Card/hearts/heartstable.h"

class HeartsRoom;

// The room's answers to the Hearts turn flow: the table's animations, pass panel and standings.
class HeartsTableHooks final : public CardTableRoomHooks<HeartsRoomHooks, HeartsTable> {
public:
    using CardTableRoomHooks::CardTableRoomHooks;

    void StartDealAnimation() override;
    void StartPassAnimation() override;
    void StartPlayCardAnimation(int seat, CardCode card) override;
    void StartSweepAnimation(int winner) override;
    // Hearts has no win celebration: the standings follow at once.
    bool PlayWinAnimation(int winner) override { return false; }
    void RefreshDisplay() override;
    void ShowPassPanel() override;
    void ShowStandings(bool gameOver) override;
};

class HeartsRoom : public CardTutorialRoom<
                       CardTableRoom<HeartsTable, HeartsTableHooks, HeartsState, HEARTS_SAVED_GAME_SIZE>> {
public:
    HeartsRoom();

    void Init() override;
    int32_t GetGameMenuId() override;
    void DoMenuCommand(int32_t command, int32_t menu) override;
    void UpdateGameMenuItems() override;
    int GetPlaqueLayout() override { return 2; }
    CardSeatPlace GetSeatPlace(int seat) override;
    bool IsQuietMoment() override;
    void BuildGettingStarted(GettingStartedDialog* dialog) override;
    Character* GetActiveCharacter() override;
    void OnPlayersChanged(int restart, int character) override;

    // The Hearts page of the settings dialog: built from the stored options, stored back (a new
    // sorting order shows at once), and whether the change needs a new game.
    void BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                           int base) override;
    bool SettingsNeedRestart(SettingsDialog* dialog, int base) override;
    void ApplySettings(SettingsDialog* dialog, int base) override;
    // The tutorial: its table and topics, North as the narrator.
    void EndTutorial() override;
    const int32_t* GetTutorialTable() override;

protected:
    std::span<const char* const> GetTutorialTopicKeys() const override;
    int GetTutorialNarrator() const override { return HEARTS_NORTH; }
};

// The table of the shell's current room when that is a Hearts room that has been set up; null
// otherwise. For what is asked from outside the room.
HeartsTable* FindOpenHeartsTable();
