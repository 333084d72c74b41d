/*
 * Converts the save record to and from fixed-size bytes, running both directions through the same
 * transfer so the field order agrees.
 */
#include "Card/solitaire/flowergarden/flowerrecord.h"

#include "kivlib/platform/bytefields.h"

void WriteFlowerRecord(const FlowerRecord& record, std::span<uint8_t, kFlowerRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    // The copy gives the transfer a mutable record.
    FlowerRecord copy = record;
    TransferFlowerRecord(writer, copy);
}

FlowerRecord ReadFlowerRecord(std::span<const uint8_t, kFlowerRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    FlowerRecord record;
    TransferFlowerRecord(reader, record);
    return record;
}
