// The room Gin Rummy is played in: it opens the table (rules state, turn flow, computer player
// and display), answers what the turn flow asks of a room, saves and restores the 696-byte
// position, and builds the Gin page of the settings dialog.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardroomsetup.h"
#include "Card/cardtableroom.h"
#include "Card/cardtutorialroom.h"
#include "Card/gin/ginhooks.h"
#include "Card/gin/ginstate.h"
#include "Card/gin/gintable.h"

// The room's answers to the Gin turn flow: the deal, draw and discard animations, the display's
// refresh and the standings sheet.
class GinRoomHooks final : public CardTableRoomHooks<GinHooks, GinTable> {
public:
    using CardTableRoomHooks::CardTableRoomHooks;

    // The shell's demonstration plays both seats.
    bool IsPlayerHuman(int seat) override {
        return !IsDemoRunning() && CardTableRoomHooks::IsPlayerHuman(seat);
    }
    bool IsPlayerAI(int seat) override {
        return IsDemoRunning() ? GinState::IsSeat(seat) : CardTableRoomHooks::IsPlayerAI(seat);
    }
    void StartDealAnimation() override;
    void StartDrawAnimation(int seat, bool fromDiscards) override;
    void StartDiscardAnimation(int seat, CardCode card, bool knock) override;
    void RefreshDisplay() override;
    void ShowStandings(bool gameOver) override;
};

// The saved game: the position block.
struct GinSavedGame {
    static bool Accepts(const uint8_t* data, size_t size) {
        GinState probe;
        return probe.ReadSavedGame(data, size);
    }
};

class GinRoom
    : public CardTutorialRoom<
          CardScoredSeatsRoom<CardTableRoom<GinTable, GinRoomHooks, GinSavedGame, GIN_STATE_BLOCK_SIZE>>> {
public:
    GinRoom();
    ~GinRoom() override;

    void Init() override;
    void UpdateGameMenuItems() override;
    CardSeatPlace GetSeatPlace(int seat) override;
    int GetPlaqueLayout() override { return 2; }
    bool IsQuietMoment() override { return false; }
    void BuildGettingStarted(GettingStartedDialog* dialog) override;
    // The card tutorial panel keeps clear of the score panel and of both hands, at the left.
    CardRoomPoint GetCardTutorialPanelPosition() override { return {4, 200}; }

    // The Gin page of the settings dialog: built from the stored options, stored back (a new
    // skill applies at once), and whether the change needs a new match.
    void BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                           int base) override;
    bool SettingsNeedRestart(SettingsDialog* dialog, int base) override;
    void ApplySettings(SettingsDialog* dialog, int base) override;

    // The tutorial: its table and topics, the opponent as the narrator.
    void EndTutorial() override;
    const int32_t* GetTutorialTable() override;

protected:
    std::span<const char* const> GetTutorialTopicKeys() const override;
    int GetTutorialNarrator() const override { return 1; }

private:
    CardFeatureTimer m_feature;
};

// The table of the shell's current room when that is a Gin room that has been set up; null
// otherwise.
GinTable* FindOpenGinTable();
