// The strategy families of the other variations (2 to 5 and 8 to 11): their entries of the
// parameter block by strategy id, the accessors that read them through the play mood, and their
// seat models. No decision of the draw table reads them.
#include <algorithm>

#include "Card/poker/pokerplayer.h"
#include "kivlib/platform/kivassert.h"

namespace pokerplayerfamilies {

// One row an entry, one column a strategy id 1..10.
const int16_t kPokerFamily2StrategyTable[29][10] = {
    {20, 16, 25, 18, 17, 14, 16, 22, 26, 23},             // 85 shCheckDiscount
    {30, 50, 25, 28, 35, 40, 30, 30, 30, 28},             // 86 shUncontestedWinPrior
    {50, 70, 40, 35, 45, 65, 35, 50, 50, 45},             // 87 shLooseThreshold
    {12, 25, 8, 10, 18, 50, 12, 12, 12, 10},              // 88 shUncontestedWinPriorWeight
    {50, 100, 25, 40, 60, 250, 100, 50, 50, 35},          // 89 shOldBetWeight
    {10, 50, 5, 15, 25, 75, 20, 13, 10, 8},               // 90 shOldCallWeight
    {300, 600, 150, 200, 300, 1000, 400, 300, 300, 225},  // 91 shCurrentBetWeight
    {150, 300, 60, 30, 180, 300, 200, 150, 150, 100},     // 92 shCurrentCallWeight
    {20, 8, 15, 30, 35, 30, 50, 20, 20, 18},              // 93 shCallDownChance
    {35, 45, 30, 33, 30, 45, 42, 35, 35, 32},             // 94 shRaiseMargin, magnitude 3
    {22, 30, 20, 15, 20, 30, 27, 22, 22, 21},             // 95 shRaiseMargin, magnitude 2
    {10, 17, 5, 4, 10, 14, 12, 13, 8, 8},                 // 96 shRaiseMargin, magnitude 1
    {30, 10, 40, 35, 25, 5, 40, 30, 30, 35},              // 97 shMarginSpread
    {5, 8, 2, 4, 6, 8, 2, 5, 5, 3},                       // 98 shCallRiskUnit
    {80, 75, 90, 80, 90, 75, 70, 80, 80, 85},             // 99 shActChance, magnitude 3
    {65, 55, 75, 60, 70, 45, 50, 65, 65, 70},             // 100 shActChance, magnitude 2
    {50, 30, 60, 40, 40, 25, 30, 50, 40, 55},             // 101 shActChance, magnitude 1
    {70, 80, 50, 60, 75, 75, 65, 70, 70, 60},             // 102 shPressOnChance
    {40, 60, 45, 50, 55, 80, 20, 40, 40, 43},             // 103 shPlanResetChance
    {4, 2, 7, 6, 3, 2, 3, 8, 4, 6},                       // 104 shCheckBoost
    {3, 8, 2, 3, 5, 10, 7, 1, 3, 2},                      // 105 shBetFear
    {60, 35, 90, 70, 50, 25, 40, 95, 60, 75},             // 106 shBluffFactor
    {50, 50, 40, 60, 45, 65, 55, 50, 50, 45},             // 107 shExtraValue1
    {1, 1, 1, 2, 1, 1, 2, 1, 2, 2},                       // 108 shExtraValue2
    {1, 0, 2, 0, 2, 0, 0, 1, 2, 2},                       // 109 shExtraValue3
    {1, 0, 1, 1, 0, 0, 2, 1, 2, 1},                       // 110 shExtraValue4
    {10, 15, 8, 12, 9, 16, 11, 10, 10, 9},                // 111 shExtraValue5
    {50, 40, 60, 45, 58, 35, 47, 55, 50, 55},             // 112 shExtraValue6
    {20, 16, 25, 17, 23, 13, 18, 23, 20, 22},             // 113 shExtraValue7
};
// Thirty rows for entries 114 to 143: the 22 common slots, then eight own values. A row added or
// removed here has to be matched by the slot count in the layout, since the table pointer carries
// no row count.
const int16_t kPokerFamily3StrategyTable[30][10] = {
    {20, 17, 25, 18, 17, 16, 18, 22, 26, 23},            // 114 shCheckDiscount
    {20, 33, 15, 20, 25, 25, 20, 20, 20, 17},            // 115 shUncontestedWinPrior
    {40, 50, 27, 33, 35, 50, 25, 40, 40, 33},            // 116 shLooseThreshold
    {12, 25, 8, 10, 12, 35, 13, 12, 12, 10},             // 117 shUncontestedWinPriorWeight
    {50, 100, 25, 40, 60, 150, 100, 50, 50, 33},         // 118 shOldBetWeight
    {10, 50, 5, 15, 25, 75, 20, 10, 10, 7},              // 119 shOldCallWeight
    {300, 450, 150, 200, 300, 600, 400, 300, 300, 225},  // 120 shCurrentBetWeight
    {150, 300, 60, 30, 180, 300, 200, 150, 150, 105},    // 121 shCurrentCallWeight
    {20, 8, 15, 30, 35, 30, 50, 20, 20, 18},             // 122 shCallDownChance
    {35, 45, 30, 33, 30, 45, 42, 35, 35, 32},            // 123 shRaiseMargin, magnitude 3
    {22, 30, 20, 15, 20, 30, 27, 22, 22, 21},            // 124 shRaiseMargin, magnitude 2
    {10, 17, 5, 4, 10, 14, 12, 10, 10, 8},               // 125 shRaiseMargin, magnitude 1
    {30, 10, 40, 35, 25, 5, 40, 30, 30, 35},             // 126 shMarginSpread
    {5, 7, 2, 4, 6, 7, 2, 5, 5, 3},                      // 127 shCallRiskUnit
    {80, 75, 90, 80, 90, 75, 70, 80, 80, 85},            // 128 shActChance, magnitude 3
    {65, 55, 75, 60, 70, 45, 50, 65, 65, 70},            // 129 shActChance, magnitude 2
    {50, 30, 60, 40, 40, 25, 30, 50, 50, 55},            // 130 shActChance, magnitude 1
    {70, 80, 50, 60, 75, 75, 65, 70, 70, 60},            // 131 shPressOnChance
    {40, 60, 45, 50, 55, 80, 20, 40, 40, 43},            // 132 shPlanResetChance
    {4, 2, 7, 6, 3, 2, 3, 8, 4, 5},                      // 133 shCheckBoost
    {3, 8, 2, 3, 5, 10, 7, 1, 3, 2},                     // 134 shBetFear
    {60, 35, 90, 70, 50, 25, 40, 95, 60, 75},            // 135 shBluffFactor
    {50, 50, 40, 60, 45, 65, 55, 50, 37, 45},            // 136 shExtraValue1
    {1, 1, 1, 2, 1, 1, 2, 1, 1, 2},                      // 137 shExtraValue2
    {1, 0, 2, 0, 2, 0, 0, 1, 2, 1},                      // 138 shExtraValue3
    {1, 0, 1, 1, 0, 0, 2, 1, 2, 1},                      // 139 shExtraValue4
    {2, 2, 3, 1, 2, 1, 4, 2, 3, 2},                      // 140 shExtraValue5
    {5, 6, 4, 6, 4, 7, 5, 5, 5, 4},                      // 141 shExtraValue6
    {50, 42, 60, 45, 58, 38, 47, 50, 50, 55},            // 142 shExtraValue7
    {20, 17, 25, 17, 23, 15, 18, 20, 20, 23},            // 143 shExtraValue8
};
// This family stores no check discount, so row 0 is already the uncontested win prior. That leaves
// 21 common rows, and the 22nd, entry 165, is the scaled extra.
const int16_t kPokerFamily4StrategyTable[22][10] = {
    {80, 90, 50, 60, 70, 85, 80, 80, 80, 65},        // 144 shUncontestedWinPrior
    {100, 120, 80, 85, 80, 130, 105, 100, 100, 90},  // 145 shLooseThreshold
    {25, 37, 17, 20, 28, 45, 32, 22, 25, 21},        // 146 shUncontestedWinPriorWeight
    {10, 20, 7, 11, 15, 20, 8, 9, 10, 8},            // 147 shOldBetWeight
    {3, 6, 4, 5, 2, 10, 2, 3, 3, 4},                 // 148 shOldCallWeight
    {30, 60, 20, 27, 45, 60, 23, 25, 27, 25},        // 149 shCurrentBetWeight
    {8, 18, 12, 6, 5, 23, 5, 8, 7, 10},              // 150 shCurrentCallWeight
    {20, 8, 15, 14, 35, 20, 50, 20, 20, 17},         // 151 shCallDownChance
    {40, 45, 26, 37, 35, 45, 40, 35, 40, 28},        // 152 shRaiseMargin, magnitude 3
    {25, 30, 13, 26, 25, 30, 25, 20, 25, 17},        // 153 shRaiseMargin, magnitude 2
    {10, 15, 6, 12, 15, 15, 10, 10, 10, 7},          // 154 shRaiseMargin, magnitude 1
    {30, 10, 40, 35, 25, 7, 40, 30, 30, 35},         // 155 shMarginSpread
    {5, 7, 2, 4, 6, 8, 2, 5, 5, 3},                  // 156 shCallRiskUnit
    {75, 70, 90, 85, 90, 65, 60, 85, 75, 83},        // 157 shActChance, magnitude 3
    {50, 45, 65, 65, 60, 40, 40, 50, 50, 60},        // 158 shActChance, magnitude 2
    {25, 20, 43, 45, 30, 15, 20, 25, 25, 38},        // 159 shActChance, magnitude 1
    {70, 80, 50, 60, 65, 85, 80, 60, 70, 60},        // 160 shPressOnChance
    {40, 65, 30, 40, 55, 70, 25, 40, 40, 35},        // 161 shPlanResetChance
    {3, 1, 6, 5, 2, 1, 2, 7, 3, 5},                  // 162 shCheckBoost
    {3, 8, 2, 3, 5, 10, 7, 2, 2, 2},                 // 163 shBetFear
    {60, 35, 80, 70, 50, 30, 40, 100, 70, 75},       // 164 shBluffFactor
    {4, 6, 3, 5, 3, 7, 7, 4, 2, 3},                  // 165 shExtraScaled
};
// Same shape as the family 4 table: no check discount, 21 common rows and one scaled extra, here
// at entry 187.
const int16_t kPokerFamily5StrategyTable[22][10] = {
    {50, 75, 30, 40, 45, 75, 70, 50, 50, 40},     // 166 shUncontestedWinPrior
    {75, 100, 45, 60, 65, 115, 110, 75, 75, 60},  // 167 shLooseThreshold
    {20, 30, 12, 15, 23, 50, 23, 20, 20, 16},     // 168 shUncontestedWinPriorWeight
    {4, 8, 3, 4, 6, 10, 3, 4, 5, 3},              // 169 shOldBetWeight
    {1, 3, 1, 2, 1, 4, 1, 1, 2, 1},               // 170 shOldCallWeight
    {20, 30, 13, 22, 26, 30, 10, 17, 20, 15},     // 171 shCurrentBetWeight
    {6, 14, 9, 9, 4, 15, 5, 6, 6, 7},             // 172 shCurrentCallWeight
    {20, 8, 15, 14, 35, 20, 50, 19, 25, 17},      // 173 shCallDownChance
    {40, 50, 29, 38, 38, 52, 45, 35, 47, 35},     // 174 shRaiseMargin, magnitude 3
    {25, 30, 15, 24, 26, 34, 25, 24, 25, 17},     // 175 shRaiseMargin, magnitude 2
    {10, 15, 7, 12, 15, 15, 10, 10, 10, 7},       // 176 shRaiseMargin, magnitude 1
    {30, 10, 40, 32, 25, 5, 40, 30, 30, 35},      // 177 shMarginSpread
    {3, 5, 1, 4, 2, 6, 2, 3, 3, 2},               // 178 shCallRiskUnit
    {75, 70, 80, 85, 85, 65, 60, 75, 75, 78},     // 179 shActChance, magnitude 3
    {50, 45, 60, 60, 55, 40, 40, 50, 50, 55},     // 180 shActChance, magnitude 2
    {25, 20, 35, 35, 25, 15, 20, 25, 25, 30},     // 181 shActChance, magnitude 1
    {70, 80, 50, 60, 65, 85, 80, 60, 70, 70},     // 182 shPressOnChance
    {40, 65, 30, 40, 55, 70, 25, 37, 40, 40},     // 183 shPlanResetChance
    {3, 1, 5, 5, 2, 1, 2, 7, 3, 4},               // 184 shCheckBoost
    {3, 8, 2, 3, 5, 9, 7, 2, 3, 2},               // 185 shBetFear
    {60, 35, 82, 70, 50, 30, 40, 100, 70, 75},    // 186 shBluffFactor
    {2, 3, 2, 3, 2, 4, 3, 2, 1, 2},               // 187 shExtraScaled
};
// The entries do not continue from the family 5 table, whose last one is 187; this block starts at
// 342. The layout therefore states each family's first entry instead of adding up the table sizes.
const int16_t kPokerFamily8StrategyTable[22][10] = {
    {80, 90, 50, 60, 70, 85, 80, 80, 80, 65},        // 342 shUncontestedWinPrior
    {100, 120, 80, 85, 80, 130, 105, 100, 100, 90},  // 343 shLooseThreshold
    {50, 75, 35, 40, 55, 90, 65, 45, 50, 41},        // 344 shUncontestedWinPriorWeight
    {10, 20, 7, 11, 15, 20, 8, 10, 10, 8},           // 345 shOldBetWeight
    {3, 6, 4, 5, 2, 10, 2, 3, 3, 4},                 // 346 shOldCallWeight
    {30, 60, 20, 33, 45, 60, 23, 30, 27, 25},        // 347 shCurrentBetWeight
    {8, 18, 12, 15, 5, 30, 5, 8, 7, 10},             // 348 shCurrentCallWeight
    {20, 8, 15, 14, 35, 30, 50, 20, 20, 17},         // 349 shCallDownChance
    {40, 45, 25, 43, 35, 45, 40, 40, 40, 28},        // 350 shRaiseMargin, magnitude 3
    {25, 30, 14, 28, 25, 30, 25, 25, 25, 17},        // 351 shRaiseMargin, magnitude 2
    {10, 15, 5, 12, 15, 15, 10, 12, 10, 7},          // 352 shRaiseMargin, magnitude 1
    {30, 10, 40, 35, 25, 5, 40, 30, 30, 35},         // 353 shMarginSpread
    {5, 7, 2, 4, 6, 8, 2, 5, 5, 3},                  // 354 shCallRiskUnit
    {75, 70, 90, 85, 90, 60, 60, 75, 75, 83},        // 355 shActChance, magnitude 3
    {50, 45, 70, 65, 60, 40, 40, 50, 50, 60},        // 356 shActChance, magnitude 2
    {25, 20, 50, 45, 30, 15, 20, 25, 25, 38},        // 357 shActChance, magnitude 1
    {70, 80, 50, 60, 65, 85, 80, 70, 70, 60},        // 358 shPressOnChance
    {40, 65, 30, 40, 55, 70, 25, 40, 40, 35},        // 359 shPlanResetChance
    {3, 1, 6, 5, 2, 1, 2, 7, 3, 5},                  // 360 shCheckBoost
    {3, 8, 2, 3, 5, 10, 7, 2, 2, 2},                 // 361 shBetFear
    {30, 18, 45, 35, 25, 12, 20, 50, 35, 38},        // 362 shBluffFactor
    {4, 6, 3, 5, 3, 8, 7, 4, 2, 3},                  // 363 shExtraScaled
};
// Here the check discount is back as row 0, so the common slots fill 364 to 385 and the single own
// row, 386, holds a value that the play mood shifts.
const int16_t kPokerFamily9StrategyTable[23][10] = {
    {5, 2, 8, 10, 7, 0, 3, 5, 8, 7},            // 364 shCheckDiscount
    {30, 50, 25, 28, 35, 40, 30, 28, 30, 25},   // 365 shUncontestedWinPrior
    {50, 70, 40, 35, 45, 65, 35, 46, 50, 40},   // 366 shLooseThreshold
    {25, 50, 15, 20, 35, 100, 25, 22, 25, 18},  // 367 shUncontestedWinPriorWeight
    {20, 40, 14, 10, 30, 60, 16, 17, 24, 16},   // 368 shOldBetWeight
    {6, 12, 8, 14, 4, 20, 4, 8, 10, 8},         // 369 shOldCallWeight
    {40, 80, 28, 44, 60, 80, 30, 35, 40, 34},   // 370 shCurrentBetWeight
    {10, 24, 16, 20, 6, 40, 6, 12, 14, 16},     // 371 shCurrentCallWeight
    {20, 8, 15, 28, 35, 30, 50, 20, 20, 17},    // 372 shCallDownChance
    {40, 45, 30, 38, 35, 46, 43, 37, 41, 32},   // 373 shRaiseMargin, magnitude 3
    {20, 30, 17, 21, 27, 30, 23, 21, 26, 21},   // 374 shRaiseMargin, magnitude 2
    {5, 17, 4, 5, 7, 15, 12, 6, 8, 5},          // 375 shRaiseMargin, magnitude 1
    {30, 25, 40, 35, 25, 5, 40, 30, 30, 40},    // 376 shMarginSpread
    {5, 8, 2, 4, 6, 8, 2, 5, 5, 3},             // 377 shCallRiskUnit
    {75, 90, 90, 80, 90, 65, 60, 75, 75, 90},   // 378 shActChance, magnitude 3
    {50, 50, 60, 60, 40, 35, 40, 50, 50, 60},   // 379 shActChance, magnitude 2
    {25, 30, 30, 40, 20, 15, 20, 30, 35, 30},   // 380 shActChance, magnitude 1
    {70, 85, 50, 60, 55, 75, 60, 65, 60, 50},   // 381 shPressOnChance
    {60, 80, 50, 60, 70, 75, 40, 50, 40, 60},   // 382 shPlanResetChance
    {6, 3, 12, 10, 4, 2, 4, 12, 6, 10},         // 383 shCheckBoost
    {30, 70, 20, 30, 40, 80, 65, 15, 30, 20},   // 384 shBetFear
    {30, 18, 45, 35, 25, 12, 20, 40, 25, 40},   // 385 shBluffFactor
    {75, 60, 90, 67, 82, 50, 65, 75, 85, 80},   // 386 shExtraOffset1
};
// Two own rows close this table, 409 and 410. Each has its own set of mood offsets in the layout,
// in the same order as the rows.
const int16_t kPokerFamily10StrategyTable[24][10] = {
    {5, 2, 8, 10, 7, 0, 3, 5, 8, 7},            // 387 shCheckDiscount
    {15, 25, 10, 14, 18, 20, 15, 14, 15, 16},   // 388 shUncontestedWinPrior
    {40, 55, 33, 30, 37, 55, 30, 39, 40, 33},   // 389 shLooseThreshold
    {25, 50, 15, 20, 35, 100, 25, 22, 25, 18},  // 390 shUncontestedWinPriorWeight
    {20, 40, 14, 10, 30, 60, 16, 17, 24, 16},   // 391 shOldBetWeight
    {6, 12, 8, 14, 4, 20, 4, 8, 10, 8},         // 392 shOldCallWeight
    {40, 80, 28, 44, 60, 80, 30, 33, 40, 34},   // 393 shCurrentBetWeight
    {10, 24, 16, 20, 6, 40, 6, 12, 14, 16},     // 394 shCurrentCallWeight
    {20, 8, 15, 28, 35, 30, 50, 20, 20, 17},    // 395 shCallDownChance
    {40, 45, 30, 38, 35, 46, 43, 35, 41, 32},   // 396 shRaiseMargin, magnitude 3
    {25, 28, 20, 21, 27, 32, 28, 23, 30, 24},   // 397 shRaiseMargin, magnitude 2
    {5, 17, 4, 5, 7, 15, 12, 6, 8, 5},          // 398 shRaiseMargin, magnitude 1
    {30, 25, 40, 35, 25, 5, 40, 30, 30, 40},    // 399 shMarginSpread
    {5, 8, 2, 4, 6, 8, 2, 5, 5, 3},             // 400 shCallRiskUnit
    {75, 90, 90, 80, 90, 65, 60, 75, 75, 90},   // 401 shActChance, magnitude 3
    {50, 50, 60, 60, 40, 35, 40, 50, 50, 60},   // 402 shActChance, magnitude 2
    {25, 30, 30, 40, 20, 15, 20, 30, 35, 30},   // 403 shActChance, magnitude 1
    {70, 85, 50, 60, 55, 75, 60, 65, 60, 50},   // 404 shPressOnChance
    {60, 80, 50, 60, 70, 75, 40, 50, 40, 60},   // 405 shPlanResetChance
    {6, 3, 12, 10, 4, 2, 4, 12, 6, 10},         // 406 shCheckBoost
    {30, 70, 20, 30, 40, 80, 65, 15, 30, 20},   // 407 shBetFear
    {20, 12, 30, 26, 18, 10, 15, 29, 21, 34},   // 408 shBluffFactor
    {75, 60, 90, 67, 82, 50, 65, 75, 85, 80},   // 409 shExtraOffset1
    {85, 75, 95, 80, 88, 65, 82, 87, 85, 90},   // 410 shExtraOffset2
};
// These 22 rows are all common slots. Families 4, 5 and 8 also have 22 rows, but there the last
// one is a scaled extra and here it is the bluff factor, so the row count alone does not tell what
// a row means.
const int16_t kPokerFamily11StrategyTable[22][10] = {
    {5, 2, 8, 10, 7, 0, 3, 5, 8, 7},               // 411 shCheckDiscount
    {30, 50, 25, 28, 35, 40, 30, 28, 30, 25},      // 412 shUncontestedWinPrior
    {50, 70, 40, 35, 45, 65, 35, 46, 50, 40},      // 413 shLooseThreshold
    {25, 50, 15, 20, 35, 100, 25, 22, 25, 18},     // 414 shUncontestedWinPriorWeight
    {60, 105, 45, 55, 70, 105, 55, 75, 45, 50},    // 415 shOldBetWeight
    {30, 44, 18, 24, 34, 54, 16, 34, 20, 22},      // 416 shOldCallWeight
    {75, 150, 60, 80, 105, 150, 75, 105, 60, 75},  // 417 shCurrentBetWeight
    {40, 60, 28, 34, 48, 70, 22, 44, 32, 30},      // 418 shCurrentCallWeight
    {20, 8, 15, 14, 35, 30, 50, 20, 20, 17},       // 419 shCallDownChance
    {40, 45, 30, 38, 35, 46, 43, 41, 41, 32},      // 420 shRaiseMargin, magnitude 3
    {20, 23, 15, 21, 27, 30, 23, 23, 26, 21},      // 421 shRaiseMargin, magnitude 2
    {5, 17, 4, 5, 7, 15, 12, 6, 8, 5},             // 422 shRaiseMargin, magnitude 1
    {30, 25, 40, 35, 25, 5, 40, 30, 30, 40},       // 423 shMarginSpread
    {5, 8, 2, 4, 6, 8, 2, 5, 5, 3},                // 424 shCallRiskUnit
    {75, 90, 90, 80, 90, 65, 60, 75, 75, 90},      // 425 shActChance, magnitude 3
    {50, 50, 60, 60, 40, 35, 40, 50, 50, 60},      // 426 shActChance, magnitude 2
    {25, 30, 30, 40, 20, 15, 20, 30, 35, 30},      // 427 shActChance, magnitude 1
    {70, 85, 50, 60, 55, 75, 60, 65, 60, 50},      // 428 shPressOnChance
    {60, 80, 50, 60, 70, 75, 40, 50, 40, 60},      // 429 shPlanResetChance
    {6, 3, 12, 10, 4, 2, 4, 12, 6, 10},            // 430 shCheckBoost
    {30, 70, 20, 30, 40, 80, 65, 15, 30, 20},      // 431 shBetFear
    {30, 18, 45, 35, 25, 12, 20, 40, 25, 40},      // 432 shBluffFactor
};

// The common slots in their order; families without the check discount start one earlier.
enum PokerFamilySlot : int16_t {
    // Slot 0 exists only in families whose layout sets checkDiscount. For the others it would map
    // to the entry before their block: family 4 would get 144 - 1 = 143, which is family 3's last
    // value.
    SLOT_CHECK_DISCOUNT,
    SLOT_UNCONTESTED_WIN_PRIOR,
    SLOT_LOOSE_THRESHOLD,
    SLOT_UNCONTESTED_WIN_PRIOR_WEIGHT,
    // The four weight slots must stay next to each other and in this order, because
    // GetFamilyWeight adds 0 to 3 to this one and uses the same number to pick the divisor.
    SLOT_OLD_BET_WEIGHT,
    SLOT_OLD_CALL_WEIGHT,
    SLOT_CURRENT_BET_WEIGHT,
    SLOT_CURRENT_CALL_WEIGHT,
    SLOT_CALL_DOWN_CHANCE,
    SLOT_RAISE_MARGIN,  // three slots, magnitude 3, 2, 1
    // The + 3 steps over the three raise margin slots, which have one name between them. Without
    // it the later slots would land two entries too low.
    SLOT_MARGIN_SPREAD = SLOT_RAISE_MARGIN + 3,
    SLOT_CALL_RISK_UNIT,
    SLOT_ACT_CHANCE,  // three slots, magnitude 3, 2, 1
    // Steps over the three act chance slots in the same way, giving 17. In family 2 that is entry
    // 85 + 17 = 102.
    SLOT_PRESS_ON_CHANCE = SLOT_ACT_CHANCE + 3,
    SLOT_PLAN_RESET_CHANCE,
    SLOT_CHECK_BOOST,
    SLOT_BET_FEAR,
    SLOT_BLUFF_FACTOR,
    // Its value, 22, is also the number of common slots, and the extra getters subtract it from a
    // family's slot count to find how many own slots there are. A new common slot must go in
    // before it, with a row in each table.
    SLOT_OWN,  // the family's own slots
};

// Describes where one family's block lies and which constants its accessors use, so that a single
// set of methods can serve all eight families. The initializers below are positional, so
// reordering the fields would silently change their meaning wherever the types still fit.
struct PokerFamilyLayout {
    PokerStrategyFamily family;
    // Index in ashParameters of the family's first stored entry, which is the check discount or,
    // where there is none, the uncontested win prior.
    int16_t first;
    // Number of entries the family owns, common and own together. It must equal the row count of
    // the table, as SetFamilyStrategy reads that many rows.
    int16_t slots;
    bool checkDiscount;
    // The three constants GetFamilyCheckDiscount hands to ReadRnd, in this order. They stay zero
    // in families without a check discount, where that getter returns before using them.
    int rnd[3];
    // Divisors for old bet, old call, current bet and current call, in slot order. They belong to
    // the scale of the table: family 2 stores 300 for a current bet against 2000, family 4 stores
    // 30 against 100.
    double divBase[4];
    // The three constants GetFamilyRaiseMargin hands to ReadNoise3, in this order.
    int noise[3];
    // Extra values (GET), 1 a scaled extra (SCALE, other mood 10), 2 extra offsets (OFFS).
    int ownKind;
    // The first index is the extra offset, the second is the play mood less one; mood 0 needs no
    // number. Family 9 fills one row only, and its second row is zero.
    int offsets[2][3];
    // Points to rows of ten columns. The column is the strategy id less one.
    const int16_t (*table)[10];
};

// The order matches the numbers in the ownKind comment. With OWN_NONE, as in family 11, all three
// extra getters refuse the family.
enum { OWN_VALUES, OWN_SCALED, OWN_OFFSETS, OWN_NONE };

// clang-format off
const PokerFamilyLayout kPokerFamilyLayouts[] = {
    {FAMILY_2, 85, 29, true, {10, 10, 20}, {1000, 1000, 2000, 2000}, {8, 3, 6}, OWN_VALUES, {}, kPokerFamily2StrategyTable},
    {FAMILY_3, 114, 30, true, {10, 10, 20}, {1000, 1000, 1000, 1000}, {8, 3, 6}, OWN_VALUES, {}, kPokerFamily3StrategyTable},
    {FAMILY_4, 144, 22, false, {}, {100, 100, 100, 100}, {15, 5, 10}, OWN_SCALED, {}, kPokerFamily4StrategyTable},
    {FAMILY_5, 166, 22, false, {}, {100, 100, 100, 100}, {15, 5, 10}, OWN_SCALED, {}, kPokerFamily5StrategyTable},
    {FAMILY_8, 342, 22, false, {}, {100, 100, 100, 100}, {15, 5, 10}, OWN_SCALED, {}, kPokerFamily8StrategyTable},
    {FAMILY_9, 364, 23, true, {5, 3, 6}, {100, 100, 100, 100}, {15, 5, 10}, OWN_OFFSETS, {{20, 15, 30}}, kPokerFamily9StrategyTable},
    {FAMILY_10, 387, 24, true, {5, 3, 6}, {100, 100, 100, 100}, {15, 5, 10}, OWN_OFFSETS, {{20, 15, 30}, {20, 5, 15}}, kPokerFamily10StrategyTable},
    {FAMILY_11, 411, 22, true, {5, 3, 6}, {100, 100, 100, 100}, {15, 5, 10}, OWN_NONE, {}, kPokerFamily11StrategyTable},
};
// clang-format on

const PokerFamilyLayout& LayoutOf(PokerStrategyFamily family) {
    // Searches by family value, not by position, so the order of the layouts is free and the gaps
    // in the family numbers do no harm. The draw family has no layout here, as its accessors are
    // separate.
    for (const PokerFamilyLayout& layout : kPokerFamilyLayouts)
        if (layout.family == family) return layout;
    Assert("0", "PKRPLAYR", __LINE__);
    // Keeps the reference valid if Assert returns: an unknown family is then served with the
    // family 2 layout.
    return kPokerFamilyLayouts[0];
}

// The entry of a common slot (or an own slot SLOT_OWN + i).
int16_t EntryOf(const PokerFamilyLayout& layout, int slot) {
    // Families without a check discount have their later slots moved down by one. The loose
    // threshold, slot 2, is 85 + 2 = 87 in family 2 but 144 + 2 - 1 = 145 in family 4. The slot
    // itself is not range checked.
    return static_cast<int16_t>(layout.first + slot - (layout.checkDiscount ? 0 : 1));
}

// Only these two families may count the middle tally; NoteMiddleTallyFamily asks here before it
// records anything.
bool HasMiddleTally(PokerStrategyFamily family) {
    return family == FAMILY_2 || family == FAMILY_3;
}

}  // namespace pokerplayerfamilies

// Copies one column of the family's table into its part of the parameter block and leaves the
// other families' entries alone. The accessors read that block, so a strategy has to be set before
// their results mean anything.
void PokerPlayer::SetFamilyStrategy(PokerStrategyFamily family, int16_t shStrategyID) {
    // When the id cannot be resolved, the earlier parameters stay in place. Past this point the id
    // must be within 1 to 10, because it picks the column.
    if (!ResolveStrategyID(shStrategyID)) return;
    const pokerplayerfamilies::PokerFamilyLayout& layout = pokerplayerfamilies::LayoutOf(family);
    // Row i goes straight to first + i, without EntryOf: the table starts at the family's first
    // stored entry, so the check discount shift does not apply. Strategy 4 of family 3 reads
    // column 3 and puts 18 in entry 114.
    for (int16_t i = 0; i < layout.slots; ++i)
        ashParameters[layout.first + i] = layout.table[i][shStrategyID - 1];
}

// The family blocks do not overlap, so these setters can be called in any order and with different
// ids. This one fills 85 to 113.
void PokerPlayer::SetFamily2Strategy(int16_t shStrategyID) {
    SetFamilyStrategy(FAMILY_2, shStrategyID);
}
void PokerPlayer::SetFamily3Strategy(int16_t shStrategyID) {
    SetFamilyStrategy(FAMILY_3, shStrategyID);
}
// Fills 144 to 165, directly after family 3's block, which ends at 143.
void PokerPlayer::SetFamily4Strategy(int16_t shStrategyID) {
    SetFamilyStrategy(FAMILY_4, shStrategyID);
}
void PokerPlayer::SetFamily5Strategy(int16_t shStrategyID) {
    SetFamilyStrategy(FAMILY_5, shStrategyID);
}
// Fills 342 to 363, well past the draw entries 188 to 247.
void PokerPlayer::SetFamily8Strategy(int16_t shStrategyID) {
    SetFamilyStrategy(FAMILY_8, shStrategyID);
}
void PokerPlayer::SetFamily9Strategy(int16_t shStrategyID) {
    SetFamilyStrategy(FAMILY_9, shStrategyID);
}
void PokerPlayer::SetFamily10Strategy(int16_t shStrategyID) {
    SetFamilyStrategy(FAMILY_10, shStrategyID);
}
// Fills 411 to 432, the highest entries these tables reach.
void PokerPlayer::SetFamily11Strategy(int16_t shStrategyID) {
    SetFamilyStrategy(FAMILY_11, shStrategyID);
}

int16_t PokerPlayer::GetFamilyCheckDiscount(PokerStrategyFamily family) const {
    using namespace pokerplayerfamilies;
    const PokerFamilyLayout& layout = LayoutOf(family);
    // Families 4, 5 and 8 have no such entry and get 0. Without this exit, slot 0 would read the
    // value stored just before their block.
    if (!KIV_ASSERT(layout.checkDiscount)) return 0;
    return ReadRnd(EntryOf(layout, SLOT_CHECK_DISCOUNT), layout.rnd[0], layout.rnd[1], layout.rnd[2]);
}

// Needs no constants from the layout, only the entry: 116 for family 3, 167 for family 5.
double PokerPlayer::GetFamilyLooseThreshold(PokerStrategyFamily family) const {
    using namespace pokerplayerfamilies;
    return ReadPct(EntryOf(LayoutOf(family), SLOT_LOOSE_THRESHOLD));
}

// shWeight picks old bet, old call, current bet or current call, numbered 0 to 3. The stored
// integer goes to ReadDiv together with the divisor that belongs to that weight in this family.
double PokerPlayer::GetFamilyWeight(PokerStrategyFamily family, int16_t shWeight) const {
    using namespace pokerplayerfamilies;
    const PokerFamilyLayout& layout = LayoutOf(family);
    // Numbers out of range are pulled to the nearest end instead of being refused: -1 reads the
    // old bet weight and 7 the current call weight. This also keeps the divBase index inside the
    // array.
    const int16_t i = std::clamp<int16_t>(shWeight, 0, 3);
    return ReadDiv(ashParameters[EntryOf(layout, SLOT_OLD_BET_WEIGHT + i)], layout.divBase[i]);
}

// Serves the single-entry slots. Four of them go through a reader of their own, and the rest come
// back as stored, for instance the margin spread of family 2 from entry 85 + 12 = 97.
int16_t PokerPlayer::GetFamilyValue(PokerStrategyFamily family, int16_t shSlot) const {
    using namespace pokerplayerfamilies;
    const PokerFamilyLayout& layout = LayoutOf(family);
    const int16_t entry = EntryOf(layout, shSlot);
    switch (shSlot) {
        case SLOT_CHECK_BOOST:
            return ReadHalfRnd(entry);
        case SLOT_BET_FEAR:
            return ReadX2M1(entry);
        case SLOT_BLUFF_FACTOR:
            return ReadHalfM1(entry);
        case SLOT_CALL_RISK_UNIT:
            // The second argument is 0 for each of these families, while the draw family passes 20
            // for the same parameter.
            return ReadScale(entry, 0);
        // Slots that have their own getter, such as the loose threshold or the weights, would also
        // end up here and return the raw table number, without percentage, divisor or noise.
        // Callers should use the matching getter for those.
        default:
            // GET: the stored value.
            return ashParameters[entry];
    }
}

int16_t PokerPlayer::GetFamilyRaiseMargin(PokerStrategyFamily family, int16_t shMagnitude) const {
    using namespace pokerplayerfamilies;
    const PokerFamilyLayout& layout = LayoutOf(family);
    // Passes the first of the three margin entries, the one for magnitude 3, and leaves the choice
    // by magnitude to ReadNoise3. That entry is 94 in family 2 and 152 in family 4.
    return ReadNoise3(EntryOf(layout, SLOT_RAISE_MARGIN), shMagnitude, layout.noise[0], layout.noise[1],
                      layout.noise[2]);
}

int16_t PokerPlayer::GetFamilyActChance(PokerStrategyFamily family, int16_t shMagnitude) const {
    using namespace pokerplayerfamilies;
    // As with the raise margin, the entry given is the first of three: 99 in family 2, 179 in
    // family 5. No constant differs between families here.
    return ReadMag96(EntryOf(LayoutOf(family), SLOT_ACT_CHANCE), shMagnitude);
}

// Extra values are numbered from 1 and returned as stored, whatever the play mood. Only families 2
// and 3 have them.
int16_t PokerPlayer::GetFamilyExtraValue(PokerStrategyFamily family, int16_t shIndex) const {
    using namespace pokerplayerfamilies;
    const PokerFamilyLayout& layout = LayoutOf(family);
    // Counts the own slots: 29 - 22 = 7 for family 2 and 30 - 22 = 8 for family 3. A family
    // without the check discount has one common row less, so one is added back.
    const int16_t own = int16_t(layout.slots - SLOT_OWN + (layout.checkDiscount ? 0 : 1));
    // A wrong family or index gives 0. That is no error mark for the caller, since 0 is also a
    // real table value, as in entry 109 for strategy 2.
    if (!KIV_ASSERT(layout.ownKind == OWN_VALUES) || !KIV_ASSERT(shIndex >= 1 && shIndex <= own)) return 0;
    // Index 1 is slot 22 itself, hence the - 1. The last one in family 2, index 7, reads 85 + 22 +
    // 6 = 113.
    return ashParameters[EntryOf(layout, SLOT_OWN + shIndex - 1)];
}

int16_t PokerPlayer::GetFamilyExtraScaled(PokerStrategyFamily family) const {
    using namespace pokerplayerfamilies;
    const PokerFamilyLayout& layout = LayoutOf(family);
    // A family of another kind gets 10, the same number that is passed to ReadScale below, and not
    // the 0 the other extra getters return.
    if (!KIV_ASSERT(layout.ownKind == OWN_SCALED)) return 10;
    // The single own slot of families 4, 5 and 8: entries 165, 187 and 363.
    return ReadScale(EntryOf(layout, SLOT_OWN), 10);
}

// OFFS(d1, d2, d3): v, v - d1, v + d2, v + d3 by mood.
int16_t PokerPlayer::GetFamilyExtraOffset(PokerStrategyFamily family, int16_t shIndex) const {
    using namespace pokerplayerfamilies;
    const PokerFamilyLayout& layout = LayoutOf(family);
    // No correction for a missing check discount is needed, because the two families with offsets,
    // 9 and 10, both store one. This gives 1 and 2.
    const int16_t own = int16_t(layout.slots - SLOT_OWN);
    // The bound on shIndex also protects the offsets row chosen below, which has room for two
    // extras.
    if (!KIV_ASSERT(layout.ownKind == OWN_OFFSETS) || !KIV_ASSERT(shIndex >= 1 && shIndex <= own)) return 0;
    const int16_t v = ashParameters[EntryOf(layout, SLOT_OWN + shIndex - 1)];
    const int* d = layout.offsets[shIndex - 1];
    // For strategy 1 of family 10, extra 2 is stored as 85 with offsets 20, 5 and 15, so moods 0
    // to 3 give 85, 65, 90 and 100. The sum is not limited: strategy 3 stores 95 and reaches 110
    // in mood 3.
    switch (shPlayMood) {
        case 0:
            return v;
        case 1:
            return int16_t(v - d[0]);
        case 2:
            return int16_t(v + d[1]);
        case 3:
            return int16_t(v + d[2]);
    }
    // Reached only when the play mood lies outside 0 to 3; the result is then 0, not the stored
    // value.
    KIV_ASSERT(0);
    return 0;
}

// The family is passed on with the event, so one pair of seat and player count can be recorded
// under several families.
void PokerPlayer::NoteHandDealtFamily(PokerStrategyFamily family, int16_t shSeat, int16_t shPlayerCount) {
    NoteEvent(family, PokerSeatModel::HANDS_DEALT, shSeat, shPlayerCount);
}

void PokerPlayer::NoteMiddleTallyFamily(PokerStrategyFamily family, int16_t shSeat, int16_t shPlayerCount) {
    // For a family other than 2 or 3 the assertion fails and nothing is recorded.
    if (KIV_ASSERT(pokerplayerfamilies::HasMiddleTally(family)))
        NoteEvent(family, PokerSeatModel::MIDDLE_TALLY, shSeat, shPlayerCount);
}

// Records the event behind GetFamilyUncontestedWinRate, under the same family, seat and player
// count that the getter takes.
void PokerPlayer::NoteUncontestedWinFamily(PokerStrategyFamily family, int16_t shSeat,
                                           int16_t shPlayerCount) {
    NoteEvent(family, PokerSeatModel::UNCONTESTED_WINS, shSeat, shPlayerCount);
}

void PokerPlayer::NoteShowdownFamily(PokerStrategyFamily family, int16_t shSeat, int16_t shPlayerCount) {
    // A showdown goes through NoteShowdown, which takes no event kind, while the other three notes
    // pass theirs to NoteEvent.
    NoteShowdown(family, shSeat, shPlayerCount);
}

double PokerPlayer::GetFamilyUncontestedWinRate(PokerStrategyFamily family, int16_t shSeat,
                                                int16_t shPlayerCount) const {
    using namespace pokerplayerfamilies;
    const PokerFamilyLayout& layout = LayoutOf(family);
    // Hands over the positions of the prior and its weight in the parameter block, not their
    // values: 86 and 88 for family 2, 144 and 146 for family 4. The set strategy therefore affects
    // the rate, and SetFamilyStrategy must have filled these entries first.
    return GetUncontestedWinRate(family, EntryOf(layout, SLOT_UNCONTESTED_WIN_PRIOR),
                                 EntryOf(layout, SLOT_UNCONTESTED_WIN_PRIOR_WEIGHT), shSeat, shPlayerCount);
}
