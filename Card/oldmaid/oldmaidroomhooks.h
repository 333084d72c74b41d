// What the Old Maid turn flow and computer player ask of the room beyond every table game's
// hooks: the animations, the card highlights and the tutorial switch. The Old Maid room
// implements it; tests and self-play use stand-ins.
#pragma once

#include "Card/cardtablehooks.h"
#include "Card/oldmaid/oldmaidstate.h"

// Pace kinds of the shell's pace setting.
enum OldMaidPaceKind {
    OLDMAID_PACE_ANIMATE = 1,  // 1 when cards fly
    OLDMAID_PACE_PAUSE = 2,    // pace x 10 ticks
    OLDMAID_PACE_STEP = 3,     // the larger of pace x 15 and 45 ticks
    OLDMAID_PACE_VALUE = 4,    // the pace itself
};

class OldMaidRoomHooks : public CardTableHooks {
public:
    // Animations, run as the room script's child; each applies its move through the game's move
    // operations and ends by cueing the room script.
    virtual void StartDealAnimation() = 0;
    virtual void StartPickCardAnimation(int displaySlot, int cardSlot) = 0;
    virtual void StartRemovePairAnimation(int first, int second) = 0;
    virtual void StartHandDoneAnimation() = 0;

    // Display. The standings' OK button runs the flow's step again when at game over.
    virtual void SetCardHighlight(int /*seat*/, int /*slot*/, bool /*on*/) {}
    virtual bool IsCardHighlighted(int /*seat*/, int /*slot*/) { return false; }
    // The tutorial switch's cel; nothing when the room has no switch.
    virtual void ShowTutorialSwitchCel(int /*cel*/) {}
};
