/*
 * Walks through the combinations by rewriting one index array in place. The constructor leaves it
 * in a "not started" state, the first Next fills in the lowest combination, and later calls
 * advance it; GetIndex reads whatever the last step left.
 */
#include "Card/poker/combinationenumerator.h"

#include "kivlib/platform/kivassert.h"

CombinationEnumerator::CombinationEnumerator(int32_t lObjectsAvailableIn, int32_t lGetHowManyIn)
    : lObjectsAvailable(lObjectsAvailableIn), lGetHowMany(lGetHowManyIn) {
    const bool nOk = KIV_ASSERT(lObjectsAvailableIn > 0);
    const bool kOk = KIV_ASSERT(lGetHowManyIn > 0);
    if (!nOk || !kOk || !KIV_ASSERT(lObjectsAvailableIn >= lGetHowManyIn)) {
        // plIndices stays null here, and that null is what Next and GetIndex test.
        lGetHowMany = 0;
        return;
    }
    if (lGetHowMany <= kInlineIndices) {
        plIndices = alInline;
    } else {
        plHeap = std::make_unique<int32_t[]>(static_cast<size_t>(lGetHowMany));
        plIndices = plHeap.get();
    }
    for (int32_t i = 0; i < lGetHowMany; ++i) plIndices[i] = 0;
    // No real index is negative, so -1 in the first slot marks that Next has not run yet.
    plIndices[0] = -1;
}

bool CombinationEnumerator::Next() {
    if (!plIndices) return false;
    const int32_t k = lGetHowMany;
    if (plIndices[0] == -1) {
        for (int32_t i = 0; i < k; ++i) plIndices[i] = i;
        return true;
    }
    // The rightmost position that can still grow.
    int32_t i = k - 1;
    // The limit is n for the last position, then the value of the right-hand neighbour. With n = 5
    // and 0 3 4, positions 2 and 1 are full, position 0 grows, and the refill gives 1 2 3.
    int32_t limit = lObjectsAvailable;
    while (i >= 0 && plIndices[i] + 1 == limit) {
        limit = plIndices[i];
        --i;
    }
    if (i < 0) return false;
    const int32_t a = plIndices[i] + 1;
    for (int32_t j = i; j < k; ++j) {
        plIndices[j] = a + (j - i);
        KIV_ASSERT(plIndices[j] < lObjectsAvailable);
    }
    return true;
}

int32_t CombinationEnumerator::GetIndex(int32_t lIndex) const {
    if (!plIndices) {
        KIV_ASSERT(plIndices);
        return -1;
    }
    const bool started = KIV_ASSERT(plIndices[0] != -1L);
    const bool inRange = KIV_ASSERT(lIndex >= 0) && KIV_ASSERT(lIndex < lGetHowMany);
    if (!started || !inRange) return -1;
    return plIndices[lIndex];
}
