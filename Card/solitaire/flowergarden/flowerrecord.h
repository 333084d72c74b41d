// Flower Garden's save record: the card slots of its beds, bouquet and foundations, every
// pile's next-card position, and the common part.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Card/solitaire/solcardrecord.h"

constexpr int kFlowerRecordSize = 1612;
constexpr int kFlowerBedSlots = 14;
constexpr int kFlowerBouquetSlots = 22;

struct FlowerRecord {
    static constexpr size_t kSize = kFlowerRecordSize;
    std::array<std::array<int8_t, kFlowerBedSlots>, 6> anBeds{};
    std::array<int8_t, kFlowerBouquetSlots> anBouquet{};
    std::array<std::array<int8_t, 13>, 4> anFoundations{};
    std::array<int32_t, 11> anNextX{};
    std::array<int32_t, 11> anNextY{};
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

template <class IO>
void TransferRecord(IO& io, FlowerRecord& r) {
    for (auto& pile : r.anBeds) io.Bytes(pile.data(), pile.size());
    io.Bytes(r.anBouquet.data(), r.anBouquet.size());
    for (auto& pile : r.anFoundations) io.Bytes(pile.data(), pile.size());
    io.Pad(2);
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}
