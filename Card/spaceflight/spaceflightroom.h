// The room SpaceFlight is played in: it owns the table, answers what the turn flow asks of a
// room (the deal and draw animations, the standings, the seats), runs the flow from its room
// script, keeps the table at two or four players and offers Play Card in its own menu. The save
// is the state's record.
#pragma once

#include <cstdint>

#include "Card/cardroomsetup.h"
#include "Card/cardtableroom.h"
#include "Card/spaceflight/spaceflightroomhooks.h"
#include "Card/spaceflight/spaceflightstate.h"
#include "Card/spaceflight/spaceflighttable.h"

class SpaceFlightTableHooks final : public CardTableRoomHooks<SpaceFlightRoomHooks, SpaceFlightTable> {
public:
    using CardTableRoomHooks::CardTableRoomHooks;

    int CountSeatedPlayers() override;
    void StartDealAnimation() override;
    void StartDrawAnimation(int count) override;
    void ShowStandings(bool gameOver) override;
    void RefreshDisplay() override;
};

class SpaceFlightRoom : public CardTableRoom<SpaceFlightTable, SpaceFlightTableHooks, SpaceFlightRecord,
                                             SPACE_FLIGHT_RECORD_SIZE> {
public:
    SpaceFlightRoom();
    ~SpaceFlightRoom() override;

    void Init() override;
    int32_t GetGameMenuId() override;
    void DoMenuCommand(int32_t command, int32_t menu) override;
    void UpdateGameMenuItems() override;
    // The game has no options page; a table of three players is refused.
    bool HasNoGameSettings() override { return true; }
    void BuildSettingsPage(kivTab*, kivTab*, SettingsDialog*, int) override {}
    bool SettingsNeedRestart(SettingsDialog*, int) override { return false; }
    void ApplySettings(SettingsDialog*, int) override {}
    bool ValidateSettings(SettingsDialog* dialog, int base) override;
    // Three seated players that reach the room are brought down to two.
    void OnPlayersChanged(int restart, int character) override;
    bool HasOwnBackground() override { return true; }
    void BuildGettingStarted(GettingStartedDialog* dialog) override;
    CardSeatPlace GetSeatPlace(int seat) override;
    Character* GetActiveCharacter() override;
    // Top middle, clear of the seats, their hands and the team panels.
    CardRoomPoint GetCardTutorialPanelPosition() override { return {330, 4}; }
    int GetPartnerSeat(int seat) override { return (seat + 2) % SPACE_FLIGHT_NUM_SEATS; }

private:
    CardFeatureTimer m_feature;
};
