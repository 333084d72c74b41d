// Aces Up's save record: the card slots of its four piles, waste cell and discards, every pile's
// next-card position, and the common part.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Card/solitaire/solcardrecord.h"

constexpr int kAcesUpRecordSize = 1524;

struct AcesUpRecord {
    static constexpr size_t kSize = kAcesUpRecordSize;
    std::array<std::array<int8_t, 13>, 4> anTableau{};
    std::array<int8_t, 5> anWaste{};
    std::array<int8_t, 52> anFoundation{};
    std::array<int32_t, 6> anNextX{};
    std::array<int32_t, 6> anNextY{};
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

template <class IO>
void TransferRecord(IO& io, AcesUpRecord& r) {
    for (auto& pile : r.anTableau) io.Bytes(pile.data(), pile.size());
    io.Bytes(r.anWaste.data(), r.anWaste.size());
    io.Bytes(r.anFoundation.data(), r.anFoundation.size());
    io.Pad(3);
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}
