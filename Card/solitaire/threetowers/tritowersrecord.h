// 3 Towers' save record: the four cover-link tables (per deck card, the card each link names),
// both piles' next-card positions, the towers' and the waste's card slots, the round's clock,
// runs and stock turns, and the common part.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "Card/solitaire/solcardrecord.h"

constexpr int kTritowersRecordSize = 1792;

struct TritowersRecord {
    std::array<uint8_t, 52> anLeft{};
    std::array<uint8_t, 52> anRight{};
    std::array<uint8_t, 52> anDealtLeft{};
    std::array<uint8_t, 52> anDealtRight{};
    std::array<int32_t, 2> anNextX{};
    std::array<int32_t, 2> anNextY{};
    std::array<int8_t, 28> anTowers{};
    std::array<int8_t, 52> anWaste{};
    int32_t nSecondsLeft = 0;
    int32_t nRound = 0;
    std::array<int32_t, 26> anRunLengths{};
    int32_t nTotalScore = 0;
    int32_t nStockTurns = 0;
    uint8_t nClockStarted = 0;
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

template <class IO, class Record>
void TransferTritowersRecord(IO& io, Record& r) {
    for (auto* table : {&r.anLeft, &r.anRight, &r.anDealtLeft, &r.anDealtRight})
        io.Bytes(table->data(), table->size());
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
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

void WriteTritowersRecord(const TritowersRecord& record, std::span<uint8_t, kTritowersRecordSize> out);
TritowersRecord ReadTritowersRecord(std::span<const uint8_t, kTritowersRecordSize> in);
