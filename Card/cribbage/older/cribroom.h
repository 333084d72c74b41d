// The room the classic Cribbage is played in: it owns the game object, runs its numbered room
// script, saves and restores the 152-byte record, builds the settings page with each seat's peg
// colour and track, and answers the room's questions about seats and the quiet moment.
#pragma once

#include <cstdint>

#include "Card/cardtableroom.h"
#include "Card/cribbage/older/cribgame.h"
#include "kivlib/kivtext.h"

class CribRoomHooks final : public CardTableRoomHooks<CardTableHooks, Cribbage_Game> {
public:
    using CardTableRoomHooks::CardTableRoomHooks;
    void ShowStandings(bool) override;
};

class RoomCrib;

// The settings page's rollover help, which says when a change restarts the game.
class CribSettingsHelpText : public kivText {
public:
    explicit CribSettingsHelpText(RoomCrib& room) : m_room(room) {}
    void HandleEvent(kivEvent& event) override;
    bool WillRestart(int entry) const;

private:
    RoomCrib& m_room;
};

class RoomCrib : public CardTableRoom<Cribbage_Game, CribRoomHooks, CribSaveRecord, CRIB_SAVE_RECORD_SIZE,
                                      CardTableStateFlow> {
public:
    RoomCrib();
    ~RoomCrib() override;

    void Init() override;
    void UpdateGameMenuItems() override;
    void NewGame(bool keepSettings) override;
    bool IsQuietMoment() override;
    Character* GetActiveCharacter() override;
    CardSeatPlace GetSeatPlace(int seat) override;
    void OnCardDesignChanged() override;
    bool CanChangePlayer(int seat, Player* player, bool ask) override;
    void OnPlayersChanged(int restart, int character) override;
    void BuildGettingStarted(GettingStartedDialog* dialog) override;
    bool HasNoGameSettings() override { return false; }
    void BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                           int base) override;
    bool SettingsNeedRestart(SettingsDialog* dialog, int base) override;
    void ApplySettings(SettingsDialog* dialog, int base) override;
    void UpdatePlayersPage(kivTab* playersTab, SettingsDialog* dialog, int base) override;
    void OnPlayersTabSelected() override;
    void OnSettingsDropList(SettingsDialog* dialog, int base, int itemId, int controlId) override;
    void ShowPlayersPageHelp(kivEvent& event, kivText* help) override;
    int GetPlaqueLayout() override { return 2; }
    // Below the board, clear of North and of the score captions left of the played cards.
    CardRoomPoint GetCardTutorialPanelPosition() override { return {640, 548}; }

    bool IsSaveWithheld() override { return !GetGame() || !GetGame()->IsSaveOffered(); }
    Cribbage_Game* GetGame() const { return GetTable(); }
    void SetActiveSeat(int seat) { m_nActiveSeat = seat; }
    int GetActiveSeat() const { return m_nActiveSeat; }
    void ApplyDisplaySettings();
    // The edited peg colour and track of each seat while the settings page is open.
    int m_aEditPegColor[2] = {0, 1};
    int m_aEditTrack[2] = {0, 1};

private:
    void BuildSeatSettings(SettingsDialog* dialog);

    int m_nActiveSeat = -1;
    bool m_bRestartOnPlayerChange = false;
};
