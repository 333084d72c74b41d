// The room Hearts is played in: it creates the rules state, the turn flow, the computer player
// and the table display, answers what the turn flow asks of a room, and drives the flow from
// its room script's one state.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Card/cardroom.h"
#include "Card/hearts/heartsroomhooks.h"
#include "kivlib/kivscript.h"

class HeartsAI;
class HeartsDisplay;
class HeartsGame;
class HeartsState;

// The room script: state 1 runs the turn flow's next step. Animation scripts run as its child.
class HeartsRoomScript : public kivScript {
public:
    void HandleState() override;
};

// The choices of the Hearts settings page, as its controls hold them.
struct HeartsSettingsChoices {
    bool allowFinishEarly = true;
    bool jackDiamondsIsBonus = false;
    bool queenBreaksHearts = true;
    bool pointsOnFirstTrick = false;
    int leadingItem = 0;  // 0 two of clubs, 1 left of dealer
    int sortingItem = 1;  // 0 ascending, 1 descending
    int passingItem = 0;  // 0 alternates, 1 always left, 2 never
    int skillItem = 1;    // skill level - 1
};

class HeartsRoom : public CardRoom {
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
    bool SupportsSaving() override { return true; }
    bool IsGameOver() override;
    void NewGame(bool keepSettings) override;
    int GetSaveStateSize() override;
    void SaveState(void* block) override;
    void RestoreState(const void* block) override;
    void OnPlayersChanged(int restart, int character) override;
    int GetPlaqueLayout() override { return 2; }
    int GetSeatX(int seat) override;
    int GetSeatY(int seat) override;
    int GetSeatBalloonX(int seat) override;
    int GetSeatBalloonY(int seat) override { return GetSeatY(seat) + 88; }
    bool IsQuietMoment() override;
    Character* GetActiveCharacter() override;
    bool HasTutorial() override { return true; }

    // The table shows the state again.
    void Refresh();
    void OnCardDesignChanged() override;

    // The room script's next step after `ticks` (0: the next frame).
    void CueRoomScript(int ticks);
    // Runs an animation as the room script's child; it cues the room script when it ends.
    void StartAnimation(kivScript* script);

    // The settings page: the page's choices from the stored options, storing them, and whether
    // a change needs a new game.
    HeartsSettingsChoices GetSettingsChoices();
    void ApplySettings(const HeartsSettingsChoices& choices);
    bool SettingsNeedRestart(const HeartsSettingsChoices& choices);

    HeartsRoomHooks& GetHooks() { return *m_pHooks; }

private:
    std::unique_ptr<HeartsRoomHooks> m_pHooks;
};

// The settings page's rollover help: whether the entry under the pointer (-1 none) carries the
// note that the change restarts the game, and the help text with the note joined to it.
bool NeedsRestartNote(int entry);
std::string ComposeSettingsHelp(const char* help, int entry);

// The Hearts objects of the open room; null when there is none.
extern HeartsRoom* g_pHeartsRoom;
extern HeartsState* g_pHeartsState;
extern HeartsGame* g_pHeartsGame;
extern HeartsAI* g_pHeartsAI;
extern HeartsDisplay* g_pHeartsDisplay;
