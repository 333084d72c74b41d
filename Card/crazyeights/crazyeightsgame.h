// The Crazy Eights turn flow: one step function that looks at the rules state and does at most
// one thing (a remark, the hot-seat prompt, the deal, the end of a hand, a computer seat's move,
// an automatic draw) before the room calls it again. Its memory between steps lives in the step
// flags of the rules state, so a restored game resumes where it was.
#pragma once

#include <string>

#include "Card/crazyeights/crazyeightsai.h"
#include "Card/crazyeights/crazyeightsroomhooks.h"
#include "Card/crazyeights/crazyeightsstate.h"
#include "kivlib/kivlib.h"
#include "shell/card/cardset.h"

// When CheckRewardTriggers runs.
enum CrazyRewardKind { CRAZY_REWARDS_PLAY = 0, CRAZY_REWARDS_HAND = 1, CRAZY_REWARDS_GAME = 2 };

class CrazyGame : public kivObject {
public:
    CrazyGame(CrazyState* state, CrazyAI* ai, CrazyRoomHooks* hooks);
    ~CrazyGame() override = default;

    // Hands the Crazy Eights topics to the card tutorial panel.
    void InitTutorialPanel();
    void NewGame();
    // One step.
    void Advance();
    // The seat plays the card, or draws for EMPTY_CARD, through the play animation. The seat
    // must be the current one.
    void PlayCard(int seat, CardCode card);
    // The seat names the suit after its wild card, through the suit animation.
    void ChooseSuit(int seat, int suit);
    void Pass();
    // Mau-Mau: the current seat passes on its drawn card (the pass button).
    void PassMauMau();
    // Records a finished game in the profile of every human seat.
    void UpdateStatistics();
    void CheckRewardTriggers(int kind, int seat);
    // A debugging deal from the settings file, over a dealt hand before its up-card is turned:
    // "CrazySouthHand" ... "CrazyEastHand" by table position, "CrazyDrawPile", "CrazyDealer";
    // the deal is traced in the same form. Nothing in the program calls it.
    void LoadPresetDeal();

private:
    CrazyStateBlock& Live() { return m_state.Live(); }
    int GetPace() { return m_hooks.GetPaceSetting(2); }
    // Step 1: a pending event's remark; true when a line is being said.
    bool Remark();
    void ShowHotSeatPrompt();
    void EndHand();
    void PlayTurn();
    // The named cards are swapped into the seat's hand or the draw pile from wherever they lie,
    // so the pack stays whole; a token that is no card, or a card named before, is skipped.
    void LoadPresetHand(const std::string& key, int seat, CardSet* named);
    void LoadPresetDrawPile(CardSet* named);
    void SwapInto(CardCode card, CardCode* slot);

    CrazyState& m_state;
    CrazyAI& m_ai;
    CrazyRoomHooks& m_hooks;
};
