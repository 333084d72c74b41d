// Gaps' save record: the deck index of the card in each of the 52 places, each row's next-card
// position, the reshuffles made, and the common part.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Card/solitaire/solcardrecord.h"

constexpr int kGapsRecordSize = 1452;

struct GapsRecord {
    static constexpr size_t kSize = kGapsRecordSize;
    std::array<std::array<int8_t, 13>, 4> anPlaces{};
    std::array<int32_t, 4> anNextX{};
    std::array<int32_t, 4> anNextY{};
    int8_t nRedeals = 0;
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

template <class IO>
void TransferRecord(IO& io, GapsRecord& r) {
    for (auto& row : r.anPlaces) io.Bytes(row.data(), row.size());
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
    io.Field(r.nRedeals);
    io.Pad(3);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}
