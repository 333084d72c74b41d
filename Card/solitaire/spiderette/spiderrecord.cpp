/*
 * Converts the record to and from its byte form, with a single transfer routine for both
 * directions so that they cannot drift apart.
 */
#include "Card/solitaire/spiderette/spiderrecord.h"

#include "kivlib/platform/bytefields.h"

// The span's fixed extent makes a buffer of another constant size a compile error.
void WriteSpiderRecord(const SpiderRecord& record, std::span<uint8_t, kSpiderRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    SpiderRecord copy = record;
    TransferSpiderRecord(writer, copy);
}

SpiderRecord ReadSpiderRecord(std::span<const uint8_t, kSpiderRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    SpiderRecord record;
    TransferSpiderRecord(reader, record);
    return record;
}
