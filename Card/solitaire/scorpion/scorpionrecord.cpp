/*
 * Turns the record struct into its fixed-size byte form and back through one shared field
 * transfer, so that both sides agree on order.
 */
#include "Card/solitaire/scorpion/scorpionrecord.h"

#include "kivlib/platform/bytefields.h"

void WriteScorpionRecord(const ScorpionRecord& record, std::span<uint8_t, kScorpionRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    // The transfer takes a non-const record, so the caller's is copied first.
    ScorpionRecord copy = record;
    TransferScorpionRecord(writer, copy);
}

ScorpionRecord ReadScorpionRecord(std::span<const uint8_t, kScorpionRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    ScorpionRecord record;
    TransferScorpionRecord(reader, record);
    return record;
}
