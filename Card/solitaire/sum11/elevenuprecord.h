// Sum 11's save record: the four cover-link tables (per deck card, the card each link names),
// both piles' next-card positions, the layout's and the flip pile's card slots, the round's
// clock, sums, stock turns and row counts, and the common part.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Card/solitaire/solcoverlinks.h"

constexpr int kElevenUpRecordSize = 1712;

struct ElevenUpRecord : SolCoverRecord {
    static constexpr size_t kSize = kElevenUpRecordSize;
    std::array<int8_t, 22> anLayout{};
    std::array<int8_t, 52> anFlip{};
    int32_t nElevens = 0;
    int32_t nStockTurns = 0;
    std::array<int32_t, 6> anRowClears{};
};

template <class IO>
void TransferRecord(IO& io, ElevenUpRecord& r) {
    TransferCoverLinkTables(io, r);
    io.Bytes(r.anLayout.data(), r.anLayout.size());
    io.Bytes(r.anFlip.data(), r.anFlip.size());
    io.Pad(2);
    io.Field(r.nSecondsLeft);
    io.Field(r.nRound);
    io.Field(r.nElevens);
    io.Field(r.nTotalScore);
    io.Field(r.nStockTurns);
    for (auto& count : r.anRowClears) io.Field(count);
    io.Field(r.nClockStarted);
    io.Pad(3);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}
