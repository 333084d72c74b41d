/*
 * Turns the record struct into its fixed-size byte form and back through one shared field
 * transfer, so that both sides agree on order.
 */
#include "Card/solitaire/seahaven/seahavenrecord.h"

#include "kivlib/platform/bytefields.h"

void WriteSeaHavenRecord(const SeaHavenRecord& record, std::span<uint8_t, kSeaHavenRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    // The transfer runs over a copy, leaving the caller's record alone.
    SeaHavenRecord copy = record;
    TransferSeaHavenRecord(writer, copy);
}

SeaHavenRecord ReadSeaHavenRecord(std::span<const uint8_t, kSeaHavenRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    SeaHavenRecord record;
    TransferSeaHavenRecord(reader, record);
    return record;
}
