// The room Old Maid is played in: it owns the table (rules state, turn flow, computer player and
// display), answers what the turn flow asks of a room, runs the flow from its room script and
// the tutorial hints every frame, and builds the game's page of the settings dialog.
#pragma once

#include <cstdint>
#include <memory>

#include "Card/cardroom.h"
#include "Card/oldmaid/oldmaidroomhooks.h"
#include "kivlib/kivscript.h"

class OldMaidRoom;
class OldMaidTable;

// State 0 offers Getting Started, state 1 runs the turn flow's next step. The animation scripts
// run as its child.
class OldMaidRoomScript : public kivScript {
public:
    explicit OldMaidRoomScript(OldMaidRoom& room) : m_room(room) {}
    void HandleState() override;

private:
    OldMaidRoom& m_room;
};

class OldMaidRoom : public CardSavingRoom<OldMaidStateBlock, OLDMAID_STATE_BLOCK_SIZE> {
public:
    OldMaidRoom();
    ~OldMaidRoom() override;

    void Init() override;
    // The base's step, then the tutorial hints unless a turn has just ended.
    void Doit() override;
    void OnButtonClicked(int32_t id) override {}
    bool HasMenuBar() override { return true; }
    bool UsesGameMenuBar() override { return true; }
    void UpdateGameMenuItems() override;
    // True from a new game until the first press on a card: nothing to lose before then.
    bool IsGameOver() override;
    void NewGame(bool force) override;
    void SaveState(void* block) override;
    void RestoreState(const void* block) override;
    bool HasNoGameSettings() override { return false; }
    void BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                           int base) override;
    void ApplySettings(SettingsDialog* dialog, int base) override;
    bool SettingsNeedRestart(SettingsDialog* dialog, int base) override { return false; }
    bool HasOwnBackground() override { return true; }
    void OnPlayersChanged(int restart, int character) override;
    void BuildGettingStarted(GettingStartedDialog* dialog) override;
    int GetSeatX(int seat) override;
    int GetSeatY(int seat) override;
    int GetSeatBalloonX(int seat) override;
    int GetSeatBalloonY(int seat) override { return GetSeatY(seat) + 81; }
    // No character answers a click while one turns into the troll.
    bool CanClickCharacter(Character* character) override { return !m_bTrollChange; }
    bool IsQuietMoment() override { return false; }
    Character* GetActiveCharacter() override;
    int GetHoverHint(kivFeature* feature, int, int) override;
    void Refresh();

    // The hints for a human whose turn it is, by the state's hint id: the message, the pointer
    // hint, the demonstration.
    using CardRoom::ShowHint;
    int GetHintId() const;
    void ShowHintMessage();
    void ShowHint();
    void ShowHintPointer();
    // The state exists and its game is over.
    bool IsGameFinished() const;

    // The room script runs the flow's next step after `ticks`.
    void CueRoomScript(int ticks);
    // Runs an animation as the room script's child; it cues the room script when it ends.
    void RunAnimation(kivScript* script);

    bool IsTrollChangeRunning() const { return m_bTrollChange; }
    void SetTrollChangeRunning(bool running) { m_bTrollChange = running; }

    OldMaidRoomHooks& GetHooks() { return *m_pHooks; }
    // The room's table; null until the room is set up.
    OldMaidTable* GetTable() const { return m_pTable.get(); }

private:
    std::unique_ptr<OldMaidRoomHooks> m_pHooks;
    std::unique_ptr<OldMaidTable> m_pTable;
    bool m_bTrollChange = false;
};

// The table of the shell's current room when that is an Old Maid room that has been set up; null
// otherwise. For what is asked from outside the room.
OldMaidTable* FindOpenOldMaidTable();
