// Betsy Ross's save record: the foundations' and the waste's card slots, every pile's next-card
// position, the turns of the waste made, and the common part.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Card/solitaire/solcardrecord.h"

constexpr int kBetsyRecordSize = 1556;

struct BetsyRecord {
    static constexpr size_t kSize = kBetsyRecordSize;
    std::array<std::array<int8_t, 13>, 4> anFoundations{};
    std::array<int8_t, 52> anWaste{};
    std::array<int32_t, 5> anNextX{};
    std::array<int32_t, 5> anNextY{};
    int8_t nRedeals = 0;
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

template <class IO>
void TransferRecord(IO& io, BetsyRecord& r) {
    for (auto& pile : r.anFoundations) io.Bytes(pile.data(), pile.size());
    io.Bytes(r.anWaste.data(), r.anWaste.size());
    io.Pad(4);
    for (auto& x : r.anNextX) io.Field(x);
    io.Pad(20);
    for (auto& y : r.anNextY) io.Field(y);
    io.Pad(20);
    io.Field(r.nRedeals);
    io.Pad(3);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}
