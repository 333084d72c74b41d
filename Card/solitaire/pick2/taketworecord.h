// Pick 2's save record: the four cover-link tables (per deck card, the card each link names),
// both piles' next-card positions, the layout's and the flip pile's card slots, the round's
// clock, pairs and sequences, and the common part.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Card/solitaire/solcoverlinks.h"

constexpr int kTakeTwoRecordSize = 1700;

struct TakeTwoRecord : SolCoverRecord {
    static constexpr size_t kSize = kTakeTwoRecordSize;
    std::array<int8_t, 33> anLayout{};
    std::array<int8_t, 52> anFlip{};
    int32_t nPairs = 0;
    int32_t nSequences = 0;
};

template <class IO>
void TransferRecord(IO& io, TakeTwoRecord& r) {
    TransferCoverLinkTables(io, r);
    io.Bytes(r.anLayout.data(), r.anLayout.size());
    io.Bytes(r.anFlip.data(), r.anFlip.size());
    io.Pad(3);
    io.Field(r.nSecondsLeft);
    io.Field(r.nRound);
    io.Field(r.nPairs);
    io.Field(r.nSequences);
    io.Field(r.nTotalScore);
    io.Field(r.nClockStarted);
    io.Pad(3);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}
