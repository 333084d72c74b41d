/*
 * Converts a record to and from its fixed-length byte form, both ways through one transfer
 * routine.
 */
#include "Card/solitaire/pick2/taketworecord.h"

#include "kivlib/platform/bytefields.h"

void WriteTakeTwoRecord(const TakeTwoRecord& record, std::span<uint8_t, kTakeTwoRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    // A copy, because the transfer also serves reading and needs a modifiable record.
    TakeTwoRecord copy = record;
    TransferTakeTwoRecord(writer, copy);
}

TakeTwoRecord ReadTakeTwoRecord(std::span<const uint8_t, kTakeTwoRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    TakeTwoRecord record;
    TransferTakeTwoRecord(reader, record);
    return record;
}
