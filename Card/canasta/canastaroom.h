// The room Canasta is played in: it opens the table (rules state, turn flow, computer player and
// display), answers what the turn flow asks of a room, saves and restores the 5,556-byte
// position from its saved copy, and builds the Canasta page of the settings dialog.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/canasta/canastahooks.h"
#include "Card/canasta/canastastate.h"
#include "Card/canasta/canastatable.h"
#include "Card/cardtableroom.h"
#include "Card/cardtutorialroom.h"
#include "kivlib/kivtext.h"

// The room's answers to the Canasta turn flow: the deal and move animations, the meld rows'
// highlights, the display's refresh and the standings.
class CanastaRoomHooks final : public CardTableRoomHooks<CanastaHooks, CanastaTable> {
public:
    using CardTableRoomHooks::CardTableRoomHooks;

    void StartDealAnimation() override;
    void StartMoveAnimation(const CanastaMove& move) override;
    void ResetMeldHighlights() override;
    bool IsSpeechOn() override;
    void RefreshDisplay() override;
    void ShowStandings(bool gameOver) override;
};

// The saved game: the position block.
struct CanastaSavedGame {
    static bool Accepts(const uint8_t* data, size_t size) {
        CanastaState probe;
        return probe.ReadSavedGame(data, size);
    }
};

// The help text of the settings page: the help of the skill item under the pointer.
class CanastaSettingsHelpText : public kivText {
public:
    void HandleEvent(kivEvent& event) override;
};

class CanastaRoom
    : public CardTutorialRoom<
          CardTableRoom<CanastaTable, CanastaRoomHooks, CanastaSavedGame, CANASTA_POSITION_SIZE>> {
public:
    CanastaRoom();
    ~CanastaRoom() override;

    void Init() override;
    void UpdateGameMenuItems() override;
    CardSeatPlace GetSeatPlace(int seat) override;
    bool IsQuietMoment() override { return false; }
    Character* GetActiveCharacter() override;
    // A restart deals a new game; otherwise the meld racks and the score panel show the new
    // names, and the flow is not cued.
    void OnPlayersChanged(int restart, int character) override;
    int GetPartnerSeat(int seat) override { return CanastaState::GetPartnerSeat(seat); }
    void BuildGettingStarted(GettingStartedDialog* dialog) override;
    // The card tutorial panel keeps clear of the score panel and the hands, at the bottom left.
    CardRoomPoint GetCardTutorialPanelPosition() override { return {4, 470}; }

    // The skill page: a new skill applies at once and never asks for a new game.
    void BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                           int base) override;
    bool SettingsNeedRestart(SettingsDialog*, int) override { return false; }
    void ApplySettings(SettingsDialog* dialog, int base) override;

    // No game is saved while the lesson runs: its stacked table holds both packs and the up-card,
    // which no saved game may.
    bool SupportsSaving() override { return !IsTutorialRunning(); }
    bool StartTutorial() override;
    // The lesson table; North narrates.
    const int32_t* GetTutorialTable() override;

protected:
    std::span<const char* const> GetTutorialTopicKeys() const override;
    int GetTutorialNarrator() const override { return CANASTA_NORTH; }
};

// The table of the shell's current room when that is a Canasta room that has been set up; null
// otherwise.
CanastaTable* FindOpenCanastaTable();
