// What the poker table, its hand scripts and its characters ask of the room: the dialogs with
// their result slots and discard marks, the active seat, character lines, sounds, the seats'
// captions and cards on screen, the pot display, settings and rewards. The base answers as a room
// without a screen; the room implements it, and tests stand in for it.
#pragma once

#include <cstdint>

#include "Card/poker/pokerhandvalue.h"

class PokerCard;
class PokerScript;
class PokerPlayer;
class VIniFile;

// A line the character system is asked for.
struct PokerLineRequest {
    int nSpeaker = -1;
    int nSituation = -1;
    int nGeneralSituation = -1;
    double dblGeneralChance = 0;
    double dblImportance = 0;
};

class PokerRoomHooks {
public:
    // Dialog kinds, which index the result slots.
    static constexpr int MAKEPLAY_DIALOG = 1;
    static constexpr int BET_DIALOG = 2;
    static constexpr int DISCARD_DIALOG = 3;
    static constexpr int ANTE_DIALOG = 4;
    // The variation dialogs' result slots.
    static constexpr int TOURNAMENT_DIALOG = 5;
    static constexpr int DECLARE_DIALOG = 6;
    static constexpr int SIMPLE_DECLARE_DIALOG = 7;
    static constexpr int TRASH_PASS_DIALOG = 8;
    static constexpr int TRASH_DISCARD_DIALOG = 9;
    static constexpr int BASEBALL_MATCH_DIALOG = 10;
    static constexpr int16_t RESULT_OK = 30001;
    static constexpr int16_t RESULT_CANCEL = 30002;

    virtual ~PokerRoomHooks() = default;

    // -1 while a dialog is prepared, 0 while it waits, then its answer.
    int16_t anDialogResult[11] = {};
    // Mark i for the card at row position 4 - i.
    uint8_t abDiscardMarks[5] = {};

    virtual void PrepareDialog(int kind) { anDialogResult[kind] = -1; }
    // The dialogs answer through the result slots and cue the script they were given.
    virtual void OpenMakePlay(PokerScript* cue, int lBankroll, int lChipsToCall, bool bRaisePossible,
                              bool bCheckOrBetPossible, int lRaiseCapacity, int nRaiseLabel) {}
    virtual void OpenBet(PokerScript* cue, bool bRaise, int lAvailable, int lMinimum, int lMaximum,
                         int lInitial) {}
    virtual int GetBetAmount() const { return 0; }
    virtual void OpenDiscard(PokerScript* cue, PokerPlayer& player, int nLimit, const uint8_t* abPreselect) {}
    virtual void HideDialogs() {}
    virtual void SetActiveSeat(int seat) {}

    // A line said cues the script when it is over; the base says nothing and cues at once.
    virtual void SayLine(const PokerLineRequest& request, PokerScript* cue);

    // Settings and the player's options.
    virtual int GetTablePlayerCount() const { return 8; }
    // 0 play to the end, 1 25 hands, 2 50 hands.
    virtual int GetWinOption() const { return 0; }
    virtual bool IsShowAllHands() const { return false; }
    virtual bool AreSoundsOn() const { return false; }
    // The player's pace times 10 ticks.
    virtual int GetPace() const { return 30; }
    // A settings string into text (size chars); false when absent.
    virtual bool GetSettingString(const char* key, char* text, int size) const { return false; }
    virtual int GetSettingInt(const char* key, int fallback) const { return fallback; }
    // The settings file that keeps the tournament high scores: the application's, if any.
    virtual VIniFile* GetSettingsFile() const;
    virtual const char* GetString(const char* key) const { return key; }
    virtual void ShowMessageBox(const char* text) {}
    virtual void PlaySound(int id) {}
    // The diagnostic log.
    virtual void WriteLog(const char* text);
    virtual bool AreRewardsEnabled() const { return false; }
    virtual void AwardReward(int id) {}
    // The signed-in player's poker record.
    virtual void RecordGameResult(bool won, int lNetMoney) {}

    // The table on screen.
    virtual void ShowBankroll(int seat) {}
    virtual void ShowAction(int seat, int code, int amount) {}
    virtual void HideAction(int seat) {}
    virtual void ShowCards(int seat, bool faceUp) {}
    // A card has come to the front of the seat's row: it flies in from the dealer and `cue`, if
    // any, goes on when it has arrived (at once without a table).
    virtual void DealCard(int seat, bool faceUp, PokerScript* cue);
    virtual void HideCards(int seat) {}
    // The widow card flies face down to (x, y) at that priority; without a table it is put
    // there at once and `cue`, if any, goes on.
    virtual void DealWidowCard(PokerCard& card, int x, int y, int priority, PokerScript* cue);
    virtual void ShowWidowSplitMarker(int x, int y) {}
    virtual void HideWidowSplitMarker() {}
    virtual void ShowWinnerMarker(int seat) {}
    virtual void ShowHandValue(int seat, const PokerHandValue& value, bool low) {}
    virtual void ShowPot(int dollars) {}
    virtual void ShowChipPicture(int index, int view) {}
    virtual void HideChipPictures() {}
    virtual void ShowHandCount(int played, int limit) {}
    // A casino tournament shows its title where the hand count stands.
    virtual void ShowTournamentTitle(const char* title) {}

    static PokerRoomHooks& NoRoom();
};
