// The room Bridge is played in: it owns the table (rules state, adapter, turn flow, display),
// answers what the turn flow asks of a room, drives the flow from its room script's one state,
// and answers the shell's room questions for Bridge: saving, the settings page, the menus and
// the seats.
#pragma once

#include <cstdint>

#include "Card/bridge/bridgeroomhooks.h"
#include "Card/bridge/bridgetable.h"
#include "Card/cardtableroom.h"
#include "Card/cardtutorialroom.h"

// The room's answers to the Bridge turn flow: the table's animations, bidding box, auction
// displays, play summary and rubber score.
class BridgeTableHooks final : public CardTableRoomHooks<BridgeRoomHooks, BridgeTable> {
public:
    using CardTableRoomHooks::CardTableRoomHooks;

    void StartDealAnimation() override;
    void StartPlayCardAnimation(int seat, CardCode card) override;
    void StartSweepAnimation(int winner) override;
    // The room script waits, with no timer, for the celebration's end.
    bool PlayWinAnimation(int winner) override;
    void RefreshDisplay() override;
    void OpenBiddingBox() override;
    void UpdateAuctionDisplays() override;
    void ShowTableAuction() override;
    void CloseAuctionDisplays() override;
    void ShowPlaySummary() override;
    void HidePlaySummary() override;
    void ShowStandings(bool gameOver) override;
    void CloseDialogs() override;
};

// Menu items and commands of the Bridge room.
enum : int32_t {
    BRIDGE_MENU = 3111002,
    BRIDGE_CMD_BIDDING_HELP = 3111004,
    BRIDGE_HELP_TOPIC = 3111001,
    BRIDGE_CMD_RUBBER_SCORE = 3100000,
};

class BridgeRoom : public CardTutorialRoom<
                       CardTableRoom<BridgeTable, BridgeTableHooks, BridgeState, BRIDGE_SAVED_GAME_SIZE>> {
public:
    BridgeRoom();

    void Init() override;
    int32_t GetGameMenuId() override;
    bool PrepareMenu(kivMenu* menu, int32_t menuId) override;
    void DoMenuCommand(int32_t command, int32_t menu) override;
    void UpdateGameMenuItems() override;
    int GetPlaqueLayout() override { return 2; }
    CardSeatPlace GetSeatPlace(int seat) override;
    bool IsQuietMoment() override;
    Character* GetActiveCharacter() override;
    int GetPartnerSeat(int seat) override { return (seat + 2) % 4; }
    void BuildGettingStarted(GettingStartedDialog* dialog) override;
    // The tutorial: the dialogs move aside while it runs; North narrates.
    bool StartTutorial() override;
    void EndTutorial() override;
    const int32_t* GetTutorialTable() override;

    // The card tutorial panel keeps clear of the play summary in the top-left corner.
    CardRoomPoint GetCardTutorialPanelPosition() override { return {646, 4}; }

    // The Bridge page of the settings dialog.
    void BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                           int base) override;
    bool SettingsNeedRestart(SettingsDialog* dialog, int base) override;
    void ApplySettings(SettingsDialog* dialog, int base) override;

protected:
    std::span<const char* const> GetTutorialTopicKeys() const override;
    int GetTutorialNarrator() const override { return NORTH; }
};

// The table of the shell's current room when that is a Bridge room that has been set up; null
// otherwise.
BridgeTable* FindOpenBridgeTable();
