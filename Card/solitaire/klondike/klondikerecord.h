// Klondike's save record: the card slots of its foundations, columns and waste, every pile's
// next-card position, the stock turns made, and the common part.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Card/solitaire/solcardrecord.h"

constexpr int kKlondikeRecordSize = 1688;
constexpr int kKlondikeColumnSlots = 20;
constexpr int kKlondikeWasteSlots = 30;

struct KlondikeRecord {
    static constexpr size_t kSize = kKlondikeRecordSize;
    std::array<std::array<int8_t, 13>, 4> anFoundations{};
    std::array<std::array<int8_t, kKlondikeColumnSlots>, 7> anColumns{};
    std::array<int8_t, kKlondikeWasteSlots> anWaste{};
    std::array<int32_t, 12> anNextX{};
    std::array<int32_t, 12> anNextY{};
    int8_t nRedeals = 0;
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

template <class IO>
void TransferRecord(IO& io, KlondikeRecord& r) {
    for (auto& pile : r.anFoundations) io.Bytes(pile.data(), pile.size());
    for (auto& pile : r.anColumns) io.Bytes(pile.data(), pile.size());
    io.Bytes(r.anWaste.data(), r.anWaste.size());
    io.Pad(2);
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
    io.Field(r.nRedeals);
    io.Pad(3);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}
