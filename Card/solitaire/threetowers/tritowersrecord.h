// 3 Towers' save record: the four cover-link tables (per deck card, the card each link names),
// both piles' next-card positions, the towers' and the waste's card slots, the round's clock,
// runs and stock turns, and the common part.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Card/solitaire/solcoverlinks.h"

constexpr int kTritowersRecordSize = 1792;

struct TritowersRecord : SolCoverRecord {
    static constexpr size_t kSize = kTritowersRecordSize;
    std::array<int8_t, 28> anTowers{};
    std::array<int8_t, 52> anWaste{};
    std::array<int32_t, 26> anRunLengths{};
    int32_t nStockTurns = 0;
};

template <class IO>
void TransferRecord(IO& io, TritowersRecord& r) {
    TransferCoverLinkTables(io, r);
    io.Bytes(r.anTowers.data(), r.anTowers.size());
    io.Bytes(r.anWaste.data(), r.anWaste.size());
    io.Field(r.nSecondsLeft);
    io.Field(r.nRound);
    for (auto& length : r.anRunLengths) io.Field(length);
    io.Field(r.nTotalScore);
    io.Field(r.nStockTurns);
    io.Field(r.nClockStarted);
    io.Pad(3);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}
