/*
 * Converts the save record to bytes and back, with one transfer routine serving both directions.
 */
#include "Card/solitaire/nestor/nestorrecord.h"

#include "kivlib/platform/bytefields.h"

void WriteNestorRecord(const NestorRecord& record, std::span<uint8_t, kNestorRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    // The transfer needs a record it may modify, so writing uses a copy.
    NestorRecord copy = record;
    TransferNestorRecord(writer, copy);
}

NestorRecord ReadNestorRecord(std::span<const uint8_t, kNestorRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    NestorRecord record;
    TransferNestorRecord(reader, record);
    return record;
}
