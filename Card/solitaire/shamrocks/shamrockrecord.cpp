/*
 * Turns the record struct into its fixed-size byte form and back through one shared field
 * transfer, so that both sides agree on order.
 */
#include "Card/solitaire/shamrocks/shamrockrecord.h"

#include "kivlib/platform/bytefields.h"

void WriteShamrockRecord(const ShamrockRecord& record, std::span<uint8_t, kShamrockRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    // The transfer runs over a copy, leaving the caller's record alone.
    ShamrockRecord copy = record;
    TransferShamrockRecord(writer, copy);
}

ShamrockRecord ReadShamrockRecord(std::span<const uint8_t, kShamrockRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    ShamrockRecord record;
    TransferShamrockRecord(reader, record);
    return record;
}
