// The room Crazy Eights is played in: it creates the rules state, the turn flow, the computer
// player and the table display, answers what the turn flow asks of a room, and drives the flow
// from its room script's one state.
#pragma once

#include <cstdint>
#include <memory>

#include "Card/cardroom.h"
#include "Card/crazyeights/crazyeightsroomhooks.h"
#include "kivlib/kivscript.h"

class CrazyRoom;
class CrazyTable;

// The room script: state 1 runs the turn flow's next step. Animation scripts run as its child.
class CrazyRoomScript : public kivScript {
public:
    explicit CrazyRoomScript(CrazyRoom& room) : m_room(room) {}
    void HandleState() override;

private:
    CrazyRoom& m_room;
};

class CrazyRoom : public CardSavingRoom<CrazyStateBlock, CRAZY_SAVED_GAME_SIZE> {
public:
    CrazyRoom();
    ~CrazyRoom() override;

    void Init() override;
    void OnButtonClicked(int32_t id) override;
    void UpdateGameMenuItems() override;
    bool HasMenuBar() override { return true; }
    bool UsesGameMenuBar() override { return true; }
    bool IsGameOver() override;
    void NewGame(bool keepSettings) override;
    void SaveState(void* block) override;
    void RestoreState(const void* block) override;
    void BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                           int base) override;
    bool SettingsNeedRestart(SettingsDialog* dialog, int base) override;
    void ApplySettings(SettingsDialog* dialog, int base) override;
    bool HasOwnBackground() override;
    int GetHoverHint(kivFeature* feature, int, int) override;
    // The table's hints, told by the display: what to do now, pointers at what may be clicked,
    // the expert's move demonstrated.
    using CardRoom::ShowHint;
    void ShowHintMessage();
    void ShowHint();
    void ShowHintPointer();
    // The game winner, -1 without a game or a winner.
    int GetGameWinner() const;
    void OnCardDesignChanged() override;
    bool HasOwnCards() override { return true; }
    int GetCardFrontPicture() override;
    void OnPlayersChanged(int restart, int character) override;
    void BuildGettingStarted(GettingStartedDialog* dialog) override;
    int GetPlaqueLayout() override;
    int GetSeatX(int seat) override;
    int GetSeatY(int seat) override;
    int GetSeatBalloonX(int seat) override;
    int GetSeatBalloonY(int seat) override { return GetSeatY(seat) + 78; }
    bool IsQuietMoment() override { return false; }
    Character* GetActiveCharacter() override;
    int GetRoomCardBack() override { return 0; }
    void StopAnimations() override;

    // The table shows the state again.
    void Refresh();
    // The room script's next step after `ticks` (0: the next frame).
    void CueAdvance(int ticks);
    // Runs an animation as the room script's child; it cues the room script when it ends.
    void RunAnimation(kivScript* script);

    CrazyRoomHooks& GetHooks() { return *m_pHooks; }
    // The room's table; null until the room is set up.
    CrazyTable* GetTable() const { return m_pTable.get(); }

private:
    std::unique_ptr<CrazyRoomHooks> m_pHooks;
    std::unique_ptr<CrazyTable> m_pTable;
};

// The table of the shell's current room when that is a Crazy Eights room that has been set up;
// null otherwise. For what is asked from outside the room.
CrazyTable* FindOpenCrazyTable();
