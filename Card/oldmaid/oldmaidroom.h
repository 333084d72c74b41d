// The room Old Maid is played in: it owns the table (rules state, turn flow, computer player and
// display), answers what the turn flow asks of a room, runs the flow from its room script and
// the tutorial hints every frame, and builds the game's page of the settings dialog.
#pragma once

#include <cstdint>

#include "Card/cardtableroom.h"
#include "Card/oldmaid/oldmaidroomhooks.h"
#include "Card/oldmaid/oldmaidtable.h"

class OldMaidCardDisplay;

// The room's answers to the Old Maid turn flow: the table's animations, standings, highlights
// and tutorial switch.
class OldMaidTableHooks final : public CardTableRoomHooks<OldMaidRoomHooks, OldMaidTable> {
public:
    using CardTableRoomHooks::CardTableRoomHooks;

    void StartDealAnimation() override;
    void StartPickCardAnimation(int displaySlot, int cardSlot) override;
    void StartRemovePairAnimation(int first, int second) override;
    void StartHandDoneAnimation() override;
    void RefreshDisplay() override;
    void ShowStandings(bool gameOver) override;
    void SetCardHighlight(int seat, int slot, bool on) override;
    bool IsCardHighlighted(int seat, int slot) override;
    void ShowTutorialSwitchCel(int cel) override;

private:
    OldMaidCardDisplay* Card(int seat, int slot) const;
};

class OldMaidRoom
    : public CardHintTableRoom<
          CardTableRoom<OldMaidTable, OldMaidTableHooks, OldMaidStateBlock, OLDMAID_STATE_BLOCK_SIZE>> {
public:
    OldMaidRoom();

    // Getting Started first; the new game's first step follows it.
    void Init() override;
    // The base's step, then the tutorial hints unless a turn has just ended.
    void Doit() override;
    void UpdateGameMenuItems() override;
    // Asks first unless forced.
    void NewGame(bool force) override;
    // A damaged block leaves the game as it was, running on.
    void RestoreState(const void* block) override;
    // Only the characters change; the game goes on.
    void OnPlayersChanged(int restart, int character) override;
    // The cards are the game's own pictures: a card design changes nothing.
    void OnCardDesignChanged() override {}
    bool HasNoGameSettings() override { return false; }
    void BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                           int base) override;
    void ApplySettings(SettingsDialog* dialog, int base) override;
    bool SettingsNeedRestart(SettingsDialog* dialog, int base) override { return false; }
    bool HasOwnBackground() override { return true; }
    void BuildGettingStarted(GettingStartedDialog* dialog) override;
    CardSeatPlace GetSeatPlace(int seat) override;
    // No character answers a click while one turns into the troll.
    bool CanClickCharacter(Character* character) override { return !m_bTrollChange; }
    bool IsQuietMoment() override { return false; }
    Character* GetActiveCharacter() override;
    // The hints by the state's hint id.
    int GetHintId() const override;
    // Nothing to save before the first step has taken a snapshot of a game under way.
    bool IsSaveWithheld() override;

    bool IsTrollChangeRunning() const { return m_bTrollChange; }
    void SetTrollChangeRunning(bool running) { m_bTrollChange = running; }

private:
    bool m_bTrollChange = false;
};

// The table of the shell's current room when that is an Old Maid room that has been set up; null
// otherwise. For what is asked from outside the room.
OldMaidTable* FindOpenOldMaidTable();
