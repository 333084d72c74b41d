// La Belle Lucie's save record: the card slots of its foundations and fans, every pile's
// next-card position, the redeals made, and the common part.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Card/solitaire/solcardrecord.h"

constexpr int kLaBelleRecordSize = 1692;
constexpr int kLaBelleFanSlots = 7;

struct LaBelleRecord {
    static constexpr size_t kSize = kLaBelleRecordSize;
    std::array<std::array<int8_t, 13>, 4> anFoundations{};
    std::array<std::array<int8_t, kLaBelleFanSlots>, 16> anFans{};
    std::array<int32_t, 20> anNextX{};
    std::array<int32_t, 20> anNextY{};
    int8_t nRedeals = 0;
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

template <class IO>
void TransferRecord(IO& io, LaBelleRecord& r) {
    for (auto& pile : r.anFoundations) io.Bytes(pile.data(), pile.size());
    for (auto& pile : r.anFans) io.Bytes(pile.data(), pile.size());
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
    io.Field(r.nRedeals);
    io.Pad(3);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}
