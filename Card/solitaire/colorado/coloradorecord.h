// Colorado's save record: its twenty piles as one stream of cards with a separator after each
// pile, the holding pile's slot, the foundations' slots, every pile's next-card position and the
// common part.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Card/solitaire/solcardrecord.h"

constexpr int kColoradoRecordSize = 1904;
// The stream's byte after a pile's cards, and in every unused byte.
constexpr uint8_t kColoradoSeparator = 0xFF;

struct ColoradoRecord {
    static constexpr size_t kSize = kColoradoRecordSize;
    std::array<uint8_t, 200> anStream{};
    std::array<int8_t, 1> anHolding{};
    std::array<std::array<int8_t, 13>, 8> anFoundations{};
    std::array<int32_t, 29> anNextX{};
    std::array<int32_t, 29> anNextY{};
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

template <class IO>
void TransferRecord(IO& io, ColoradoRecord& r) {
    io.Bytes(r.anStream.data(), r.anStream.size());
    io.Bytes(r.anHolding.data(), r.anHolding.size());
    for (auto& pile : r.anFoundations) io.Bytes(pile.data(), pile.size());
    io.Pad(3);
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}
