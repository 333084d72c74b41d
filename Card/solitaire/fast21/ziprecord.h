// Fast 21's save record: thirteen card slots a column, the flip card, three discard slots, every
// pile's next-card position, the round's counters, clock, round and total, and the common part.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Card/solitaire/solcardrecord.h"

constexpr int kZipRecordSize = 1488;
constexpr int kZipPiles = 6;

struct ZipRecord {
    static constexpr size_t kSize = kZipRecordSize;
    std::array<std::array<int8_t, 13>, 4> anColumns{};
    std::array<int8_t, 1> anFlip{};
    std::array<int8_t, 3> anDiscard{};
    std::array<int32_t, kZipPiles> anNextX{};
    std::array<int32_t, kZipPiles> anNextY{};
    uint8_t nTwentyOnes = 0;
    uint8_t nFiveCardHands = 0;
    int32_t nSecondsLeft = 0;
    int32_t nRound = 0;
    int32_t nBustCount = 0;
    int32_t nTotalScore = 0;
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

template <class IO>
void TransferRecord(IO& io, ZipRecord& r) {
    for (auto& column : r.anColumns) io.Bytes(column.data(), column.size());
    io.Bytes(r.anFlip.data(), r.anFlip.size());
    io.Bytes(r.anDiscard.data(), r.anDiscard.size());
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
    io.Field(r.nTwentyOnes);
    io.Field(r.nFiveCardHands);
    io.Pad(2);
    io.Field(r.nSecondsLeft);
    io.Field(r.nRound);
    io.Field(r.nBustCount);
    io.Field(r.nTotalScore);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}
