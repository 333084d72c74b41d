// The Gin turn flow: one step function that looks at the position, does the one thing that is
// due (a remark, the deal, the scoring, the match end, the standings, the next hand, a thinking
// pause or one move) and returns until the room calls it again. Its memory between steps is the
// step flags of the position, so a restored game resumes where it stood.
#pragma once

#include "Card/gin/ginai.h"
#include "Card/gin/ginhooks.h"
#include "Card/gin/ginstate.h"
#include "kivlib/kivlib.h"

// When RecordStatistics runs: after every scored hand (and the game it may end), at the match end.
enum GinStatisticsEvent { GIN_STATS_HAND = 0, GIN_STATS_MATCH = 1 };
// When AwardRewards runs.
enum GinRewardKind { GIN_REWARDS_HAND = 0, GIN_REWARDS_GAME = 1, GIN_REWARDS_MATCH = 2 };

class GinGame : public kivObject {
public:
    GinGame(GinState* state, GinAI* ai, GinHooks* hooks);
    ~GinGame() override = default;

    // Hands the Gin topics to the card tutorial panel.
    void InitTutorialPanel();
    void StartMatch();
    // One step.
    void Advance();

    // The moves the flow, the display's clicks and the tutorial start; each runs its animation,
    // which applies the move when it ends.
    void DrawFromStock(int seat);
    void DrawFromDiscards(int seat);
    // A knock the hand does not allow shows the deadwood and the limit, and nothing is discarded.
    void Discard(int seat, CardCode card, bool knock);
    void Pass(int seat);

    // What the animations apply to the position when they end. The deal: ten cards to each seat
    // from a shuffled pack, one at a time from the non-dealer, the other 32 to the stock, the
    // debugging deal, the up card turned and both hands sorted.
    void FinishDeal();
    void FinishDraw(int seat, bool fromDiscards);
    void FinishDiscard(int seat, CardCode card, bool knock);

    void RecordStatistics(int event);
    void AwardRewards(int kind);

    // The debugging deal from the settings file: "GinDealer", and "GinSouthHand", "GinNorthHand"
    // and "GinDrawPile", used only when together they name all 52 cards once; the deal is traced.
    void LoadDebugDeal();
    static void LogGrouping(const char* title, int seat, const CardCode* grouping, int deadwood);

private:
    GinStateBlock& Block() { return m_state.Block(); }
    int GetPace() { return m_hooks.GetPaceSetting(2); }
    void EndOfHand();
    void TakeTurn();
    void TraceDeal();

    GinState& m_state;
    GinAI& m_ai;
    GinHooks& m_hooks;
};
