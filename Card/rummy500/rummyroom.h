// The room Rummy 500 is played in: it opens the table (rules state, turn flow, computer player
// and display), answers what the turn flow asks of a room with the table's animations, saves and
// restores the 1,972-byte position, and builds the Rummy 500 page of the settings dialog. The game
// has no tutorial.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardroomsetup.h"
#include "Card/cardtableroom.h"
#include "Card/rummy500/rummyhooks.h"
#include "Card/rummy500/rummysavedgame.h"
#include "Card/rummy500/rummystate.h"
#include "Card/rummy500/rummytable.h"

// The room's answers to the Rummy 500 turn flow: the deal, draw, pick, discard and meld
// animations, the display's refresh and the standings.
class RummyRoomHooks final : public CardTableRoomHooks<RummyHooks, RummyTable> {
public:
    using CardTableRoomHooks::CardTableRoomHooks;

    void StartDealAnimation() override;
    void StartStockDrawAnimation(int seat) override;
    void StartPickAnimation(int seat, int index) override;
    void StartDiscardAnimation(int seat, CardCode card, int x, int y) override;
    void StartMeldAnimation(int seat, const RummyMoveList& moves) override;
    void RefreshDisplay() override;
    void ShowStandings(bool gameOver) override;
};

class RummyRoom : public CardScoredSeatsRoom<
                      CardTableRoom<RummyTable, RummyRoomHooks, RummySavedGame, RUMMY_STATE_BLOCK_SIZE>> {
public:
    RummyRoom();
    ~RummyRoom() override;

    void Init() override;
    void UpdateGameMenuItems() override;
    // The first deal already opens turn 1: from then on a game is under way.
    bool IsGameOver() override;
    CardSeatPlace GetSeatPlace(int seat) override;
    int GetPlaqueLayout() override { return 2; }
    bool IsQuietMoment() override { return false; }
    void BuildGettingStarted(GettingStartedDialog* dialog) override;
    // The card tutorial panel at the bottom right, under the melds and clear of the hand.
    CardRoomPoint GetCardTutorialPanelPosition() override { return {646, 540}; }

    void BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                           int base) override;
    bool SettingsNeedRestart(SettingsDialog* dialog, int base) override;
    void ApplySettings(SettingsDialog* dialog, int base) override;

private:
    CardFeatureTimer m_feature;
};

// The table of the shell's current room when that is a Rummy 500 room that has been set up; null
// otherwise.
RummyTable* FindOpenRummyTable();
