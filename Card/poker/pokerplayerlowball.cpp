// The lowball strategy family: entries 248..341 of the parameter block by strategy id (the
// drawing hands' win chances computed from finished-low values), their mood-adjusted accessors,
// and the family's seat model.
#include "Card/poker/pokerplayer.h"
#include "kivlib/platform/kivassert.h"

namespace {

// Entries 248..314 (the made hands; 315..341 are computed), one row an entry, one column a strategy id 1..10.
const int16_t kPokerLowballStrategyTable[67][10] = {
    {5, 2, 8, 10, 7, 0, 3, 5, 8, 7},               // 248 shCheckDiscount
    {30, 50, 25, 28, 35, 40, 30, 28, 30, 25},      // 249 shUncontestedWinPrior
    {50, 70, 40, 35, 45, 65, 35, 46, 50, 40},      // 250 shLooseThreshold
    {25, 50, 15, 20, 35, 100, 25, 22, 25, 18},     // 251 shUncontestedWinPriorWeight
    {60, 105, 45, 55, 70, 105, 55, 75, 45, 50},    // 252 shOldBetWeight
    {30, 44, 18, 24, 34, 54, 16, 34, 20, 22},      // 253 shOldCallWeight
    {75, 150, 60, 80, 105, 150, 75, 105, 60, 75},  // 254 shCurrentBetWeight
    {40, 60, 28, 34, 48, 70, 22, 44, 32, 30},      // 255 shCurrentCallWeight
    {50, 70, 35, 45, 60, 80, 45, 48, 50, 40},      // 256 shStoodPatWeight
    {20, 25, 16, 20, 25, 30, 22, 20, 20, 20},      // 257 shDrewOneWeight
    {10, 10, 7, 10, 12, 15, 11, 10, 10, 10},       // 258 shDrewTwoOrMoreWeight
    {20, 8, 15, 14, 35, 30, 50, 20, 20, 17},       // 259 shCallDownChance
    {40, 45, 30, 38, 35, 46, 43, 41, 41, 32},      // 260 shRaiseMargin, magnitude 3
    {20, 30, 18, 21, 27, 30, 23, 23, 26, 21},      // 261 shRaiseMargin, magnitude 2
    {5, 17, 4, 5, 7, 15, 12, 6, 8, 5},             // 262 shRaiseMargin, magnitude 1
    {30, 25, 40, 35, 25, 5, 40, 30, 30, 40},       // 263 shMarginSpread
    {5, 8, 2, 4, 6, 8, 2, 5, 5, 3},                // 264 shCallRiskUnit
    {75, 90, 90, 80, 90, 65, 60, 75, 75, 90},      // 265 shActChance, magnitude 3
    {50, 50, 60, 60, 40, 35, 40, 50, 50, 60},      // 266 shActChance, magnitude 2
    {25, 30, 30, 40, 20, 15, 20, 30, 35, 30},      // 267 shActChance, magnitude 1
    {70, 85, 50, 60, 55, 75, 60, 65, 60, 50},      // 268 shPressOnChance
    {60, 80, 50, 60, 70, 75, 40, 50, 40, 60},      // 269 shPlanResetChance
    {6, 3, 11, 10, 4, 2, 4, 12, 6, 10},            // 270 shCheckBoost
    {30, 70, 20, 30, 40, 80, 65, 15, 30, 20},      // 271 shBetFear
    {30, 18, 43, 35, 25, 12, 20, 40, 25, 40},      // 272 shBluffFactor
    {15, 15, 15, 15, 15, 15, 15, 15, 15, 15},      // 273 shHandWinChance 0: two pair or worse
    {51, 51, 51, 51, 51, 51, 51, 51, 51, 51},      // 274 shHandWinChance 1: pair of jacks, queens or kings
    {80, 80, 80, 80, 80, 80, 80, 80, 80, 80},      // 275 shHandWinChance 2: pair of tens
    {97, 97, 97, 97, 97, 97, 97, 97, 97, 97},      // 276 shHandWinChance 3: pair of nines
    {114, 114, 114, 114, 114, 114, 114, 114, 114, 114},  // 277 shHandWinChance 4: pair of eights
    {132, 132, 132, 132, 132, 132, 132, 132, 132, 132},  // 278 shHandWinChance 5: pair of sevens
    {152, 152, 152, 152, 152, 152, 152, 152, 152, 152},  // 279 shHandWinChance 6: pair of sixes
    {172, 172, 172, 172, 172, 172, 172, 172, 172, 172},  // 280 shHandWinChance 7: pair of fives
    {193, 193, 193, 193, 193, 193, 193, 193, 193, 193},  // 281 shHandWinChance 8: pair of fours
    {216, 216, 216, 216, 216, 216, 216, 216, 216, 216},  // 282 shHandWinChance 9: pair of threes
    {240, 240, 240, 240, 240, 240, 240, 240, 240, 240},  // 283 shHandWinChance 10: pair of twos
    {265, 265, 265, 265, 265, 265, 265, 265, 265, 265},  // 284 shHandWinChance 11: pair of aces
    {348, 248, 348, 248, 298, 248, 348, 348, 348,
     348},  // 285 shHandWinChance 12: king high, second card ten or higher
    {439, 339, 439, 339, 389, 339, 439, 439, 439, 439},  // 286 shHandWinChance 13: king high, second 7 to 9
    {463, 363, 463, 363, 413, 363, 463, 463, 463,
     463},  // 287 shHandWinChance 14: king high, second 6 or lower
    {533, 533, 533, 533, 533, 533, 533, 533, 533,
     533},  // 288 shHandWinChance 15: queen high, second 9 or higher
    {615, 515, 615, 515, 565, 515, 615, 615, 615, 615},  // 289 shHandWinChance 16: queen high, second 7 or 8
    {633, 533, 633, 533, 583, 533, 633, 633, 633,
     633},  // 290 shHandWinChance 17: queen high, second 6 or lower
    {682, 582, 682, 582, 632, 582, 682, 682, 682, 682},  // 291 shHandWinChance 18: jack high, second 9 or 10
    {746, 646, 746, 646, 696, 646, 746, 746, 746, 746},  // 292 shHandWinChance 19: jack high, second 7 or 8
    {769, 669, 769, 669, 719, 669, 769, 769, 769,
     769},  // 293 shHandWinChance 20: jack high, second 6 or lower
    {796, 746, 796, 746, 771, 746, 796, 796, 796, 796},            // 294 shHandWinChance 21: 10-9
    {832, 782, 832, 782, 807, 782, 832, 832, 832, 832},            // 295 shHandWinChance 22: 10-8
    {853, 803, 853, 803, 828, 803, 853, 853, 853, 853},            // 296 shHandWinChance 23: 10-7
    {864, 814, 864, 814, 839, 814, 864, 864, 864, 864},            // 297 shHandWinChance 24: 10-6
    {870, 820, 870, 820, 845, 820, 870, 870, 870, 870},            // 298 shHandWinChance 25: 10-5
    {872, 822, 872, 822, 847, 822, 872, 872, 872, 872},            // 299 shHandWinChance 26: 10-4
    {889, 889, 889, 889, 889, 889, 889, 889, 889, 889},            // 300 shHandWinChance 27: 9-8
    {914, 914, 914, 914, 914, 914, 914, 914, 914, 914},            // 301 shHandWinChance 28: 9-7
    {928, 928, 928, 928, 928, 928, 928, 928, 928, 928},            // 302 shHandWinChance 29: 9-6
    {934, 934, 934, 934, 934, 934, 934, 934, 934, 934},            // 303 shHandWinChance 30: 9-5
    {936, 936, 936, 936, 936, 936, 936, 936, 936, 936},            // 304 shHandWinChance 31: 9-4
    {948, 948, 948, 948, 948, 948, 948, 948, 948, 948},            // 305 shHandWinChance 32: 8-7
    {963, 963, 963, 963, 963, 963, 963, 963, 963, 963},            // 306 shHandWinChance 33: 8-6
    {971, 971, 971, 971, 971, 971, 971, 971, 971, 971},            // 307 shHandWinChance 34: 8-5
    {974, 974, 974, 974, 974, 974, 974, 974, 974, 974},            // 308 shHandWinChance 35: 8-4
    {980, 980, 980, 980, 980, 980, 980, 980, 980, 980},            // 309 shHandWinChance 36: 7-6
    {988, 988, 988, 988, 988, 988, 988, 988, 988, 988},            // 310 shHandWinChance 37: 7-5
    {991, 991, 991, 991, 991, 991, 991, 991, 991, 991},            // 311 shHandWinChance 38: 7-4
    {994, 994, 994, 994, 994, 994, 994, 994, 994, 994},            // 312 shHandWinChance 39: 6-5
    {997, 997, 997, 997, 997, 997, 997, 997, 997, 997},            // 313 shHandWinChance 40: 6-4
    {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000},  // 314 shHandWinChance 41: 5-4 (five high)
};

enum PokerLowballEntry : int16_t {
    LOWBALL_FIRST = 248,
    LOWBALL_CHECK_DISCOUNT = 248,
    LOWBALL_UNCONTESTED_WIN_PRIOR,
    LOWBALL_LOOSE_THRESHOLD,
    LOWBALL_UNCONTESTED_WIN_PRIOR_WEIGHT,
    LOWBALL_OLD_BET_WEIGHT,
    LOWBALL_OLD_CALL_WEIGHT,
    LOWBALL_CURRENT_BET_WEIGHT,
    LOWBALL_CURRENT_CALL_WEIGHT,
    LOWBALL_STOOD_PAT_WEIGHT,
    LOWBALL_DREW_ONE_WEIGHT,
    LOWBALL_DREW_TWO_OR_MORE_WEIGHT,
    LOWBALL_CALL_DOWN_CHANCE,
    LOWBALL_RAISE_MARGIN,  // three entries, magnitude 3, 2, 1
    LOWBALL_MARGIN_SPREAD = LOWBALL_RAISE_MARGIN + 3,
    LOWBALL_CALL_RISK_UNIT,
    LOWBALL_ACT_CHANCE,  // three entries, magnitude 3, 2, 1
    LOWBALL_PRESS_ON_CHANCE = LOWBALL_ACT_CHANCE + 3,
    LOWBALL_PLAN_RESET_CHANCE,
    LOWBALL_CHECK_BOOST,
    LOWBALL_BET_FEAR,
    LOWBALL_BLUFF_FACTOR,
    LOWBALL_HAND_WIN_CHANCE,  // 69 entries
    LOWBALL_FIRST_DRAWING = LOWBALL_HAND_WIN_CHANCE + 42,
    LOWBALL_END = LOWBALL_HAND_WIN_CHANCE + PokerHand::LOWBALLNUMBEROFINDICES,
};
static_assert(LOWBALL_FIRST_DRAWING == 315 && LOWBALL_END == 342);

// The values of a finished five-, six-, seven-, eight-, nine-, ten- and jack-high low, and the
// factors of the one-, two- and three-card draws, by strategy id.
const int16_t kPokerLowballFinishedValues[10][7] = {
    {1000, 970, 900, 600, 300, 100, 20}, {1000, 970, 900, 500, 200, 50, 10},
    {1000, 970, 950, 700, 400, 150, 20}, {1000, 970, 800, 450, 150, 50, 10},
    {1000, 970, 800, 550, 150, 100, 20}, {1000, 970, 700, 400, 150, 33, 6},
    {1000, 970, 900, 750, 400, 100, 20}, {1000, 970, 900, 700, 250, 100, 20},
    {1000, 970, 900, 750, 350, 100, 20}, {1000, 970, 900, 750, 400, 100, 20},
};
const double kPokerLowballDrawFactors[10][3] = {
    {1 / 47.0, 1 / 1081.0, 2.775208140610546e-05},       {1.15 / 47.0, 0.9 / 1081.0, 2.5182444238873474e-05},
    {1.05 / 47.0, 1.1 / 1081.0, 3.0835646006783845e-05}, {0.95 / 47.0, 0.95 / 1081.0, 2.6210299105766262e-05},
    {1 / 47.0, 1.025 / 1081.0, 2.929386370644465e-05},   {1 / 47.0, 0.6 / 1081.0, 2.2098879638195086e-05},
    {1 / 47.0, 1.05 / 1081.0, 2.8266008839551856e-05},   {0.85 / 47.0, 1 / 1081.0, 2.775208140610546e-05},
    {0.9 / 47.0, 0.925 / 1081.0, 2.775208140610546e-05}, {1.1 / 47.0, 1.125 / 1081.0, 2.8266008839551856e-05},
};
// For hand indices 42..68: the draw (0 one card, 1 two, 2 three) and the ways of completing each
// finished low from the kept cards.
struct PokerLowballDrawRow {
    int8_t draw;
    int16_t ways[7];
};
const PokerLowballDrawRow kPokerLowballDrawRows[27] = {
    {0, {4, 4, 4, 4, 4, 4, 4}},
    {0, {4, 4, 4, 4, 4, 4, 4}},
    {0, {0, 8, 4, 4, 4, 4, 4}},
    {0, {0, 0, 12, 4, 4, 4, 4}},
    {0, {0, 0, 0, 16, 4, 4, 4}},
    {0, {0, 0, 0, 0, 20, 4, 4}},
    {0, {0, 0, 0, 0, 0, 24, 4}},
    {0, {0, 0, 0, 0, 0, 0, 28}},
    {1, {16, 32, 48, 64, 80, 96, 112}},
    {1, {16, 32, 48, 64, 80, 96, 112}},
    {1, {16, 32, 48, 64, 80, 96, 112}},
    {1, {0, 48, 48, 64, 80, 96, 112}},
    {1, {0, 0, 96, 64, 80, 96, 112}},
    {1, {0, 0, 0, 160, 80, 96, 112}},
    {1, {0, 0, 0, 0, 240, 96, 112}},
    {1, {0, 0, 0, 0, 0, 336, 112}},
    {1, {0, 0, 0, 0, 0, 0, 448}},
    {2, {128, 384, 768, 1280, 1920, 2688, 3584}},
    {2, {128, 384, 768, 1280, 1920, 2688, 3584}},
    {2, {128, 384, 768, 1280, 1920, 2688, 3584}},
    {2, {128, 384, 768, 1280, 1920, 2688, 3584}},
    {2, {0, 512, 768, 1280, 1920, 2688, 3584}},
    {2, {0, 0, 1280, 1280, 1920, 2688, 3584}},
    {2, {0, 0, 0, 2560, 1920, 2688, 3584}},
    {2, {0, 0, 0, 0, 4480, 2688, 3584}},
    {2, {0, 0, 0, 0, 0, 7168, 3584}},
    {2, {0, 0, 0, 0, 0, 0, 10752}},
};

constexpr double kPokerLowballWeightBase = 100.0;
// The threat weights are stored as draw-high weights; lowball counts them at seven eighths.
constexpr double kPokerLowballWeightScale = 0.875;

}  // namespace

void PokerPlayer::SetLowballStrategy(int16_t shStrategyID) {
    if (!ResolveStrategyID(shStrategyID)) return;
    const int s = shStrategyID - 1;
    for (int16_t entry = LOWBALL_FIRST; entry < LOWBALL_FIRST_DRAWING; ++entry)
        ashParameters[entry] = kPokerLowballStrategyTable[entry - LOWBALL_FIRST][s];
    for (int16_t entry = LOWBALL_FIRST_DRAWING; entry < LOWBALL_END; ++entry) {
        const PokerLowballDrawRow& row = kPokerLowballDrawRows[entry - LOWBALL_FIRST_DRAWING];
        double sum = 0.0;
        for (int i = 0; i < 7; ++i) sum += double(row.ways[i]) * kPokerLowballFinishedValues[s][i];
        ashParameters[entry] = int16_t(sum * kPokerLowballDrawFactors[s][row.draw]);
    }
}

int16_t PokerPlayer::GetCheckDiscountLowball() const {
    return ReadRnd(LOWBALL_CHECK_DISCOUNT, 5, 3, 6);
}
double PokerPlayer::GetLooseThresholdLowball() const {
    return ReadPct(LOWBALL_LOOSE_THRESHOLD);
}
double PokerPlayer::GetOldBetWeightLowball() const {
    return ReadDiv(ashParameters[LOWBALL_OLD_BET_WEIGHT] * kPokerLowballWeightScale, kPokerLowballWeightBase);
}
double PokerPlayer::GetOldCallWeightLowball() const {
    return ReadDiv(ashParameters[LOWBALL_OLD_CALL_WEIGHT] * kPokerLowballWeightScale,
                   kPokerLowballWeightBase);
}
double PokerPlayer::GetCurrentBetWeightLowball() const {
    return ReadDiv(ashParameters[LOWBALL_CURRENT_BET_WEIGHT] * kPokerLowballWeightScale,
                   kPokerLowballWeightBase);
}
double PokerPlayer::GetCurrentCallWeightLowball() const {
    return ReadDiv(ashParameters[LOWBALL_CURRENT_CALL_WEIGHT] * kPokerLowballWeightScale,
                   kPokerLowballWeightBase);
}
double PokerPlayer::GetStoodPatWeightLowball() const {
    return ReadDiv(ashParameters[LOWBALL_STOOD_PAT_WEIGHT] * kPokerLowballWeightScale,
                   kPokerLowballWeightBase);
}
double PokerPlayer::GetDrewOneWeightLowball() const {
    return ReadDiv(ashParameters[LOWBALL_DREW_ONE_WEIGHT] * kPokerLowballWeightScale,
                   kPokerLowballWeightBase);
}
double PokerPlayer::GetDrewTwoOrMoreWeightLowball() const {
    return ReadDiv(ashParameters[LOWBALL_DREW_TWO_OR_MORE_WEIGHT] * kPokerLowballWeightScale,
                   kPokerLowballWeightBase);
}
int16_t PokerPlayer::GetCallDownChanceLowball() const {
    return ashParameters[LOWBALL_CALL_DOWN_CHANCE];
}
int16_t PokerPlayer::GetRaiseMarginLowball(int16_t shMagnitude) const {
    return ReadNoise3(LOWBALL_RAISE_MARGIN, shMagnitude, 15, 5, 10);
}
int16_t PokerPlayer::GetMarginSpreadLowball() const {
    return ashParameters[LOWBALL_MARGIN_SPREAD];
}
int16_t PokerPlayer::GetCallRiskUnitLowball() const {
    return ReadScale(LOWBALL_CALL_RISK_UNIT, 20);
}
int16_t PokerPlayer::GetActChanceLowball(int16_t shMagnitude) const {
    return ReadMag96(LOWBALL_ACT_CHANCE, shMagnitude);
}
int16_t PokerPlayer::GetPressOnChanceLowball() const {
    return ashParameters[LOWBALL_PRESS_ON_CHANCE];
}
int16_t PokerPlayer::GetPlanResetChanceLowball() const {
    return ashParameters[LOWBALL_PLAN_RESET_CHANCE];
}
int16_t PokerPlayer::GetCheckBoostLowball() const {
    return ReadHalfRnd(LOWBALL_CHECK_BOOST);
}
int16_t PokerPlayer::GetBetFearLowball() const {
    return ReadX2M1(LOWBALL_BET_FEAR);
}
int16_t PokerPlayer::GetBluffFactorLowball() const {
    const int16_t v = ashParameters[LOWBALL_BLUFF_FACTOR];
    return int16_t(shPlayMood == 1 ? v / 4 : v / 2);
}

int16_t PokerPlayer::GetHandWinChanceLowball(int16_t shHandIndex) const {
    if (!KIV_ASSERT(shHandIndex >= 0) || !KIV_ASSERT(shHandIndex < PokerHand::LOWBALLNUMBEROFINDICES))
        return 0;
    return ashParameters[LOWBALL_HAND_WIN_CHANCE + shHandIndex];
}

void PokerPlayer::NoteHandDealtLowball(int16_t shSeat, int16_t shPlayerCount) {
    NoteEvent(FAMILY_LOWBALL, PokerSeatModel::HANDS_DEALT, shSeat, shPlayerCount);
}

void PokerPlayer::NoteUncontestedWinLowball(int16_t shSeat, int16_t shPlayerCount) {
    NoteEvent(FAMILY_LOWBALL, PokerSeatModel::UNCONTESTED_WINS, shSeat, shPlayerCount);
}

void PokerPlayer::NoteShowdownLowball(int16_t shSeat, int16_t shPlayerCount) {
    NoteShowdown(FAMILY_LOWBALL, shSeat, shPlayerCount);
}

double PokerPlayer::GetUncontestedWinRateLowball(int16_t shSeat, int16_t shPlayerCount) const {
    return GetUncontestedWinRate(FAMILY_LOWBALL, LOWBALL_UNCONTESTED_WIN_PRIOR,
                                 LOWBALL_UNCONTESTED_WIN_PRIOR_WEIGHT, shSeat, shPlayerCount);
}
