// The Spades turn flow: one step function that looks at the rules state, does the one thing that
// is due (the deal, a bid, a pause, a claim, a play, a remark, the sweep, the scoring, the
// standings, the next hand) and starts one wait before the room calls it again. Its memory
// between steps is the step flags of the state's live block, so a restored game resumes there.
#pragma once

#include <string>

#include "Card/spades/spadeshooks.h"
#include "Card/spades/spadesplayer.h"
#include "Card/spades/spadesstate.h"
#include "kivlib/kivlib.h"
#include "shell/card/cardset.h"

// When UpdateStatistics runs.
enum SpadesStatisticsEvent { SPADES_STATS_GAMEOVER = 0, SPADES_STATS_HAND = 1 };
// When CheckRewardTriggers runs.
enum SpadesRewardEvent { SPADES_REWARDS_FIRSTSPADE = 0, SPADES_REWARDS_HAND = 1, SPADES_REWARDS_GAME = 2 };

// Not an engine object: it has no virtual member (see SpadesState).
class SpadesGame {
public:
    SpadesGame(SpadesState* state, SpadesPlayer* player, SpadesHooks* hooks);

    // Hands the Spades topics to the card tutorial panel.
    void Init();
    void NewGame();
    // One step.
    void Advance();
    // Bid SPADES_BID_DOUBLENIL stores a nil with the double-nil flag kept.
    void MakeBid(int seat, int bid, bool advance);
    // The seat's card goes to the table through the play animation.
    void PlayCard(int seat, CardCode card);
    void SayRemark(int seat, int event);
    int AwardTrick();
    void UpdateStatistics(int event);
    void CheckRewardTriggers(int event, int seat, int partner);
    void MarkLongSuits();
    // A debugging deal from the settings file over the dealt hands: "SpadesSouthHand" ...
    // "SpadesEastHand" and "SpadesDealer". Each named card is swapped in from the hand that
    // holds it, so the pack stays whole; empty keys change nothing. The deal is logged.
    void LoadPresetHand(const char* key, int seat);
    void LoadPresetDeal();

    // What the animations change in the state, in one place. The deal: thirteen cards to each
    // seat from a shuffled pack, starting left of the dealer, then the preset deal and the long
    // suits. A play: the card goes from the hand to the table, and the first spade led in the
    // hand is rewarded.
    void FinishDeal();
    void FinishPlayCard(int seat, CardCode card);

private:
    SpadesStateBlock& Live() { return m_state.Live(); }
    int GetPace() { return m_hooks.GetPaceSetting(2); }
    // The remark is said and cues the room script; false when nobody speaks.
    bool Say(const LineRequest& line);
    void EndOfHand();
    void StartNextHand();
    void EndOfTrick();
    void Bid(int seat);
    void Play(int seat);
    void LoadPresetCards(const std::string& text, int seat, CardSet& placed);
    void SortHand(int seat);

    SpadesState& m_state;
    SpadesPlayer& m_player;
    SpadesHooks& m_hooks;
};
