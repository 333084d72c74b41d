/*
 * Packs the save record into a fixed block of bytes and back, both ways through one transfer, so
 * the field order cannot differ between them.
 */
#include "Card/solitaire/threetowers/tritowersrecord.h"

#include "kivlib/platform/bytefields.h"

void WriteTritowersRecord(const TritowersRecord& record, std::span<uint8_t, kTritowersRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    // The transfer also fills a record when reading, so it needs a mutable one; the caller's stays
    // const.
    TritowersRecord copy = record;
    TransferTritowersRecord(writer, copy);
}

TritowersRecord ReadTritowersRecord(std::span<const uint8_t, kTritowersRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    TritowersRecord record;
    TransferTritowersRecord(reader, record);
    return record;
}
