// The Rummy 500 turn flow: one step function that looks at the position, does the one thing that
// is due (a remark, the deal, the hand's scores, the game's end, the standings, the next hand, a
// thinking pause or the computer seat's action) and returns until the room calls it again. Its
// memory between steps is the step flags of the position, so a restored game resumes where it
// stood.
#pragma once

#include "Card/rummy500/rummyhooks.h"
#include "Card/rummy500/rummystate.h"
#include "kivlib/kivlib.h"

class RummyAI;

// The moments the reward triggers are checked.
enum RummyRewardEvent { RUMMY_REWARDS_GAME = 1, RUMMY_REWARDS_TURN = 2, RUMMY_REWARDS_HAND = 3 };

class RummyGame : public kivObject {
public:
    RummyGame(RummyState* state, RummyAI* ai, RummyHooks* hooks);
    ~RummyGame() override;

    // Hands the Rummy 500 topics to the card tutorial panel.
    void InitTutorialPanel();
    void NewGame();
    // One step.
    void Advance();

    // The moves the display's clicks and the computer player start; each runs its animation,
    // which applies the move when it ends.
    void StartDrawFromStock(int seat);
    void StartPick(int seat, int index);
    // Refused, with its message to a human seat, while a meld on the table is not a set or a
    // run or the discard starter is not on a meld. EMPTY_CARD ends a turn whose last card was
    // melded. A computer seat refused falls back to taking its turn back and drawing from the
    // stock (counted: it should never happen).
    void Discard(int seat, CardCode card, int x, int y);

    // What the deal animation applies when it ends: 13 cards to each seat one at a time from the
    // non-dealer, the rest to the stock, the first discard turned up and both hands sorted.
    // `deck`, when given, is the pack in dealing order (52 cards); else a shuffled pack.
    void FinishDeal(const CardCode* deck = nullptr);
    // The end of a deal that gave the hands the pack's cards before `next`: the rest to the
    // stock, the first discard turned up and both hands sorted.
    void FinishDealFrom(const CardCode* pack, int next);
    void OnDealDone() {}

    void UpdateStatistics();
    void CheckRewardTriggers(int event);
    // How often a computer seat's discard was refused and the turn taken back.
    int GetFallbackCount() const { return m_nFallbacks; }

private:
    RummyStateBlock& Block() { return m_state.Block(); }
    int GetPace() { return m_hooks.GetPaceSetting(2); }
    void EndOfHand();
    void TakeTurn();

    RummyState& m_state;
    RummyAI& m_ai;
    RummyHooks& m_hooks;
    int m_nFallbacks = 0;
};
