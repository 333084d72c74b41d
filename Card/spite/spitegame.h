// The Spite and Malice turn flow, run one step at a time by the room script: remarks, the deal,
// the computer's moves, the human's wait, and the end of a hand (scoring, statistics, the win
// celebration, the results and the next hand or game). PlayMove applies a move for real with its
// sounds, events and rewards; the deal, move and refill steps are what the room's animations
// run when their cards arrive.
#pragma once

#include "Card/spite/spiteroomhooks.h"
#include "Card/spite/spitestate.h"
#include "kivlib/kivlib.h"

class SpiteAI;

constexpr int SPITE_SOUND_KING = 3122002;
constexpr int SPITE_SOUND_MATCH = 3122003;

enum SpiteRewardEvent {
    SPITE_REWARD_PAYOFF = 0,
    SPITE_REWARD_HAND_EMPTIED = 1,
    SPITE_REWARD_NOTHING = 2,
    SPITE_REWARD_DISCARD = 3,
    SPITE_REWARD_HAND_SCORED = 4,
    SPITE_REWARD_GAME_SCORED = 5,
};

class SpiteGame : public kivObject {
public:
    SpiteGame(SpiteState* state, SpiteAI* ai, SpiteRoomHooks* hooks)
        : m_state(*state), m_ai(*ai), m_hooks(*hooks) {}

    void InitTutorialPanel();
    void NewGame();
    void Advance();
    // Plays a move for the seat to move; `discarded` tells whether it went to a hold pile. With
    // `startRefill` (a human's drop) the refill animation follows.
    void PlayMove(int from, int to, bool* discarded, bool startRefill);
    void CheckRewardTriggers(int event, CardCode card);
    void UpdateStatistics();

    // The steps the animations run, without the animation.
    // Deals a shuffled double pack: 20 payoff cards and 5 hand cards each, alternately from the
    // seat after the dealer; the rest is the stock.
    void DealHand();
    // The double pack in the order it is dealt, shuffled on the default generator.
    static void ShuffleDeck(CardCode (&deck)[SPITE_DECK_SIZE]);
    // A move played, then the mover's hand refilled; after a discard the turn passes. `clicked`:
    // the move came from a click or the computer, so an emptied hand raises the stuck remark.
    void FinishMove(int seat, int from, int to);
    // The hand refilled after a dropped card; after a discard the turn passes.
    void FinishRefill(int seat, bool discarded);
    // Draws into the seat's hand until it holds five cards or the stock is out, clearing
    // completed centers and turning the waste over before each draw.
    void RefillHand(int seat);
    // Times the computer player found no move for a seat that had one.
    int GetFailedChoices() const { return m_nFailedChoices; }

private:
    SpiteState& m_state;
    SpiteAI& m_ai;
    SpiteRoomHooks& m_hooks;
    int m_nFailedChoices = 0;
};
