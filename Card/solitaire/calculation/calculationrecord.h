// Calculation's save record: the foundations', the waste piles' and the turned card's slots,
// every pile's next-card position, and the common part.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Card/solitaire/solcardrecord.h"

constexpr int kCalculationRecordSize = 1588;
constexpr int kCalculationWasteSlots = 18;

struct CalculationRecord {
    static constexpr size_t kSize = kCalculationRecordSize;
    std::array<std::array<int8_t, 13>, 4> anFoundations{};
    std::array<std::array<int8_t, kCalculationWasteSlots>, 5> anWastes{};
    std::array<int8_t, 1> anTurned{};
    std::array<int32_t, 10> anNextX{};
    std::array<int32_t, 10> anNextY{};
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

template <class IO>
void TransferRecord(IO& io, CalculationRecord& r) {
    for (auto& pile : r.anFoundations) io.Bytes(pile.data(), pile.size());
    for (auto& pile : r.anWastes) io.Bytes(pile.data(), pile.size());
    io.Bytes(r.anTurned.data(), r.anTurned.size());
    io.Pad(1);
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
    io.Bytes(r.anCommon.data(), r.anCommon.size());
}
