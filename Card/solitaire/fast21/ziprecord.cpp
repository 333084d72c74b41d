/*
 * Writes and reads the Fast 21 record through one shared field order, so both directions agree.
 */
#include "Card/solitaire/fast21/ziprecord.h"

#include "kivlib/platform/bytefields.h"

void WriteZipRecord(const ZipRecord& record, std::span<uint8_t, kZipRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    // The transfer also serves reading, so it needs a record it can change.
    ZipRecord copy = record;
    TransferZipRecord(writer, copy);
}

ZipRecord ReadZipRecord(std::span<const uint8_t, kZipRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    ZipRecord record;
    TransferZipRecord(reader, record);
    return record;
}
