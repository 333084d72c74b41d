// One seat's part of the Bridge trick review: the trick family's seat, with its hand as dealt
// when the hand was passed out.
#pragma once

#include "Card/bridge/table/bridgedisplay.h"
#include "Card/trick/trickreviewcarddisplay.h"
#include "Card/trick/trickreviewplayer.h"

using BridgeReviewTricksCardDisplay = TrickReviewCardDisplay;

class BridgeReviewTricksPlayer : public TrickReviewPlayer {
public:
    using TrickReviewPlayer::TrickReviewPlayer;

    kivView* GetPlayedShade(int i) const { return GetMarker(i); }

    static BridgePoint GetTrickCardPosition(int seat, bool lastTrickOnly);
};
