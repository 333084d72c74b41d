// The Crook turn flow, run one step at a time by the room script: the deal and the refills, the
// end of a hand and of a game, the standings, the computer seats' steps, the human's moves from
// the table's clicks and buttons, the statistics and the reward triggers.
#pragma once

#include "Card/crook/crookhooks.h"
#include "Card/crook/crookstate.h"
#include "kivlib/kivlib.h"

class CrookAI;

// Events of the reward triggers.
enum CrookRewardEvent {
    CROOK_REWARDS_TAKE_BEGINS = 0,
    CROOK_REWARDS_TAKE_ENDED = 1,
    CROOK_REWARDS_GAMEOVER = 2
};

class CrookGame : public kivObject {
public:
    CrookGame(CrookState* state, CrookAI* ai, CrookHooks* hooks)
        : m_state(*state), m_ai(*ai), m_hooks(*hooks) {}

    // Hands the Crook topics to the card tutorial panel.
    void InitTutorialPanel();
    void NewGame();
    // One step of the flow.
    void Advance();
    // The seat to play's choices and moves; a refused move plays the refusal and changes nothing.
    void SelectHandCard(int index);
    void ToggleTableCard(int index);
    void Match();
    void Build();
    void Discard();
    // Counts a finished game in the signed-in player's block.
    void UpdateStatistics();
    void CheckRewardTriggers(int event, int seat);

    bool IsWinShown() const { return m_bWinShown; }

private:
    // The next seat plays and the flow goes on at once.
    void NextTurn();
    void AdvanceHandsEmpty();
    // One step of a computer seat's turn.
    void PlayComputer();

    CrookState& m_state;
    CrookAI& m_ai;
    CrookHooks& m_hooks;
    bool m_bWinShown = false;
};
