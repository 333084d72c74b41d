// The room Crazy Eights is played in: it creates the rules state, the turn flow, the computer
// player and the table display, answers what the turn flow asks of a room, and drives the flow
// from its room script's one state.
#pragma once

#include <cstdint>

#include "Card/cardroomsetup.h"
#include "Card/cardtableroom.h"
#include "Card/crazyeights/crazyeightsroomhooks.h"
#include "Card/crazyeights/crazyeightstable.h"

// The room's answers to the Crazy Eights turn flow: the shell's seats, the table's animations,
// its display and results, and the profiles of the seats.
class CrazyTableHooks final : public CardTableRoomHooks<CrazyRoomHooks, CrazyTable> {
public:
    using CardTableRoomHooks::CardTableRoomHooks;

    bool IsPlayerEmpty(int seat) override;
    void StartDealAnimation() override;
    void StartPlayCardAnimation(int seat, CardCode card) override;
    void StartChooseSuitAnimation(int suit) override;
    void RefreshDisplay(bool hideHumanHands) override;
    void ShowStandings(bool gameOver) override;
    uint8_t* GetSeatGameData(int seat) override;
    void SaveSeatPlayer(int seat) override;
};

class CrazyRoom : public CardHintTableRoom<
                      CardTableRoom<CrazyTable, CrazyTableHooks, CrazyStateBlock, CRAZY_SAVED_GAME_SIZE>> {
public:
    CrazyRoom();
    ~CrazyRoom() override;

    void Init() override;
    void UpdateGameMenuItems() override;
    // Every human hand shows its back until the flow has asked again.
    void RestoreState(const void* block) override;
    void BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                           int base) override;
    bool SettingsNeedRestart(SettingsDialog* dialog, int base) override;
    void ApplySettings(SettingsDialog* dialog, int base) override;
    bool HasOwnBackground() override;
    // The game winner, -1 without a game or a winner.
    int GetGameWinner() const;
    bool HasOwnCards() override { return true; }
    int GetCardFrontPicture() override;
    // The plaques show the new seats; a human now at the table's turn is asked to look away.
    void OnPlayersChanged(int restart, int character) override;
    void BuildGettingStarted(GettingStartedDialog* dialog) override;
    int GetPlaqueLayout() override;
    CardSeatPlace GetSeatPlace(int seat) override;
    bool IsQuietMoment() override { return false; }
    Character* GetActiveCharacter() override;
    int GetRoomCardBack() override { return 0; }

private:
    CardFeatureTimer m_feature;
};

// The table of the shell's current room when that is a Crazy Eights room that has been set up;
// null otherwise. For what is asked from outside the room.
CrazyTable* FindOpenCrazyTable();
