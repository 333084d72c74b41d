// What the Cribbage rules and turn flow ask of their room beyond every table game's hooks: the
// four animations, the count and muggins dialogs, and the table's small display updates. The
// Cribbage room will implement it; tests and self-play use stand-ins. An animation or dialog
// ends by letting CribbageGame apply its change to the state (CribbageGame::FinishDeal,
// FinishCrib, FinishPlayCard, FinishMovePeg, FinishHandScore, EnterMuggins, EnterQuickCount,
// FinishQuickCounts), which cues the room script.
#pragma once

#include "Card/cardtablehooks.h"
#include "shell/card/cardcode.h"

class CribbageHooks : public CardTableHooks {
public:
    // The animations.
    virtual void StartDealAnimation() = 0;
    virtual void StartCribAnimation(int seat, CardCode card1, CardCode card2) = 0;
    virtual void StartPlayCardAnimation(int seat, CardCode card) = 0;
    // Moves the peg of the current seat, or of the other seat with `otherPlayer`, to its score;
    // with `switchPlayer` the turn passes when that seat has not won.
    virtual void StartPegAnimation(bool switchPlayer, bool otherPlayer, bool muggins) = 0;

    // The dialogs. The hand score dialog shows the last count of the current seat.
    virtual void OpenHandScoreDialog(bool isCrib) = 0;
    // A human's own count of a hand or the crib; `points` is the true count.
    virtual void OpenMugginsDialog(int points, bool isCrib) = 0;
    virtual void OpenQuickMugginsDialog(int seat, int points, bool isCrib) = 0;
    virtual void OpenQuickCountsDialog() = 0;

    // The table.
    virtual void HidePegPoints() {}
    // Heels, a go point (for goSeat) or the last play's points beside the count.
    virtual void ShowPegPoints(bool heels, bool go, int goSeat) {}
    virtual void SetGoButton(bool show, bool enable) {}
    virtual void ClearTable() {}
    virtual void ShadeAllCards() {}
    // Only the seat's played cards stand out: the other seat's are shaded.
    virtual void ShadeCardsOf(int seat) {}
    virtual void ClearShades() {}
    virtual void RefreshCrib() {}
    virtual void ResetPegs() {}
    virtual void RevealHand(int seat) {}
    virtual void EnableSaveMenu(bool enable) {}
};

// Hooks that answer nothing, for a state used without a room.
class CribbageQuietHooks final : public CribbageHooks {
public:
    void CueRoomScript(int) override {}
    void ShowStandings(bool) override {}
    void StartDealAnimation() override {}
    void StartCribAnimation(int, CardCode, CardCode) override {}
    void StartPlayCardAnimation(int, CardCode) override {}
    void StartPegAnimation(bool, bool, bool) override {}
    void OpenHandScoreDialog(bool) override {}
    void OpenMugginsDialog(int, bool) override {}
    void OpenQuickMugginsDialog(int, int, bool) override {}
    void OpenQuickCountsDialog() override {}
};
