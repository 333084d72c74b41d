// Triplets' save record: the eighteen fans' cards, the foundation's, every pile's next-card
// position, and the common part.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Card/solitaire/solcardrecord.h"

constexpr int kTripletsRecordSize = 1624;
constexpr int kTripletsFans = 18;
// The eighteen fans and, as the last index, the foundation.
constexpr int kTripletsPiles = 19;

struct TripletsRecord {
    static constexpr size_t kSize = kTripletsRecordSize;
    std::array<std::array<int8_t, 3>, kTripletsFans> anFans{};
    std::array<int8_t, 52> anFoundation{};
    std::array<int32_t, kTripletsPiles> anNextX{};
    std::array<int32_t, kTripletsPiles> anNextY{};
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

// Serves both reading and writing, so the order of these calls is the saved format; moving one
// makes existing saves unreadable.
template <class IO>
void TransferRecord(IO& io, TripletsRecord& r) {
    for (auto& fan : r.anFans) io.Bytes(fan.data(), fan.size());
    io.Bytes(r.anFoundation.data(), r.anFoundation.size());
    // The cards fill 18 x 3 + 52 = 106 bytes; two more put the 32-bit positions at 108, a multiple
    // of four.
    io.Pad(2);
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}
