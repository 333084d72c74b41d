// Eagle Wing's save record: the card slots of its wings, flip pile, trunk and foundations, every
// pile's next-card position, whether the stock's one turn is used, the foundations' base rank,
// and the common part.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Card/solitaire/solcardrecord.h"

constexpr int kEagleRecordSize = 1628;

struct EagleRecord {
    static constexpr size_t kSize = kEagleRecordSize;
    std::array<std::array<int8_t, 3>, 8> anWings{};
    std::array<int8_t, 52> anFlip{};
    std::array<int8_t, 17> anTrunk{};
    std::array<std::array<int8_t, 13>, 4> anFoundations{};
    std::array<int32_t, 14> anNextX{};
    std::array<int32_t, 14> anNextY{};
    uint8_t nRedealUsed = 0;
    int8_t nBaseRank = 0;
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

template <class IO>
void TransferRecord(IO& io, EagleRecord& r) {
    for (auto& pile : r.anWings) io.Bytes(pile.data(), pile.size());
    io.Bytes(r.anFlip.data(), r.anFlip.size());
    io.Bytes(r.anTrunk.data(), r.anTrunk.size());
    for (auto& pile : r.anFoundations) io.Bytes(pile.data(), pile.size());
    io.Pad(3);
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
    io.Field(r.nRedealUsed);
    io.Field(r.nBaseRank);
    io.Pad(2);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}
