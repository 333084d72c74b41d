// Slide's save record: the cells, the match piles, the turned card, the slid-off pile, every
// pile's next-card position and the common part.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Card/solitaire/solcardrecord.h"

constexpr int kSlideRecordSize = 1736;

struct SlideRecord {
    static constexpr size_t kSize = kSlideRecordSize;
    std::array<std::array<int8_t, 1>, 24> anCells{};
    std::array<std::array<int8_t, 9>, 5> anMatches{};
    std::array<int8_t, 1> anTurnUp{};
    std::array<int8_t, 52> anSlidOff{};
    std::array<int32_t, 31> anNextX{};
    std::array<int32_t, 31> anNextY{};
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

template <class IO>
void TransferRecord(IO& io, SlideRecord& r) {
    for (auto& cell : r.anCells) io.Bytes(cell.data(), cell.size());
    for (auto& pile : r.anMatches) io.Bytes(pile.data(), pile.size());
    io.Bytes(r.anTurnUp.data(), r.anTurnUp.size());
    io.Bytes(r.anSlidOff.data(), r.anSlidOff.size());
    io.Pad(2);
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}
