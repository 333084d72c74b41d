// Every choice of k indices out of n, in lexicographic order, the first being 0, 1 .. k-1.
#pragma once

#include <cstdint>
#include <memory>

class CombinationEnumerator {
public:
    // k or n not positive, or k > n: reported, and Next never yields.
    CombinationEnumerator(int32_t lObjectsAvailableIn, int32_t lGetHowManyIn);
    CombinationEnumerator(const CombinationEnumerator&) = delete;
    CombinationEnumerator& operator=(const CombinationEnumerator&) = delete;

    // Steps to the next combination; false once the last has been given (and after that).
    bool Next();
    // The index at position lIndex (0..k-1) of the current combination; -1, reported, for a
    // position outside that or before the first step.
    int32_t GetIndex(int32_t lIndex) const;

private:
    static constexpr int32_t kInlineIndices = 8;

    int32_t lObjectsAvailable = 0;
    int32_t lGetHowMany = 0;
    // Inline for the usual small k; no store at all when the arguments are broken.
    int32_t* plIndices = nullptr;
    int32_t alInline[kInlineIndices] = {};
    std::unique_ptr<int32_t[]> plHeap;
};
