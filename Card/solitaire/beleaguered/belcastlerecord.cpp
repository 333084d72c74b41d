/*
 * Packs the save record into fixed-size bytes and back, using one field order for both directions.
 */
#include "Card/solitaire/beleaguered/belcastlerecord.h"

#include "kivlib/platform/bytefields.h"

void WriteBelCastleRecord(const BelCastleRecord& record, std::span<uint8_t, kBelCastleRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    // The transfer may write to its record, so the const input is copied.
    BelCastleRecord copy = record;
    TransferBelCastleRecord(writer, copy);
}

BelCastleRecord ReadBelCastleRecord(std::span<const uint8_t, kBelCastleRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    BelCastleRecord record;
    TransferBelCastleRecord(reader, record);
    return record;
}
