// What the Spite and Malice turn flow asks of its room beyond every table game's hooks: the
// deal, a move and a refill of the hand, each an animation that cues the room script when it
// ends. The room answers with its scripts; tests and self-play carry the steps out at once.
#pragma once

#include "Card/cardtablehooks.h"

// Pace kinds of the shell's pace setting.
enum SpitePaceKind { SPITE_PACE_SPEECH = 2, SPITE_PACE_MOVE = 4 };

class SpiteRoomHooks : public CardTableHooks {
public:
    virtual void StartDeal() = 0;
    // A move for `seat` from pile `from` to pile `to`, played when the card arrives, then the
    // hand refilled.
    virtual void StartMove(int seat, int from, int to) = 0;
    // The hand refilled after a dropped card.
    virtual void StartRefill(int seat, bool discarded) = 0;
};
