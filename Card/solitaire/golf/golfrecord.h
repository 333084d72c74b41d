// Golf's save record: five card slots of each of the seven columns, the foundation, every
// pile's next-card position, and the common part. A sixth column card lies beyond its slots
// and comes back by its saved position.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Card/solitaire/solcardrecord.h"

constexpr int kGolfRecordSize = 1516;
constexpr int kGolfPiles = 8;

struct GolfRecord {
    static constexpr size_t kSize = kGolfRecordSize;
    std::array<std::array<int8_t, 5>, 7> anColumns{};
    std::array<int8_t, 52> anFoundation{};
    std::array<int32_t, kGolfPiles> anNextX{};
    std::array<int32_t, kGolfPiles> anNextY{};
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

template <class IO>
void TransferRecord(IO& io, GolfRecord& r) {
    for (auto& column : r.anColumns) io.Bytes(column.data(), column.size());
    io.Bytes(r.anFoundation.data(), r.anFoundation.size());
    io.Pad(1);
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}
