/*
 * Looks up where a seat's trick card lies in the last-trick or whole-hand review, taking South for
 * a seat out of range.
 */
#include "Card/bridge/table/bridgereviewtricksplayer.h"

#include "Card/bridge/bridgehandstate.h"

BridgePoint BridgeReviewTricksPlayer::GetTrickCardPosition(int seat, bool lastTrickOnly) {
    if (seat < 0 || seat >= BRIDGE_NUM_PLAYERS) seat = SOUTH;
    const TrickReviewSeatLayout& layout = kFourSeatTrickReview.seat[seat];
    const TrickPoint p = lastTrickOnly ? layout.trickCardLastTrick : layout.trickCardWholeHand;
    return {p.x, p.y};
}
