// The room Bridge is played in: it owns the table (rules state, adapter, turn flow, display),
// answers what the turn flow asks of a room, drives the flow from its room script's one state,
// and answers the shell's room questions for Bridge: saving, the settings page, the menus and
// the seats.
#pragma once

#include <cstdint>
#include <memory>

#include "Card/bridge/bridgeroomhooks.h"
#include "Card/cardroom.h"
#include "kivlib/kivscript.h"

class BridgeRoom;
class BridgeTable;

// The room script: state 1 runs the turn flow's next step. Animations run as its child.
class BridgeRoomScript : public kivScript {
public:
    explicit BridgeRoomScript(BridgeRoom& room) : m_room(room) {}
    void HandleState() override;

private:
    BridgeRoom& m_room;
};

// Menu items and commands of the Bridge room.
enum : int32_t {
    BRIDGE_MENU = 3111002,
    BRIDGE_CMD_BIDDING_HELP = 3111004,
    BRIDGE_HELP_TOPIC = 3111001,
    BRIDGE_CMD_RUBBER_SCORE = 3100000,
};

class BridgeRoom : public CardSavingRoom<BridgeState, BRIDGE_SAVED_GAME_SIZE> {
public:
    BridgeRoom();
    ~BridgeRoom() override;

    void Init() override;
    void OnButtonClicked(int32_t id) override;
    bool OnMenuBarCreated() override;
    bool PrepareMenu(kivMenu* menu, int32_t menuId) override;
    void DoMenuCommand(int32_t command, int32_t menu) override;
    void UpdateGameMenuItems() override;
    bool HasMenuBar() override { return true; }
    bool UsesGameMenuBar() override { return true; }
    bool IsGameOver() override;
    void NewGame(bool keepSettings) override;
    void SaveState(void* block) override;
    // A block the rules refuse leaves the game as it was (the shell asks first and refuses it).
    void RestoreState(const void* block) override;
    void OnPlayersChanged(int restart, int character) override;
    int GetPlaqueLayout() override { return 2; }
    int GetSeatX(int seat) override;
    int GetSeatY(int seat) override;
    int GetSeatBalloonX(int seat) override;
    int GetSeatBalloonY(int seat) override;
    bool IsQuietMoment() override;
    Character* GetActiveCharacter() override;
    int GetPartnerSeat(int seat) override { return (seat + 2) % 4; }
    void BuildGettingStarted(GettingStartedDialog* dialog) override;
    void StopAnimations() override;
    // The tutorial.
    bool HasTutorial() override { return true; }
    bool StartTutorial() override;
    void EndTutorial() override;
    const int32_t* GetTutorialTable() override;
    const char* GetTutorialTopics(int topic) override;
    void SetUpTutorialItem(int lesson, int step) override;
    void GetTutorialPointers(int lesson, int step, int nextStep, TutorialPointer* pointers) override;
    Character* GetTutorialCharacter() override;
    void DoTutorialAction(int lesson, int nextStep) override;
    void PrepareTutorialAction(int lesson, int nextStep) override;
    // The human made the step's move: the row that waited for it is passed, and the tutorial goes
    // on (at once, with restart).
    void OnTutorialMoveMade(bool restartScript);

    // The card tutorial panel keeps clear of the play summary in the top-left corner.
    CardRoomPoint GetCardTutorialPanelPosition() override { return {646, 4}; }

    // The Bridge page of the settings dialog.
    void BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                           int base) override;
    bool SettingsNeedRestart(SettingsDialog* dialog, int base) override;
    void ApplySettings(SettingsDialog* dialog, int base) override;

    // The table shows the state again.
    void Refresh();
    void OnCardDesignChanged() override;

    // The room script's next step after `ticks` (0: the next frame; -1: held for a cue).
    void CueRoomScript(int ticks);
    // Runs an animation as the room script's child; it cues the room script when it ends.
    void StartAnimation(kivScript* script);
    // Ends the running animation: the room script takes the next step and the child is gone.
    void EndAnimation();

    BridgeRoomHooks& GetHooks() { return *m_pHooks; }
    // The room's table; null until the room is set up.
    BridgeTable* GetTable() const { return m_pTable.get(); }

private:
    std::unique_ptr<BridgeRoomHooks> m_pHooks;
    std::unique_ptr<BridgeTable> m_pTable;
};

// The table of the shell's current room when that is a Bridge room that has been set up; null
// otherwise.
BridgeTable* FindOpenBridgeTable();
