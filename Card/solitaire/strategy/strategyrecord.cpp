/*
 * Packs the record into its fixed-size bytes and unpacks it again, both by the same transfer
 * routine.
 */
#include "Card/solitaire/strategy/strategyrecord.h"

#include "kivlib/platform/bytefields.h"

void WriteStrategyRecord(const StrategyRecord& record, std::span<uint8_t, kStrategyRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    // The routine can write into its record when reading, so the caller's const one is copied
    // first.
    StrategyRecord copy = record;
    TransferStrategyRecord(writer, copy);
}

StrategyRecord ReadStrategyRecord(std::span<const uint8_t, kStrategyRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    StrategyRecord record;
    TransferStrategyRecord(reader, record);
    return record;
}
