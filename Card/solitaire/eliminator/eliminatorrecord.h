// Eliminator's save record: the card slots of its columns, reserve cell and foundations, every
// pile's next-card position, and the common part.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Card/solitaire/solcardrecord.h"

constexpr int kEliminatorRecordSize = 1940;

struct EliminatorRecord {
    static constexpr size_t kSize = kEliminatorRecordSize;
    std::array<std::array<int8_t, 13>, 4> anColumns{};
    std::array<int8_t, 1> anReserve{};
    std::array<std::array<int8_t, 52>, 8> anFoundations{};
    std::array<int32_t, 13> anNextX{};
    std::array<int32_t, 13> anNextY{};
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

template <class IO>
void TransferRecord(IO& io, EliminatorRecord& r) {
    for (auto& pile : r.anColumns) io.Bytes(pile.data(), pile.size());
    io.Bytes(r.anReserve.data(), r.anReserve.size());
    for (auto& pile : r.anFoundations) io.Bytes(pile.data(), pile.size());
    io.Pad(3);
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}
