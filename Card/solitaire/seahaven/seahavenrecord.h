// Seahaven Towers' save record: the card slots of its columns, reserve cells and foundations,
// every pile's next-card position, and the common part.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "Card/solitaire/solcardrecord.h"

// 180 column, 4 cell and 52 foundation bytes, two runs of 72 bytes for the positions, and the
// common part from offset 380 on.
constexpr int kSeaHavenRecordSize = 1744;
constexpr int kSeaHavenColumnSlots = 18;

struct SeaHavenRecord {
    std::array<std::array<int8_t, kSeaHavenColumnSlots>, 10> anColumns{};
    std::array<std::array<int8_t, 1>, 4> anCells{};
    std::array<std::array<int8_t, 13>, 4> anFoundations{};
    std::array<int32_t, 18> anNextX{};
    std::array<int32_t, 18> anNextY{};
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

// One walk serves writer and reader, so the order of these lines is the saved layout. Moving or
// resizing a field shifts all that follow and would misread games already saved; the offsets 180,
// 184, 236, 308 and 380 in seahaven.cpp must match it.
template <class IO, class Record>
void TransferSeaHavenRecord(IO& io, Record& r) {
    for (auto& pile : r.anColumns) io.Bytes(pile.data(), pile.size());
    for (auto& cell : r.anCells) io.Bytes(cell.data(), cell.size());
    for (auto& pile : r.anFoundations) io.Bytes(pile.data(), pile.size());
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}

void WriteSeaHavenRecord(const SeaHavenRecord& record, std::span<uint8_t, kSeaHavenRecordSize> out);
SeaHavenRecord ReadSeaHavenRecord(std::span<const uint8_t, kSeaHavenRecordSize> in);
