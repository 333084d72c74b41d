// Spiderette's save record: the card slots of its columns, their next-card positions, and the
// common part, which keeps the cleared cards hidden and counts their points.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Card/solitaire/solcardrecord.h"

constexpr int kSpiderRecordSize = 1596;
constexpr int kSpiderColumnSlots = 25;

struct SpiderRecord {
    static constexpr size_t kSize = kSpiderRecordSize;
    std::array<std::array<int8_t, kSpiderColumnSlots>, 7> anColumns{};
    std::array<int32_t, 7> anNextX{};
    std::array<int32_t, 7> anNextY{};
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

template <class IO>
void TransferRecord(IO& io, SpiderRecord& r) {
    for (auto& pile : r.anColumns) io.Bytes(pile.data(), pile.size());
    io.Pad(1);
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}
