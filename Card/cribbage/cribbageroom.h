// The room Cribbage is played in: it owns the table, answers what the turn flow asks of a room
// (the animations, the dialogs and the table's small changes), runs the flow from its room
// script, saves the state's record and builds the game's settings page.
#pragma once

#include <cstdint>

#include "Card/cardtableroom.h"
#include "Card/cribbage/cribbagehooks.h"
#include "Card/cribbage/cribbagestate.h"
#include "Card/cribbage/cribbagetable.h"

class CribbageRoomHooks final : public CardTableRoomHooks<CribbageHooks, CribbageTable> {
public:
    using CardTableRoomHooks::CardTableRoomHooks;

    void ShowStandings(bool gameOver) override;
    void RefreshDisplay() override;
    int ShowMessageBox(const char* text, const char* caption, unsigned style) override;

    void StartDealAnimation() override;
    void StartCribAnimation(int seat, CardCode card1, CardCode card2) override;
    void StartPlayCardAnimation(int seat, CardCode card) override;
    void StartPegAnimation(bool switchPlayer, bool otherPlayer, bool muggins) override;
    void OpenHandScoreDialog(bool isCrib) override;
    void OpenMugginsDialog(int points, bool isCrib) override;
    void OpenQuickMugginsDialog(int seat, int points, bool isCrib) override;
    void OpenQuickCountsDialog() override;

    void HidePegPoints() override;
    void ShowPegPoints(bool heels, bool go, int goSeat) override;
    void SetGoButton(bool show, bool enable) override;
    void ClearTable() override;
    void ShadeAllCards() override;
    void ShadeCardsOf(int seat) override;
    void ClearShades() override;
    void RefreshCrib() override;
    void ResetPegs() override;
    void RevealHand(int seat) override;
};

// What the settings dialog edits before it is applied: each seat's peg colour and track (never
// the same for both) and the board style.
struct CribbageSettingsEdits {
    int pegColor[CRIBBAGE_NUM_PLAYERS] = {0, 1};
    int track[CRIBBAGE_NUM_PLAYERS] = {0, 1};
    int boardStyle = 0;
};

class CribbageRoom
    : public CardHintTableRoom<
          CardTableRoom<CribbageTable, CribbageRoomHooks, CribbageGameState, CRIBBAGE_STATE_SIZE>> {
public:
    CribbageRoom();
    ~CribbageRoom() override;

    void Init() override;
    void UpdateGameMenuItems() override;
    void NewGame(bool keepSettings) override;
    void OnPlayersChanged(int restart, int character) override;
    bool CanChangePlayer(int seat, Player* player, bool ask) override;
    bool HasNoGameSettings() override { return false; }
    void BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                           int base) override;
    bool SettingsNeedRestart(SettingsDialog* dialog, int base) override;
    void ApplySettings(SettingsDialog* dialog, int base) override;
    void UpdatePlayersPage(kivTab* playersTab, SettingsDialog* dialog, int base) override;
    void OnPlayersTabSelected() override;
    void OnSettingsDropList(SettingsDialog* dialog, int base, int itemId, int controlId) override;
    void ShowPlayersPageHelp(kivEvent& event, kivText* help) override;
    void BuildGettingStarted(GettingStartedDialog* dialog) override;
    int GetPlaqueLayout() override { return 2; }
    CardSeatPlace GetSeatPlace(int seat) override;
    int GetHintId() const override;
    Character* GetActiveCharacter() override;

    CribbageSettingsEdits& GetEdits() { return m_edits; }

private:
    CribbageSettingsEdits m_edits;
    bool m_bRestartOnPlayerChange = false;
};
