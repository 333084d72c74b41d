/*
 * Turns the record struct into its fixed-size byte form and back, running one field transfer in
 * both directions so that the two sides agree on order.
 */
#include "Card/solitaire/redandblack/redblackrecord.h"

#include "kivlib/platform/bytefields.h"

void WriteRedBlackRecord(const RedBlackRecord& record, std::span<uint8_t, kRedBlackRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    // The transfer takes a non-const record, so the caller's is copied first.
    RedBlackRecord copy = record;
    TransferRedBlackRecord(writer, copy);
}

RedBlackRecord ReadRedBlackRecord(std::span<const uint8_t, kRedBlackRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    RedBlackRecord record;
    TransferRedBlackRecord(reader, record);
    return record;
}
