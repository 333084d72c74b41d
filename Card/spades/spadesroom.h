// The room Spades is played in: it opens the table (rules state, turn flow, computer player and
// display), answers what the turn flow asks of a room, saves and restores the game, and builds
// the Spades page of the settings dialog.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardtableroom.h"
#include "Card/cardtutorialroom.h"
#include "Card/spades/spadeshooks.h"
#include "Card/spades/spadesstate.h"
#include "Card/spades/spadestable.h"

// The room's answers to the Spades turn flow: the table's animations, bid panel and standings.
class SpadesRoomHooks final : public CardTableRoomHooks<SpadesHooks, SpadesTable> {
public:
    using CardTableRoomHooks::CardTableRoomHooks;

    void StartDealAnimation() override;
    void StartPlayCardAnimation(int seat, CardCode card) override;
    void StartSweepAnimation(int winner) override;
    void RefreshDisplay() override;
    void ShowBidDisplay(int seat) override;
    void HideBidDisplay() override;
    void ShowStandings(bool gameOver) override;
    void HideStandings() override;
};

class SpadesRoom : public CardTutorialRoom<
                       CardTableRoom<SpadesTable, SpadesRoomHooks, SpadesSavedGame, SPADES_SAVED_GAME_SIZE>> {
public:
    SpadesRoom();

    void Init() override;
    int32_t GetGameMenuId() override;
    void DoMenuCommand(int32_t command, int32_t menu) override;
    void UpdateGameMenuItems() override;
    CardSeatPlace GetSeatPlace(int seat) override;
    bool IsQuietMoment() override;
    void BuildGettingStarted(GettingStartedDialog* dialog) override;
    Character* GetActiveCharacter() override;
    int GetPartnerSeat(int seat) override { return SpadesState::AcrossSeat(seat); }
    // The name sits high on the plaque: each seat's bid and tricks show below it.
    int GetPlaqueLayout() override { return 2; }
    // The card tutorial panel keeps clear of the score panel, left of South's hand.
    CardRoomPoint GetCardTutorialPanelPosition() override { return {4, 436}; }

    // The Spades page of the settings dialog: built from the stored options, stored back (a new
    // card order or skill shows at once), and whether the change needs a new game.
    void BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                           int base) override;
    bool SettingsNeedRestart(SettingsDialog* dialog, int base) override;
    void ApplySettings(SettingsDialog* dialog, int base) override;

    // No game is saved while the tutorial runs: its table would come back as a game on the
    // tutorial's hands.
    bool SupportsSaving() override { return !IsTutorialRunning(); }
    bool StartTutorial() override;
    // The tutorial: its table and topics, North as the narrator; its end clears the scoring
    // topic's mark on the standings.
    void EndTutorial() override;
    const int32_t* GetTutorialTable() override;

protected:
    std::span<const char* const> GetTutorialTopicKeys() const override;
    int GetTutorialNarrator() const override { return SPADES_NORTH; }
};

// The table of the shell's current room when that is a Spades room that has been set up; null
// otherwise.
SpadesTable* FindOpenSpadesTable();
