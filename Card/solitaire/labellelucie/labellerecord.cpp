/*
 * Converts the save record to bytes and back, with one transfer routine for both directions so
 * that writing and reading share a field order.
 */
#include "Card/solitaire/labellelucie/labellerecord.h"

#include "kivlib/platform/bytefields.h"

void WriteLaBelleRecord(const LaBelleRecord& record, std::span<uint8_t, kLaBelleRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    // The transfer takes a record it may change, so the const one is copied.
    LaBelleRecord copy = record;
    TransferLaBelleRecord(writer, copy);
}

LaBelleRecord ReadLaBelleRecord(std::span<const uint8_t, kLaBelleRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    LaBelleRecord record;
    TransferLaBelleRecord(reader, record);
    return record;
}
