// The Pitch turn flow: one step function that looks at the rules state, does the one thing that
// is due (a remark, the deal, a bid, a pause, a play, the sweep, the scoring, the game's end, the
// standings, the next hand) and starts one wait before the room calls it again. Its memory
// between steps is the step flags of the state's live block, so a restored game resumes there.
#pragma once

#include "Card/pitch/pitchhooks.h"
#include "Card/pitch/pitchplayer.h"
#include "Card/pitch/pitchstate.h"
#include "kivlib/kivlib.h"

// When UpdateStatistics runs.
enum PitchStatisticsKind { PITCH_STATS_HAND = -1, PITCH_STATS_GAMEOVER = 0 };
// When CheckRewardTriggers runs.
enum PitchRewardKind { PITCH_REWARDS_DEAL = 0, PITCH_REWARDS_HAND = 1, PITCH_REWARDS_GAME = 2 };

// Not an engine object: it has no virtual member (see PitchState).
class PitchGame {
public:
    PitchGame(PitchState* state, PitchPlayer* player, PitchHooks* hooks);

    // Hands the Pitch topics to the card tutorial panel and reads the short-game switch.
    void Init();
    void NewGame();
    // One step.
    void Advance();
    void MakeBid(int seat, int bid);
    // The seat's card goes to the table through the play animation.
    void PlayCard(int seat, CardCode card);
    int AwardTrick();
    void UpdateStatistics(int kind);
    void CheckRewardTriggers(int kind);
    // A debugging deal from the settings file over the dealt hands: "PitchSouthHand" ...
    // "PitchEastHand" and "PitchDealer". The i-th card named takes the hand's i-th slot (a card
    // another seat holds is exchanged for the slot's card); a text with fewer cards leaves the
    // rest of the hand empty; an empty key changes nothing. The deal is logged.
    void LoadPresetHand(const char* key, int seat);
    void LoadPresetDeal();
    void ConfirmRestart();

    // Every hand ends the game (the developer's short game).
    bool IsShortGame() const { return m_bShortGame; }
    void SetShortGame(bool on) { m_bShortGame = on; }

    // What the animations change in the state, in one place. The deal: six cards to each seat
    // from a shuffled pack, starting left of the dealer, then the preset deal, the long-suit
    // reward and each hand sorted. A play: the card goes from the hand to the table.
    void FinishDeal();
    void FinishPlayCard(int seat, CardCode card);

private:
    PitchStateBlock& Live() { return m_state.Live(); }
    int GetPace() { return m_hooks.GetPaceSetting(2); }
    bool RemarkOnLastEvent();
    void EndOfHand();
    void EndOfTrick();
    void Bid(int seat);
    void Play(int seat);
    void LoadPresetCards(const char* key, int seat);

    PitchState& m_state;
    PitchPlayer& m_player;
    PitchHooks& m_hooks;
    bool m_bShortGame = false;
};
