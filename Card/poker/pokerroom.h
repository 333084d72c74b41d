// The room poker is played in: it owns the table and the four betting dialogs, runs the room
// script that strings hands and games together, seats two to eight players, saves a game
// between hands, and builds the settings page and Getting Started.
#pragma once

#include <cstdint>

#include "Card/cardtableroom.h"
#include "Card/poker/pokergamedata.h"
#include "Card/poker/pokersaveblock.h"
#include "Card/poker/pokertable.h"
#include "Card/poker/pokertableroomhooks.h"

class kivDialogBox;

class AnteDialog;
class BaseballMatchDialog;
class BetDialog;
class PokerDealersChoiceDialog;
class PokerDeclareHiLoDialog;
class PokerSimpleDeclareHiLoDialog;
class PokerTournamentDialog;
class TrashDiscardDialog;
class TrashPassDialog;
class DiscardDialog;
class MakePlayDialog;
class PokerGameOverDialog;
class PokerStandingsDialog;

class RoomPoker : public CardTableRoom<PokerTable, PokerTableRoomHooks, PokerSaveBlock, POKER_SAVE_BLOCK_SIZE,
                                       CardTableStateFlow> {
public:
    RoomPoker();
    ~RoomPoker() override;

    void Init() override;
    void Doit() override;
    void UpdateGameMenuItems() override;
    int32_t GetGameMenuId() override { return POKER_MENU; }
    // The current standings from the room's menu.
    void DoMenuCommand(int32_t command, int32_t menu) override;
    bool IsGameOver() override;
    void NewGame(bool keepSettings) override;
    void RestoreState(const void* block) override;
    bool HasNoGameSettings() override { return false; }
    void BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                           int base) override;
    bool SettingsNeedRestart(SettingsDialog* dialog, int base) override;
    void ApplySettings(SettingsDialog* dialog, int base) override;
    void OnCardDesignChanged() override;
    // With a restart (a seat cleared) the seats close up and a new game starts, every bankroll
    // beside its player; a seat given another player keeps its money and the hand goes on.
    void OnPlayersChanged(int restart, int character) override;
    // The seat's new figure shows the seat's bankroll on its plaque when the table plays on.
    void SetSeatPlayer(int seat, Player* source) override;
    void BuildGettingStarted(GettingStartedDialog* dialog) override;
    int GetPlaqueLayout() override { return 2; }
    CardSeatPlace GetSeatPlace(int seat) override;
    bool IsQuietMoment() override { return false; }
    Character* GetActiveCharacter() override;

    // The seats at the table: the player's choice, as far as the shell filled them.
    int GetTablePlayerCount() const;
    // The dialog factory: made on first use, its result slot -1; the ante dialog opens at once
    // (unless Getting Started is up) and saving is offered while it waits.
    void PrepareDialog(int kind);
    // Places a betting or discard dialog above the human's cards, dx right of the centre.
    void PlaceAboveHumanCards(kivDialogBox& dialog, int dx);
    void HideDialogs();
    void SetActiveSeat(int seat) { nActiveSeat = seat; }
    void ShowGameOver();
    void ShowStandings();
    // The room script's next state after `ticks` (0 the next frame, -1 a cue).
    void SetScriptState(int state, int ticks) { CueScriptState(state, ticks); }
    // Runs a hand as the room script's child; the room script goes on at the hand's end.
    void StartHandRunner();
    // The hand's running script, if any, goes; the room script waits.
    void StopHandRunner();

    AnteDialog* GetAnteDialog() const { return pAnteDialog; }
    MakePlayDialog* GetMakePlayDialog() const { return pMakePlayDialog; }
    BetDialog* GetBetDialog() const { return pBetDialog; }
    DiscardDialog* GetDiscardDialog() const { return pDiscardDialog; }
    PokerGameOverDialog* GetGameOverDialog() const { return pGameOverDialog; }
    PokerStandingsDialog* GetStandingsDialog() const { return pStandingsDialog; }
    void ForgetStandingsDialog() { pStandingsDialog = nullptr; }
    // The variation dialogs, built on first use; the table's draw game opens none of them.
    PokerTournamentDialog& GetTournamentDialog();
    PokerDealersChoiceDialog& GetDealersChoiceDialog();
    PokerDeclareHiLoDialog& GetDeclareDialog();
    PokerSimpleDeclareHiLoDialog& GetSimpleDeclareDialog();
    BaseballMatchDialog& GetBaseballMatchDialog();
    TrashPassDialog& GetTrashPassDialog();
    TrashDiscardDialog& GetTrashDiscardDialog();

    // 1 while the next hand waits for the human's ante.
    bool bAnteDialogWanted = false;

private:
    AnteDialog* pAnteDialog = nullptr;
    MakePlayDialog* pMakePlayDialog = nullptr;
    BetDialog* pBetDialog = nullptr;
    DiscardDialog* pDiscardDialog = nullptr;
    PokerGameOverDialog* pGameOverDialog = nullptr;
    PokerStandingsDialog* pStandingsDialog = nullptr;
    PokerTournamentDialog* pTournamentDialog = nullptr;
    PokerDealersChoiceDialog* pDealersChoiceDialog = nullptr;
    PokerDeclareHiLoDialog* pDeclareDialog = nullptr;
    PokerSimpleDeclareHiLoDialog* pSimpleDeclareDialog = nullptr;
    BaseballMatchDialog* pBaseballMatchDialog = nullptr;
    TrashPassDialog* pTrashPassDialog = nullptr;
    TrashDiscardDialog* pTrashDiscardDialog = nullptr;
    int nActiveSeat = -1;
};

// Where seat 0..7 sits at a table of `seats`; the human is always at the bottom. A seat outside
// 0..7 is given (119, 105).
CardSeatPlace GetPokerSeatPlace(int seat, int seats);
// The room of the shell's current room when it is a poker room; null otherwise.
RoomPoker* FindPokerRoom();
// The signed-in player's seat count, within the game's limits (6 without a player).
int GetPokerTablePlayerCount();
// The stored win option of the signed-in player: 0 to the end, 1 25 hands, 2 50 hands.
int GetPokerWinOption();
void SetPokerWinOption(int option);
