/*
 * Turns the record into its fixed-size bytes and back, using one transfer for both directions so
 * that they agree on the order.
 */
#include "Card/solitaire/triplets/tripletsrecord.h"

#include "kivlib/platform/bytefields.h"

void WriteTripletsRecord(const TripletsRecord& record, std::span<uint8_t, kTripletsRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    // The transfer needs a mutable record because reading fills it.
    TripletsRecord copy = record;
    TransferTripletsRecord(writer, copy);
}

TripletsRecord ReadTripletsRecord(std::span<const uint8_t, kTripletsRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    TripletsRecord record;
    TransferTripletsRecord(reader, record);
    return record;
}
