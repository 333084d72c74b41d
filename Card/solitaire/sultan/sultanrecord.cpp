/*
 * Stores the record as fixed-size bytes and loads it back, with one transfer routine setting the
 * order for both.
 */
#include "Card/solitaire/sultan/sultanrecord.h"

#include "kivlib/platform/bytefields.h"

void WriteSultanRecord(const SultanRecord& record, std::span<uint8_t, kSultanRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    // Copied because that routine needs a record it may also fill.
    SultanRecord copy = record;
    TransferSultanRecord(writer, copy);
}

SultanRecord ReadSultanRecord(std::span<const uint8_t, kSultanRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    SultanRecord record;
    TransferSultanRecord(reader, record);
    return record;
}
