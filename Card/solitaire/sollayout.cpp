/*
 * Turns a table row into a pile's settings: the first row whose index range holds the pile's index
 * supplies them, and the pile is placed only after they are stored.
 */
#include "Card/solitaire/sollayout.h"

#include "Card/solitaire/solhand.h"
#include "kivlib/platform/kivassert.h"

bool ApplyPileLayout(SolHand& pile, int index, std::span<const SolPileLayout> table) {
    for (const SolPileLayout& row : table) {
        if (index < row.nFirst || index > row.nLast) continue;
        // Steps count from the row's first pile: with nFirst 3, nHomeX 20 and nStepX 80, index 5
        // gives n = 2 and X = 180.
        const int n = index - row.nFirst;
        pile.SetId(index);
        pile.SetHomeX(row.pHomeXs ? row.pHomeXs[n] : row.nHomeX + row.nStepX * n);
        pile.SetHomeY(row.pHomeYs ? row.pHomeYs[n] : row.nHomeY + row.nStepY * n);
        pile.SetDirection(row.nDirection);
        pile.SetKind(row.nKind);
        pile.SetSpread(row.bSpread);
        pile.m_nMaxCards = row.nMaxCards + row.nMaxStep * n;
        pile.m_nBuildRule = row.nBuildRule;
        pile.m_nEmptyRule = row.nEmptyRule;
        pile.m_nRunRule = row.nRunRule;
        pile.m_nLock = row.nLock;
        pile.m_nRankStep = row.nRankStep;
        pile.m_bWrapRanks = row.bWrapRanks;
        pile.m_nBaseRank = row.nBaseRank;
        pile.m_nFaceDownQuota = row.nFaceDown + row.nFaceDownStep * n;
        pile.m_nFaceUpQuota = row.nFaceUp;
        pile.Place(row.bPileView, row.bOutline);
        return true;
    }
    Assert("false", "sollayout", __LINE__);
    return false;
}
