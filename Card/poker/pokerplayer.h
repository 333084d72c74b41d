// One seat of the poker table: its money, kind and state in the hand, its two rows of cards and
// the hands built from them, and what the computer player works with: the limit bet size, the
// strategy parameter block with its mood-adjusted accessors, and the seat model
// (pokerplayerstrategy.cpp, pokerplayerdraw.cpp, pokerplayerlowball.cpp; cards in
// pokerplayercards.cpp). The display half reaches the room through PokerTableHooks.
#pragma once

#include <cstdint>

#include "Card/poker/pokerhand.h"
#include "Card/poker/pokerseatmodel.h"
#include "Card/poker/pokertablehooks.h"
#include "kivlib/kivlib.h"

class PokerPlayer : public kivObject {
public:
    static constexpr int MAX_POKER_PLAYERS = 8;
    static constexpr int HUMAN_POSITION = 0;
    static constexpr int STUDPOKER = 1;

    // nPlayerStatus
    static constexpr int NOTPLAYING = 0;
    static constexpr int ACTIVE = 1;
    static constexpr int ALLIN = 2;
    static constexpr int FOLDED = 3;

    static constexpr int16_t PARAMETER_COUNT = 434;

    // Without a table the player reads PokerTableHooks::NoTable().
    explicit PokerPlayer(PokerTableHooks* table = nullptr);
    ~PokerPlayer() override;
    PokerPlayer(const PokerPlayer&) = delete;
    PokerPlayer& operator=(const PokerPlayer&) = delete;

    // Set-up.
    void SetSeatNumber(int seat);
    int GetSeatNumber() const { return nSeatNumber; }
    // New empty rows; unless listsOnly, a new seat model, a new character and a layout (which
    // picks a strategy).
    void Initialize(bool listsOnly);
    void LayOut(int x, int y);

    // Money, in dollars; nothing is clamped.
    int GetBankroll() const { return lBankroll; }
    void SetBankroll(int amount) { lBankroll = amount; }
    int AddToBankroll(int amount) { return lBankroll += amount; }
    int SubtractFromBankroll(int amount) { return lBankroll -= amount; }
    int GetReservedBankroll() const { return lReservedBankroll; }
    void SetReservedBankroll(int amount) { lReservedBankroll = amount; }
    int GetSideAmount() const { return lSideAmount; }
    void SetSideAmount(int amount) { lSideAmount = amount; }
    int AddToSideAmount(int amount) { return lSideAmount += amount; }
    int SubtractFromSideAmount(int amount) { return lSideAmount -= amount; }
    bool CanAffordChip() const;

    // Kind and state.
    int GetPlayerType() const { return nPlayerType; }
    // A computer (1) also gets its starting bankroll from the table's stakes.
    void SetPlayerType(int type);
    int GetPlayerStatus() const { return nPlayerStatus; }
    void SetPlayerStatus(int status) { nPlayerStatus = status; }
    int GetPotPlayerIndex() const { return nPotPlayerIndex; }
    void SetPotPlayerIndex(int index) { nPotPlayerIndex = index; }
    void UpdatePlayingStatus();

    // Computer-player support.
    void SetLimitBetOrRaiseAggressiveness(int16_t shLimitBetOrRaiseAggressiveness);
    int16_t GetLimitBetOrRaiseAggressiveness() const { return ashParameters[0]; }
    int ChooseLimitBetOrRaise(int lMin, int lMax);
    void SetDesiredLimitBetOrRaiseChips(int chips) { lDesiredLimitBetOrRaiseChips = chips; }
    int GetDesiredLimitBetOrRaiseChips() const;
    void PickStrategy();
    void ChooseTournamentMood();
    int16_t GetPlayMood() const { return shPlayMood; }
    void SetPlayMood(int16_t mood) { shPlayMood = mood; }
    int GetHandsDealt() const { return nHandsDealt; }
    void CountHandDealt() { ++nHandsDealt; }
    // Entry 0..433 of the parameter block as stored; 0 outside.
    int16_t GetParameter(int16_t entry) const {
        return entry >= 0 && entry < PARAMETER_COUNT ? ashParameters[entry] : int16_t(0);
    }

    // Cards. Each builder returns copies and leaves the rows as they are.
    void ClearCards();
    void SortCards();
    PokerHand GetHand() const;
    PokerHand GetHandWithWildRanks() const;
    PokerHand GetHandWithWildCard() const;
    PokerHand GetUpCards() const;
    PokerHand GetStudHandWithWildRanks() const;
    PokerHand GetHoleCards() const;
    PokerHand GetCrissCrossLine(bool row, int16_t shCardsToUse) const;
    PokerHand GetTurnedCards(int16_t shCardsToUse) const;
    static PokerCard CopyCard(const PokerCard& card);
    // The generic wild card for a three or a nine, else a copy.
    static PokerCard ApplyWildRanks(const PokerCard& card);
    // The generic wild card for the queen of spades, else a copy.
    static PokerCard ApplyWildCard(const PokerCard& card);

    // Strategy setters: id 1..10, 0 picks one; another id is reported and writes nothing. The
    // general setter writes the bet-size chances; the families whose parameters have not landed
    // yet write nothing.
    void SetBettingChances(int16_t shStrategyID);
    void SetHoldemStrategy(int16_t shStrategyID);
    void SetFamily2Strategy(int16_t shStrategyID);
    void SetFamily3Strategy(int16_t shStrategyID);
    void SetFamily4Strategy(int16_t shStrategyID);
    void SetFamily5Strategy(int16_t shStrategyID);
    void SetDrawStrategy(int16_t shStrategyID);
    void SetLowballStrategy(int16_t shStrategyID);
    void SetFamily8Strategy(int16_t shStrategyID);
    void SetFamily9Strategy(int16_t shStrategyID);
    void SetFamily10Strategy(int16_t shStrategyID);
    void SetFamily11Strategy(int16_t shStrategyID);

    // Seat model, for any family; reports bad seats.
    void ClearSeatModel(PokerStrategyFamily family, int16_t shSeat);
    void SwapSeatModels(int16_t shSeat1, int16_t shSeat2);
    const PokerSeatModel* GetSeatModel() const { return seatModel; }

    // Draw-high family (entries 188..247), read through the play mood.
    int16_t GetCheckDiscountDraw() const;
    double GetLooseThresholdDraw() const;
    double GetOldBetWeightDraw() const;
    double GetOldCallWeightDraw() const;
    double GetCurrentBetWeightDraw() const;
    double GetCurrentCallWeightDraw() const;
    double GetStoodPatWeightDraw() const;
    double GetDrewOneWeightDraw() const;
    double GetDrewTwoWeightDraw() const;
    double GetDrewThreeWeightDraw() const;
    int16_t GetCallDownChanceDraw() const;
    int16_t GetRaiseMarginDraw(int16_t shMagnitude) const;
    int16_t GetMarginSpreadDraw() const;
    int16_t GetCallRiskUnitDraw() const;
    int16_t GetActChanceDraw(int16_t shMagnitude) const;
    int16_t GetPressOnChanceDraw() const;
    int16_t GetPlanResetChanceDraw() const;
    int16_t GetCheckBoostDraw() const;
    int16_t GetBetFearDraw() const;
    int16_t GetBluffFactorDraw() const;
    int16_t GetLooseDrawChanceDraw() const;
    int16_t GetBigPotOpenChanceDraw() const;
    // Per mille against one opponent, index 0..31, not adjusted.
    int16_t GetHandWinChanceDraw(int16_t shHandIndex) const;
    void ClearSeatModelDraw(int16_t shSeat) { ClearSeatModel(FAMILY_DRAW, shSeat); }
    void NoteHandDealtDraw(int16_t shSeat, int16_t shPlayerCount);
    void NoteUncontestedWinDraw(int16_t shSeat, int16_t shPlayerCount);
    void NoteShowdownDraw(int16_t shSeat, int16_t shPlayerCount);
    double GetUncontestedWinRateDraw(int16_t shSeat, int16_t shPlayerCount) const;

    // Lowball family (entries 248..341).
    int16_t GetCheckDiscountLowball() const;
    double GetLooseThresholdLowball() const;
    double GetOldBetWeightLowball() const;
    double GetOldCallWeightLowball() const;
    double GetCurrentBetWeightLowball() const;
    double GetCurrentCallWeightLowball() const;
    double GetStoodPatWeightLowball() const;
    double GetDrewOneWeightLowball() const;
    double GetDrewTwoOrMoreWeightLowball() const;
    int16_t GetCallDownChanceLowball() const;
    int16_t GetRaiseMarginLowball(int16_t shMagnitude) const;
    int16_t GetMarginSpreadLowball() const;
    int16_t GetCallRiskUnitLowball() const;
    int16_t GetActChanceLowball(int16_t shMagnitude) const;
    int16_t GetPressOnChanceLowball() const;
    int16_t GetPlanResetChanceLowball() const;
    int16_t GetCheckBoostLowball() const;
    int16_t GetBetFearLowball() const;
    int16_t GetBluffFactorLowball() const;
    // Per mille against one opponent, index 0..68, not adjusted.
    int16_t GetHandWinChanceLowball(int16_t shHandIndex) const;
    void ClearSeatModelLowball(int16_t shSeat) { ClearSeatModel(FAMILY_LOWBALL, shSeat); }
    void NoteHandDealtLowball(int16_t shSeat, int16_t shPlayerCount);
    void NoteUncontestedWinLowball(int16_t shSeat, int16_t shPlayerCount);
    void NoteShowdownLowball(int16_t shSeat, int16_t shPlayerCount);
    double GetUncontestedWinRateLowball(int16_t shSeat, int16_t shPlayerCount) const;

    // Every random draw of the player; tests put their own generator here.
    int (*pfnRandomInt)(int limit);

    // Card rows: the list is the player's, the cards the deck's. Dealing adds at the front.
    kivList* hand = nullptr;
    kivList* handSecondRow = nullptr;
    int nSeatX = 0;
    int nSeatY = 0;
    // Cards discarded in the draw: -1 not decided, 0 stood pat, 1..5.
    int nDiscardCount = -1;
    // The round flow's.
    uint8_t bBettingFlag = 0;
    int8_t cLastAction = 0;
    int lLastActionAmount = 0;

private:
    PokerTableHooks& Table() const { return *pTable; }
    PokerHand BuildHand(const kivList* row, PokerCard (*copy)(const PokerCard&)) const;
    const PokerCard* CardAt(const kivList* row, int index) const;
    // The id a setter writes: 0 picks one; false (reported) outside 0..10.
    bool ResolveStrategyID(int16_t& shStrategyID) const;
    bool CheckSeatAndCount(int16_t shSeat, int16_t shPlayerCount) const;
    void NoteEvent(PokerStrategyFamily family, PokerSeatModel::Tally tally, int16_t shSeat,
                   int16_t shPlayerCount);
    void NoteShowdown(PokerStrategyFamily family, int16_t shSeat, int16_t shPlayerCount);
    double GetUncontestedWinRate(PokerStrategyFamily family, int16_t shPriorEntry, int16_t shWeightEntry,
                                 int16_t shSeat, int16_t shPlayerCount) const;

    // The accessor kinds: a stored entry adjusted to the play mood.
    int16_t ReadRnd(int16_t entry, int a, int b, int c) const;
    double ReadPct(int16_t entry) const;
    double ReadDiv(double v, double base) const;
    int16_t ReadNoise3(int16_t firstEntry, int16_t shMagnitude, int p, int q, int r) const;
    int16_t ReadMag96(int16_t firstEntry, int16_t shMagnitude) const;
    int16_t ReadHalfRnd(int16_t entry) const;
    int16_t ReadX2M1(int16_t entry) const;
    int16_t ReadHalfM1(int16_t entry) const;
    int16_t ReadScale(int16_t entry, int16_t otherMood) const;
    int16_t MagnitudeEntry(int16_t firstEntry, int16_t shMagnitude) const;

    PokerTableHooks* pTable;
    int nSeatNumber = 1;
    int lDesiredLimitBetOrRaiseChips = 0;
    int16_t ashParameters[PARAMETER_COUNT] = {};
    PokerSeatModel* seatModel = nullptr;
    int16_t shPlayMood = 0;
    int nHandsDealt = 0;
    int lBankroll = 5000;
    int lReservedBankroll = 0;
    int nPlayerType = 2;
    int nPlayerStatus = ACTIVE;
    int nPotPlayerIndex = -1;
    int lSideAmount = 0;
};
