// The room War is played in: it owns the table, answers what the turn flow asks of a room, runs
// the flow from its room script, and builds the game's menu and settings page. The save is the
// state's snapshot.
#pragma once

#include <cstdint>

#include "Card/cardroomsetup.h"
#include "Card/cardtableroom.h"
#include "Card/war/warroomhooks.h"
#include "Card/war/warstate.h"
#include "Card/war/wartable.h"

// The room's answers to the War turn flow: the play animation, the game-over box, each human
// seat's profile and the animations switch.
class WarTableHooks final : public CardTableRoomHooks<WarRoomHooks, WarTable> {
public:
    using CardTableRoomHooks::CardTableRoomHooks;

    void StartPlayCardAnimation(const WarPlay& play) override;
    void ShowGameOver() override;
    void RefreshDisplay() override;
    int ShowMessageBox(const char* text, const char* caption, unsigned style) override;
    uint8_t* GetSeatGameData(int seat) override;
    void SaveSeatPlayer(int seat) override;
    bool AreAnimationsOn() override;
};

class WarRoom : public CardHintTableRoom<CardTableRoom<WarTable, WarTableHooks, WarRecord, WAR_RECORD_SIZE>> {
public:
    WarRoom();
    ~WarRoom() override;

    void Init() override;
    int32_t GetGameMenuId() override;
    void DoMenuCommand(int32_t command, int32_t menu) override;
    void UpdateGameMenuItems() override;
    void OnPlayersChanged(int restart, int character) override;
    bool HasNoGameSettings() override { return false; }
    void BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                           int base) override;
    bool SettingsNeedRestart(SettingsDialog* dialog, int base) override;
    void ApplySettings(SettingsDialog* dialog, int base) override;
    bool HasOwnBackground() override { return true; }
    int GetCardFrontPicture() override;
    void BuildGettingStarted(GettingStartedDialog* dialog) override;
    int GetPlaqueLayout() override { return 2; }
    CardSeatPlace GetSeatPlace(int seat) override;
    bool IsQuietMoment() override { return false; }
    Character* GetActiveCharacter() override;
    // The turn's hint message on a human turn.
    int GetHintId() const override;

    bool IsFinished() const;
    int GetFinishedWinner() const;

private:
    CardFeatureTimer m_feature;
};
