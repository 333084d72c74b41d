// The room Tarot is played in: it opens the table (rules state, turn flow, computer player and
// display), answers what the turn flow asks of a room, saves and restores the game (the live
// block, then the hand-start block) and builds the Tarot page of the settings dialog.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardtableroom.h"
#include "Card/tarot/tarothooks.h"
#include "Card/tarot/tarotstate.h"
#include "Card/tarot/tarottable.h"

// The room's answers to the Tarot turn flow: the table's animations, refusals and standings.
class TarotRoomHooks final : public CardTableRoomHooks<TarotHooks, TarotTable> {
public:
    using CardTableRoomHooks::CardTableRoomHooks;

    void StartDealAnimation() override;
    void StartPlayCardAnimation(int seat, CardCode card) override;
    void StartSweepAnimation(int winner) override;
    void StartChienInAnimation(int taker) override;
    void StartChienOutAnimation(int taker) override;
    void RefreshDisplay() override;
    void ShowInvalidPlay(int reason) override;
    void ShowBidDialog(int seat) override;
    void ShowDeclarationsDialog(int seat) override;
    void ShowTrickReview(bool fullReview, bool keepShown) override;
    void ShowStandings(bool gameOver) override;
    // In the demonstration the OK of the chien or the poignee on show is pressed at once.
    void WaitForCue() override;
};

class TarotRoom : public CardTableRoom<TarotTable, TarotRoomHooks, TarotSavedGame, TAROT_SAVED_GAME_SIZE> {
public:
    TarotRoom();

    void Init() override;
    int32_t GetGameMenuId() override;
    void DoMenuCommand(int32_t command, int32_t menu) override;
    void UpdateGameMenuItems() override;
    int GetPlaqueLayout() override { return 2; }
    CardSeatPlace GetSeatPlace(int seat) override;
    bool IsQuietMoment() override { return false; }
    bool HasOwnCards() override { return true; }
    void BuildGettingStarted(GettingStartedDialog* dialog) override;
    Character* GetActiveCharacter() override;
    // The card tutorial panel keeps clear of the score panel, below the hands at the bottom left.
    CardRoomPoint GetCardTutorialPanelPosition() override { return {2, 520}; }
    // The taker has none; a defender's is the first other defender.
    int GetPartnerSeat(int seat) override;
    // Seat 2's figure.
    bool IsNorthCharacter(Character* character);

    // The Tarot page of the settings dialog: built from the stored options, stored back, and
    // whether the change needs a new game.
    void BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                           int base) override;
    bool SettingsNeedRestart(SettingsDialog* dialog, int base) override;
    void ApplySettings(SettingsDialog* dialog, int base) override;

    // The end-of-game item the page showed when it was built.
    int GetEndOfGameChoice() const { return m_nEndOfGameChoice; }

private:
    int m_nEndOfGameChoice = 0;
};

// The table of the shell's current room when that is a Tarot room that has been set up; null
// otherwise.
TarotTable* FindOpenTarotTable();
