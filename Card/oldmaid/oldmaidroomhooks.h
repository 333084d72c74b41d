// What the Old Maid turn flow and computer player ask of the room beyond every card game's host:
// the room script's cues, the animation scripts, the standings and the card highlights. The Old
// Maid room implements it; tests and self-play use stand-ins.
#pragma once

#include "Card/oldmaid/oldmaidstate.h"

// Pace kinds of the shell's pace setting.
enum OldMaidPaceKind {
    OLDMAID_PACE_ANIMATE = 1,  // 1 when cards fly
    OLDMAID_PACE_PAUSE = 2,    // pace x 10 ticks
    OLDMAID_PACE_STEP = 3,     // the larger of pace x 15 and 45 ticks
    OLDMAID_PACE_VALUE = 4,    // the pace itself
};

class OldMaidRoomHooks : public virtual CardGameHost {
public:
    // Room script: run the flow's next step after `ticks`.
    virtual void CueRoomScript(int ticks) = 0;
    // Animation scripts, run as the room script's child; each applies its move through the
    // game's move operations and ends by cueing the room script.
    virtual void RunDealScript() = 0;
    virtual void RunPickCardScript(int displaySlot, int cardSlot) = 0;
    virtual void RunRemoveSinglePairScript(int first, int second) = 0;
    virtual void RunHandDoneScript() = 0;

    // Display.
    // Stops whatever runs on the table before a new or restored game.
    virtual void ResetDisplay() {}
    // The standings dialog; its OK button runs the flow's step again when at game over.
    virtual void ShowStandings(bool atGameOver) = 0;
    virtual void SetCardHighlight(int /*seat*/, int /*slot*/, bool /*on*/) {}
    virtual bool IsCardHighlighted(int /*seat*/, int /*slot*/) { return false; }
    // The tutorial switch's cel; nothing when the room has no switch.
    virtual void ShowTutorialSwitchCel(int /*cel*/) {}
};
