// The hold'em strategy family: entries 16..84 of the parameter block by strategy id (the play
// chances by hand strength and table size first), their accessors, the play chance, and the seat
// model with the strength of the hands each seat showed down.
#include <algorithm>

#include "Card/poker/pokerhand.h"
#include "Card/poker/pokerplayer.h"
#include "kivlib/platform/kivassert.h"

namespace pokerplayerholdem {

// One row an entry, one column a strategy id 1..10.
const int16_t kPokerHoldemStrategyTable[69][10] = {
    {17, 15, 75, 32, 25, 7, 14, 17, 75, 38},             // 16 shPlayChance strength 1, 2 players
    {10, 7, 50, 16, 18, 3, 8, 10, 50, 25},               // 17 shPlayChance strength 1, 3 players
    {7, 3, 30, 8, 15, 1, 5, 7, 30, 15},                  // 18 shPlayChance strength 1, 4 players
    {5, 2, 23, 5, 10, 1, 4, 5, 23, 12},                  // 19 shPlayChance strength 1, 5 players
    {3, 1, 18, 3, 6, 1, 3, 3, 18, 10},                   // 20 shPlayChance strength 1, 6 players
    {2, 1, 15, 2, 4, 0, 2, 2, 15, 8},                    // 21 shPlayChance strength 1, 7 players
    {1, 1, 7, 1, 2, 1, 1, 1, 7, 3},                      // 22 shPlayChance strength 1, 8 players
    {50, 30, 98, 60, 67, 17, 44, 50, 98, 60},            // 23 shPlayChance strength 2, 2 players
    {30, 15, 95, 40, 55, 8, 38, 30, 95, 50},             // 24 shPlayChance strength 2, 3 players
    {20, 8, 80, 20, 40, 3, 25, 20, 80, 40},              // 25 shPlayChance strength 2, 4 players
    {15, 5, 65, 13, 30, 2, 15, 15, 65, 32},              // 26 shPlayChance strength 2, 5 players
    {10, 3, 50, 10, 25, 2, 10, 10, 50, 35},              // 27 shPlayChance strength 2, 6 players
    {6, 2, 35, 7, 20, 1, 10, 6, 35, 20},                 // 28 shPlayChance strength 2, 7 players
    {3, 2, 20, 5, 15, 1, 5, 3, 20, 10},                  // 29 shPlayChance strength 2, 8 players
    {100, 85, 100, 100, 90, 40, 80, 100, 100, 100},      // 30 shPlayChance strength 3, 2 players
    {80, 65, 100, 70, 90, 30, 70, 80, 100, 100},         // 31 shPlayChance strength 3, 3 players
    {75, 50, 100, 38, 80, 20, 60, 75, 100, 100},         // 32 shPlayChance strength 3, 4 players
    {60, 30, 100, 25, 60, 10, 55, 60, 100, 100},         // 33 shPlayChance strength 3, 5 players
    {50, 15, 100, 20, 55, 5, 50, 50, 100, 90},           // 34 shPlayChance strength 3, 6 players
    {33, 3, 90, 15, 50, 1, 45, 33, 90, 70},              // 35 shPlayChance strength 3, 7 players
    {30, 3, 80, 10, 45, 1, 40, 30, 80, 60},              // 36 shPlayChance strength 3, 8 players
    {100, 100, 100, 100, 100, 100, 100, 100, 100, 100},  // 37 shPlayChance strength 4, 2 players
    {100, 100, 100, 100, 93, 80, 100, 100, 100, 100},    // 38 shPlayChance strength 4, 3 players
    {100, 85, 100, 85, 85, 65, 100, 100, 100, 100},      // 39 shPlayChance strength 4, 4 players
    {95, 65, 100, 70, 75, 50, 100, 95, 100, 100},        // 40 shPlayChance strength 4, 5 players
    {90, 45, 100, 60, 67, 40, 99, 90, 100, 100},         // 41 shPlayChance strength 4, 6 players
    {82, 35, 100, 50, 53, 30, 97, 82, 100, 100},         // 42 shPlayChance strength 4, 7 players
    {80, 30, 100, 40, 50, 20, 95, 80, 100, 100},         // 43 shPlayChance strength 4, 8 players
    {100, 100, 100, 100, 100, 100, 100, 100, 100, 100},  // 44 shPlayChance strength 5, 2 players
    {100, 100, 100, 100, 100, 100, 100, 100, 100, 100},  // 45 shPlayChance strength 5, 3 players
    {100, 100, 100, 100, 100, 98, 100, 100, 100, 100},   // 46 shPlayChance strength 5, 4 players
    {100, 100, 100, 95, 90, 94, 100, 100, 100, 100},     // 47 shPlayChance strength 5, 5 players
    {100, 100, 100, 90, 80, 89, 100, 100, 100, 100},     // 48 shPlayChance strength 5, 6 players
    {95, 100, 100, 85, 77, 84, 100, 95, 100, 100},       // 49 shPlayChance strength 5, 7 players
    {97, 97, 100, 80, 75, 80, 100, 97, 100, 100},        // 50 shPlayChance strength 5, 8 players
    {100, 100, 100, 100, 100, 100, 100, 100, 100, 100},  // 51 shPlayChance strength 6, 2 players
    {100, 100, 100, 100, 100, 100, 100, 100, 100, 100},  // 52 shPlayChance strength 6, 3 players
    {100, 100, 100, 100, 100, 100, 100, 100, 100, 100},  // 53 shPlayChance strength 6, 4 players
    {100, 100, 100, 100, 100, 100, 100, 100, 100, 100},  // 54 shPlayChance strength 6, 5 players
    {100, 100, 100, 100, 100, 99, 100, 100, 100, 100},   // 55 shPlayChance strength 6, 6 players
    {100, 100, 100, 100, 100, 97, 100, 100, 100, 100},   // 56 shPlayChance strength 6, 7 players
    {100, 100, 100, 100, 100, 95, 100, 100, 100, 100},   // 57 shPlayChance strength 6, 8 players
    {15, 30, 8, 35, 20, 45, 25, 13, 15, 11},             // 58 shPlayChanceOffset
    {5, 2, 8, 10, 7, 0, 3, 5, 8, 7},                     // 59 shCheckDiscount
    {30, 50, 25, 28, 35, 40, 30, 28, 30, 25},            // 60 shUncontestedWinPrior
    {50, 70, 40, 35, 45, 65, 35, 46, 50, 40},            // 61 shLooseThreshold
    {10, 10, 6, 12, 30, 20, 7, 11, 12, 6},               // 62 shShownStrengthWeight
    {25, 50, 15, 20, 35, 100, 25, 22, 25, 18},           // 63 shUncontestedWinPriorWeight
    {50, 20, 70, 30, 15, 3, 80, 50, 50, 60},             // 64 shHoldemExtraPercent
    {10, 20, 7, 10, 15, 30, 8, 10, 12, 8},               // 65 shOldBetWeight
    {3, 6, 4, 7, 2, 10, 2, 4, 5, 4},                     // 66 shOldCallWeight
    {20, 40, 14, 22, 30, 40, 15, 20, 20, 17},            // 67 shCurrentBetWeight
    {5, 12, 8, 10, 3, 20, 3, 6, 7, 8},                   // 68 shCurrentCallWeight
    {20, 8, 15, 14, 35, 30, 50, 20, 20, 17},             // 69 shCallDownChance
    {40, 45, 28, 40, 35, 47, 45, 40, 40, 32},            // 70 shRaiseMargin, magnitude 3
    {25, 35, 12, 22, 25, 38, 35, 25, 25, 14},            // 71 shRaiseMargin, magnitude 2
    {10, 25, 6, 8, 15, 25, 25, 8, 14, 8},                // 72 shRaiseMargin, magnitude 1
    {30, 10, 40, 35, 25, 5, 40, 30, 30, 40},             // 73 shMarginSpread
    {5, 8, 2, 4, 6, 8, 2, 5, 5, 3},                      // 74 shCallRiskUnit
    {75, 90, 90, 80, 90, 65, 60, 75, 75, 90},            // 75 shActChance, magnitude 3
    {50, 50, 60, 60, 40, 35, 40, 50, 50, 60},            // 76 shActChance, magnitude 2
    {25, 30, 30, 40, 20, 15, 20, 30, 35, 30},            // 77 shActChance, magnitude 1
    {50, 70, 30, 40, 45, 65, 50, 50, 50, 38},            // 78 shPressOnChance
    {25, 60, 20, 20, 40, 55, 5, 25, 25, 20},             // 79 shPlanResetChance
    {3, 1, 6, 5, 2, 1, 2, 6, 3, 6},                      // 80 shCheckBoost
    {3, 8, 2, 3, 5, 10, 7, 1, 3, 2},                     // 81 shBetFear
    {60, 35, 90, 70, 50, 25, 40, 80, 50, 80},            // 82 shBluffFactor
    {10, 30, 5, 20, 15, 50, 10, 12, 10, 5},              // 83 shHoldemExtraChanceA
    {40, 90, 20, 45, 50, 120, 50, 45, 40, 30},           // 84 shHoldemExtraChanceB
};

}  // namespace pokerplayerholdem

namespace pokerplayerholdem {

// Values are absolute indices into ashParameters, and a table row is the entry minus HOLDEM_FIRST.
// Enumerators without a value take the next index, so their order must match the row order of
// kPokerHoldemStrategyTable; swapping two here would silently give each accessor the other's
// number.
enum PokerHoldemEntry : int16_t {
    HOLDEM_FIRST = 16,
    HOLDEM_PLAY_CHANCE = 16,  // 42 entries: strength 1..6 by 2..8 players
    // The play chances take 6 strengths times 7 table sizes, 42 entries from 16, so the first free
    // index is 58. It is written out because the enumerator before it names only the start of that
    // block.
    HOLDEM_PLAY_CHANCE_OFFSET = 58,
    HOLDEM_CHECK_DISCOUNT,
    HOLDEM_UNCONTESTED_WIN_PRIOR,
    HOLDEM_LOOSE_THRESHOLD,
    HOLDEM_SHOWN_STRENGTH_WEIGHT,
    HOLDEM_UNCONTESTED_WIN_PRIOR_WEIGHT,
    HOLDEM_EXTRA_PERCENT,
    HOLDEM_OLD_BET_WEIGHT,
    HOLDEM_OLD_CALL_WEIGHT,
    HOLDEM_CURRENT_BET_WEIGHT,
    HOLDEM_CURRENT_CALL_WEIGHT,
    HOLDEM_CALL_DOWN_CHANCE,
    HOLDEM_RAISE_MARGIN,  // three entries, magnitude 3, 2, 1
    // Steps over the raise margins at 70, 71 and 72 to land on 73. Without the explicit value it
    // would become 71 and shift every later entry.
    HOLDEM_MARGIN_SPREAD = HOLDEM_RAISE_MARGIN + 3,
    HOLDEM_CALL_RISK_UNIT,
    HOLDEM_ACT_CHANCE,  // three entries, magnitude 3, 2, 1
    HOLDEM_PRESS_ON_CHANCE = HOLDEM_ACT_CHANCE + 3,
    HOLDEM_PLAN_RESET_CHANCE,
    HOLDEM_CHECK_BOOST,
    HOLDEM_BET_FEAR,
    HOLDEM_BLUFF_FACTOR,
    HOLDEM_EXTRA_CHANCE_A,
    HOLDEM_EXTRA_CHANCE_B,
    HOLDEM_END,
};
// 85 minus 16 gives the 69 rows of the table, so the copy loop in SetHoldemStrategy stays inside
// it. The check catches an entry added or dropped in the enum alone, but not two entries in the
// wrong order.
static_assert(HOLDEM_END == 85);

// Divisor handed to ReadDiv by the four bet and call weight accessors.
constexpr double kPokerHoldemWeightBase = 100.0;

// Maps a strength and a table size to an entry, with seven table sizes in a row for each strength.
// Strength 3 with 4 players gives 16 + 14 + 2 = 32. Nothing is checked here, so callers must check
// first: strength 1 with 9 players would give 23, which belongs to strength 2 with 2 players.
int16_t PlayChanceEntry(int16_t shHandStrength, int16_t shPlayerCount) {
    return int16_t(HOLDEM_PLAY_CHANCE + 7 * (shHandStrength - 1) + (shPlayerCount - 2));
}

}  // namespace pokerplayerholdem

// Copies one strategy's column into entries 16..84 and writes no other entry itself, so the
// families can hold different strategies in the same block. The id is 1-based: strategy 3 puts
// column 2 of the first row, 75, into entry 16.
void PokerPlayer::SetHoldemStrategy(int16_t shStrategyID) {
    using namespace pokerplayerholdem;
    // Must come before the loop, because the id picks the table column without a further check. A
    // refused id leaves the hold'em entries as they were.
    if (!ResolveStrategyID(shStrategyID)) return;
    for (int16_t entry = HOLDEM_FIRST; entry < HOLDEM_END; ++entry)
        ashParameters[entry] = kPokerHoldemStrategyTable[entry - HOLDEM_FIRST][shStrategyID - 1];
}

// Returns the play chance as a fraction from 0 to 1, shifted by the play mood. Moods 1 to 3 draw
// fresh random numbers on each call, so a caller that needs one consistent decision should keep
// the result instead of asking again.
double PokerPlayer::GetPlayChanceHoldem(int16_t shHandStrength, int16_t shPlayerCount) const {
    // The single & evaluates all four checks even after one fails, unlike &&. They protect
    // PlayChanceEntry, which would otherwise return an index belonging to another entry.
    const bool bOk = KIV_ASSERT(shHandStrength > 0) &
                     KIV_ASSERT(shHandStrength <= PokerHand::MAXTEXASHOLDEMHANDSTRENGTH) &
                     KIV_ASSERT(shPlayerCount >= 2) & KIV_ASSERT(shPlayerCount <= MAX_POKER_PLAYERS);
    if (!bOk) return 0.0;
    const int v = ashParameters[pokerplayerholdem::PlayChanceEntry(shHandStrength, shPlayerCount)];
    switch (shPlayMood) {
        // Mood 0 uses the stored percentage as it is and draws no random number.
        case 0:
            return v / 100.0;
        case 1:
            // Mood 1 lowers the chance by two separate draws and stops at zero. A stored 75 with
            // draws of 12 and 20 gives 0.43, while a stored 17 with the same draws gives 0.
            return std::max(0, v - pfnRandomInt(30) - pfnRandomInt(30)) / 100.0;
        case 2:
            return std::min(100, v + pfnRandomInt(30) + pfnRandomInt(30)) / 100.0;
        case 3:
            // Mood 3 works like mood 2 but passes 60 instead of 30 to each draw. The cap matters
            // often here: 90 with draws of 25 and 40 makes 155, which is returned as 1.0.
            return std::min(100, v + pfnRandomInt(60) + pfnRandomInt(60)) / 100.0;
    }
    // Reached only with a mood outside 0..3. The result is 0.0, the same as for bad arguments, so
    // a caller cannot tell an error from a hand that is never played.
    KIV_ASSERT(0);
    return 0.0;
}

int16_t PokerPlayer::GetCheckDiscountHoldem() const {
    return ReadRnd(pokerplayerholdem::HOLDEM_CHECK_DISCOUNT, 5, 3, 6);
}
double PokerPlayer::GetLooseThresholdHoldem() const {
    return ReadPct(pokerplayerholdem::HOLDEM_LOOSE_THRESHOLD);
}
double PokerPlayer::GetHoldemExtraPercentHoldem() const {
    return ReadPct(pokerplayerholdem::HOLDEM_EXTRA_PERCENT);
}
double PokerPlayer::GetOldBetWeightHoldem() const {
    // ReadDiv receives the stored value, whereas ReadPct and ReadRnd receive the entry index.
    // Passing the bare enumerator here would still compile, but would feed in 65 instead of the
    // strategy's weight.
    return ReadDiv(ashParameters[pokerplayerholdem::HOLDEM_OLD_BET_WEIGHT],
                   pokerplayerholdem::kPokerHoldemWeightBase);
}
double PokerPlayer::GetOldCallWeightHoldem() const {
    return ReadDiv(ashParameters[pokerplayerholdem::HOLDEM_OLD_CALL_WEIGHT],
                   pokerplayerholdem::kPokerHoldemWeightBase);
}
double PokerPlayer::GetCurrentBetWeightHoldem() const {
    return ReadDiv(ashParameters[pokerplayerholdem::HOLDEM_CURRENT_BET_WEIGHT],
                   pokerplayerholdem::kPokerHoldemWeightBase);
}
double PokerPlayer::GetCurrentCallWeightHoldem() const {
    return ReadDiv(ashParameters[pokerplayerholdem::HOLDEM_CURRENT_CALL_WEIGHT],
                   pokerplayerholdem::kPokerHoldemWeightBase);
}
// Returned as stored, with no adjustment for the play mood.
int16_t PokerPlayer::GetCallDownChanceHoldem() const {
    return ashParameters[pokerplayerholdem::HOLDEM_CALL_DOWN_CHANCE];
}
// Passes the first of three entries, the one for magnitude 3, and leaves the choice among them to
// ReadNoise3. The magnitudes are stored in falling order, so entry 72 belongs to magnitude 1.
int16_t PokerPlayer::GetRaiseMarginHoldem(int16_t shMagnitude) const {
    return ReadNoise3(pokerplayerholdem::HOLDEM_RAISE_MARGIN, shMagnitude, 15, 5, 10);
}
int16_t PokerPlayer::GetMarginSpreadHoldem() const {
    return ashParameters[pokerplayerholdem::HOLDEM_MARGIN_SPREAD];
}
int16_t PokerPlayer::GetCallRiskUnitHoldem() const {
    return ReadScale(pokerplayerholdem::HOLDEM_CALL_RISK_UNIT, 0);
}
int16_t PokerPlayer::GetActChanceHoldem(int16_t shMagnitude) const {
    return ReadMag96(pokerplayerholdem::HOLDEM_ACT_CHANCE, shMagnitude);
}
int16_t PokerPlayer::GetPressOnChanceHoldem() const {
    return ashParameters[pokerplayerholdem::HOLDEM_PRESS_ON_CHANCE];
}
int16_t PokerPlayer::GetPlanResetChanceHoldem() const {
    return ashParameters[pokerplayerholdem::HOLDEM_PLAN_RESET_CHANCE];
}
int16_t PokerPlayer::GetCheckBoostHoldem() const {
    return ReadHalfRnd(pokerplayerholdem::HOLDEM_CHECK_BOOST);
}
int16_t PokerPlayer::GetBetFearHoldem() const {
    return ReadX2M1(pokerplayerholdem::HOLDEM_BET_FEAR);
}
int16_t PokerPlayer::GetBluffFactorHoldem() const {
    return ReadHalfM1(pokerplayerholdem::HOLDEM_BLUFF_FACTOR);
}
int16_t PokerPlayer::GetHoldemExtraChanceAHoldem() const {
    return ashParameters[pokerplayerholdem::HOLDEM_EXTRA_CHANCE_A];
}
// Not limited to 100: strategy 6 stores 120, and the value is returned unchanged.
int16_t PokerPlayer::GetHoldemExtraChanceBHoldem() const {
    return ashParameters[pokerplayerholdem::HOLDEM_EXTRA_CHANCE_B];
}

// The player count goes along with the seat because the seat model looks up its cells by family,
// seat and player count. Habits seen at a small table thus stay apart from those at a full one.
void PokerPlayer::NoteHandDealtHoldem(int16_t shSeat, int16_t shPlayerCount) {
    NoteEvent(FAMILY_HOLDEM, PokerSeatModel::HANDS_DEALT, shSeat, shPlayerCount);
}

void PokerPlayer::NoteMiddleTallyHoldem(int16_t shSeat, int16_t shPlayerCount) {
    NoteEvent(FAMILY_HOLDEM, PokerSeatModel::MIDDLE_TALLY, shSeat, shPlayerCount);
}

void PokerPlayer::NoteUncontestedWinHoldem(int16_t shSeat, int16_t shPlayerCount) {
    NoteEvent(FAMILY_HOLDEM, PokerSeatModel::UNCONTESTED_WINS, shSeat, shPlayerCount);
}

// Unlike the lowball version, this also records the strength shown, which
// GetShownStrengthChanceHoldem later reads back as a share of the seat's showdowns.
void PokerPlayer::NoteShowdownHoldem(int16_t shSeat, int16_t shHandStrength, int16_t shPlayerCount) {
    const bool bOk =
        KIV_ASSERT(shHandStrength > 0) & KIV_ASSERT(shHandStrength <= PokerHand::MAXTEXASHOLDEMHANDSTRENGTH);
    // A bad strength skips the seat check, and without a seat model a valid showdown is simply
    // dropped.
    if (bOk && CheckSeatAndCount(shSeat, shPlayerCount) && seatModel)
        seatModel->CountShowdown(FAMILY_HOLDEM, shSeat, shPlayerCount, shHandStrength);
}

// The prior and its weight are not neighbours in the block (entries 60 and 63), so both indices
// are passed.
double PokerPlayer::GetUncontestedWinRateHoldem(int16_t shSeat, int16_t shPlayerCount) const {
    return GetUncontestedWinRate(FAMILY_HOLDEM, pokerplayerholdem::HOLDEM_UNCONTESTED_WIN_PRIOR,
                                 pokerplayerholdem::HOLDEM_UNCONTESTED_WIN_PRIOR_WEIGHT, shSeat,
                                 shPlayerCount);
}

// Estimates how likely a seat is to show down a given strength. It starts from a prior built from
// this player's own play chances and moves towards the seat's recorded showdowns as they
// accumulate.
double PokerPlayer::GetShownStrengthChanceHoldem(int16_t shSeat, int16_t shHandStrength,
                                                 int16_t shPlayerCount) const {
    using namespace pokerplayerholdem;
    const bool bOk = KIV_ASSERT(shHandStrength > 0) &
                     KIV_ASSERT(shHandStrength <= PokerHand::MAXTEXASHOLDEMHANDSTRENGTH) &
                     CheckSeatAndCount(shSeat, shPlayerCount);
    if (!bOk) return 0.0;
    // Added to every strength's play chance, which narrows the relative gaps between weak and
    // strong hands. For strategy 1 with 2 players, strengths 1 and 4 go from 17 and 100 to 32 and
    // 115. Sums above 100 do no harm, as only ratios are used.
    const int offset = ashParameters[HOLDEM_PLAY_CHANCE_OFFSET];
    // Weighs a strength's share of hands by its raised play chance. It reads the raw entries
    // instead of calling GetPlayChanceHoldem, so mood and random draws do not disturb the prior.
    auto expectedUse = [&](int16_t strength) {
        return PokerHand::GetHoldemStrengthShare(strength) *
               (ashParameters[PlayChanceEntry(strength, shPlayerCount)] + offset) / 100.0;
    };
    double dblAllHandsExpectedUse = 0.0;
    // The total over all strengths makes the priors add up to 1. The bound must not exceed the six
    // strengths stored: strength 7 with 2 players would read entry 58, the offset itself.
    for (int16_t j = 1; j <= PokerHand::MAXTEXASHOLDEMHANDSTRENGTH; ++j)
        dblAllHandsExpectedUse += expectedUse(j);
    // Guards the division below, for instance when the play chances and the offset are all zero.
    if (!KIV_ASSERT(dblAllHandsExpectedUse > 0.0)) return 0.0;
    const double prior = expectedUse(shHandStrength) / dblAllHandsExpectedUse;
    // With no seat model there is nothing observed to blend in, so the prior is the whole answer.
    if (!seatModel) return prior;
    const PokerSeatModel::Cell& cell = seatModel->GetCell(FAMILY_HOLDEM, shSeat, shPlayerCount);
    const int d = cell.ucShowdowns;
    const int e = cell.aucStrength[shHandStrength - 1];
    // With no showdowns the division is skipped. The zero has no effect then, since m is also 0
    // and the result is the prior.
    const double observed = d > 0 ? double(e) / d : 0.0;
    // The weight is the number of showdowns at which observation and prior count equally. The
    // floor of 1 prevents a division by zero, and the explicit int is needed because the two
    // arguments differ in type.
    const int weight = std::max<int>(1, ashParameters[HOLDEM_SHOWN_STRENGTH_WEIGHT]);
    const double m = double(d) / weight;
    // Weighted mean in which the prior counts once and the observed share m times. With weight 10,
    // 20 showdowns, 5 of them at this strength, and a prior of 0.10, m is 2 and the result is (2 *
    // 0.25 + 0.10) / 3 = 0.20.
    return std::min(1.0, (m * observed + prior) / (m + 1));
}
