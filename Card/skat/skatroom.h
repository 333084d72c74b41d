// The room Skat is played in: it opens the table (rules state, turn flow, computer player and
// display), answers what the turn flow asks of a room (its animations, dialogs, questions and
// speech), carries the Schenken, Kontra, last-trick and end-replay buttons and the game menu,
// saves and restores the game (the live record, the deal and the ten tricks) and builds the Skat
// page of the settings dialog.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardtableroom.h"
#include "Card/skat/skathooks.h"
#include "Card/skat/skatstate.h"
#include "Card/skat/skattable.h"

// The room's answers to the Skat turn flow.
class SkatRoomHooks final : public SkatHooks, public CardRoomHost, public CardTableLink<SkatTable> {
public:
    SkatRoomHooks(CardTableRoomCore& room, int game) : CardRoomHost(room, game), m_room(room) {}

    // In the demonstration every seat is a computer player.
    bool IsPlayerHuman(int seat) override;
    bool IsPlayerAI(int seat) override;
    void CueAdvance(int ticks) override;
    void StartAnimation(int animation) override;
    void ShowDialog(int dialog) override;
    bool AskYesNo(const char* textKey) override;
    void SaySituation(int seat, int specific, int general, float chance, float importance) override;
    bool IsSpeechOrSoundOn() override;
    bool GetSettingBool(const char* key) override;
    void EndReplayAfter(int ticks) override;
    void RefreshTable(bool reveal) override;
    void RefreshDisplay() override;
    int GetRandomAIPlayer() override;
    bool CanCharacterTalk(int seat) override;
    // The table's display stops what runs on it.
    void ResetDisplay();
    // Around the flow's step that speaks a stored event: its first line cues the room script
    // when it has been said; EndEventLine is false when no line did.
    void BeginEventLine() { m_bEventLine = true, m_bEventCued = false; }
    bool EndEventLine() {
        m_bEventLine = false;
        return m_bEventCued;
    }

private:
    CardTableRoomCore& m_room;
    bool m_bEventLine = false;
    bool m_bEventCued = false;
};

class SkatRoom : public CardTableRoom<SkatTable, SkatRoomHooks, SkatSavedGame, SKAT_SAVED_GAME_SIZE> {
public:
    SkatRoom();
    ~SkatRoom() override;

    void Init() override;
    // State 2 of the room script ends a replayed hand; the others run the flow.
    void RunTableState(int state) override;
    int32_t GetGameMenuId() override;
    void DoMenuCommand(int32_t command, int32_t menu) override;
    void UpdateGameMenuItems() override;
    bool IsSaveWithheld() override;
    int GetPlaqueLayout() override { return 2; }
    CardSeatPlace GetSeatPlace(int seat) override;
    bool HasOwnCards() override { return true; }
    void BuildGettingStarted(GettingStartedDialog* dialog) override;
    Character* GetActiveCharacter() override;
    // At the foot of the table, clear of the West hand and of the Kontra and Schenken buttons.
    CardRoomPoint GetCardTutorialPanelPosition() override { return {490, 562}; }
    int GetPartnerSeat(int seat) override;
    void OnCardDesignChanged() override;

    void BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                           int base) override;
    void OnSettingsCheckBox(SettingsDialog* dialog, int base, int id) override;
    void OnSettingsButton(SettingsDialog* dialog, int base, int id) override;
    bool SettingsNeedRestart(SettingsDialog* dialog, int base) override;
    void ApplySettings(SettingsDialog* dialog, int base) override;
    int GetGameLengthChoice() const { return m_nGameLengthChoice; }

    // The table buttons: Schenken (or the tray's OK), Kontra or Re, the last trick, end replay.
    void OnTableButton(int id);
    // The room script calls the flow after `ticks`.
    void CueAdvance(int ticks) { CueRoomScript(ticks); }
    // Ends a replayed hand after `ticks`.
    void CueEndOfReplay(int ticks) { CueScriptState(kEndOfReplayState, ticks); }
    // An animation or a child script runs.
    bool IsBusy();
    // The table's animation flag, with the Schenken and Kontra buttons held while it is set.
    void BeginAnimation();
    void EndAnimation();
    // The running animation ends: the flow takes its next step and the script is deleted.
    void FinishScript() { CardTableRoomCore::EndAnimation(); }
    // The running animation is replaced (and deleted) by `script`.
    void RunAnimation(kivScript* script) { CardTableRoomCore::StartAnimation(script); }
    // End of a replay: the results and the review of the hand as it was played.
    void EndReplay();

private:
    static constexpr int kEndOfReplayState = 2;
    int m_nGameLengthChoice = 0;
};

// The table of the shell's current room when that is a Skat room that has been set up; null
// otherwise.
SkatTable* FindOpenSkatTable();
