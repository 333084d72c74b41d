/*
 * Turns a Betsy Ross record into its fixed-size bytes and back, with one shared transfer for both
 * directions so the field order cannot differ.
 */
#include "Card/solitaire/betsyross/betsyrecord.h"

#include "kivlib/platform/bytefields.h"

void WriteBetsyRecord(const BetsyRecord& record, std::span<uint8_t, kBetsyRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    // The transfer takes a record it may change, so a const one is copied first.
    BetsyRecord copy = record;
    TransferBetsyRecord(writer, copy);
}

BetsyRecord ReadBetsyRecord(std::span<const uint8_t, kBetsyRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    BetsyRecord record;
    TransferBetsyRecord(reader, record);
    return record;
}
