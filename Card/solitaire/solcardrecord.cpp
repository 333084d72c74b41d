/*
 * Turns a card record into its fixed-size bytes and back through one shared transfer routine, so
 * both directions keep the same field order.
 */
#include "Card/solitaire/solcardrecord.h"

#include "kivlib/platform/bytefields.h"

void WriteSolCardRecord(const SolCardRecord& record, std::span<uint8_t, kSolCardRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    // The transfer gets a copy it may write to, since the record is const.
    SolCardRecord copy = record;
    TransferSolCardRecord(writer, copy);
}

SolCardRecord ReadSolCardRecord(std::span<const uint8_t, kSolCardRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    SolCardRecord record;
    TransferSolCardRecord(reader, record);
    return record;
}
