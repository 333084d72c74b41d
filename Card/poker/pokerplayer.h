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

// Keeps one seat's money, state, cards and computer-play data together. SetSeatNumber followed by
// Initialize(false) makes a player usable: that creates the card rows and the seat model, which
// are null before, and picks a strategy. The strategy setters fill one parameter block shared by
// all families, the accessors read it, and those that follow the play mood can give another number
// for the same entry when the mood changes. The Note methods report what other seats did, and the
// win rates are asked for by the same seat and player count.
class PokerPlayer : public kivObject {
public:
    // Seats run from 0 to 7. Initialize clears the model of each of them in each family, so the
    // seat model has to have room for this many.
    static constexpr int MAX_POKER_PLAYERS = 8;
    // A new player's nSeatNumber is 1, so it differs from this position until SetSeatNumber says
    // otherwise.
    static constexpr int HUMAN_POSITION = 0;
    static constexpr int STUDPOKER = 1;

    // nPlayerStatus
    static constexpr int NOTPLAYING = 0;
    // UpdatePlayingStatus chooses only between NOTPLAYING and this state, so calling it in the
    // middle of a hand would wipe out ALLIN or FOLDED.
    static constexpr int ACTIVE = 1;
    static constexpr int ALLIN = 2;
    static constexpr int FOLDED = 3;

    // Entry 0 is the limit aggressiveness and entries 1 to 12 are the bet-size chances that
    // ChooseLimitBetOrRaise reads. The families' entries lie further up, at the fixed places given
    // with their accessors, so moving one group means changing its setter and its readers
    // together.
    static constexpr int16_t PARAMETER_COUNT = 434;

    // Without a table the player reads PokerTableHooks::NoTable().
    explicit PokerPlayer(PokerTableHooks* table = nullptr);
    // Deletes both card rows and the seat model, which belong to the player. The table hooks are
    // only pointed at and stay.
    ~PokerPlayer() override;
    // A member-wise copy would share the two rows and the seat model, and both destructors would
    // delete them. Players therefore have to be passed by pointer or reference.
    PokerPlayer(const PokerPlayer&) = delete;
    PokerPlayer& operator=(const PokerPlayer&) = delete;

    // Set-up.
    void SetSeatNumber(int seat);
    int GetSeatNumber() const { return nSeatNumber; }
    // New empty rows; unless listsOnly, a new seat model, a new character and a layout (which
    // picks a strategy).
    void Initialize(bool listsOnly);
    // Hands the coordinates to the table and then calls PickStrategy, so laying a seat out again
    // also redraws the strategy. It does not itself store x and y in nSeatX and nSeatY.
    void LayOut(int x, int y);

    // Money, in dollars; nothing is clamped.
    int GetBankroll() const { return lBankroll; }
    void SetBankroll(int amount) { lBankroll = amount; }
    int AddToBankroll(int amount) { return lBankroll += amount; }
    // Returns the new balance, as AddToBankroll does. Taking 250 from 200 gives -50, so a caller
    // who must not go below zero has to compare first.
    int SubtractFromBankroll(int amount) { return lBankroll -= amount; }
    int GetReservedBankroll() const { return lReservedBankroll; }
    // The reserve is a separate number: setting it takes nothing from lBankroll. A caller who
    // moves money between the two has to change both.
    void SetReservedBankroll(int amount) { lReservedBankroll = amount; }
    int GetSideAmount() const { return lSideAmount; }
    void SetSideAmount(int amount) { lSideAmount = amount; }
    // Changes only the side amount, and returns the new total. The matching change to the
    // bankroll, if one is due, is the caller's.
    int AddToSideAmount(int amount) { return lSideAmount += amount; }
    int SubtractFromSideAmount(int amount) { return lSideAmount -= amount; }
    // The limit is the value of one chip: at 25 a bankroll of 25 is enough and 24 is not.
    bool CanAffordChip() const;

    // Kind and state.
    int GetPlayerType() const { return nPlayerType; }
    // A computer (1) also gets its starting bankroll from the table's stakes.
    void SetPlayerType(int type);
    int GetPlayerStatus() const { return nPlayerStatus; }
    void SetPlayerStatus(int status) { nPlayerStatus = status; }
    int GetPotPlayerIndex() const { return nPotPlayerIndex; }
    void SetPotPlayerIndex(int index) { nPotPlayerIndex = index; }
    // Gives NOTPLAYING for type 0 or for less than one chip, else ACTIVE. SetPlayerType and the
    // bankroll methods do not call it, so it has to be called again once type, money or chip value
    // has changed.
    void UpdatePlayingStatus();

    // Computer-player support.
    void SetLimitBetOrRaiseAggressiveness(int16_t shLimitBetOrRaiseAggressiveness);
    // The same cell as GetParameter(0). ChooseLimitBetOrRaise expects 1 to 4 here: 1 to 3 choose a
    // column of chances, and 4 takes the maximum each time.
    int16_t GetLimitBetOrRaiseAggressiveness() const { return ashParameters[0]; }
    // Only returns the size; to be kept it has to go to SetDesiredLimitBetOrRaiseChips. Unless
    // both limits are equal, lMin must be positive and below four tenths of lMax: 5 and 50 meet
    // this, 25 and 50 do not.
    int ChooseLimitBetOrRaise(int lMin, int lMax);
    void SetDesiredLimitBetOrRaiseChips(int chips) { lDesiredLimitBetOrRaiseChips = chips; }
    // Asserts a positive size. The field starts at 0, so a size has to be set before the first
    // read.
    int GetDesiredLimitBetOrRaiseChips() const;
    // Draws one id from 1 to 10 and gives it to the betting setter and to all eleven family
    // setters, so the player has the same style number whichever family is dealt.
    void PickStrategy();
    // Outside a casino tournament the mood becomes 0. The leader gets 0 or 1, anyone else 0, 2 or
    // 3. Whatever SetPlayMood had put there is overwritten.
    void ChooseTournamentMood();
    // Has to be settled before a decision reads the mood-adjusted accessors, or parts of one
    // decision would be taken in different moods.
    int16_t GetPlayMood() const { return shPlayMood; }
    void SetPlayMood(int16_t mood) { shPlayMood = mood; }
    int GetHandsDealt() const { return nHandsDealt; }
    // The count goes back to 0 with Initialize(false); Initialize(true) returns before that and
    // leaves it running.
    void CountHandDealt() { ++nHandsDealt; }
    // Entry 0..433 of the parameter block as stored; 0 outside.
    int16_t GetParameter(int16_t entry) const {
        // The index is signed, so both ends are tested: -1 and 434 give 0, and 433 is the last
        // real entry. A result of 0 can therefore be a stored value or a miss. No mood is applied.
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
    // Static, with the same signature as the two wild-card versions below, so that any of the
    // three can be passed as BuildHand's copy function.
    static PokerCard CopyCard(const PokerCard& card);
    // The generic wild card for a three or a nine, else a copy.
    static PokerCard ApplyWildRanks(const PokerCard& card);
    // The generic wild card for the queen of spades, else a copy.
    static PokerCard ApplyWildCard(const PokerCard& card);

    // Strategy setters: id 1..10, 0 picks one; another id is reported and writes nothing. The
    // general setter writes the bet-size chances, each family setter its entries.
    void SetBettingChances(int16_t shStrategyID);
    // The family setters fill separate parts of one block, so setting one family leaves the
    // others' values standing. A single call can give this family a style of its own, but only
    // until PickStrategy runs again, which LayOut also causes.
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
    // Null before the first Initialize(false). Each later one deletes the model and makes another,
    // so the pointer must not be kept across such a call.
    const PokerSeatModel* GetSeatModel() const { return seatModel; }

    // Draw-high family (entries 188..247), read through the play mood.
    int16_t GetCheckDiscountDraw() const;
    double GetLooseThresholdDraw() const;
    double GetOldBetWeightDraw() const;
    double GetOldCallWeightDraw() const;
    double GetCurrentBetWeightDraw() const;
    double GetCurrentCallWeightDraw() const;
    // Weights by the number of cards drawn exist for the draw-high and lowball families only.
    // Draw-high tells two cards from three, while lowball has a single accessor for two or more.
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
    // Fixes the family, so that draw-high code cannot clear another family's record by mistake.
    // The seat is checked in ClearSeatModel.
    void ClearSeatModelDraw(int16_t shSeat) { ClearSeatModel(FAMILY_DRAW, shSeat); }
    // The Note methods and GetUncontestedWinRateDraw all take the seat and the player count.
    // Report a hand with the same pair under which its rate will be asked for.
    void NoteHandDealtDraw(int16_t shSeat, int16_t shPlayerCount);
    void NoteUncontestedWinDraw(int16_t shSeat, int16_t shPlayerCount);
    void NoteShowdownDraw(int16_t shSeat, int16_t shPlayerCount);
    double GetUncontestedWinRateDraw(int16_t shSeat, int16_t shPlayerCount) const;

    // Lowball family (entries 248..341).
    int16_t GetCheckDiscountLowball() const;
    // Lowball repeats much of the draw-high set over its own entries, but has nothing that
    // corresponds to GetLooseDrawChanceDraw or GetBigPotOpenChanceDraw. Code shared by the two
    // families cannot count on those.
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

    // Hold'em family (entries 16..84).
    // The play chance of a strength 1..6 at a table of 2..8, as a fraction through the mood.
    double GetPlayChanceHoldem(int16_t shHandStrength, int16_t shPlayerCount) const;
    int16_t GetCheckDiscountHoldem() const;
    double GetLooseThresholdHoldem() const;
    double GetHoldemExtraPercentHoldem() const;
    double GetOldBetWeightHoldem() const;
    double GetOldCallWeightHoldem() const;
    double GetCurrentBetWeightHoldem() const;
    double GetCurrentCallWeightHoldem() const;
    int16_t GetCallDownChanceHoldem() const;
    int16_t GetRaiseMarginHoldem(int16_t shMagnitude) const;
    int16_t GetMarginSpreadHoldem() const;
    int16_t GetCallRiskUnitHoldem() const;
    int16_t GetActChanceHoldem(int16_t shMagnitude) const;
    int16_t GetPressOnChanceHoldem() const;
    int16_t GetPlanResetChanceHoldem() const;
    int16_t GetCheckBoostHoldem() const;
    int16_t GetBetFearHoldem() const;
    int16_t GetBluffFactorHoldem() const;
    int16_t GetHoldemExtraChanceAHoldem() const;
    int16_t GetHoldemExtraChanceBHoldem() const;
    void ClearSeatModelHoldem(int16_t shSeat) { ClearSeatModel(FAMILY_HOLDEM, shSeat); }
    void NoteHandDealtHoldem(int16_t shSeat, int16_t shPlayerCount);
    // Only hold'em and families 2 and 3 have a named method for the middle tally.
    void NoteMiddleTallyHoldem(int16_t shSeat, int16_t shPlayerCount);
    void NoteUncontestedWinHoldem(int16_t shSeat, int16_t shPlayerCount);
    // Takes the strength of the hand shown, which the other families' showdown notes do not,
    // because GetShownStrengthChanceHoldem asks about each strength separately.
    void NoteShowdownHoldem(int16_t shSeat, int16_t shHandStrength, int16_t shPlayerCount);
    double GetUncontestedWinRateHoldem(int16_t shSeat, int16_t shPlayerCount) const;
    // The chance that a hand the seat shows down has that strength: the style's prior blended
    // with what the seat has shown.
    double GetShownStrengthChanceHoldem(int16_t shSeat, int16_t shHandStrength, int16_t shPlayerCount) const;

    // Families 2 to 5 and 8 to 11, read through the play mood; the named accessors below give
    // each family's slots. Weights: 0 old bet, 1 old call, 2 current bet, 3 current call.
    void SetFamilyStrategy(PokerStrategyFamily family, int16_t shStrategyID);
    // Eight families share these readers and pass the family as an argument, so a change here
    // reaches the wrappers of all eight at once. Hold'em, draw-high and lowball have accessors of
    // their own and are not affected.
    int16_t GetFamilyCheckDiscount(PokerStrategyFamily family) const;
    double GetFamilyLooseThreshold(PokerStrategyFamily family) const;
    // The weight is a bare number, so a wrong one still compiles and quietly means another weight.
    // The wrappers below pass 0 to 3 in the order just given.
    double GetFamilyWeight(PokerStrategyFamily family, int16_t shWeight) const;
    // A slot of the common order read by its kind (GET, SCALE, HALFRND, X2M1 or HALFM1).
    int16_t GetFamilyValue(PokerStrategyFamily family, int16_t shSlot) const;
    // Raise margins and act chances depend on a magnitude as well, so they have readers of their
    // own and no named slot for GetFamilyValue.
    int16_t GetFamilyRaiseMargin(PokerStrategyFamily family, int16_t shMagnitude) const;
    int16_t GetFamilyActChance(PokerStrategyFamily family, int16_t shMagnitude) const;
    // The extras differ by family. Families 2 and 3 read numbered values, families 4, 5 and 8 a
    // single scaled one, family 9 one offset and family 10 two; family 11 has no wrapper for any.
    int16_t GetFamilyExtraValue(PokerStrategyFamily family, int16_t shIndex) const;
    int16_t GetFamilyExtraScaled(PokerStrategyFamily family) const;
    int16_t GetFamilyExtraOffset(PokerStrategyFamily family, int16_t shIndex) const;
    // One seat model covers all families, so the family argument decides whose record an event
    // goes to.
    void NoteHandDealtFamily(PokerStrategyFamily family, int16_t shSeat, int16_t shPlayerCount);
    void NoteMiddleTallyFamily(PokerStrategyFamily family, int16_t shSeat, int16_t shPlayerCount);
    void NoteUncontestedWinFamily(PokerStrategyFamily family, int16_t shSeat, int16_t shPlayerCount);
    void NoteShowdownFamily(PokerStrategyFamily family, int16_t shSeat, int16_t shPlayerCount);
    double GetFamilyUncontestedWinRate(PokerStrategyFamily family, int16_t shSeat,
                                       int16_t shPlayerCount) const;
    // Slot places of GetFamilyValue, counted as in a family with the check discount.
    enum FamilyValueSlot : int16_t {
        // Callers pass the same constant for each family, and leave any shift for a missing check
        // discount to GetFamilyValue.
        FAMILY_CALL_DOWN_CHANCE = 8,
        // Places 9 to 11, and 14 to 16 further on, carry no name here. The numbers are therefore
        // written out, and renumbering them in sequence would make the wrappers read other slots.
        FAMILY_MARGIN_SPREAD = 12,
        FAMILY_CALL_RISK_UNIT = 13,
        FAMILY_PRESS_ON_CHANCE = 17,
        FAMILY_PLAN_RESET_CHANCE = 18,
        FAMILY_CHECK_BOOST = 19,
        FAMILY_BET_FEAR = 20,
        FAMILY_BLUFF_FACTOR = 21,
    };

    // Family 2.
    int16_t GetCheckDiscountFamily2() const { return GetFamilyCheckDiscount(FAMILY_2); }
    // The wrappers add no logic: each fixes the family and, where needed, the weight, slot or
    // index. When copying a block for another family, change the family in the name and in the
    // argument, or the wrapper reads a different family's entries.
    double GetLooseThresholdFamily2() const { return GetFamilyLooseThreshold(FAMILY_2); }
    double GetOldBetWeightFamily2() const { return GetFamilyWeight(FAMILY_2, 0); }
    double GetOldCallWeightFamily2() const { return GetFamilyWeight(FAMILY_2, 1); }
    double GetCurrentBetWeightFamily2() const { return GetFamilyWeight(FAMILY_2, 2); }
    double GetCurrentCallWeightFamily2() const { return GetFamilyWeight(FAMILY_2, 3); }
    int16_t GetCallDownChanceFamily2() const { return GetFamilyValue(FAMILY_2, FAMILY_CALL_DOWN_CHANCE); }
    int16_t GetMarginSpreadFamily2() const { return GetFamilyValue(FAMILY_2, FAMILY_MARGIN_SPREAD); }
    int16_t GetCallRiskUnitFamily2() const { return GetFamilyValue(FAMILY_2, FAMILY_CALL_RISK_UNIT); }
    int16_t GetPressOnChanceFamily2() const { return GetFamilyValue(FAMILY_2, FAMILY_PRESS_ON_CHANCE); }
    int16_t GetPlanResetChanceFamily2() const { return GetFamilyValue(FAMILY_2, FAMILY_PLAN_RESET_CHANCE); }
    int16_t GetCheckBoostFamily2() const { return GetFamilyValue(FAMILY_2, FAMILY_CHECK_BOOST); }
    int16_t GetBetFearFamily2() const { return GetFamilyValue(FAMILY_2, FAMILY_BET_FEAR); }
    int16_t GetBluffFactorFamily2() const { return GetFamilyValue(FAMILY_2, FAMILY_BLUFF_FACTOR); }
    // The magnitude is passed on as it comes; the wrapper does not check its range.
    int16_t GetRaiseMarginFamily2(int16_t m) const { return GetFamilyRaiseMargin(FAMILY_2, m); }
    int16_t GetActChanceFamily2(int16_t m) const { return GetFamilyActChance(FAMILY_2, m); }
    // Extras are counted from 1, not 0: family 2 asks for 1 to 7.
    int16_t GetExtraValue1Family2() const { return GetFamilyExtraValue(FAMILY_2, 1); }
    int16_t GetExtraValue2Family2() const { return GetFamilyExtraValue(FAMILY_2, 2); }
    int16_t GetExtraValue3Family2() const { return GetFamilyExtraValue(FAMILY_2, 3); }
    int16_t GetExtraValue4Family2() const { return GetFamilyExtraValue(FAMILY_2, 4); }
    int16_t GetExtraValue5Family2() const { return GetFamilyExtraValue(FAMILY_2, 5); }
    int16_t GetExtraValue6Family2() const { return GetFamilyExtraValue(FAMILY_2, 6); }
    int16_t GetExtraValue7Family2() const { return GetFamilyExtraValue(FAMILY_2, 7); }
    void ClearSeatModelFamily2(int16_t shSeat) { ClearSeatModel(FAMILY_2, shSeat); }
    // The second argument is passed on as the player count. Both are int16_t, so the compiler does
    // not notice when seat and count are swapped.
    void NoteHandDealtFamily2(int16_t shSeat, int16_t c) { NoteHandDealtFamily(FAMILY_2, shSeat, c); }
    void NoteMiddleTallyFamily2(int16_t shSeat, int16_t c) { NoteMiddleTallyFamily(FAMILY_2, shSeat, c); }
    void NoteUncontestedWinFamily2(int16_t shSeat, int16_t c) {
        NoteUncontestedWinFamily(FAMILY_2, shSeat, c);
    }
    void NoteShowdownFamily2(int16_t shSeat, int16_t c) { NoteShowdownFamily(FAMILY_2, shSeat, c); }
    double GetUncontestedWinRateFamily2(int16_t shSeat, int16_t c) const {
        return GetFamilyUncontestedWinRate(FAMILY_2, shSeat, c);
    }
    // Family 3.
    int16_t GetCheckDiscountFamily3() const { return GetFamilyCheckDiscount(FAMILY_3); }
    // Family 3 offers the same wrappers as family 2 and one extra value more, the eighth.
    double GetLooseThresholdFamily3() const { return GetFamilyLooseThreshold(FAMILY_3); }
    double GetOldBetWeightFamily3() const { return GetFamilyWeight(FAMILY_3, 0); }
    double GetOldCallWeightFamily3() const { return GetFamilyWeight(FAMILY_3, 1); }
    double GetCurrentBetWeightFamily3() const { return GetFamilyWeight(FAMILY_3, 2); }
    double GetCurrentCallWeightFamily3() const { return GetFamilyWeight(FAMILY_3, 3); }
    int16_t GetCallDownChanceFamily3() const { return GetFamilyValue(FAMILY_3, FAMILY_CALL_DOWN_CHANCE); }
    int16_t GetMarginSpreadFamily3() const { return GetFamilyValue(FAMILY_3, FAMILY_MARGIN_SPREAD); }
    int16_t GetCallRiskUnitFamily3() const { return GetFamilyValue(FAMILY_3, FAMILY_CALL_RISK_UNIT); }
    int16_t GetPressOnChanceFamily3() const { return GetFamilyValue(FAMILY_3, FAMILY_PRESS_ON_CHANCE); }
    int16_t GetPlanResetChanceFamily3() const { return GetFamilyValue(FAMILY_3, FAMILY_PLAN_RESET_CHANCE); }
    int16_t GetCheckBoostFamily3() const { return GetFamilyValue(FAMILY_3, FAMILY_CHECK_BOOST); }
    int16_t GetBetFearFamily3() const { return GetFamilyValue(FAMILY_3, FAMILY_BET_FEAR); }
    int16_t GetBluffFactorFamily3() const { return GetFamilyValue(FAMILY_3, FAMILY_BLUFF_FACTOR); }
    int16_t GetRaiseMarginFamily3(int16_t m) const { return GetFamilyRaiseMargin(FAMILY_3, m); }
    int16_t GetActChanceFamily3(int16_t m) const { return GetFamilyActChance(FAMILY_3, m); }
    int16_t GetExtraValue1Family3() const { return GetFamilyExtraValue(FAMILY_3, 1); }
    int16_t GetExtraValue2Family3() const { return GetFamilyExtraValue(FAMILY_3, 2); }
    int16_t GetExtraValue3Family3() const { return GetFamilyExtraValue(FAMILY_3, 3); }
    int16_t GetExtraValue4Family3() const { return GetFamilyExtraValue(FAMILY_3, 4); }
    int16_t GetExtraValue5Family3() const { return GetFamilyExtraValue(FAMILY_3, 5); }
    int16_t GetExtraValue6Family3() const { return GetFamilyExtraValue(FAMILY_3, 6); }
    int16_t GetExtraValue7Family3() const { return GetFamilyExtraValue(FAMILY_3, 7); }
    int16_t GetExtraValue8Family3() const { return GetFamilyExtraValue(FAMILY_3, 8); }
    void ClearSeatModelFamily3(int16_t shSeat) { ClearSeatModel(FAMILY_3, shSeat); }
    void NoteHandDealtFamily3(int16_t shSeat, int16_t c) { NoteHandDealtFamily(FAMILY_3, shSeat, c); }
    void NoteMiddleTallyFamily3(int16_t shSeat, int16_t c) { NoteMiddleTallyFamily(FAMILY_3, shSeat, c); }
    void NoteUncontestedWinFamily3(int16_t shSeat, int16_t c) {
        NoteUncontestedWinFamily(FAMILY_3, shSeat, c);
    }
    void NoteShowdownFamily3(int16_t shSeat, int16_t c) { NoteShowdownFamily(FAMILY_3, shSeat, c); }
    double GetUncontestedWinRateFamily3(int16_t shSeat, int16_t c) const {
        return GetFamilyUncontestedWinRate(FAMILY_3, shSeat, c);
    }
    // Family 4.
    double GetLooseThresholdFamily4() const { return GetFamilyLooseThreshold(FAMILY_4); }
    // Families 4, 5 and 8 have no check-discount wrapper. The weights are numbered separately from
    // the slots, so the old bet is still weight 0.
    double GetOldBetWeightFamily4() const { return GetFamilyWeight(FAMILY_4, 0); }
    double GetOldCallWeightFamily4() const { return GetFamilyWeight(FAMILY_4, 1); }
    double GetCurrentBetWeightFamily4() const { return GetFamilyWeight(FAMILY_4, 2); }
    double GetCurrentCallWeightFamily4() const { return GetFamilyWeight(FAMILY_4, 3); }
    // Passes slot 8 just as families 2 and 3 do, although this family's set has no check discount
    // in front.
    int16_t GetCallDownChanceFamily4() const { return GetFamilyValue(FAMILY_4, FAMILY_CALL_DOWN_CHANCE); }
    int16_t GetMarginSpreadFamily4() const { return GetFamilyValue(FAMILY_4, FAMILY_MARGIN_SPREAD); }
    int16_t GetCallRiskUnitFamily4() const { return GetFamilyValue(FAMILY_4, FAMILY_CALL_RISK_UNIT); }
    int16_t GetPressOnChanceFamily4() const { return GetFamilyValue(FAMILY_4, FAMILY_PRESS_ON_CHANCE); }
    int16_t GetPlanResetChanceFamily4() const { return GetFamilyValue(FAMILY_4, FAMILY_PLAN_RESET_CHANCE); }
    int16_t GetCheckBoostFamily4() const { return GetFamilyValue(FAMILY_4, FAMILY_CHECK_BOOST); }
    int16_t GetBetFearFamily4() const { return GetFamilyValue(FAMILY_4, FAMILY_BET_FEAR); }
    int16_t GetBluffFactorFamily4() const { return GetFamilyValue(FAMILY_4, FAMILY_BLUFF_FACTOR); }
    int16_t GetRaiseMarginFamily4(int16_t m) const { return GetFamilyRaiseMargin(FAMILY_4, m); }
    int16_t GetActChanceFamily4(int16_t m) const { return GetFamilyActChance(FAMILY_4, m); }
    // Takes no index, because there is only one extra of this kind in the family.
    int16_t GetExtraScaledFamily4() const { return GetFamilyExtraScaled(FAMILY_4); }
    void ClearSeatModelFamily4(int16_t shSeat) { ClearSeatModel(FAMILY_4, shSeat); }
    // Without a middle-tally wrapper, a hand in this family is reported by three notes: dealt, won
    // uncontested and shown down.
    void NoteHandDealtFamily4(int16_t shSeat, int16_t c) { NoteHandDealtFamily(FAMILY_4, shSeat, c); }
    void NoteUncontestedWinFamily4(int16_t shSeat, int16_t c) {
        NoteUncontestedWinFamily(FAMILY_4, shSeat, c);
    }
    void NoteShowdownFamily4(int16_t shSeat, int16_t c) { NoteShowdownFamily(FAMILY_4, shSeat, c); }
    double GetUncontestedWinRateFamily4(int16_t shSeat, int16_t c) const {
        return GetFamilyUncontestedWinRate(FAMILY_4, shSeat, c);
    }
    // Family 5.
    double GetLooseThresholdFamily5() const { return GetFamilyLooseThreshold(FAMILY_5); }
    // Family 5 has exactly the same set of wrappers as family 4. They differ only in the family
    // passed, and so in the entries and records used.
    double GetOldBetWeightFamily5() const { return GetFamilyWeight(FAMILY_5, 0); }
    double GetOldCallWeightFamily5() const { return GetFamilyWeight(FAMILY_5, 1); }
    double GetCurrentBetWeightFamily5() const { return GetFamilyWeight(FAMILY_5, 2); }
    double GetCurrentCallWeightFamily5() const { return GetFamilyWeight(FAMILY_5, 3); }
    int16_t GetCallDownChanceFamily5() const { return GetFamilyValue(FAMILY_5, FAMILY_CALL_DOWN_CHANCE); }
    int16_t GetMarginSpreadFamily5() const { return GetFamilyValue(FAMILY_5, FAMILY_MARGIN_SPREAD); }
    int16_t GetCallRiskUnitFamily5() const { return GetFamilyValue(FAMILY_5, FAMILY_CALL_RISK_UNIT); }
    int16_t GetPressOnChanceFamily5() const { return GetFamilyValue(FAMILY_5, FAMILY_PRESS_ON_CHANCE); }
    int16_t GetPlanResetChanceFamily5() const { return GetFamilyValue(FAMILY_5, FAMILY_PLAN_RESET_CHANCE); }
    int16_t GetCheckBoostFamily5() const { return GetFamilyValue(FAMILY_5, FAMILY_CHECK_BOOST); }
    int16_t GetBetFearFamily5() const { return GetFamilyValue(FAMILY_5, FAMILY_BET_FEAR); }
    int16_t GetBluffFactorFamily5() const { return GetFamilyValue(FAMILY_5, FAMILY_BLUFF_FACTOR); }
    int16_t GetRaiseMarginFamily5(int16_t m) const { return GetFamilyRaiseMargin(FAMILY_5, m); }
    int16_t GetActChanceFamily5(int16_t m) const { return GetFamilyActChance(FAMILY_5, m); }
    int16_t GetExtraScaledFamily5() const { return GetFamilyExtraScaled(FAMILY_5); }
    void ClearSeatModelFamily5(int16_t shSeat) { ClearSeatModel(FAMILY_5, shSeat); }
    void NoteHandDealtFamily5(int16_t shSeat, int16_t c) { NoteHandDealtFamily(FAMILY_5, shSeat, c); }
    void NoteUncontestedWinFamily5(int16_t shSeat, int16_t c) {
        NoteUncontestedWinFamily(FAMILY_5, shSeat, c);
    }
    void NoteShowdownFamily5(int16_t shSeat, int16_t c) { NoteShowdownFamily(FAMILY_5, shSeat, c); }
    double GetUncontestedWinRateFamily5(int16_t shSeat, int16_t c) const {
        return GetFamilyUncontestedWinRate(FAMILY_5, shSeat, c);
    }
    // Family 8.
    double GetLooseThresholdFamily8() const { return GetFamilyLooseThreshold(FAMILY_8); }
    // No wrapper is numbered 6 or 7: in the order of PickStrategy, draw-high and lowball stand in
    // those two places, and they have named accessors.
    double GetOldBetWeightFamily8() const { return GetFamilyWeight(FAMILY_8, 0); }
    double GetOldCallWeightFamily8() const { return GetFamilyWeight(FAMILY_8, 1); }
    double GetCurrentBetWeightFamily8() const { return GetFamilyWeight(FAMILY_8, 2); }
    double GetCurrentCallWeightFamily8() const { return GetFamilyWeight(FAMILY_8, 3); }
    int16_t GetCallDownChanceFamily8() const { return GetFamilyValue(FAMILY_8, FAMILY_CALL_DOWN_CHANCE); }
    int16_t GetMarginSpreadFamily8() const { return GetFamilyValue(FAMILY_8, FAMILY_MARGIN_SPREAD); }
    int16_t GetCallRiskUnitFamily8() const { return GetFamilyValue(FAMILY_8, FAMILY_CALL_RISK_UNIT); }
    int16_t GetPressOnChanceFamily8() const { return GetFamilyValue(FAMILY_8, FAMILY_PRESS_ON_CHANCE); }
    int16_t GetPlanResetChanceFamily8() const { return GetFamilyValue(FAMILY_8, FAMILY_PLAN_RESET_CHANCE); }
    int16_t GetCheckBoostFamily8() const { return GetFamilyValue(FAMILY_8, FAMILY_CHECK_BOOST); }
    int16_t GetBetFearFamily8() const { return GetFamilyValue(FAMILY_8, FAMILY_BET_FEAR); }
    int16_t GetBluffFactorFamily8() const { return GetFamilyValue(FAMILY_8, FAMILY_BLUFF_FACTOR); }
    int16_t GetRaiseMarginFamily8(int16_t m) const { return GetFamilyRaiseMargin(FAMILY_8, m); }
    int16_t GetActChanceFamily8(int16_t m) const { return GetFamilyActChance(FAMILY_8, m); }
    int16_t GetExtraScaledFamily8() const { return GetFamilyExtraScaled(FAMILY_8); }
    void ClearSeatModelFamily8(int16_t shSeat) { ClearSeatModel(FAMILY_8, shSeat); }
    void NoteHandDealtFamily8(int16_t shSeat, int16_t c) { NoteHandDealtFamily(FAMILY_8, shSeat, c); }
    void NoteUncontestedWinFamily8(int16_t shSeat, int16_t c) {
        NoteUncontestedWinFamily(FAMILY_8, shSeat, c);
    }
    void NoteShowdownFamily8(int16_t shSeat, int16_t c) { NoteShowdownFamily(FAMILY_8, shSeat, c); }
    double GetUncontestedWinRateFamily8(int16_t shSeat, int16_t c) const {
        return GetFamilyUncontestedWinRate(FAMILY_8, shSeat, c);
    }
    // Family 9.
    int16_t GetCheckDiscountFamily9() const { return GetFamilyCheckDiscount(FAMILY_9); }
    // From family 9 on there is a check discount again, so the slots lie where FamilyValueSlot
    // counts them.
    double GetLooseThresholdFamily9() const { return GetFamilyLooseThreshold(FAMILY_9); }
    double GetOldBetWeightFamily9() const { return GetFamilyWeight(FAMILY_9, 0); }
    double GetOldCallWeightFamily9() const { return GetFamilyWeight(FAMILY_9, 1); }
    double GetCurrentBetWeightFamily9() const { return GetFamilyWeight(FAMILY_9, 2); }
    double GetCurrentCallWeightFamily9() const { return GetFamilyWeight(FAMILY_9, 3); }
    int16_t GetCallDownChanceFamily9() const { return GetFamilyValue(FAMILY_9, FAMILY_CALL_DOWN_CHANCE); }
    int16_t GetMarginSpreadFamily9() const { return GetFamilyValue(FAMILY_9, FAMILY_MARGIN_SPREAD); }
    int16_t GetCallRiskUnitFamily9() const { return GetFamilyValue(FAMILY_9, FAMILY_CALL_RISK_UNIT); }
    int16_t GetPressOnChanceFamily9() const { return GetFamilyValue(FAMILY_9, FAMILY_PRESS_ON_CHANCE); }
    int16_t GetPlanResetChanceFamily9() const { return GetFamilyValue(FAMILY_9, FAMILY_PLAN_RESET_CHANCE); }
    int16_t GetCheckBoostFamily9() const { return GetFamilyValue(FAMILY_9, FAMILY_CHECK_BOOST); }
    int16_t GetBetFearFamily9() const { return GetFamilyValue(FAMILY_9, FAMILY_BET_FEAR); }
    int16_t GetBluffFactorFamily9() const { return GetFamilyValue(FAMILY_9, FAMILY_BLUFF_FACTOR); }
    int16_t GetRaiseMarginFamily9(int16_t m) const { return GetFamilyRaiseMargin(FAMILY_9, m); }
    int16_t GetActChanceFamily9(int16_t m) const { return GetFamilyActChance(FAMILY_9, m); }
    // Offsets are counted from 1, like the extra values, and this family asks for the first only.
    int16_t GetExtraOffset1Family9() const { return GetFamilyExtraOffset(FAMILY_9, 1); }
    void ClearSeatModelFamily9(int16_t shSeat) { ClearSeatModel(FAMILY_9, shSeat); }
    void NoteHandDealtFamily9(int16_t shSeat, int16_t c) { NoteHandDealtFamily(FAMILY_9, shSeat, c); }
    void NoteUncontestedWinFamily9(int16_t shSeat, int16_t c) {
        NoteUncontestedWinFamily(FAMILY_9, shSeat, c);
    }
    void NoteShowdownFamily9(int16_t shSeat, int16_t c) { NoteShowdownFamily(FAMILY_9, shSeat, c); }
    double GetUncontestedWinRateFamily9(int16_t shSeat, int16_t c) const {
        return GetFamilyUncontestedWinRate(FAMILY_9, shSeat, c);
    }
    // Family 10.
    int16_t GetCheckDiscountFamily10() const { return GetFamilyCheckDiscount(FAMILY_10); }
    double GetLooseThresholdFamily10() const { return GetFamilyLooseThreshold(FAMILY_10); }
    double GetOldBetWeightFamily10() const { return GetFamilyWeight(FAMILY_10, 0); }
    double GetOldCallWeightFamily10() const { return GetFamilyWeight(FAMILY_10, 1); }
    double GetCurrentBetWeightFamily10() const { return GetFamilyWeight(FAMILY_10, 2); }
    double GetCurrentCallWeightFamily10() const { return GetFamilyWeight(FAMILY_10, 3); }
    int16_t GetCallDownChanceFamily10() const { return GetFamilyValue(FAMILY_10, FAMILY_CALL_DOWN_CHANCE); }
    int16_t GetMarginSpreadFamily10() const { return GetFamilyValue(FAMILY_10, FAMILY_MARGIN_SPREAD); }
    int16_t GetCallRiskUnitFamily10() const { return GetFamilyValue(FAMILY_10, FAMILY_CALL_RISK_UNIT); }
    int16_t GetPressOnChanceFamily10() const { return GetFamilyValue(FAMILY_10, FAMILY_PRESS_ON_CHANCE); }
    int16_t GetPlanResetChanceFamily10() const { return GetFamilyValue(FAMILY_10, FAMILY_PLAN_RESET_CHANCE); }
    int16_t GetCheckBoostFamily10() const { return GetFamilyValue(FAMILY_10, FAMILY_CHECK_BOOST); }
    int16_t GetBetFearFamily10() const { return GetFamilyValue(FAMILY_10, FAMILY_BET_FEAR); }
    int16_t GetBluffFactorFamily10() const { return GetFamilyValue(FAMILY_10, FAMILY_BLUFF_FACTOR); }
    int16_t GetRaiseMarginFamily10(int16_t m) const { return GetFamilyRaiseMargin(FAMILY_10, m); }
    int16_t GetActChanceFamily10(int16_t m) const { return GetFamilyActChance(FAMILY_10, m); }
    // The index alone tells this offset from the next one; the reader and the family are the same.
    int16_t GetExtraOffset1Family10() const { return GetFamilyExtraOffset(FAMILY_10, 1); }
    int16_t GetExtraOffset2Family10() const { return GetFamilyExtraOffset(FAMILY_10, 2); }
    void ClearSeatModelFamily10(int16_t shSeat) { ClearSeatModel(FAMILY_10, shSeat); }
    void NoteHandDealtFamily10(int16_t shSeat, int16_t c) { NoteHandDealtFamily(FAMILY_10, shSeat, c); }
    void NoteUncontestedWinFamily10(int16_t shSeat, int16_t c) {
        NoteUncontestedWinFamily(FAMILY_10, shSeat, c);
    }
    void NoteShowdownFamily10(int16_t shSeat, int16_t c) { NoteShowdownFamily(FAMILY_10, shSeat, c); }
    double GetUncontestedWinRateFamily10(int16_t shSeat, int16_t c) const {
        return GetFamilyUncontestedWinRate(FAMILY_10, shSeat, c);
    }
    // Family 11.
    int16_t GetCheckDiscountFamily11() const { return GetFamilyCheckDiscount(FAMILY_11); }
    // Family 11 is also the upper end of the clearing loop in Initialize. A further family would
    // need that loop extended, a setter of its own and a call to it in PickStrategy.
    double GetLooseThresholdFamily11() const { return GetFamilyLooseThreshold(FAMILY_11); }
    double GetOldBetWeightFamily11() const { return GetFamilyWeight(FAMILY_11, 0); }
    double GetOldCallWeightFamily11() const { return GetFamilyWeight(FAMILY_11, 1); }
    double GetCurrentBetWeightFamily11() const { return GetFamilyWeight(FAMILY_11, 2); }
    double GetCurrentCallWeightFamily11() const { return GetFamilyWeight(FAMILY_11, 3); }
    int16_t GetCallDownChanceFamily11() const { return GetFamilyValue(FAMILY_11, FAMILY_CALL_DOWN_CHANCE); }
    int16_t GetMarginSpreadFamily11() const { return GetFamilyValue(FAMILY_11, FAMILY_MARGIN_SPREAD); }
    int16_t GetCallRiskUnitFamily11() const { return GetFamilyValue(FAMILY_11, FAMILY_CALL_RISK_UNIT); }
    int16_t GetPressOnChanceFamily11() const { return GetFamilyValue(FAMILY_11, FAMILY_PRESS_ON_CHANCE); }
    int16_t GetPlanResetChanceFamily11() const { return GetFamilyValue(FAMILY_11, FAMILY_PLAN_RESET_CHANCE); }
    int16_t GetCheckBoostFamily11() const { return GetFamilyValue(FAMILY_11, FAMILY_CHECK_BOOST); }
    int16_t GetBetFearFamily11() const { return GetFamilyValue(FAMILY_11, FAMILY_BET_FEAR); }
    int16_t GetBluffFactorFamily11() const { return GetFamilyValue(FAMILY_11, FAMILY_BLUFF_FACTOR); }
    int16_t GetRaiseMarginFamily11(int16_t m) const { return GetFamilyRaiseMargin(FAMILY_11, m); }
    // No wrapper for an extra follows, unlike in the other seven families of this group.
    int16_t GetActChanceFamily11(int16_t m) const { return GetFamilyActChance(FAMILY_11, m); }
    void ClearSeatModelFamily11(int16_t shSeat) { ClearSeatModel(FAMILY_11, shSeat); }
    void NoteHandDealtFamily11(int16_t shSeat, int16_t c) { NoteHandDealtFamily(FAMILY_11, shSeat, c); }
    void NoteUncontestedWinFamily11(int16_t shSeat, int16_t c) {
        NoteUncontestedWinFamily(FAMILY_11, shSeat, c);
    }
    void NoteShowdownFamily11(int16_t shSeat, int16_t c) { NoteShowdownFamily(FAMILY_11, shSeat, c); }
    double GetUncontestedWinRateFamily11(int16_t shSeat, int16_t c) const {
        return GetFamilyUncontestedWinRate(FAMILY_11, shSeat, c);
    }

    // Every random draw of the player; tests put their own generator here.
    int (*pfnRandomInt)(int limit);

    // Card rows: the list is the player's, the cards the deck's. Dealing adds at the front.
    kivList* hand = nullptr;
    // Initialize deletes and replaces both rows even when listsOnly is set, so a pointer to either
    // row kept from before is no longer valid.
    kivList* handSecondRow = nullptr;
    // SetSeatNumber fills both coordinates from the table and Initialize passes them to LayOut. A
    // seat number set after Initialize therefore needs another LayOut to take effect on the table.
    int nSeatX = 0;
    int nSeatY = 0;
    // Cards discarded in the draw: -1 not decided, 0 stood pat, 1..5.
    int nDiscardCount = -1;
    // The round flow's.
    uint8_t bBettingFlag = 0;
    // Initialize itself clears neither this nor the amount, so old values stay until the round
    // flow writes new ones.
    int8_t cLastAction = 0;
    int lLastActionAmount = 0;

private:
    // Needs no null test, because the constructor puts NoTable() in place of a missing table.
    PokerTableHooks& Table() const { return *pTable; }
    // The row is const and each card goes through the copy function, so a wild card is substituted
    // in the built hand and the card on the table keeps its face.
    PokerHand BuildHand(const kivList* row, PokerCard (*copy)(const PokerCard&)) const;
    // Returns a pointer to the card itself, not a copy, so it must not be deleted or kept after
    // the row has changed.
    const PokerCard* CardAt(const kivList* row, int index) const;
    // The id a setter writes: 0 picks one; false (reported) outside 0..10.
    bool ResolveStrategyID(int16_t& shStrategyID) const;
    bool CheckSeatAndCount(int16_t shSeat, int16_t shPlayerCount) const;
    // The family and the tally kind are arguments, so the public Note methods have only to name
    // the two.
    void NoteEvent(PokerStrategyFamily family, PokerSeatModel::Tally tally, int16_t shSeat,
                   int16_t shPlayerCount);
    void NoteShowdown(PokerStrategyFamily family, int16_t shSeat, int16_t shPlayerCount);
    // The prior and the weight come as entry numbers and not as values, because each family keeps
    // them at its own place in the block.
    double GetUncontestedWinRate(PokerStrategyFamily family, int16_t shPriorEntry, int16_t shWeightEntry,
                                 int16_t shSeat, int16_t shPlayerCount) const;

    // The accessor kinds: a stored entry adjusted to the play mood.
    int16_t ReadRnd(int16_t entry, int a, int b, int c) const;
    // The readers are const, so the mood changes only the number returned. The stored entry stays
    // as the setter wrote it, and adjustments do not pile up over repeated reads.
    double ReadPct(int16_t entry) const;
    // Unlike its neighbours it takes a value and not an entry number, so the entry has to be read
    // first.
    double ReadDiv(double v, double base) const;
    // Takes the first entry of a group together with the magnitude, so callers name the group and
    // not the single entry.
    int16_t ReadNoise3(int16_t firstEntry, int16_t shMagnitude, int p, int q, int r) const;
    int16_t ReadMag96(int16_t firstEntry, int16_t shMagnitude) const;
    int16_t ReadHalfRnd(int16_t entry) const;
    int16_t ReadX2M1(int16_t entry) const;
    int16_t ReadHalfM1(int16_t entry) const;
    int16_t ReadScale(int16_t entry, int16_t otherMood) const;
    // Returns an entry number, not the value stored there; the result still has to be read from
    // the block.
    int16_t MagnitudeEntry(int16_t firstEntry, int16_t shMagnitude) const;

    // Borrowed: the destructor does not delete it, so the table has to outlive the player.
    PokerTableHooks* pTable;
    int nSeatNumber = 1;
    int lDesiredLimitBetOrRaiseChips = 0;
    // Zero until the setters run. An aggressiveness of 0 is outside 1 to 4, so a player without
    // one trips the assertion in ChooseLimitBetOrRaise as soon as there is a size to choose.
    int16_t ashParameters[PARAMETER_COUNT] = {};
    // Owned. Initialize(true) keeps it, so what was recorded about the seats outlasts a mere
    // change of card rows.
    PokerSeatModel* seatModel = nullptr;
    // 0 is also the mood ChooseTournamentMood gives when no casino tournament is running.
    int16_t shPlayMood = 0;
    int nHandsDealt = 0;
    // Stays for a player who is not of type 1. SetPlayerType(1) replaces it with 200 to 500000
    // according to the stakes, so a bankroll meant to last has to be set after the type.
    int lBankroll = 5000;
    int lReservedBankroll = 0;
    // For type 2 SetPlayerType leaves the money alone, and UpdatePlayingStatus treats it like any
    // other non-zero type.
    int nPlayerType = 2;
    // A new player starts active without any look at the bankroll; the first UpdatePlayingStatus
    // makes that test.
    int nPlayerStatus = ACTIVE;
    // Not usable as an array index while it is still -1.
    int nPotPlayerIndex = -1;
    int lSideAmount = 0;
};
