// Baker's Dozen's save record: the card slots of its foundations and columns, every pile's
// next-card position, and the common part.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Card/solitaire/solcardrecord.h"

constexpr int kBakersDozenRecordSize = 1696;
constexpr int kBakersColumnSlots = 11;

struct BakersDozenRecord {
    static constexpr size_t kSize = kBakersDozenRecordSize;
    std::array<std::array<int8_t, 13>, 4> anFoundations{};
    std::array<std::array<int8_t, kBakersColumnSlots>, 13> anColumns{};
    std::array<int32_t, 17> anNextX{};
    std::array<int32_t, 17> anNextY{};
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

template <class IO>
void TransferRecord(IO& io, BakersDozenRecord& r) {
    for (auto& pile : r.anFoundations) io.Bytes(pile.data(), pile.size());
    for (auto& pile : r.anColumns) io.Bytes(pile.data(), pile.size());
    io.Pad(1);
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}
