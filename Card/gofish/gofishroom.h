// The room Go Fish is played in: it creates the rules state, the turn flow, the computer player
// and the table, answers what they ask of a room, and drives the flow from its room script.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Card/cardroom.h"
#include "Card/gofish/gofishroomhooks.h"
#include "kivlib/kivscript.h"

class GoFishRoom;
class GoFishTable;

// The room script: state 0 shows Getting Started, state 1 runs the turn flow's next step. The
// animation scripts run as its child. A child that ends (or is replaced) is only detached at
// once and deleted at the room's next frame, so a script may end itself inside its own state.
class GoFishRoomScript : public kivScript {
public:
    explicit GoFishRoomScript(GoFishRoom& room) : m_room(room) {}
    ~GoFishRoomScript() override;
    void HandleState() override;

    // Detaches the child, to be deleted later.
    void RetireChild();
    // The child becomes this one; the old child is retired.
    void StartChild(kivScript* child);
    void DeleteRetired();
    bool HasRetired() const { return !m_retired.empty(); }

private:
    GoFishRoom& m_room;
    std::vector<kivScript*> m_retired;
};

class GoFishRoom : public CardSavingRoom<GoFishStateBlock, GOFISH_STATE_BLOCK_SIZE> {
public:
    GoFishRoom();
    ~GoFishRoom() override;

    void Init() override;
    void Doit() override;
    void UpdateGameMenuItems() override;
    bool IsGameOver() override;
    void NewGame(bool keepSettings) override;
    void SaveState(void* block) override;
    void RestoreState(const void* block) override;
    bool HasOwnBackground() override { return true; }
    void OnPlayersChanged(int restart, int character) override;
    void BuildGettingStarted(GettingStartedDialog* dialog) override;
    int GetPlaqueLayout() override { return 2; }
    int GetSeatX(int seat) override;
    int GetSeatY(int seat) override;
    int GetSeatBalloonX(int seat) override;
    int GetSeatBalloonY(int seat) override;
    Character* GetActiveCharacter() override;
    int GetHoverHint(kivFeature* feature, int, int) override;

    // The hints for a human whose turn it is, by the state's hint id: the message, the pointer
    // hint, the demonstration.
    using CardRoom::ShowHint;
    int GetHintId() const;
    void ShowHintMessage();
    void ShowHint();
    void ShowHintPointer();
    // The state exists and its game is over.
    bool IsGameFinished() const;
    // The seat with the most books at game over, -1 before it or on a tie.
    int GetSoleWinner() const;

    void BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                           int base) override;
    bool SettingsNeedRestart(SettingsDialog* dialog, int base) override { return false; }
    void ApplySettings(SettingsDialog* dialog, int base) override;

    void Refresh();
    // The room script's next step after `ticks`.
    void CueRoomScript(int ticks);
    // The script becomes the room script's child; when it ends, the flow takes its next step.
    void StartScript(kivScript* script);
    // Ends the running script: the room script goes on after `ticks` (as its timer, or with
    // state 1 when `toFlow`), and the script is dropped.
    void EndScript(int ticks, bool toFlow);
    GoFishRoomScript* GetRoomScript() const;

    GoFishRoomHooks& GetHooks() { return *m_pHooks; }
    // The room's table; null until the room is set up.
    GoFishTable* GetTable() const { return m_pTable.get(); }

private:
    std::unique_ptr<GoFishRoomHooks> m_pHooks;
    std::unique_ptr<GoFishTable> m_pTable;
};

// The table of the shell's current room when that is a Go Fish room that has been set up; null
// otherwise. For what is asked from outside the room.
GoFishTable* FindOpenGoFishTable();
