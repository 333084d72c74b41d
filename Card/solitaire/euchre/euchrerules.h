// The rules of a Euchre Solitaire trick and hand, on plain ranks and suits (suits 0 spades,
// 1 clubs, 2 diamonds, 3 hearts; the ace is rank 1 and counts 14): the bowers, the suit a card
// follows as, who takes a trick and what a hand scores.
#pragma once

// The suit of the trump's colour partner: its jack is the left bower. -1 (and an assertion)
// for a trump outside 0..3.
int GetLeftBowerSuit(int trump);
bool IsLeftBower(int rank, int suit, int trump);
// The suit a card plays as: the trump for the left bower, its printed suit otherwise.
int GetEffectiveSuit(int rank, int suit, int trump);
// Whether the player's card takes the trick from North's.
bool PlayerTakesTrick(int playerRank, int playerSuit, int northRank, int northSuit, int trump,
                      bool playerLed);

struct EuchreHandPoints {
    int nPlayer = 0;
    int nNorth = 0;
};
// The points of a hand by the player's tricks and the stakes.
EuchreHandPoints ScoreEuchreHand(int tricks, bool doubleStakes);
