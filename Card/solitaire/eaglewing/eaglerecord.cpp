/*
 * Turns Eagle Wing's save record into bytes and back, with one shared transfer routine run by a
 * writer or a reader.
 */
#include "Card/solitaire/eaglewing/eaglerecord.h"

#include "kivlib/platform/bytefields.h"

void WriteEagleRecord(const EagleRecord& record, std::span<uint8_t, kEagleRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    EagleRecord copy = record;
    TransferEagleRecord(writer, copy);
}

EagleRecord ReadEagleRecord(std::span<const uint8_t, kEagleRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    EagleRecord record;
    TransferEagleRecord(reader, record);
    return record;
}
