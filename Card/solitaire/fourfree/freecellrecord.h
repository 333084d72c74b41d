// Four Free's save record: the card slots of its columns, free cells and foundations, every
// pile's next-card position, and the common part.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "Card/solitaire/solcardrecord.h"

constexpr int kFreeCellRecordSize = 1692;
constexpr int kFreeCellColumnSlots = 18;

struct FreeCellRecord {
    std::array<std::array<int8_t, kFreeCellColumnSlots>, 8> anColumns{};
    // One-slot arrays let the cells be transferred by the same kind of loop as the longer piles.
    std::array<std::array<int8_t, 1>, 4> anCells{};
    std::array<std::array<int8_t, 13>, 4> anFoundations{};
    std::array<int32_t, 16> anNextX{};
    std::array<int32_t, 16> anNextY{};
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

// The order of these calls is the saved format. Cards take 144 + 4 + 52 = 200 bytes, already a
// multiple of four, so no padding comes before the positions. Two runs of 64 bytes follow, and the
// common part starts at 328. Moving a line would make existing records read wrongly.
template <class IO, class Record>
void TransferFreeCellRecord(IO& io, Record& r) {
    for (auto& pile : r.anColumns) io.Bytes(pile.data(), pile.size());
    for (auto& cell : r.anCells) io.Bytes(cell.data(), cell.size());
    for (auto& pile : r.anFoundations) io.Bytes(pile.data(), pile.size());
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}

void WriteFreeCellRecord(const FreeCellRecord& record, std::span<uint8_t, kFreeCellRecordSize> out);
FreeCellRecord ReadFreeCellRecord(std::span<const uint8_t, kFreeCellRecordSize> in);
