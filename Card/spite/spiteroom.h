// The room Spite and Malice is played in: it owns the table, answers what the turn flow asks of
// a room (the deal, move and refill animations, the results), runs the flow from its room
// script and builds the settings page. The save is the state's snapshot.
#pragma once

#include <cstdint>

#include "Card/cardroomsetup.h"
#include "Card/cardtableroom.h"
#include "Card/spite/spiteroomhooks.h"
#include "Card/spite/spitestate.h"
#include "Card/spite/spitetable.h"

class SpiteTableHooks final : public CardTableRoomHooks<SpiteRoomHooks, SpiteTable> {
public:
    using CardTableRoomHooks::CardTableRoomHooks;

    void StartDeal() override;
    void StartMove(int seat, int from, int to) override;
    void StartRefill(int seat, bool discarded) override;
    void ShowStandings(bool gameOver) override;
    void RefreshDisplay() override;
};

class SpiteRoom : public CardTableRoom<SpiteTable, SpiteTableHooks, SpiteStateBlock, SPITE_BLOCK_SIZE> {
public:
    SpiteRoom();
    ~SpiteRoom() override;

    void Init() override;
    void UpdateGameMenuItems() override;
    // A new dealer, then a new game; no question asked.
    void NewGame(bool keepSettings) override;
    bool HasNoGameSettings() override { return false; }
    void BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                           int base) override;
    void OnSettingsButton(SettingsDialog* dialog, int base, int id) override;
    bool SettingsNeedRestart(SettingsDialog* dialog, int base) override;
    void ApplySettings(SettingsDialog* dialog, int base) override;
    void BuildGettingStarted(GettingStartedDialog* dialog) override;
    int GetPlaqueLayout() override { return 2; }
    // The card tutorial panel at the left, clear of the computer's hand.
    CardRoomPoint GetCardTutorialPanelPosition() override { return {4, 250}; }
    CardSeatPlace GetSeatPlace(int seat) override;
    bool IsQuietMoment() override { return false; }
    Character* GetActiveCharacter() override;

private:
    CardFeatureTimer m_feature;
};
