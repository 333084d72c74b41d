// What the Hearts turn flow asks of the room beyond every table game's hooks: the animations, the
// pass panel and the characters' remarks. The Hearts room implements it; tests and self-play use
// stand-ins.
#pragma once

#include "Card/cardtablehooks.h"
#include "Card/hearts/heartsstate.h"

class HeartsAI;

class HeartsRoomHooks : public HeartsStateHost, public CardTableHooks {
public:
    // The computer player whose moon watch follows every card played; may be null.
    void SetAI(HeartsAI* ai) { m_pAI = ai; }
    int UpdateMoonTracking(const HeartsSeatView& watcher, int seat, int skill) override;
    // The computer player's watch; without one no suspect changes.
    void WatchPlay(const HeartsState& state, int seat, unsigned watchers, int skill,
                   int suspects[HEARTS_NUM_PLAYERS]) override;

    // Animations; each ends by cueing the room script.
    virtual void StartDealAnimation() = 0;
    virtual void StartPassAnimation() = 0;
    virtual void StartPlayCardAnimation(int seat, CardCode card) = 0;
    virtual void StartSweepAnimation(int winner) = 0;

    // Display.
    virtual void ShowPassPanel() {}

    // Characters: whether a computer character has a remark (the computer player's choice).
    // A line said cues the room script when it ends.
    virtual bool ChooseLine(const HeartsState& state, int event, LineRequest* request);
    // A computer seat drawn at random; -1 when there is none.
    int GetRandomAIPlayer() override;

private:
    HeartsAI* m_pAI = nullptr;
};
