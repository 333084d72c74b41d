// Red and Black's save record: the card slots of its tableau, waste and foundations, every
// pile's next-card position, whether the waste's one turn is used, and the common part.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Card/solitaire/solcardrecord.h"

constexpr int kRedBlackRecordSize = 2508;

struct RedBlackRecord {
    static constexpr size_t kSize = kRedBlackRecordSize;
    std::array<std::array<int8_t, 100>, 8> anTableau{};
    std::array<int8_t, 100> anWaste{};
    std::array<std::array<int8_t, 13>, 8> anFoundations{};
    std::array<int32_t, 17> anNextX{};
    std::array<int32_t, 17> anNextY{};
    uint8_t nRedealUsed = 0;
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

template <class IO>
void TransferRecord(IO& io, RedBlackRecord& r) {
    for (auto& pile : r.anTableau) io.Bytes(pile.data(), pile.size());
    io.Bytes(r.anWaste.data(), r.anWaste.size());
    for (auto& pile : r.anFoundations) io.Bytes(pile.data(), pile.size());
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
    io.Field(r.nRedealUsed);
    io.Pad(3);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}
