// What the Hearts turn flow asks of the room, the shell, the display, the characters and the
// message boxes. The Hearts room implements it; tests and self-play use stand-ins.
#pragma once

#include "Card/hearts/heartsstate.h"

class HeartsAI;

// A character remark: who speaks and about what.
struct HeartsLineRequest {
    int speaker = -1;            // seat; must be a computer seat
    int situation = -1;          // specific situation
    int generalSituation = -1;   // or -1
    float generalChance = 0.5f;  // chance of taking the general situation
    float importance = 1.0f;
};

// One topic of the card tutorial panel: caption and text keys, and the info box size
// (height -1 fits the text).
struct HeartsTutorialTopic {
    const char* captionKey;
    const char* textKey;
    int width;
    int height;
};

class HeartsRoomHooks : public HeartsStateHost {
public:
    // The computer player whose moon watch follows every card played; may be null.
    void SetAI(HeartsAI* ai) { m_pAI = ai; }
    int UpdateMoonTracking(const HeartsSeatView& watcher, int seat, int skill) override;

    // Room script: run the flow's next step after `ticks`, or wait for a cue with no timer.
    virtual void CueRoomScript(int ticks) = 0;
    virtual void WaitForCue() {}
    // Animations; each ends by cueing the room script.
    virtual void StartDealAnimation() = 0;
    virtual void StartPassAnimation() = 0;
    virtual void StartPlayCardAnimation(int seat, CardCode card) = 0;
    virtual void StartSweepAnimation(int winner) = 0;
    // The win animation for South; false when none plays (nothing will cue the room script).
    virtual bool PlayWinAnimation() { return false; }

    // Display.
    virtual void RefreshDisplay() {}
    virtual void ShowPassPanel() {}
    // The standings dialog cues the room script when it closes.
    virtual void ShowStandings() = 0;
    // Gives the card tutorial panel the game's content; nothing when the room has no panel.
    virtual void SetTutorialContent(const char* titleKey, const HeartsTutorialTopic* topics, int count) {}

    // Characters: whether a computer character has a remark (the computer player's choice),
    // and speaking it. SayLine returns false when nobody speaks (then nothing will cue the room
    // script).
    virtual bool ChooseLine(const HeartsState& state, int event, HeartsLineRequest* request);
    // A computer seat drawn at random; -1 when there is none.
    virtual int GetRandomAIPlayer();
    virtual bool SayLine(const HeartsLineRequest& request, int delay) { return false; }

    // Shell and room.
    virtual int GetPaceSetting(int kind) { return 0; }
    virtual bool IsDemoRunning() { return false; }
    virtual void SetSaveBlocked(bool blocked) {}
    virtual void NoOpHook(int n) {}
    virtual bool AreRewardsEnabled() { return false; }
    virtual void AwardReward(int seat, int id) {}
    virtual void SaveCurrentPlayer() {}
    // A message box with the texts already looked up; returns the button's id.
    virtual int ShowMessageBox(const char* text, const char* caption, unsigned style);

private:
    HeartsAI* m_pAI = nullptr;
};
