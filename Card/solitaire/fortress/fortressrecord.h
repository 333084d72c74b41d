// Fortress's save record: the card slots of its foundations and rows, every pile's next-card
// position, the foundations' base rank, and the common part.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Card/solitaire/solcardrecord.h"

constexpr int kFortressRecordSize = 1664;

struct FortressRecord {
    static constexpr size_t kSize = kFortressRecordSize;
    std::array<std::array<int8_t, 13>, 4> anFoundations{};
    std::array<std::array<int8_t, 13>, 10> anRows{};
    std::array<int32_t, 14> anNextX{};
    std::array<int32_t, 14> anNextY{};
    int8_t nBaseRank = 0;
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

template <class IO>
void TransferRecord(IO& io, FortressRecord& r) {
    for (auto& pile : r.anFoundations) io.Bytes(pile.data(), pile.size());
    for (auto& pile : r.anRows) io.Bytes(pile.data(), pile.size());
    io.Pad(2);
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
    io.Field(r.nBaseRank);
    io.Pad(3);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}
