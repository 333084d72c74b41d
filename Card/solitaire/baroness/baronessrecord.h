// Baroness's save record: the five columns, the discard pile and the two extra piles as card
// slots, every pile's next-card position, the stock cards left to turn, and the common part.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Card/solitaire/solcardrecord.h"

constexpr int kBaronessRecordSize = 1576;
constexpr int kBaronessPiles = 8;

struct BaronessRecord {
    static constexpr size_t kSize = kBaronessRecordSize;
    std::array<std::array<int8_t, 13>, 5> anColumns{};
    std::array<int8_t, 52> anDiscards{};
    std::array<std::array<int8_t, 13>, 2> anExtras{};
    std::array<int32_t, kBaronessPiles> anNextX{};
    std::array<int32_t, kBaronessPiles> anNextY{};
    int8_t nStockCardsLeft = 0;
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

template <class IO>
void TransferRecord(IO& io, BaronessRecord& r) {
    for (auto& column : r.anColumns) io.Bytes(column.data(), column.size());
    io.Bytes(r.anDiscards.data(), r.anDiscards.size());
    for (auto& extra : r.anExtras) io.Bytes(extra.data(), extra.size());
    io.Pad(1);
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
    io.Field(r.nStockCardsLeft);
    io.Pad(3);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}
