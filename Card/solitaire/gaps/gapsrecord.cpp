/*
 * Packs a Gaps save record into bytes and back through one shared field list, so both directions
 * keep the same layout.
 */
#include "Card/solitaire/gaps/gapsrecord.h"

#include "kivlib/platform/bytefields.h"

void WriteGapsRecord(const GapsRecord& record, std::span<uint8_t, kGapsRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    GapsRecord copy = record;
    TransferGapsRecord(writer, copy);
}

GapsRecord ReadGapsRecord(std::span<const uint8_t, kGapsRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    GapsRecord record;
    TransferGapsRecord(reader, record);
    return record;
}
