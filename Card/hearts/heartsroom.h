// The room Hearts is played in: it creates the rules state, the turn flow, the computer player
// and the table display, answers what the turn flow asks of a room, and drives the flow from
// its room script's one state.
#pragma once

#include <cstdint>
#include <memory>

#include "Card/cardroom.h"
#include "Card/hearts/heartsroomhooks.h"
#include "kivlib/kivscript.h"

class HeartsRoom;
class HeartsTable;

// The room script: state 1 runs the turn flow's next step. Animation scripts run as its child.
class HeartsRoomScript : public kivScript {
public:
    explicit HeartsRoomScript(HeartsRoom& room) : m_room(room) {}
    void HandleState() override;

private:
    HeartsRoom& m_room;
};

class HeartsRoom : public CardSavingRoom<HeartsState, HEARTS_SAVED_GAME_SIZE> {
public:
    HeartsRoom();
    ~HeartsRoom() override;

    void Init() override;
    void OnButtonClicked(int32_t id) override;
    bool OnMenuBarCreated() override;
    void DoMenuCommand(int32_t command, int32_t menu) override;
    void UpdateGameMenuItems() override;
    bool HasMenuBar() override { return true; }
    bool UsesGameMenuBar() override { return true; }
    bool IsGameOver() override;
    void NewGame(bool keepSettings) override;
    void SaveState(void* block) override;
    void RestoreState(const void* block) override;
    void OnPlayersChanged(int restart, int character) override;
    int GetPlaqueLayout() override { return 2; }
    int GetSeatX(int seat) override;
    int GetSeatY(int seat) override;
    int GetSeatBalloonX(int seat) override;
    int GetSeatBalloonY(int seat) override { return GetSeatY(seat) + 88; }
    bool IsQuietMoment() override;
    void BuildGettingStarted(GettingStartedDialog* dialog) override;
    Character* GetActiveCharacter() override;
    bool HasTutorial() override { return true; }

    // The Hearts page of the settings dialog: built from the stored options, stored back (a new
    // sorting order shows at once), and whether the change needs a new game.
    void BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                           int base) override;
    bool SettingsNeedRestart(SettingsDialog* dialog, int base) override;
    void ApplySettings(SettingsDialog* dialog, int base) override;
    // The tutorial: its table and topics, each step's position, actions and pointers, North as
    // the narrator.
    void EndTutorial() override;
    void StopAnimations() override;
    const int32_t* GetTutorialTable() override;
    const char* GetTutorialTopics(int topic) override;
    void SetUpTutorialItem(int lesson, int step) override;
    void GetTutorialPointers(int lesson, int step, int nextStep, TutorialPointer* pointers) override;
    Character* GetTutorialCharacter() override;
    void DoTutorialAction(int lesson, int nextStep) override;
    void PrepareTutorialAction(int lesson, int nextStep) override;
    // The tutorial's current step; -1 without a tutorial or past its last row.
    int GetTutorialStep();
    // After South's correct move: the row that waited for it is passed.
    void OnTutorialMoveMade(bool restartScript);

    // The table shows the state again.
    void Refresh();
    void OnCardDesignChanged() override;

    // The room script's next step after `ticks` (0: the next frame).
    void CueRoomScript(int ticks);
    // Runs an animation as the room script's child; it cues the room script when it ends.
    void StartAnimation(kivScript* script);

    HeartsRoomHooks& GetHooks() { return *m_pHooks; }
    // The room's table; null until the room is set up.
    HeartsTable* GetTable() const { return m_pTable.get(); }

private:
    std::unique_ptr<HeartsRoomHooks> m_pHooks;
    std::unique_ptr<HeartsTable> m_pTable;
};

// The table of the shell's current room when that is a Hearts room that has been set up; null
// otherwise. For what is asked from outside the room.
HeartsTable* FindOpenHeartsTable();
