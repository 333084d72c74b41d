// Euchre Solitaire's save record: the turn-up card, the bottom card of North's trick pile, the
// player's five hand places and trick card, every pile's next-card position, the hand's values
// (trump, tricks, both sides' points, the lead, double stakes) and the common part.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Card/solitaire/solcardrecord.h"

constexpr int kEuchreRecordSize = 1448;
constexpr int kEuchrePiles = 8;

struct EuchreRecord {
    static constexpr size_t kSize = kEuchreRecordSize;
    std::array<int8_t, 1> anTurnUp{};
    std::array<int8_t, 1> anNorthTrick{};
    std::array<std::array<int8_t, 1>, 5> anHand{};
    std::array<int8_t, 1> anPlayerTrick{};
    std::array<int32_t, kEuchrePiles> anNextX{};
    std::array<int32_t, kEuchrePiles> anNextY{};
    int16_t nTrumpSuit = -1;
    int16_t nTricksWon = 0;
    int16_t nPlayerPoints = 0;
    int16_t nNorthPoints = 0;
    uint8_t bPlayerLeads = 1;
    uint8_t bDoubleStakes = 0;
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

template <class IO>
void TransferRecord(IO& io, EuchreRecord& r) {
    io.Bytes(r.anTurnUp.data(), 1);
    io.Bytes(r.anNorthTrick.data(), 1);
    for (auto& place : r.anHand) io.Bytes(place.data(), 1);
    io.Bytes(r.anPlayerTrick.data(), 1);
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
    io.Field(r.nTrumpSuit);
    io.Field(r.nTricksWon);
    io.Field(r.nPlayerPoints);
    io.Field(r.nNorthPoints);
    io.Field(r.bPlayerLeads);
    io.Field(r.bDoubleStakes);
    io.Pad(2);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}
