// The room Memory Match is played in: it owns the table (the game), the game clock and the
// starter banner, runs the room script, and answers the room's questions: restarting, saving,
// menus, players, Getting Started and the settings page.
#pragma once

#include <cstdint>

#include "Card/cardroomsetup.h"
#include "Card/cardtableroom.h"
#include "Card/memorymatch/memorygame.h"
#include "Card/memorymatch/memorystate.h"

class kivText;
class kivView;

// What the room answers of the table vocabulary for Memory Match.
class MemoryRoomHooks final : public CardTableRoomHooks<CardTableHooks, MemoryGame> {
public:
    using CardTableRoomHooks::CardTableRoomHooks;
    void ShowStandings(bool gameOver) override;
    bool AreAnimationsOn();
};

// The game clock: it counts game ticks while it runs and shows nothing.
class MemoryTimer : public kivProp {
public:
    MemoryTimer();
    void Doit() override;
    void Start() { m_bRunning = true; }
    void Stop() { m_bRunning = false; }
    bool IsRunning() const { return m_bRunning; }
    void SetTicks(int ticks) { m_nTicks = ticks; }
    int GetTicks() const { return m_nTicks; }

private:
    int32_t m_nTicks = 0;
    bool m_bRunning = false;
};

// The banner naming the seat that starts a round, with its frame and a message line.
class MemoryPlayerStart : public kivObject {
public:
    MemoryPlayerStart();
    ~MemoryPlayerStart() override;
    MemoryPlayerStart(const MemoryPlayerStart&) = delete;
    MemoryPlayerStart& operator=(const MemoryPlayerStart&) = delete;

    // message 1: ready to peek, 2: blackout round, 0: the message line as it was.
    void Show(int seat, bool withFrame, int message);
    void Hide();
    bool IsShown() const;
    kivText* GetNameText() const { return m_pNameText; }

private:
    kivView* m_pBanner;
    kivView* m_pFrame;
    kivText* m_pNameText;
    kivText* m_pMessageText;
};

class MemoryRoom : public CardTableRoom<MemoryGame, MemoryRoomHooks, MemorySaveRecord,
                                        MEMORY_SAVE_RECORD_SIZE, CardTableStateFlow> {
public:
    MemoryRoom();
    ~MemoryRoom() override;

    void Init() override;
    int32_t GetGameMenuId() override { return 0; }
    void UpdateGameMenuItems() override;
    // Asks first once a card has been turned, unless forced.
    void NewGame(bool force) override;
    void Restart();
    // The banner goes; the game takes the position.
    void RestoreState(const void* block) override;
    void OnPlayersChanged(int restart, int character) override;
    bool HasNoGameSettings() override { return false; }
    void BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                           int base) override;
    void ApplySettings(SettingsDialog* dialog, int base) override;
    bool SettingsNeedRestart(SettingsDialog* dialog, int base) override;
    void BuildGettingStarted(GettingStartedDialog* dialog) override;
    int GetPlaqueLayout() override { return 2; }
    CardSeatPlace GetSeatPlace(int seat) override;
    Character* GetActiveCharacter() override;
    // The cards are the game's own pictures.
    void OnCardDesignChanged() override {}

    MemoryGame* GetGame() const { return GetTable(); }
    MemoryTimer& GetClock() { return *m_pClock; }
    MemoryPlayerStart& GetStarterBanner() { return *m_pStarterBanner; }
    // The room script's next state after `ticks` (0 the next frame, -1 a cue).
    void SetScriptState(int state, int ticks) { CueScriptState(state, ticks); }
    // Runs script as the room script's child; the room script goes on at `state` when it is gone.
    void StartChildScript(kivScript* script, int state, int ticks);
    // Removes the room script's child script, which deletes it.
    void RemoveChildScript();
    // The settings page's player count when it was last built or applied.
    int m_nSettingsPlayers = 1;

private:
    CardFeatureTimer m_feature{"Games.MemoryMatch"};
    MemoryTimer* m_pClock = nullptr;
    MemoryPlayerStart* m_pStarterBanner = nullptr;
};

// The game of the shell's current room when that is a Memory Match room that has been set up.
MemoryGame* FindOpenMemoryGame();
