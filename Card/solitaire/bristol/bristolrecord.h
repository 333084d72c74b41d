// Bristol's save record: the foundations, the eight columns and the three reserves as card
// slots, every pile's next-card position, and the common part.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Card/solitaire/solcardrecord.h"

constexpr int kBristolRecordSize = 1696;
constexpr int kBristolPiles = 15;

struct BristolRecord {
    static constexpr size_t kSize = kBristolRecordSize;
    std::array<std::array<int8_t, 13>, 4> anFoundations{};
    std::array<std::array<int8_t, 15>, 8> anColumns{};
    std::array<std::array<int8_t, 13>, 3> anReserves{};
    std::array<int32_t, kBristolPiles> anNextX{};
    std::array<int32_t, kBristolPiles> anNextY{};
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

template <class IO>
void TransferRecord(IO& io, BristolRecord& r) {
    for (auto& pile : r.anFoundations) io.Bytes(pile.data(), pile.size());
    for (auto& pile : r.anColumns) io.Bytes(pile.data(), pile.size());
    for (auto& pile : r.anReserves) io.Bytes(pile.data(), pile.size());
    io.Pad(1);
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}
