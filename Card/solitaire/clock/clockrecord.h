// Clock's save record: the twelve hour piles, the kings' pile and the current card as card
// slots, every pile's next-card position, and the common part.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Card/solitaire/solcardrecord.h"

constexpr int kClockRecordSize = 1640;
constexpr int kClockPiles = 14;

struct ClockRecord {
    static constexpr size_t kSize = kClockRecordSize;
    std::array<std::array<int8_t, 13>, 12> anHours{};
    std::array<int8_t, 4> anKings{};
    std::array<int8_t, 1> anCurrent{};
    std::array<int32_t, kClockPiles> anNextX{};
    std::array<int32_t, kClockPiles> anNextY{};
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

template <class IO>
void TransferRecord(IO& io, ClockRecord& r) {
    for (auto& pile : r.anHours) io.Bytes(pile.data(), pile.size());
    io.Bytes(r.anKings.data(), r.anKings.size());
    io.Bytes(r.anCurrent.data(), r.anCurrent.size());
    io.Pad(3);
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}
