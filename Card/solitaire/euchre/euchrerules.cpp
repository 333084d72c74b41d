/*
 * Decides tricks and scores hands from plain numbers, without keeping state. The jack of the
 * trump's colour partner counts as a trump, and both trick-taking and suit-following rest on that.
 */
#include "Card/solitaire/euchre/euchrerules.h"

#include "kivlib/platform/kivassert.h"

namespace {

constexpr int kJack = 11;
constexpr int kRightBowerRank = 20;
constexpr int kLeftBowerRank = 19;

int Counted(int rank) {
    return rank == 1 ? 14 : rank;
}

}  // namespace

int GetLeftBowerSuit(int trump) {
    switch (trump) {
        case 0:
            return 1;
        case 1:
            return 0;
        case 2:
            return 3;
        case 3:
            return 2;
        default:
            Assert("false", "euchrerules", __LINE__);
            return -1;
    }
}

bool IsLeftBower(int rank, int suit, int trump) {
    // The range test comes before GetLeftBowerSuit, which asserts on a trump such as -1.
    return rank == kJack && trump >= 0 && trump <= 3 && suit == GetLeftBowerSuit(trump);
}

int GetEffectiveSuit(int rank, int suit, int trump) {
    return IsLeftBower(rank, suit, trump) ? trump : suit;
}

bool PlayerTakesTrick(int playerRank, int playerSuit, int northRank, int northSuit, int trump,
                      bool playerLed) {
    // With spades (0) as trump, the player's jack of clubs becomes a spade of 19 and beats North's
    // ace of spades at 14. If North holds the jack of spades instead, only that card is raised, to
    // 20; the player's jack stays a club and loses to the trump.
    int d = Counted(playerRank), e = Counted(northRank);
    int f = playerSuit, g = northSuit;
    // Only the first of these applies.
    if (playerRank == kJack && playerSuit == trump)
        d = kRightBowerRank;
    else if (northRank == kJack && northSuit == trump)
        e = kRightBowerRank;
    else if (IsLeftBower(playerRank, playerSuit, trump))
        f = trump, d = kLeftBowerRank;
    else if (IsLeftBower(northRank, northSuit, trump))
        g = trump, e = kLeftBowerRank;
    if (f == trump && g != trump) return true;
    if (g == trump && f != trump) return false;
    if (f == g) return d > e;
    // Neither card is a trump and the suits differ, so the answer did not follow and the lead
    // wins.
    return playerLed;
}

EuchreHandPoints ScoreEuchreHand(int tricks, bool doubleStakes) {
    // Double stakes are all or nothing: four tricks give North 2 points, where they would
    // otherwise earn the player 1.
    if (doubleStakes) return tricks == 5 ? EuchreHandPoints{4, 0} : EuchreHandPoints{0, 2};
    if (tricks == 5) return {2, 0};
    if (tricks >= 3) return {1, 0};
    return {0, 2};
}
