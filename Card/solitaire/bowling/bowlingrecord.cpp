/*
 * Turns a Bowling record into its fixed-size bytes and back, with one shared transfer keeping both
 * directions in the same field order.
 */
#include "Card/solitaire/bowling/bowlingrecord.h"

#include "kivlib/platform/bytefields.h"

void WriteBowlingRecord(const BowlingRecord& record, std::span<uint8_t, kBowlingRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    // The transfer needs a record it may change, hence the copy.
    BowlingRecord copy = record;
    TransferBowlingRecord(writer, copy);
}

BowlingRecord ReadBowlingRecord(std::span<const uint8_t, kBowlingRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    BowlingRecord record;
    TransferBowlingRecord(reader, record);
    return record;
}
