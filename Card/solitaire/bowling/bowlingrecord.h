// Bowling's save record: the pins' and gutters' cards, the ball, every pile's next-card
// position, the number of bowlers and the common part. Scores are not kept.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Card/solitaire/solcardrecord.h"

constexpr int kBowlingRecordSize = 1520;

struct BowlingRecord {
    static constexpr size_t kSize = kBowlingRecordSize;
    std::array<std::array<int8_t, 4>, 10> anPins{};
    std::array<std::array<int8_t, 3>, 2> anGutters{};
    std::array<int8_t, 1> anBall{};
    std::array<int32_t, 13> anNextX{};
    std::array<int32_t, 13> anNextY{};
    int8_t nBowlerCount = 1;
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

template <class IO>
void TransferRecord(IO& io, BowlingRecord& r) {
    for (auto& pin : r.anPins) io.Bytes(pin.data(), pin.size());
    for (auto& gutter : r.anGutters) io.Bytes(gutter.data(), gutter.size());
    io.Bytes(r.anBall.data(), r.anBall.size());
    io.Pad(1);
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
    io.Field(r.nBowlerCount);
    io.Pad(3);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}
