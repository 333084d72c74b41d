// Spider's save record: the card slots of its ten columns (deck indexes of both packs), their
// next-card positions, and the common part, which keeps the cleared cards hidden and counts
// their points.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Card/solitaire/solcardrecord.h"

constexpr int kTwoPkSpiderRecordSize = 1696;
constexpr int kTwoPkSpiderColumnSlots = 25;

struct TwoPkSpiderRecord {
    static constexpr size_t kSize = kTwoPkSpiderRecordSize;
    std::array<std::array<int8_t, kTwoPkSpiderColumnSlots>, 10> anColumns{};
    std::array<int32_t, 10> anNextX{};
    std::array<int32_t, 10> anNextY{};
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

template <class IO>
void TransferRecord(IO& io, TwoPkSpiderRecord& r) {
    for (auto& pile : r.anColumns) io.Bytes(pile.data(), pile.size());
    io.Pad(2);
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}
