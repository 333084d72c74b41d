// What the Old Maid turn flow and computer player ask of the room, the shell, the display, the
// characters and the sounds. The Old Maid room implements it; tests and self-play use stand-ins.
#pragma once

#include "Card/oldmaid/oldmaidstate.h"

// A character remark: who speaks and about what.
struct OldMaidLineRequest {
    int speaker = -1;           // seat
    int situation = -1;         // specific situation, -1 none
    int generalSituation = -1;  // -1 none
    float generalChance = 0.0f;
    float importance = 0.25f;
};

// One topic of the card tutorial panel: caption and text keys, and the info box size
// (height -1 fits the text).
struct OldMaidTutorialTopic {
    const char* captionKey;
    const char* textKey;
    int width;
    int height;
};

// Pace kinds of the shell's pace setting.
enum OldMaidPaceKind {
    OLDMAID_PACE_ANIMATE = 1,  // 1 when cards fly
    OLDMAID_PACE_PAUSE = 2,    // pace x 10 ticks
    OLDMAID_PACE_STEP = 3,     // the larger of pace x 15 and 45 ticks
    OLDMAID_PACE_VALUE = 4,    // the pace itself
};

class OldMaidRoomHooks : public OldMaidStateHost {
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
    virtual void RefreshDisplay() {}
    // Stops whatever runs on the table before a new or restored game.
    virtual void ResetDisplay() {}
    // The standings dialog; its OK button runs the flow's step again when at game over.
    virtual void ShowStandings(bool atGameOver) = 0;
    virtual void SetCardHighlight(int /*seat*/, int /*slot*/, bool /*on*/) {}
    virtual bool IsCardHighlighted(int /*seat*/, int /*slot*/) { return false; }
    // The tutorial switch's cel; nothing when the room has no switch.
    virtual void ShowTutorialSwitchCel(int /*cel*/) {}
    // Gives the card tutorial panel the game's content; nothing when the room has no panel.
    virtual void SetTutorialContent(const char* /*titleKey*/, const OldMaidTutorialTopic* /*topics*/,
                                    int /*count*/) {}

    // Sounds and characters. SayLine speaks without cueing anything; false when nobody speaks.
    virtual void PlaySound(int /*sound*/, int /*priority*/) {}
    virtual bool SayLine(const OldMaidLineRequest& /*request*/, int /*delay*/) { return false; }

    // Shell and room.
    // Ticks or flags for a pace kind (OldMaidPaceKind).
    virtual int GetPaceSetting(int /*kind*/) { return 0; }
    virtual bool AreRewardsEnabled() { return false; }
    virtual bool IsTutorialRunning() { return false; }
    virtual bool IsSaveBlocked() { return false; }
    virtual void AwardReward(int /*seat*/, int /*id*/) {}
    virtual void SaveCurrentPlayer() {}
};
