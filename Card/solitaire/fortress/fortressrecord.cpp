/*
 * Converts the save record to and from a buffer whose size is fixed by the span type, using one
 * transfer for both directions.
 */
#include "Card/solitaire/fortress/fortressrecord.h"

#include "kivlib/platform/bytefields.h"

void WriteFortressRecord(const FortressRecord& record, std::span<uint8_t, kFortressRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    // The transfer gets a mutable copy; the caller's record stays const.
    FortressRecord copy = record;
    TransferFortressRecord(writer, copy);
}

FortressRecord ReadFortressRecord(std::span<const uint8_t, kFortressRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    FortressRecord record;
    TransferFortressRecord(reader, record);
    return record;
}
