/*
 * Turns an Aces Up record into its fixed 1524 bytes and back, both ways through one transfer
 * routine, so reading and writing share a field order.
 */
#include "Card/solitaire/acesup/acesuprecord.h"

#include "kivlib/platform/bytefields.h"

void WriteAcesUpRecord(const AcesUpRecord& record, std::span<uint8_t, kAcesUpRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    AcesUpRecord copy = record;
    TransferAcesUpRecord(writer, copy);
}

AcesUpRecord ReadAcesUpRecord(std::span<const uint8_t, kAcesUpRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    AcesUpRecord record;
    TransferAcesUpRecord(reader, record);
    return record;
}
