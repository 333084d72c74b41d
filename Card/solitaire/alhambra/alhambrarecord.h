// Alhambra's save record: the card slots of its reserves, flip pile, waste and foundations,
// every pile's next-card position, the turns of the waste made, the cards the last turn put in
// the stock, and the common part.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Card/solitaire/solcardrecord.h"

constexpr int kAlhambraRecordSize = 1760;

struct AlhambraRecord : SolTwoDeckFoundations {
    static constexpr size_t kSize = kAlhambraRecordSize;
    std::array<std::array<int8_t, 4>, 8> anReserves{};
    std::array<int8_t, 1> anFlip{};
    std::array<int8_t, 104> anWaste{};
    int32_t nStockCount = 0;
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

template <class IO>
void TransferRecord(IO& io, AlhambraRecord& r) {
    for (auto& pile : r.anReserves) io.Bytes(pile.data(), pile.size());
    io.Bytes(r.anFlip.data(), r.anFlip.size());
    io.Bytes(r.anWaste.data(), r.anWaste.size());
    TransferTwoDeckFoundations(io, r);
    io.Field(r.nStockCount);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}
