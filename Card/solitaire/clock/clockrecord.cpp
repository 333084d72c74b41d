/*
 * Packs a Clock record into a buffer of fixed size and unpacks it again, using one transfer
 * routine both ways to keep the field order identical.
 */
#include "Card/solitaire/clock/clockrecord.h"

#include "kivlib/platform/bytefields.h"

void WriteClockRecord(const ClockRecord& record, std::span<uint8_t, kClockRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    ClockRecord copy = record;
    TransferClockRecord(writer, copy);
}

ClockRecord ReadClockRecord(std::span<const uint8_t, kClockRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    ClockRecord record;
    TransferClockRecord(reader, record);
    return record;
}
