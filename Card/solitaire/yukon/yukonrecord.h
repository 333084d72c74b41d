// Yukon's save record: the card slots of its foundations and columns, every pile's next-card
// position, and the common part. Cards of a column beyond its slots come back by their place.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Card/solitaire/solcardrecord.h"

constexpr int kYukonRecordSize = 1660;
constexpr int kYukonColumnSlots = 22;

struct YukonRecord {
    static constexpr size_t kSize = kYukonRecordSize;
    std::array<std::array<int8_t, 13>, 4> anFoundations{};
    std::array<std::array<int8_t, kYukonColumnSlots>, 7> anColumns{};
    std::array<int32_t, 11> anNextX{};
    std::array<int32_t, 11> anNextY{};
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

template <class IO>
void TransferRecord(IO& io, YukonRecord& r) {
    for (auto& pile : r.anFoundations) io.Bytes(pile.data(), pile.size());
    for (auto& pile : r.anColumns) io.Bytes(pile.data(), pile.size());
    io.Pad(2);
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}
