// The room Pitch is played in: it opens the table (rules state, turn flow, computer player and
// display), answers what the turn flow asks of a room, saves and restores the game, and builds
// the Pitch page of the settings dialog.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardtableroom.h"
#include "Card/pitch/pitchhooks.h"
#include "Card/pitch/pitchstate.h"
#include "Card/pitch/pitchtable.h"

// The room's answers to the Pitch turn flow: the table's animations, bid dialog and standings.
class PitchRoomHooks final : public CardTableRoomHooks<PitchHooks, PitchTable> {
public:
    using CardTableRoomHooks::CardTableRoomHooks;

    void StartDealAnimation() override;
    void StartPlayCardAnimation(int seat, CardCode card) override;
    void StartSweepAnimation(int winner) override;
    void RefreshDisplay() override;
    void ShowBidDialog(int seat) override;
    void HideBidDialog() override;
    void ShowStandings(bool gameOver) override;
};

class PitchRoom : public CardTableRoom<PitchTable, PitchRoomHooks, PitchSavedGame, PITCH_SAVED_GAME_SIZE> {
public:
    PitchRoom();

    void Init() override;
    int32_t GetGameMenuId() override;
    void DoMenuCommand(int32_t command, int32_t menu) override;
    void UpdateGameMenuItems() override;
    int GetPlaqueLayout() override { return 2; }
    CardSeatPlace GetSeatPlace(int seat) override;
    bool IsQuietMoment() override;
    void BuildGettingStarted(GettingStartedDialog* dialog) override;
    Character* GetActiveCharacter() override;
    // The card tutorial panel keeps clear of the score panel, left of South's figure.
    CardRoomPoint GetCardTutorialPanelPosition() override { return {4, 436}; }

    // The Pitch page of the settings dialog: built from the stored options, stored back (a new
    // card order or skill shows at once), and whether the change needs a new game.
    void BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                           int base) override;
    bool SettingsNeedRestart(SettingsDialog* dialog, int base) override;
    void ApplySettings(SettingsDialog* dialog, int base) override;
};

// The table of the shell's current room when that is a Pitch room that has been set up; null
// otherwise.
PitchTable* FindOpenPitchTable();
