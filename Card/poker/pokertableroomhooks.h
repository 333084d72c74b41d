// The poker room's answers to its table: the four betting dialogs with their result slots, the
// characters' lines (cued through a script the shell can hold), the settings, sounds, rewards
// and the player's record, and the table's display.
#pragma once

#include "Card/cardtableroom.h"
#include "Card/poker/pokerroomhooks.h"
#include "kivlib/kivscript.h"

class PokerTable;
class RoomPoker;

// Cues a hand script when the line the shell was asked for is over.
class PokerLineCue : public kivScript {
public:
    PokerLineCue() { SetNextState(0); }
    void Wait(PokerScript* script) { m_pTarget = script; }
    void HandleState() override;

private:
    PokerScript* m_pTarget = nullptr;
};

class PokerTableRoomHooks final : public CardTableRoomHooks<CardTableHooks, PokerTable>,
                                  public PokerRoomHooks {
public:
    PokerTableRoomHooks(CardTableRoomCore& room, int game);

    // The table vocabulary.
    void ShowStandings(bool gameOver) override;

    // Dialogs.
    void PrepareDialog(int kind) override;
    void OpenMakePlay(PokerScript* cue, int lBankroll, int lChipsToCall, bool bRaisePossible,
                      bool bCheckOrBetPossible, int lRaiseCapacity, int nRaiseLabel) override;
    void OpenBet(PokerScript* cue, bool bRaise, int lAvailable, int lMinimum, int lMaximum,
                 int lInitial) override;
    int GetBetAmount() const override;
    void OpenDiscard(PokerScript* cue, PokerPlayer& player, int nLimit, const uint8_t* abPreselect) override;
    void HideDialogs() override;
    void SetActiveSeat(int seat) override;
    // The hand script the open dialog cues; null when none waits.
    PokerScript* GetRoundScript() const { return m_pRoundScript; }
    // The shell is cued when a line is over.
    kivScript& GetLineCue() { return m_lineCue; }

    using PokerRoomHooks::SayLine;
    void SayLine(const PokerLineRequest& request, PokerScript* cue) override;

    int GetTablePlayerCount() const override;
    int GetWinOption() const override;
    bool IsShowAllHands() const override;
    bool AreSoundsOn() const override { return true; }
    int GetPace() const override;
    bool GetSettingString(const char* key, char* text, int size) const override;
    int GetSettingInt(const char* key, int fallback) const override;
    const char* GetString(const char* key) const override;
    using CardTableRoomHooks::ShowMessageBox;
    void ShowMessageBox(const char* text) override;
    using CardTableRoomHooks::PlaySound;
    void PlaySound(int id) override;
    bool AreRewardsEnabled() const override;
    using CardTableRoomHooks::AwardReward;
    void AwardReward(int id) override;
    void RecordGameResult(bool won, int lNetMoney) override;

    void ShowBankroll(int seat) override;
    void ShowAction(int seat, int code, int amount) override;
    void HideAction(int seat) override;
    void ShowCards(int seat, bool faceUp) override;
    void DealCard(int seat, bool faceUp, PokerScript* cue) override;
    void HideCards(int seat) override;
    void DealWidowCard(PokerCard& card, int x, int y, int priority, PokerScript* cue) override;
    void ShowWidowSplitMarker(int x, int y) override;
    void HideWidowSplitMarker() override;
    void ShowWinnerMarker(int seat) override;
    void ShowHandValue(int seat, const PokerHandValue& value, bool low) override;
    void ShowPot(int dollars) override;
    void ShowChipPicture(int index, int view) override;
    void HideChipPictures() override;
    void ShowHandCount(int played, int limit) override;
    void ShowTournamentTitle(const char* title) override;

    void ResetDisplay() override;

private:
    RoomPoker& Poker() const;
    // Where dealt cards start: the dealer's plaque.
    void GetDealPoint(const PokerTable& table, int& x, int& y) const;

    PokerScript* m_pRoundScript = nullptr;
    PokerLineCue m_lineCue;
};
