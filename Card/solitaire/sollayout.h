// A pile class's layout as a table: each row serves a run of pile indexes and gives their home
// positions, fan, kind and rules. A pile's Layout finds its row and applies it.
#pragma once

#include <span>

class SolHand;

struct SolPileLayout {
    int nFirst = 0;  // the indexes the row serves, first to last
    int nLast = 0;
    int nKind = 0;
    // Home of the row's first pile, and the step to each next one; a list, when given, holds
    // each pile's own value (index - nFirst).
    int nHomeX = 0;
    int nHomeY = 0;
    int nStepX = 0;
    int nStepY = 0;
    const int* pHomeXs = nullptr;
    const int* pHomeYs = nullptr;
    int nDirection = -1;  // 0 down, 1 right, -1 no fan
    bool bSpread = true;
    // Most cards: nMaxCards + nMaxStep * (index - nFirst).
    int nMaxCards = 0;
    int nMaxStep = 0;
    int nBuildRule = 0;
    int nEmptyRule = 0;
    int nRunRule = 0;
    int nLock = 0;
    int nRankStep = 1;
    bool bWrapRanks = false;
    int nBaseRank = 0;
    // Dealt face down: nFaceDown + nFaceDownStep * (index - nFirst); then nFaceUp face up.
    int nFaceDown = 0;
    int nFaceDownStep = 0;
    int nFaceUp = 0;
    bool bPileView = false;  // re-laid when it changes
    bool bOutline = false;   // the empty-pile outline
};

// Sets the pile up from the row serving the index and places it; false (and an assertion)
// when no row serves it.
bool ApplyPileLayout(SolHand& pile, int index, std::span<const SolPileLayout> table);
