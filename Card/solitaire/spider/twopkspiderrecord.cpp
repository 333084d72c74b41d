/*
 * Turns the record into its fixed-size bytes and back through one transfer routine, so both
 * directions keep the same field order.
 */
#include "Card/solitaire/spider/twopkspiderrecord.h"

#include "kivlib/platform/bytefields.h"

void WriteTwoPkSpiderRecord(const TwoPkSpiderRecord& record, std::span<uint8_t, kTwoPkSpiderRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    // The transfer also fills records when reading, so it gets a copy of the const one.
    TwoPkSpiderRecord copy = record;
    TransferTwoPkSpiderRecord(writer, copy);
}

TwoPkSpiderRecord ReadTwoPkSpiderRecord(std::span<const uint8_t, kTwoPkSpiderRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    TwoPkSpiderRecord record;
    TransferTwoPkSpiderRecord(reader, record);
    return record;
}
