// Eight Off's save record: the card slots of its columns, reserve cells and foundations, every
// pile's next-card position, and the common part.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "Card/solitaire/solcardrecord.h"

// The card slots take 88 + 8 + 52 = 148 bytes and the positions 2 * 20 * 4 = 160, which leaves
// 1364 for the common part.
constexpr int kEightRecordSize = 1672;
constexpr int kEightColumnSlots = 11;

struct EightRecord {
    std::array<std::array<int8_t, kEightColumnSlots>, 8> anColumns{};
    std::array<std::array<int8_t, 1>, 8> anCells{};
    std::array<std::array<int8_t, 13>, 4> anFoundations{};
    std::array<int32_t, 20> anNextX{};
    std::array<int32_t, 20> anNextY{};
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

// One field list serves both directions: a ByteWriter copies the record out, a ByteReader fills
// it. The order here is the saved layout, so moving a line makes existing saves unreadable. The
// 148 card bytes are a multiple of 4, so the positions need no padding before them.
template <class IO, class Record>
void TransferEightRecord(IO& io, Record& r) {
    for (auto& pile : r.anColumns) io.Bytes(pile.data(), pile.size());
    for (auto& cell : r.anCells) io.Bytes(cell.data(), cell.size());
    for (auto& pile : r.anFoundations) io.Bytes(pile.data(), pile.size());
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}

void WriteEightRecord(const EightRecord& record, std::span<uint8_t, kEightRecordSize> out);
EightRecord ReadEightRecord(std::span<const uint8_t, kEightRecordSize> in);
