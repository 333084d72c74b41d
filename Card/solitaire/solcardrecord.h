// The common part of every solitaire save record: each deck card's identity, place, face and
// flags, the deal order, and the game's counters and flags. A variant places these 1364 bytes
// in its own record beside its pile contents.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

constexpr int kSolRecordCards = 104;
constexpr int kSolCardRecordSize = 1364;
// Offsets in the common part of the score byte and of the padding byte after the flags.
constexpr size_t kSolScoreOffset = 1353;
constexpr size_t kSolPadOffset = 1359;

struct SolCardRecord {
    static constexpr size_t kSize = kSolCardRecordSize;
    std::array<uint8_t, kSolRecordCards> anPacked{};
    std::array<uint8_t, kSolRecordCards> anDealOrder{};
    std::array<uint8_t, kSolRecordCards> anVisible{};
    std::array<uint8_t, kSolRecordCards> anFaceUp{};
    std::array<int32_t, kSolRecordCards> anX{};
    std::array<int32_t, kSolRecordCards> anY{};
    std::array<uint8_t, kSolRecordCards> anPlaced{};
    uint8_t nOverOrUntouched = 0;
    int8_t nScore = 0;
    int8_t nDealIndex = 0;
    int8_t nStockCount = 0;
    uint8_t nWinRecorded = 0;
    uint8_t nLossRecorded = 0;
    uint8_t nUndoUsed = 0;
    int32_t nPlayTicks = 0;  // ticks
};

// The one field list of the record, for a ByteReader or a ByteWriter.
template <class IO>
void TransferRecord(IO& io, SolCardRecord& r) {
    io.Bytes(r.anPacked.data(), kSolRecordCards);
    io.Bytes(r.anDealOrder.data(), kSolRecordCards);
    io.Bytes(r.anVisible.data(), kSolRecordCards);
    io.Bytes(r.anFaceUp.data(), kSolRecordCards);
    for (int i = 0; i < kSolRecordCards; ++i) {
        io.Field(r.anX[i]);
        io.Field(r.anY[i]);
    }
    io.Bytes(r.anPlaced.data(), kSolRecordCards);
    io.Field(r.nOverOrUntouched);
    io.Field(r.nScore);
    io.Field(r.nDealIndex);
    io.Field(r.nStockCount);
    io.Field(r.nWinRecorded);
    io.Field(r.nLossRecorded);
    io.Field(r.nUndoUsed);
    io.Pad(1);
    io.Field(r.nPlayTicks);
}

// The part of the two-deck waste games' records that follows their own piles: the eight
// foundations, the next-card positions of their eighteen piles and the turns of the waste made.
struct SolTwoDeckFoundations {
    std::array<std::array<int8_t, 13>, 8> anFoundations{};
    std::array<int32_t, 18> anNextX{};
    std::array<int32_t, 18> anNextY{};
    int8_t nRedeals = 0;
};

// Their own piles end one byte past a multiple of four, so the foundations end aligned but for
// three bytes.
template <class IO>
void TransferTwoDeckFoundations(IO& io, SolTwoDeckFoundations& r) {
    for (auto& pile : r.anFoundations) io.Bytes(pile.data(), pile.size());
    io.Pad(3);
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
    io.Field(r.nRedeals);
    io.Pad(3);
}
