#include "Card/pinochle/pinochlemeld.h"

#include "kivlib/platform/kivassert.h"

namespace pinochle_meld {

// By type, the value for count 1 to 4.
constexpr int kMeldValues[mtLast][4] = {
    {0, 0, 0, 0},             // none
    {10, 20, 30, 40},         // dix
    {10, 20, 30, 40},         // dix traded
    {40, 300, 900, 2700},     // pinochle
    {100, 1000, 2000, 4000},  // aces around
    {80, 800, 1600, 3200},    // kings around
    {60, 600, 1200, 2400},    // queens around
    {40, 400, 800, 1600},     // jacks around
    {20, 40, 60, 80},         // marriage
    {40, 80, 120, 160},       // royal marriage
    {150, 1500, 3000, 6000},  // run
    {150, 1500, 3000, 6000},  // run over a marriage (two-hand)
};

}  // namespace pinochle_meld

int GetPinochleMeldClass(int type) {
    switch (type) {
        case mtDix:
        case mtDixTraded:
        case mtPinochle:
            return 3;
        case mtAcesAround:
        case mtKingsAround:
        case mtQueensAround:
        case mtJacksAround:
            return 2;
        case mtMarriage:
        case mtRoyalMarriage:
        case mtRun:
        case mtRunOverMarriage:
            return 1;
        default:
            return 0;
    }
}

int GetPinochleMeldValue(int type, int count, bool twoHand) {
    if (type <= mtNone || type >= mtLast || count <= 0) return 0;
    if (type == mtRunOverMarriage && !twoHand) {
        Assert("false", "pinochlemeld", __LINE__);
        return 0;
    }
    if (count > 4) {
        Assert("count <= 4", "pinochlemeld", __LINE__);
        count = 4;
    }
    return pinochle_meld::kMeldValues[type][count - 1];
}
