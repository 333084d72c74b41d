// Nestor's save record: the foundation, the six columns and the ten reserves as card slots,
// every pile's next-card position, and the common part.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Card/solitaire/solcardrecord.h"

constexpr int kNestorRecordSize = 1612;
constexpr int kNestorPiles = 17;

struct NestorRecord {
    static constexpr size_t kSize = kNestorRecordSize;
    std::array<int8_t, 52> anFoundation{};
    std::array<std::array<int8_t, 8>, 6> anColumns{};
    std::array<int8_t, 10> anReserves{};
    std::array<int32_t, kNestorPiles> anNextX{};
    std::array<int32_t, kNestorPiles> anNextY{};
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

template <class IO>
void TransferRecord(IO& io, NestorRecord& r) {
    io.Bytes(r.anFoundation.data(), r.anFoundation.size());
    for (auto& column : r.anColumns) io.Bytes(column.data(), column.size());
    io.Bytes(r.anReserves.data(), r.anReserves.size());
    io.Pad(2);
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}
