// The routes of our one-level suit lines under interference: partner's (or our) one-level suit
// bid and, for the opener, our second call.
#include "Card/bridge/bidding/bridgeaisaycsuitcompetition.h"

namespace bridge_competitive {

BridgeAISAYCRoute RouteOneLevelSuitLine(int32_t own, int32_t opposing) {
    if (own == LineCode("1C")) return RouteOneClubLine(opposing);
    if (own == LineCode("1D")) return RouteOneDiamondLine(opposing);
    if (own == LineCode("1H")) return RouteOneHeartLine(opposing);
    if (own == LineCode("1S")) return RouteOneSpadeLine(opposing);
    return RouteOpenerSecondCall(own, opposing);
}

}  // namespace bridge_competitive
