// Pyramid's save record: the four cover-link tables (per deck card, the card each link names),
// every pile's next-card position, the pyramid's cards in pile order, the waste, the flip
// pile's bottom card, the reserve row, the foundation, and the common part.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Card/solitaire/solcardrecord.h"

constexpr int kPyramidRecordSize = 1772;
constexpr int kPyramidPiles = 11;

struct PyramidRecord {
    static constexpr size_t kSize = kPyramidRecordSize;
    std::array<uint8_t, 52> anLeft{};
    std::array<uint8_t, 52> anRight{};
    std::array<uint8_t, 52> anDealtLeft{};
    std::array<uint8_t, 52> anDealtRight{};
    std::array<int32_t, kPyramidPiles> anNextX{};
    std::array<int32_t, kPyramidPiles> anNextY{};
    std::array<int8_t, 28> anPyramid{};
    std::array<int8_t, 23> anWaste{};
    std::array<int8_t, 1> anFlip{};
    std::array<int8_t, 7> anReserves{};
    std::array<int8_t, 52> anFoundation{};
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

template <class IO>
void TransferRecord(IO& io, PyramidRecord& r) {
    for (auto* table : {&r.anLeft, &r.anRight, &r.anDealtLeft, &r.anDealtRight})
        io.Bytes(table->data(), table->size());
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
    io.Bytes(r.anPyramid.data(), r.anPyramid.size());
    io.Bytes(r.anWaste.data(), r.anWaste.size());
    io.Bytes(r.anFlip.data(), r.anFlip.size());
    io.Bytes(r.anReserves.data(), r.anReserves.size());
    io.Bytes(r.anFoundation.data(), r.anFoundation.size());
    io.Pad(1);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}
