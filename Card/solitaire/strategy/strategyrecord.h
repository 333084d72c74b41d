// Strategy's save record: the card slots of its columns, flip pile and foundations, every pile's
// next-card position, and the common part.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Card/solitaire/solcardrecord.h"

constexpr int kStrategyRecordSize = 1628;

struct StrategyRecord {
    static constexpr size_t kSize = kStrategyRecordSize;
    std::array<std::array<int8_t, 13>, 8> anColumns{};
    std::array<int8_t, 1> anFlip{};
    std::array<std::array<int8_t, 13>, 4> anFoundations{};
    std::array<int32_t, 13> anNextX{};
    std::array<int32_t, 13> anNextY{};
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

template <class IO>
void TransferRecord(IO& io, StrategyRecord& r) {
    for (auto& pile : r.anColumns) io.Bytes(pile.data(), pile.size());
    io.Bytes(r.anFlip.data(), r.anFlip.size());
    for (auto& pile : r.anFoundations) io.Bytes(pile.data(), pile.size());
    io.Pad(3);
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}
