/*
 * Turns an EightRecord into its fixed 1672 bytes and back, both ways through TransferEightRecord,
 * so that reading and writing share one field order.
 */
#include "Card/solitaire/eightoff/eightrecord.h"

#include "kivlib/platform/bytefields.h"

void WriteEightRecord(const EightRecord& record, std::span<uint8_t, kEightRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    // The shared template takes a non-const reference, so the const record is copied first.
    EightRecord copy = record;
    TransferEightRecord(writer, copy);
}

EightRecord ReadEightRecord(std::span<const uint8_t, kEightRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    EightRecord record;
    TransferEightRecord(reader, record);
    return record;
}
