// Sultan's save record: the card slots of its side piles, waste, centre and foundations, every
// pile's next-card position, the turns of the waste made, and the common part.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Card/solitaire/solcardrecord.h"

constexpr int kSultanRecordSize = 1732;

struct SultanRecord : SolTwoDeckFoundations {
    static constexpr size_t kSize = kSultanRecordSize;
    std::array<std::array<int8_t, 1>, 8> anSides{};
    std::array<int8_t, 104> anWaste{};
    std::array<int8_t, 1> anCentre{};
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

template <class IO>
void TransferRecord(IO& io, SultanRecord& r) {
    for (auto& pile : r.anSides) io.Bytes(pile.data(), pile.size());
    io.Bytes(r.anWaste.data(), r.anWaste.size());
    io.Bytes(r.anCentre.data(), r.anCentre.size());
    TransferTwoDeckFoundations(io, r);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}
