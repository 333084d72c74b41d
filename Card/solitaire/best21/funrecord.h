// Best 21's save record: thirteen card slots a column, the flip and discard cards, every pile's
// next-card position, the clock, round and total, and the common part.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Card/solitaire/solcardrecord.h"

constexpr int kFunRecordSize = 1500;
constexpr int kFunPiles = 7;

struct FunRecord {
    static constexpr size_t kSize = kFunRecordSize;
    std::array<std::array<int8_t, 13>, 5> anColumns{};
    std::array<int8_t, 1> anFlip{};
    std::array<int8_t, 1> anDiscard{};
    std::array<int32_t, kFunPiles> anNextX{};
    std::array<int32_t, kFunPiles> anNextY{};
    int32_t nSecondsLeft = 0;
    int32_t nRound = 0;
    int32_t nTotalScore = 0;
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

template <class IO>
void TransferRecord(IO& io, FunRecord& r) {
    for (auto& column : r.anColumns) io.Bytes(column.data(), column.size());
    io.Bytes(r.anFlip.data(), r.anFlip.size());
    io.Bytes(r.anDiscard.data(), r.anDiscard.size());
    io.Pad(1);
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
    io.Field(r.nSecondsLeft);
    io.Field(r.nRound);
    io.Field(r.nTotalScore);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}
