// What the Hearts turn flow asks of the room beyond every card game's host: the room script's
// cues, the animations, the pass panel and standings, and the characters' remarks. The Hearts
// room implements it; tests and self-play use stand-ins.
#pragma once

#include "Card/hearts/heartsstate.h"

class HeartsAI;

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
    virtual void ShowPassPanel() {}
    // The standings dialog cues the room script when it closes.
    virtual void ShowStandings() = 0;

    // Characters: whether a computer character has a remark (the computer player's choice).
    // A line said cues the room script when it ends.
    virtual bool ChooseLine(const HeartsState& state, int event, LineRequest* request);
    // A computer seat drawn at random; -1 when there is none.
    virtual int GetRandomAIPlayer();

private:
    HeartsAI* m_pAI = nullptr;
};
