// Eliminator's save record: the card slots of its columns, reserve cell and foundations, every
// pile's next-card position, and the common part.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "Card/solitaire/solcardrecord.h"

constexpr int kEliminatorRecordSize = 1940;

struct EliminatorRecord {
    std::array<std::array<int8_t, 13>, 4> anColumns{};
    std::array<int8_t, 1> anReserve{};
    std::array<std::array<int8_t, 52>, 8> anFoundations{};
    std::array<int32_t, 13> anNextX{};
    std::array<int32_t, 13> anNextY{};
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

template <class IO, class Record>
void TransferEliminatorRecord(IO& io, Record& r) {
    for (auto& pile : r.anColumns) io.Bytes(pile.data(), pile.size());
    io.Bytes(r.anReserve.data(), r.anReserve.size());
    for (auto& pile : r.anFoundations) io.Bytes(pile.data(), pile.size());
    io.Pad(3);
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}

void WriteEliminatorRecord(const EliminatorRecord& record, std::span<uint8_t, kEliminatorRecordSize> out);
EliminatorRecord ReadEliminatorRecord(std::span<const uint8_t, kEliminatorRecordSize> in);
