// The draw-high strategy family: entries 188..247 of the parameter block by strategy id, their
// mood-adjusted accessors, and the family's seat model.
#include "Card/poker/pokerplayer.h"
#include "kivlib/platform/kivassert.h"

namespace {

// Entries 188..247, one row an entry, one column a strategy id 1..10.
const int16_t kPokerDrawStrategyTable[60][10] = {
    {5, 2, 8, 10, 7, 0, 3, 5, 8, 7},                     // 188 shCheckDiscount
    {30, 50, 25, 28, 35, 40, 30, 28, 30, 25},            // 189 shUncontestedWinPrior
    {50, 70, 40, 35, 45, 65, 35, 46, 50, 40},            // 190 shLooseThreshold
    {25, 50, 15, 20, 35, 100, 25, 22, 25, 18},           // 191 shUncontestedWinPriorWeight
    {20, 35, 15, 18, 23, 38, 18, 25, 15, 18},            // 192 shOldBetWeight
    {15, 22, 9, 12, 17, 27, 8, 17, 10, 11},              // 193 shOldCallWeight
    {30, 50, 20, 27, 35, 50, 25, 32, 20, 25},            // 194 shCurrentBetWeight
    {20, 30, 14, 17, 24, 35, 11, 22, 16, 15},            // 195 shCurrentCallWeight
    {200, 280, 120, 180, 230, 320, 180, 190, 200, 160},  // 196 shStoodPatWeight
    {80, 100, 50, 80, 100, 120, 90, 80, 80, 80},         // 197 shDrewOneWeight
    {130, 180, 80, 115, 160, 240, 160, 150, 130, 100},   // 198 shDrewTwoWeight
    {40, 55, 23, 35, 50, 60, 35, 33, 40, 29},            // 199 shDrewThreeWeight
    {20, 8, 15, 14, 35, 30, 50, 20, 20, 17},             // 200 shCallDownChance
    {40, 45, 30, 38, 35, 46, 43, 41, 41, 32},            // 201 shRaiseMargin, magnitude 3
    {20, 30, 18, 21, 27, 30, 23, 23, 26, 21},            // 202 shRaiseMargin, magnitude 2
    {5, 17, 4, 5, 7, 15, 12, 6, 8, 5},                   // 203 shRaiseMargin, magnitude 1
    {30, 25, 40, 35, 25, 5, 40, 30, 30, 40},             // 204 shMarginSpread
    {5, 8, 2, 4, 6, 8, 2, 5, 5, 3},                      // 205 shCallRiskUnit
    {75, 90, 90, 80, 90, 65, 60, 75, 75, 90},            // 206 shActChance, magnitude 3
    {50, 50, 60, 60, 40, 35, 40, 50, 50, 60},            // 207 shActChance, magnitude 2
    {25, 30, 30, 40, 20, 15, 20, 30, 35, 30},            // 208 shActChance, magnitude 1
    {70, 85, 50, 60, 55, 75, 60, 65, 60, 50},            // 209 shPressOnChance
    {60, 80, 50, 60, 70, 75, 40, 50, 40, 60},            // 210 shPlanResetChance
    {3, 1, 6, 5, 2, 1, 2, 6, 3, 6},                      // 211 shCheckBoost
    {30, 70, 20, 30, 40, 80, 65, 15, 30, 20},            // 212 shBetFear
    {60, 35, 83, 70, 50, 25, 40, 80, 50, 80},            // 213 shBluffFactor
    {24, 24, 24, 24, 24, 24, 24, 24, 24, 24},            // 214 shHandWinChance 0: no pair, ten high or less
    {72, 72, 72, 72, 72, 72, 72, 72, 72, 72},            // 215 shHandWinChance 1: jack high
    {138, 138, 138, 138, 138, 138, 138, 138, 138, 138},  // 216 shHandWinChance 2: queen high
    {243, 243, 243, 243, 243, 243, 243, 243, 243, 243},  // 217 shHandWinChance 3: king high
    {404, 404, 404, 404, 404, 404, 404, 404, 404, 404},  // 218 shHandWinChance 4: ace high
    {517, 507, 517, 517, 517, 517, 507, 517, 517, 517},  // 219 shHandWinChance 5: pair of twos
    {550, 540, 550, 550, 550, 550, 540, 550, 550, 550},  // 220 shHandWinChance 6: pair of threes
    {582, 572, 582, 582, 582, 582, 572, 582, 582, 582},  // 221 shHandWinChance 7: pair of fours
    {615, 605, 615, 615, 615, 615, 605, 615, 615, 615},  // 222 shHandWinChance 8: pair of fives
    {647, 637, 647, 647, 647, 647, 637, 647, 647, 647},  // 223 shHandWinChance 9: pair of sixes
    {680, 670, 680, 680, 680, 680, 670, 680, 680, 680},  // 224 shHandWinChance 10: pair of sevens
    {712, 702, 712, 712, 712, 712, 702, 712, 712, 712},  // 225 shHandWinChance 11: pair of eights
    {745, 735, 745, 745, 745, 745, 735, 745, 745, 745},  // 226 shHandWinChance 12: pair of nines
    {777, 767, 777, 777, 777, 777, 767, 777, 777, 777},  // 227 shHandWinChance 13: pair of tens
    {810, 800, 810, 810, 810, 810, 800, 810, 810, 810},  // 228 shHandWinChance 14: pair of jacks
    {842, 832, 842, 842, 842, 842, 832, 842, 842, 842},  // 229 shHandWinChance 15: pair of queens
    {875, 865, 875, 875, 875, 875, 865, 875, 875, 875},  // 230 shHandWinChance 16: pair of kings
    {907, 897, 907, 907, 907, 907, 897, 907, 907, 907},  // 231 shHandWinChance 17: pair of aces
    {935, 915, 935, 935, 915, 905, 910, 935, 935, 935},  // 232 shHandWinChance 18: two pair, tens up or lower
    {955, 935, 955, 955, 935, 925, 925, 955, 955,
     955},  // 233 shHandWinChance 19: two pair, jacks to kings up
    {968, 948, 968, 968, 948, 938, 938, 968, 968, 968},  // 234 shHandWinChance 20: two pair, aces up
    {979, 969, 979, 979, 969, 964, 949, 979, 979,
     979},  // 235 shHandWinChance 21: three of a kind, tens or lower
    {988, 978, 988, 988, 978, 973, 958, 988, 988, 988},  // 236 shHandWinChance 22: three jacks to kings
    {992, 982, 992, 992, 982, 977, 962, 992, 992, 992},  // 237 shHandWinChance 23: three aces
    {994, 984, 994, 994, 989, 979, 964, 994, 994, 994},  // 238 shHandWinChance 24: straight
    {997, 987, 997, 997, 997, 982, 967, 997, 997, 997},  // 239 shHandWinChance 25: flush
    {999, 994, 999, 999, 999, 989, 984, 999, 999, 999},  // 240 shHandWinChance 26: full house
    {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000},  // 241 shHandWinChance 27: four of a kind
    {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000},  // 242 shHandWinChance 28: straight flush
    {191, 171, 211, 161, 181, 151, 191, 206, 226, 206},  // 243 shHandWinChance 29: four-flush (drawing)
    {170, 150, 190, 140, 160, 130, 170, 185, 205,
     185},  // 244 shHandWinChance 30: open-ended four-straight (drawing)
    {85, 65, 105, 55, 75, 45, 85, 100, 85,
     85},                            // 245 shHandWinChance 31: inside or one-ended four-straight (drawi
    {3, 1, 5, 2, 2, 1, 4, 6, 3, 3},  // 246 shLooseDrawChance
    {50, 30, 70, 70, 40, 20, 55, 60, 65, 60},  // 247 shBigPotOpenChance
};

enum PokerDrawEntry : int16_t {
    DRAW_FIRST = 188,
    DRAW_CHECK_DISCOUNT = 188,
    DRAW_UNCONTESTED_WIN_PRIOR,
    DRAW_LOOSE_THRESHOLD,
    DRAW_UNCONTESTED_WIN_PRIOR_WEIGHT,
    DRAW_OLD_BET_WEIGHT,
    DRAW_OLD_CALL_WEIGHT,
    DRAW_CURRENT_BET_WEIGHT,
    DRAW_CURRENT_CALL_WEIGHT,
    DRAW_STOOD_PAT_WEIGHT,
    DRAW_DREW_ONE_WEIGHT,
    DRAW_DREW_TWO_WEIGHT,
    DRAW_DREW_THREE_WEIGHT,
    DRAW_CALL_DOWN_CHANCE,
    DRAW_RAISE_MARGIN,  // three entries, magnitude 3, 2, 1
    DRAW_MARGIN_SPREAD = DRAW_RAISE_MARGIN + 3,
    DRAW_CALL_RISK_UNIT,
    DRAW_ACT_CHANCE,  // three entries, magnitude 3, 2, 1
    DRAW_PRESS_ON_CHANCE = DRAW_ACT_CHANCE + 3,
    DRAW_PLAN_RESET_CHANCE,
    DRAW_CHECK_BOOST,
    DRAW_BET_FEAR,
    DRAW_BLUFF_FACTOR,
    DRAW_HAND_WIN_CHANCE,  // 32 entries
    DRAW_LOOSE_DRAW_CHANCE = DRAW_HAND_WIN_CHANCE + 32,
    DRAW_BIG_POT_OPEN_CHANCE,
    DRAW_END,
};
static_assert(DRAW_END == 248);

constexpr double kPokerDrawWeightBase = 100.0;

}  // namespace

void PokerPlayer::SetDrawStrategy(int16_t shStrategyID) {
    if (!ResolveStrategyID(shStrategyID)) return;
    for (int16_t entry = DRAW_FIRST; entry < DRAW_END; ++entry)
        ashParameters[entry] = kPokerDrawStrategyTable[entry - DRAW_FIRST][shStrategyID - 1];
}

int16_t PokerPlayer::GetCheckDiscountDraw() const {
    return ReadRnd(DRAW_CHECK_DISCOUNT, 5, 3, 6);
}
double PokerPlayer::GetLooseThresholdDraw() const {
    return ReadPct(DRAW_LOOSE_THRESHOLD);
}
double PokerPlayer::GetOldBetWeightDraw() const {
    return ReadDiv(ashParameters[DRAW_OLD_BET_WEIGHT], kPokerDrawWeightBase);
}
double PokerPlayer::GetOldCallWeightDraw() const {
    return ReadDiv(ashParameters[DRAW_OLD_CALL_WEIGHT], kPokerDrawWeightBase);
}
double PokerPlayer::GetCurrentBetWeightDraw() const {
    return ReadDiv(ashParameters[DRAW_CURRENT_BET_WEIGHT], kPokerDrawWeightBase);
}
double PokerPlayer::GetCurrentCallWeightDraw() const {
    return ReadDiv(ashParameters[DRAW_CURRENT_CALL_WEIGHT], kPokerDrawWeightBase);
}
double PokerPlayer::GetStoodPatWeightDraw() const {
    return ReadDiv(ashParameters[DRAW_STOOD_PAT_WEIGHT], kPokerDrawWeightBase);
}
double PokerPlayer::GetDrewOneWeightDraw() const {
    return ReadDiv(ashParameters[DRAW_DREW_ONE_WEIGHT], kPokerDrawWeightBase);
}
double PokerPlayer::GetDrewTwoWeightDraw() const {
    return ReadDiv(ashParameters[DRAW_DREW_TWO_WEIGHT], kPokerDrawWeightBase);
}
double PokerPlayer::GetDrewThreeWeightDraw() const {
    return ReadDiv(ashParameters[DRAW_DREW_THREE_WEIGHT], kPokerDrawWeightBase);
}
int16_t PokerPlayer::GetCallDownChanceDraw() const {
    return ashParameters[DRAW_CALL_DOWN_CHANCE];
}
int16_t PokerPlayer::GetRaiseMarginDraw(int16_t shMagnitude) const {
    return ReadNoise3(DRAW_RAISE_MARGIN, shMagnitude, 15, 5, 10);
}
int16_t PokerPlayer::GetMarginSpreadDraw() const {
    return ashParameters[DRAW_MARGIN_SPREAD];
}
int16_t PokerPlayer::GetCallRiskUnitDraw() const {
    return ReadScale(DRAW_CALL_RISK_UNIT, 20);
}
int16_t PokerPlayer::GetActChanceDraw(int16_t shMagnitude) const {
    return ReadMag96(DRAW_ACT_CHANCE, shMagnitude);
}
int16_t PokerPlayer::GetPressOnChanceDraw() const {
    return ashParameters[DRAW_PRESS_ON_CHANCE];
}
int16_t PokerPlayer::GetPlanResetChanceDraw() const {
    return ashParameters[DRAW_PLAN_RESET_CHANCE];
}
int16_t PokerPlayer::GetCheckBoostDraw() const {
    return ReadHalfRnd(DRAW_CHECK_BOOST);
}
int16_t PokerPlayer::GetBetFearDraw() const {
    return ReadX2M1(DRAW_BET_FEAR);
}
int16_t PokerPlayer::GetBluffFactorDraw() const {
    return ReadHalfM1(DRAW_BLUFF_FACTOR);
}
int16_t PokerPlayer::GetLooseDrawChanceDraw() const {
    return ashParameters[DRAW_LOOSE_DRAW_CHANCE];
}
int16_t PokerPlayer::GetBigPotOpenChanceDraw() const {
    return ReadRnd(DRAW_BIG_POT_OPEN_CHANCE, 50, 30, 60);
}

int16_t PokerPlayer::GetHandWinChanceDraw(int16_t shHandIndex) const {
    if (!KIV_ASSERT(shHandIndex >= 0) || !KIV_ASSERT(shHandIndex < PokerHand::DRAWNUMBEROFINDICES)) return 0;
    return ashParameters[DRAW_HAND_WIN_CHANCE + shHandIndex];
}

void PokerPlayer::NoteHandDealtDraw(int16_t shSeat, int16_t shPlayerCount) {
    NoteEvent(FAMILY_DRAW, PokerSeatModel::HANDS_DEALT, shSeat, shPlayerCount);
}

void PokerPlayer::NoteUncontestedWinDraw(int16_t shSeat, int16_t shPlayerCount) {
    NoteEvent(FAMILY_DRAW, PokerSeatModel::UNCONTESTED_WINS, shSeat, shPlayerCount);
}

void PokerPlayer::NoteShowdownDraw(int16_t shSeat, int16_t shPlayerCount) {
    NoteShowdown(FAMILY_DRAW, shSeat, shPlayerCount);
}

double PokerPlayer::GetUncontestedWinRateDraw(int16_t shSeat, int16_t shPlayerCount) const {
    return GetUncontestedWinRate(FAMILY_DRAW, DRAW_UNCONTESTED_WIN_PRIOR, DRAW_UNCONTESTED_WIN_PRIOR_WEIGHT,
                                 shSeat, shPlayerCount);
}
