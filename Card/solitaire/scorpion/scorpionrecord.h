// Scorpion's save record: the card slots of its columns, their next-card positions, and the
// common part. Cards of a column beyond its slots come back by their place.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Card/solitaire/solcardrecord.h"

constexpr int kScorpionRecordSize = 1576;
constexpr int kScorpionColumnSlots = 22;

struct ScorpionRecord {
    static constexpr size_t kSize = kScorpionRecordSize;
    std::array<std::array<int8_t, kScorpionColumnSlots>, 7> anColumns{};
    std::array<int32_t, 7> anNextX{};
    std::array<int32_t, 7> anNextY{};
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

template <class IO>
void TransferRecord(IO& io, ScorpionRecord& r) {
    for (auto& pile : r.anColumns) io.Bytes(pile.data(), pile.size());
    io.Pad(2);
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}
