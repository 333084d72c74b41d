// The chip accounting of one hand: commitments, folds and all-ins, the ante round and the betting
// rounds with their raise cap, the refund of chips nobody can call, and the showdown level by
// level with side pots (pokerpotshowdown.cpp). It moves no money: the table pays what it reports.
//
// Players are pot indices 0 .. shTotalPlayers - 1; turns go up and wrap to 0. Amounts are in the
// table's betting unit. Invariant: lTotalPot == sum of plChipsInPot + lTotalBonusChips.
#pragma once

#include <cstdint>

#include "Card/poker/pokerhandvalue.h"

class PokerPot {
public:
    static constexpr int16_t MAX_POT_PLAYERS = 8;

    // Action results: 0 or more is the pot index to act next.
    static constexpr int16_t ENDOFROUND = -1;
    static constexpr int16_t ONEPLAYERLEFT = -2;
    static constexpr int16_t NOMOREBETTING = -3;
    static constexpr int16_t SEVERALWINNERS = -4;
    static constexpr int16_t NOWINNER = -5;

    // Declared ways at a high-low showdown.
    static constexpr int32_t DECLARE_NONE = 0;
    static constexpr int32_t DECLARE_HIGH = 1;
    static constexpr int32_t DECLARE_LOW = 2;
    static constexpr int32_t DECLARE_BOTH = 3;

    PokerPot() = default;
    ~PokerPot() { FreeArrays(); }
    PokerPot(const PokerPot&) = delete;
    PokerPot& operator=(const PokerPot&) = delete;

    // Set-up and between rounds. The arrays are fixed places for MAX_POT_PLAYERS, so a hand
    // never allocates; more players are reported and cut to that many.
    void Initialize(int16_t shNumberOfPlayers);
    void FreeArrays();
    void ResetTotals();
    void AddBonusChips(int32_t lBonusChips);
    int16_t SetAllIn(int16_t shAllInPlayer);
    void SetFolded(int16_t shPlayer);

    // Ante round.
    void StartAnteRound(int32_t lAnte, int16_t shInitialPlayer);
    int16_t Ante();
    // 0 stands for the full ante; the player is all-in either way.
    int16_t PartialAnte(int32_t lPartialAnteChips);

    // Betting round.
    void StartBettingRound(int16_t shInitialPlayer, int16_t shRaises);
    bool IsCheckOrBetPossible() const;
    bool IsCallPossible() const;
    bool IsRaisePossible() const;
    int32_t GetChipsToCall() const;
    int16_t Check();
    int16_t Bet(int32_t lBetChips);
    int16_t AllInBet(int32_t lBetChips);
    // A bet that counts as no bet; with bMayActAgain its maker answers once the others match.
    int16_t BlindOpen(int32_t lBetChips, bool bMayActAgain);
    int16_t Call();
    // 0 stands for exactly the chips to call.
    int16_t AllInCall(int32_t lCallChips);
    int16_t Raise(int32_t lRaiseChips);
    int16_t AllInRaise(int32_t lRaiseChips);
    int16_t BlindRaise(int32_t lRaiseChips, bool bMayActAgain);
    int16_t Fold();

    // Refund and end of hand.
    int32_t GetRefundChips() const;
    int16_t GetRefundPlayer() const;
    int16_t GetLastPlayerLeft() const;

    // Showdown (pokerpotshowdown.cpp).
    bool StartShowdown();
    int16_t GetShowdownPlayer();
    void ShowHand(int16_t shPlayer, const PokerHandValue& phv);
    void ShowHand(int16_t shPlayer, const PokerHandValue& phvHigh, const PokerHandValue& phvLow,
                  int32_t declShowdown);
    int16_t ResolveShowdown(bool bHigh);
    void ResolveHighLowShowdown(const PokerHandValue& phvLowQualifier);
    int32_t GetShowdownChips(int16_t shPlayer) const;
    int32_t GetHighLowShowdownChips(int16_t shPlayer, bool bHigh) const;
    int16_t GetNextTiedWinner();
    int16_t GetHighLowWinner(bool bHigh) const;
    int16_t GetNextHighLowWinner(bool bHigh);

    // Reading.
    int32_t GetTotalPot() const { return bInitialized ? lTotalPot : 0; }
    int16_t GetBetsOrRaisesThisRound(int16_t shPlayer) const;
    int16_t GetCallsThisRound(int16_t shPlayer) const;
    int16_t GetChecksThisRound(int16_t shPlayer) const;
    int16_t GetTotalBetsOrRaises(int16_t shPlayer) const;
    int16_t GetTotalCalls(int16_t shPlayer) const;
    int16_t GetTotalChecks(int16_t shPlayer) const;
    int16_t ActivePlayersLeft() const;
    int16_t TotalPlayersLeft() const;
    int16_t GetRaisesLeft() const { return shRaisesLeft; }
    int16_t GetCurrentPlayer() const { return bInitialized ? shCurrentPlayer : 0; }
    bool HasActedThisRound(int16_t shPlayer) const;
    bool IsFolded(int16_t shPlayer) const;
    bool IsAllIn(int16_t shPlayer) const;
    int32_t GetCurrentBet() const { return bInitialized ? lCurrentBet : 0; }
    void SetCurrentBet(int32_t lChips);
    int32_t GetChipsInPot(int16_t shPlayer) const;
    void SetChipsInPot(int16_t shPlayer, int32_t lChips);
    void SetTotalPot(int32_t lChips);
    int16_t GetTotalPlayers() const { return shTotalPlayers; }
    int32_t GetTotalBonusChips() const { return lTotalBonusChips; }
    int32_t GetBonusChipInterest(int16_t shPlayer) const;
    bool IsInitialized() const { return bInitialized; }
    bool IsBettingRoundInProgress() const { return bBettingRoundInProgress; }
    bool IsAnteRoundInProgress() const { return bAnteRoundInProgress; }

private:
    bool ValidPlayer(int16_t shPlayer) const { return shPlayer >= 0 && shPlayer < shTotalPlayers; }
    bool IsActive(int16_t i) const { return !pbFolded[i] && !pbAllIn[i]; }
    void PutIn(int16_t shPlayer, int32_t lChips);
    void CheckBettingAction() const;
    int16_t BetChips(int32_t lBetChips);
    int16_t RaiseChips(int32_t lRaiseChips);
    void TakeBackBetOrRaiseCounts(int16_t shPlayer);
    int16_t NextBettingPlayer();
    int16_t NextAntePlayer();
    int16_t EndAnteIfDone();
    int16_t EndBettingRound(int16_t shResult);
    void ComputeRefund();
    // At the open showdown level: not folded, its commitment and bonus interest.
    bool IsAtShowdownLevel(int16_t i) const;
    int16_t LatestBettorOf(const bool* pbAmong) const;
    int32_t CollectShowdownLevel();

    bool bInitialized = false;
    bool bBettingRoundInProgress = false;
    bool bAnteRoundInProgress = false;
    bool bShowdownInProgress = false;
    bool bHighLowShowdownInProgress = false;
    bool bHaveShowdownResult = false;
    int16_t shTotalPlayers = 0;
    int16_t shCurrentPlayer = 0;
    int32_t lTotalPot = 0;
    int32_t lTotalBonusChips = 0;
    int32_t lCurrentBet = 0;
    int32_t lAnteChips = 0;
    int32_t lRefundChips = 0;
    int16_t shRefundPlayer = -1;
    int32_t lCurrentShowdownLevel = 0;
    int32_t lCurrentShowdownBonusLevel = 0;
    int16_t shNextBetOrRaiseIndex = 0;
    int16_t shShowdownPlayer = -1;
    bool pbFolded[MAX_POT_PLAYERS] = {};
    bool pbAllIn[MAX_POT_PLAYERS] = {};
    bool pbActedThisRound[MAX_POT_PLAYERS] = {};
    bool pbInShowdownYet[MAX_POT_PLAYERS] = {};
    bool pbTieNotificationYet[MAX_POT_PLAYERS] = {};
    bool pbHighWinner[MAX_POT_PLAYERS] = {};
    bool pbLowWinner[MAX_POT_PLAYERS] = {};
    int16_t pshLastBetOrRaiseIndex[MAX_POT_PLAYERS] = {};
    int16_t pshBetsOrRaisesThisRound[MAX_POT_PLAYERS] = {};
    int16_t pshCallsThisRound[MAX_POT_PLAYERS] = {};
    int16_t pshChecksThisRound[MAX_POT_PLAYERS] = {};
    int16_t pshTotalBetsOrRaises[MAX_POT_PLAYERS] = {};
    int16_t pshTotalCalls[MAX_POT_PLAYERS] = {};
    int16_t pshTotalChecks[MAX_POT_PLAYERS] = {};
    int32_t plChipsInPot[MAX_POT_PLAYERS] = {};
    int32_t plBonusChipInterest[MAX_POT_PLAYERS] = {};
    int32_t plShowdownChips[MAX_POT_PLAYERS] = {};
    int32_t plHighShowdownChips[MAX_POT_PLAYERS] = {};
    int32_t plLowShowdownChips[MAX_POT_PLAYERS] = {};
    PokerHandValue pphvHigh[MAX_POT_PLAYERS];
    PokerHandValue pphvLow[MAX_POT_PLAYERS];
    int32_t pdeclShowdown[MAX_POT_PLAYERS] = {};
    int16_t shRaisesLeft = 0;
};
