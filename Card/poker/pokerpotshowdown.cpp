// The showdown of a PokerPot, from the highest commitment level down: who shows, who wins each
// level's chips for high, for low or split high-low with declared ways, and who gets odd chips.
#include "Card/poker/pokerpot.h"

#include "kivlib/platform/kivassert.h"

namespace {

// Levels compare commitment first, bonus interest second.
bool PokerPotLevelAbove(int32_t lChips, int32_t lBonus, int32_t lThanChips, int32_t lThanBonus) {
    // Strictly above: equal levels give false, so a scan starting from 0 and 0 skips players with
    // nothing committed. 60 chips with bonus 5 is above 60 with bonus 0, and 100 with bonus 0 is
    // above both.
    return lChips > lThanChips || (lChips == lThanChips && lBonus > lThanBonus);
}

}  // namespace

// Opens the next level to play for; it is called again after a level is resolved, until it returns
// false. CollectShowdownLevel has cut the commitments by then, so the same scan finds the next
// lower level. With commitments of 100, 60 and 100 and no folds, the first call opens level 100
// and the second level 60.
bool PokerPot::StartShowdown() {
    KIV_ASSERT(bInitialized);
    KIV_ASSERT(!bAnteRoundInProgress);
    KIV_ASSERT(!bBettingRoundInProgress);
    int32_t lLevel = 0, lBonusLevel = 0;
    for (int16_t i = 0; i < shTotalPlayers; ++i) {
        if (!pbFolded[i] &&
            PokerPotLevelAbove(plChipsInPot[i], plBonusChipInterest[i], lLevel, lBonusLevel)) {
            lLevel = plChipsInPot[i];
            lBonusLevel = plBonusChipInterest[i];
        }
    }
    if (lLevel > 0 || lBonusLevel > 0) {
        lCurrentShowdownLevel = lLevel;
        lCurrentShowdownBonusLevel = lBonusLevel;
        bShowdownInProgress = true;
        bHaveShowdownResult = false;
        shShowdownPlayer = -1;
        return true;
    }
    // Nothing is left to win. With bInitialized off, the readers of the total pot, current bet and
    // current player return 0; the asserts check that the levels have paid out both totals in
    // full.
    bInitialized = bShowdownInProgress = bHaveShowdownResult = false;
    KIV_ASSERT(lTotalPot == 0L);
    KIV_ASSERT(lTotalBonusChips == 0L);
    return false;
}

// This also holds for players from a higher level once its collection has cut them down to this
// one; they compete again with the hand they have already shown.
bool PokerPot::IsAtShowdownLevel(int16_t i) const {
    return !pbFolded[i] && plChipsInPot[i] == lCurrentShowdownLevel &&
           plBonusChipInterest[i] == lCurrentShowdownBonusLevel;
}

// The player among those marked with the greatest bet-or-raise number: the latest bettor or
// raiser, or the highest index when none of them bet.
int16_t PokerPot::LatestBettorOf(const bool* pbAmong) const {
    int16_t shLatest = -1;
    for (int16_t i = 0; i < shTotalPlayers; ++i)
        if (pbAmong[i] && (shLatest < 0 || pshLastBetOrRaiseIndex[i] > pshLastBetOrRaiseIndex[shLatest]))
            shLatest = i;
    return shLatest;
}

// Names the next player to show, beginning with the latest bettor at the level and going up from
// there with a wrap to 0. It changes nothing but the remembered starting player, so it repeats the
// same index until ShowHand marks that player, and gives ENDOFROUND once everyone at the level has
// shown.
int16_t PokerPot::GetShowdownPlayer() {
    KIV_ASSERT(bInitialized);
    KIV_ASSERT(bShowdownInProgress);
    if (shShowdownPlayer == -1) {
        bool pbAtLevel[MAX_POT_PLAYERS] = {};
        for (int16_t i = 0; i < shTotalPlayers; ++i) pbAtLevel[i] = IsAtShowdownLevel(i);
        shShowdownPlayer = LatestBettorOf(pbAtLevel);
        if (shShowdownPlayer < 0) return ENDOFROUND;
    }
    // At a lower level the starting player may have shown already; the walk then finds those who
    // are new to the level.
    if (!pbInShowdownYet[shShowdownPlayer]) return shShowdownPlayer;
    for (int16_t i = int16_t((shShowdownPlayer + 1) % shTotalPlayers); i != shShowdownPlayer;
         i = int16_t((i + 1) % shTotalPlayers)) {
        if (IsAtShowdownLevel(i) && !pbInShowdownYet[i]) return i;
    }
    return ENDOFROUND;
}

// The one-way form stores the same value for both sides, so that ResolveShowdown can read either
// array.
void PokerPot::ShowHand(int16_t shPlayer, const PokerHandValue& phv) {
    if (ValidPlayer(shPlayer)) KIV_ASSERT(plBonusChipInterest[shPlayer] == lCurrentShowdownBonusLevel);
    ShowHand(shPlayer, phv, phv, DECLARE_NONE);
}

// Records the hand for the rest of the showdown: the mark in pbInShowdownYet keeps the player from
// being asked again at lower levels, where the stored values are compared once more.
void PokerPot::ShowHand(int16_t shPlayer, const PokerHandValue& phvHigh, const PokerHandValue& phvLow,
                        int32_t declShowdown) {
    KIV_ASSERT(bInitialized);
    KIV_ASSERT(bShowdownInProgress);
    KIV_ASSERT(shPlayer >= 0);
    KIV_ASSERT(shPlayer < shTotalPlayers);
    if (!ValidPlayer(shPlayer)) return;
    KIV_ASSERT(!pbFolded[shPlayer]);
    KIV_ASSERT(!pbInShowdownYet[shPlayer]);
    KIV_ASSERT(plChipsInPot[shPlayer] == lCurrentShowdownLevel);
    pbInShowdownYet[shPlayer] = true;
    pphvHigh[shPlayer] = phvHigh;
    pphvLow[shPlayer] = phvLow;
    pdeclShowdown[shPlayer] = declShowdown;
}

// Takes the chips between the open level and the next one out of the pot and returns them. The
// next level is the highest among players who have neither folded nor shown, or 0 without such
// players. With commitments of 100, 60 and 100 and the 60 not yet shown, the two others give 40
// each, 80 together, and 180 stay for the level of 60.
int32_t PokerPot::CollectShowdownLevel() {
    int32_t lNext = 0, lNextBonus = 0;
    for (int16_t i = 0; i < shTotalPlayers; ++i) {
        if (!pbFolded[i] && !pbInShowdownYet[i] &&
            PokerPotLevelAbove(plChipsInPot[i], plBonusChipInterest[i], lNext, lNextBonus)) {
            lNext = plChipsInPot[i];
            lNextBonus = plBonusChipInterest[i];
        }
    }
    // The bonus chips are one common amount, so the step between the levels counts once and not
    // once per player.
    int32_t lChips = lCurrentShowdownBonusLevel - lNextBonus;
    lTotalPot -= lChips;
    lTotalBonusChips -= lChips;
    for (int16_t i = 0; i < shTotalPlayers; ++i) {
        // Results last for one level: they must be read before the next level is resolved, because
        // they are zeroed here.
        if (pbInShowdownYet[i]) plShowdownChips[i] = plHighShowdownChips[i] = plLowShowdownChips[i] = 0;
        // Folded chips above the next level belong to this level's winners too.
        if (plChipsInPot[i] > lNext) {
            const int32_t lExcess = plChipsInPot[i] - lNext;
            lTotalPot -= lExcess;
            lChips += lExcess;
            plChipsInPot[i] = lNext;
        }
        if (!pbFolded[i] && plBonusChipInterest[i] > lNextBonus) plBonusChipInterest[i] = lNextBonus;
    }
    return lChips;
}

// Awards the open level one way and returns the winner's index, or SEVERALWINNERS for a split,
// whose winners GetNextTiedWinner then lists. The scan keeps the best hand so far: a better one
// wipes the earlier marks, an equal one joins them.
int16_t PokerPot::ResolveShowdown(bool bHigh) {
    KIV_ASSERT(bInitialized);
    KIV_ASSERT(bShowdownInProgress);
    KIV_ASSERT(GetShowdownPlayer() == ENDOFROUND);
    bHighLowShowdownInProgress = false;
    const PokerHandValue* pphv = bHigh ? pphvHigh : pphvLow;
    bool pbWinner[MAX_POT_PLAYERS] = {};
    int16_t shFirstWinningIndex = -1;
    int16_t shNumberOfWinners = 0;
    for (int16_t i = 0; i < shTotalPlayers; ++i) {
        pbTieNotificationYet[i] = true;
        if (!IsAtShowdownLevel(i)) continue;
        const bool bBetter = shFirstWinningIndex >= 0 && (bHigh ? pphv[i] > pphv[shFirstWinningIndex]
                                                                : pphv[i] < pphv[shFirstWinningIndex]);
        if (shFirstWinningIndex < 0 || bBetter) {
            for (bool& winner : pbWinner) winner = false;
            shFirstWinningIndex = i;
            shNumberOfWinners = 1;
            pbWinner[i] = true;
        } else if (pphv[i] == pphv[shFirstWinningIndex]) {
            ++shNumberOfWinners;
            pbWinner[i] = true;
        }
    }
    // The winners must be settled first, because the collection lowers the commitments that
    // IsAtShowdownLevel compares. The shares must come after it, because it zeroes the results.
    const int32_t lChips = CollectShowdownLevel();
    bHaveShowdownResult = true;
    if (!KIV_ASSERT(shFirstWinningIndex >= 0)) return ENDOFROUND;
    if (shNumberOfWinners == 1) {
        plShowdownChips[shFirstWinningIndex] = lChips;
        return shFirstWinningIndex;
    }
    const int32_t lShare = lChips / shNumberOfWinners;
    for (int16_t i = 0; i < shTotalPlayers; ++i) {
        if (!pbWinner[i]) continue;
        plShowdownChips[i] = lShare;
        pbTieNotificationYet[i] = false;
    }
    // The remainder goes whole to one winner: 100 chips for three make 33 each, and the latest
    // bettor among them ends with 34.
    plShowdownChips[LatestBettorOf(pbWinner)] += lChips % shNumberOfWinners;
    return SEVERALWINNERS;
}

// Awards the open level as a high and a low side, with separate results, so one player may have
// chips in both. A player with DECLARE_NONE competes on both sides and may win just one of them;
// DECLARE_BOTH asks for both bests, unless everyone declared so and nobody holds them.
void PokerPot::ResolveHighLowShowdown(const PokerHandValue& phvLowQualifier) {
    KIV_ASSERT(bInitialized);
    KIV_ASSERT(bShowdownInProgress);
    KIV_ASSERT(GetShowdownPlayer() == ENDOFROUND);
    bHaveShowdownResult = true;
    bool pbIn[MAX_POT_PLAYERS] = {};
    int16_t shPlayers = 0, shBothWays = 0;
    for (int16_t i = 0; i < shTotalPlayers; ++i) {
        pbHighWinner[i] = pbLowWinner[i] = false;
        pbIn[i] = !pbFolded[i] && pbInShowdownYet[i];
        if (!pbIn[i]) continue;
        ++shPlayers;
        if (pdeclShowdown[i] == DECLARE_BOTH) ++shBothWays;
    }
    PokerHandValue phvBestHigh, phvBestLow;
    // The low search starts at the qualifier, and winners are found later by equality with the
    // best value. A low equal to the qualifier therefore wins when there is no better one, and a
    // worse low does not count.
    auto findBests = [&]() {
        phvBestHigh = LowestHighPokerHandValue();
        phvBestLow = phvLowQualifier;
        for (int16_t i = 0; i < shTotalPlayers; ++i) {
            if (!pbIn[i]) continue;
            if (pdeclShowdown[i] != DECLARE_LOW && pphvHigh[i] > phvBestHigh) phvBestHigh = pphvHigh[i];
            if (pdeclShowdown[i] != DECLARE_HIGH && pphvLow[i] < phvBestLow) phvBestLow = pphvLow[i];
        }
    };
    findBests();
    // A both-ways declarer who does not hold both bests loses both ways.
    if (shBothWays > 0 && shBothWays < shPlayers) {
        // The bests stay fixed during this loop, so the order of the players does not matter. The
        // overwritten hands stay struck out at the lower levels too.
        for (int16_t i = 0; i < shTotalPlayers; ++i) {
            if (!pbIn[i] || pdeclShowdown[i] != DECLARE_BOTH) continue;
            if (pphvHigh[i] != phvBestHigh || pphvLow[i] != phvBestLow) {
                pphvHigh[i] = LowestHighPokerHandValue();
                pphvLow[i] = WorstLowPokerHandValue();
            }
        }
        // A player just struck out may have held the best high or the best low. The bests must be
        // found again among what is left, or no remaining hand would match them.
        findBests();
    }
    int16_t shHighWinners = 0, shLowWinners = 0;
    int16_t shLastHighWinner = -1, shLastLowWinner = -1;
    for (int16_t i = 0; i < shTotalPlayers; ++i) {
        if (!pbIn[i]) continue;
        const int32_t decl = pdeclShowdown[i];
        const bool bBothBests = pphvHigh[i] == phvBestHigh && pphvLow[i] == phvBestLow;
        const bool bHighWin =
            decl == DECLARE_BOTH ? bBothBests : (decl != DECLARE_LOW && pphvHigh[i] == phvBestHigh);
        const bool bLowWin =
            decl == DECLARE_BOTH ? bBothBests : (decl != DECLARE_HIGH && pphvLow[i] == phvBestLow);
        if (bHighWin) {
            pbHighWinner[i] = true;
            ++shHighWinners;
            shLastHighWinner = i;
        }
        if (bLowWin) {
            pbLowWinner[i] = true;
            ++shLowWinners;
            shLastLowWinner = i;
        }
    }
    // Tells the readers which results apply: GetShowdownChips expects this off,
    // GetHighLowShowdownChips expects it on.
    bHighLowShowdownInProgress = true;
    if (shHighWinners == 0 && shLowWinners == 0) {
        // Every player declared both ways and nobody won both: the sides are counted apart.
        KIV_ASSERT(shLastHighWinner == -1);
        KIV_ASSERT(shLastLowWinner == -1);
        // When all declared both ways, the hands are still as shown, since the striking out above
        // needs at least one player who declared otherwise.
        for (int16_t i = 0; i < shTotalPlayers; ++i) {
            if (!pbIn[i] || pdeclShowdown[i] != DECLARE_BOTH) continue;
            if (pphvHigh[i] == phvBestHigh) {
                pbHighWinner[i] = true;
                ++shHighWinners;
                shLastHighWinner = i;
            }
            if (pphvLow[i] == phvBestLow) {
                pbLowWinner[i] = true;
                ++shLowWinners;
                shLastLowWinner = i;
            }
        }
    }
    if (shHighWinners == 0 && shLowWinners == 0) {
        // Nobody won either side (every hand declared low and none qualified): the level goes to
        // the best high hand, declarations aside, so that no chip is lost.
        PokerHandValue phvTop = LowestHighPokerHandValue();
        for (int16_t i = 0; i < shTotalPlayers; ++i)
            if (pbIn[i] && pphvHigh[i] > phvTop) phvTop = pphvHigh[i];
        for (int16_t i = 0; i < shTotalPlayers; ++i) {
            if (pbIn[i] && pphvHigh[i] == phvTop) {
                pbHighWinner[i] = true;
                ++shHighWinners;
                shLastHighWinner = i;
            }
        }
    }
    const int32_t lChips = CollectShowdownLevel();
    if (!KIV_ASSERT(shLastHighWinner >= 0 || shLastLowWinner >= 0)) return;
    // With winners on one side alone, that side takes the whole level instead of half.
    if (shLowWinners == 0 || shHighWinners == 0) {
        const bool bHigh = shLowWinners == 0;
        const int16_t shWinners = bHigh ? shHighWinners : shLowWinners;
        const bool* pbWinner = bHigh ? pbHighWinner : pbLowWinner;
        int32_t* plChips = bHigh ? plHighShowdownChips : plLowShowdownChips;
        for (int16_t i = 0; i < shTotalPlayers; ++i)
            if (pbWinner[i]) plChips[i] = lChips / shWinners;
        plChips[LatestBettorOf(pbWinner)] += lChips % shWinners;
        return;
    }
    // With 103 chips and two winners on each side, the half is 51 and each low winner gets 25. The
    // 2 odd chips raise the high side to 53: 26 each, and 1 more for the latest bettor among them.
    // The sides add up to 50 and 53.
    const int32_t lHalf = lChips / 2;
    const int32_t lLowShare = lHalf / shLowWinners;
    const int32_t lOddChips = lChips % 2 + lHalf % shLowWinners;
    int32_t lHighSide = lHalf;
    // A sole low winner can take the odd chip whole, where several high winners would have to
    // divide it: 101 chips give 51 to the low and 25 to each of two highs.
    const bool bOddToLow = shLowWinners == 1 && shHighWinners > 1;
    if (!bOddToLow) lHighSide += lOddChips;
    for (int16_t i = 0; i < shTotalPlayers; ++i) {
        if (pbLowWinner[i]) plLowShowdownChips[i] = lLowShare + (bOddToLow ? lOddChips : 0);
        if (pbHighWinner[i]) plHighShowdownChips[i] = lHighSide / shHighWinners;
    }
    plHighShowdownChips[LatestBettorOf(pbHighWinner)] += lHighSide % shHighWinners;
}

int32_t PokerPot::GetShowdownChips(int16_t shPlayer) const {
    KIV_ASSERT(bInitialized);
    KIV_ASSERT(bShowdownInProgress);
    KIV_ASSERT(shPlayer >= 0);
    KIV_ASSERT(shPlayer < shTotalPlayers);
    KIV_ASSERT(bHaveShowdownResult);
    KIV_ASSERT(!bHighLowShowdownInProgress);
    if (!ValidPlayer(shPlayer)) return 0;
    KIV_ASSERT(pbInShowdownYet[shPlayer]);
    return plShowdownChips[shPlayer];
}

int32_t PokerPot::GetHighLowShowdownChips(int16_t shPlayer, bool bHigh) const {
    KIV_ASSERT(bInitialized);
    KIV_ASSERT(bShowdownInProgress);
    KIV_ASSERT(shPlayer >= 0);
    KIV_ASSERT(shPlayer < shTotalPlayers);
    KIV_ASSERT(bHaveShowdownResult);
    KIV_ASSERT(bHighLowShowdownInProgress);
    if (!ValidPlayer(shPlayer)) return 0;
    KIV_ASSERT(pbInShowdownYet[shPlayer]);
    return bHigh ? plHighShowdownChips[shPlayer] : plLowShowdownChips[shPlayer];
}

// Hands out the winners of a split in index order, one per call, then gives -1. After a sole
// winner it gives -1 at once, because no index was left to report.
int16_t PokerPot::GetNextTiedWinner() {
    KIV_ASSERT(bInitialized);
    KIV_ASSERT(bShowdownInProgress);
    KIV_ASSERT(bHaveShowdownResult);
    KIV_ASSERT(!bHighLowShowdownInProgress);
    for (int16_t i = 0; i < shTotalPlayers; ++i) {
        if (!pbTieNotificationYet[i]) {
            pbTieNotificationYet[i] = true;
            return i;
        }
    }
    return -1;
}

// Answers NOWINNER, an index or SEVERALWINNERS from the winner marks. It must be asked before
// GetNextHighLowWinner, which clears those marks as it goes.
int16_t PokerPot::GetHighLowWinner(bool bHigh) const {
    KIV_ASSERT(bInitialized);
    KIV_ASSERT(bShowdownInProgress);
    KIV_ASSERT(bHaveShowdownResult);
    KIV_ASSERT(bHighLowShowdownInProgress);
    const bool* pbWinner = bHigh ? pbHighWinner : pbLowWinner;
    int16_t shWinner = NOWINNER;
    for (int16_t i = 0; i < shTotalPlayers; ++i) {
        if (pbFolded[i] || !pbInShowdownYet[i] || !pbWinner[i]) continue;
        if (shWinner != NOWINNER) return SEVERALWINNERS;
        shWinner = i;
    }
    return shWinner;
}

// Uses up one winner mark of the chosen side per call and gives -1 when none is left. The chips in
// the result arrays are not touched and can still be read.
int16_t PokerPot::GetNextHighLowWinner(bool bHigh) {
    KIV_ASSERT(bInitialized);
    KIV_ASSERT(bShowdownInProgress);
    KIV_ASSERT(bHaveShowdownResult);
    KIV_ASSERT(bHighLowShowdownInProgress);
    bool* pbWinner = bHigh ? pbHighWinner : pbLowWinner;
    for (int16_t shFirstWinner = 0; shFirstWinner < shTotalPlayers; ++shFirstWinner) {
        if (!pbFolded[shFirstWinner] && pbInShowdownYet[shFirstWinner] && pbWinner[shFirstWinner]) {
            pbWinner[shFirstWinner] = false;
            return shFirstWinner;
        }
    }
    return -1;
}
