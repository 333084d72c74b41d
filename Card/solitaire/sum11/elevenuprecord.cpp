/*
 * Turns the record into bytes and back through one shared transfer function, so that writing and
 * reading keep the same field order; writing passes it a copy.
 */
#include "Card/solitaire/sum11/elevenuprecord.h"

#include "kivlib/platform/bytefields.h"

void WriteElevenUpRecord(const ElevenUpRecord& record, std::span<uint8_t, kElevenUpRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    ElevenUpRecord copy = record;
    TransferElevenUpRecord(writer, copy);
}

ElevenUpRecord ReadElevenUpRecord(std::span<const uint8_t, kElevenUpRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    ElevenUpRecord record;
    TransferElevenUpRecord(reader, record);
    return record;
}
