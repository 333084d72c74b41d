// Scorpion's save record: the card slots of its columns, their next-card positions, and the
// common part. Cards of a column beyond its slots come back by their place.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "Card/solitaire/solcardrecord.h"

constexpr int kScorpionRecordSize = 1576;
constexpr int kScorpionColumnSlots = 22;

struct ScorpionRecord {
    std::array<std::array<int8_t, kScorpionColumnSlots>, 7> anColumns{};
    std::array<int32_t, 7> anNextX{};
    std::array<int32_t, 7> anNextY{};
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

template <class IO, class Record>
void TransferScorpionRecord(IO& io, Record& r) {
    for (auto& pile : r.anColumns) io.Bytes(pile.data(), pile.size());
    io.Pad(2);
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}

void WriteScorpionRecord(const ScorpionRecord& record, std::span<uint8_t, kScorpionRecordSize> out);
ScorpionRecord ReadScorpionRecord(std::span<const uint8_t, kScorpionRecordSize> in);
