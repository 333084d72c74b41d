// The room Crook is played in: it owns the table, answers what the turn flow asks of a room
// (the deal scripts, the standings, the seats), runs the flow from its room script and keeps
// the game menu's variation commands. The save is the state's snapshot.
#pragma once

#include <cstdint>

#include "Card/cardroomsetup.h"
#include "Card/cardtableroom.h"
#include "Card/crook/crookhooks.h"
#include "Card/crook/crookstate.h"
#include "Card/crook/crooktable.h"

class CrookTableHooks final : public CardTableRoomHooks<CrookHooks, CrookTable> {
public:
    using CardTableRoomHooks::CardTableRoomHooks;

    int CountOccupiedPlayers() override;
    void StartDeal() override;
    void StartRefill() override;
    void ShowStandings(bool gameOver) override;
    void RefreshDisplay() override;
};

class CrookRoom : public CardTableRoom<CrookTable, CrookTableHooks, CrookRecord, CROOK_RECORD_SIZE> {
public:
    CrookRoom();
    ~CrookRoom() override;

    void Init() override;
    // The game's menu holds Quick Play and Tournament; the one being played is disabled.
    int32_t GetGameMenuId() override;
    bool PrepareMenu(kivMenu* menu, int32_t menuId) override;
    void UpdateGameMenuItems() override;
    // The game has no options page.
    bool HasNoGameSettings() override { return true; }
    void BuildSettingsPage(kivTab*, kivTab*, SettingsDialog*, int) override {}
    bool SettingsNeedRestart(SettingsDialog*, int) override { return false; }
    void ApplySettings(SettingsDialog*, int) override {}
    void BuildGettingStarted(GettingStartedDialog* dialog) override;
    int GetPlaqueLayout() override { return 2; }
    CardSeatPlace GetSeatPlace(int seat) override;
    Character* GetActiveCharacter() override;
    // A restart deals a new game; otherwise the flow goes on, the table as it is.
    void OnPlayersChanged(int restart, int character) override;

private:
    CardFeatureTimer m_feature;
};
