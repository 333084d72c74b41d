/*
 * Converts Colorado's save record to and from its fixed-size bytes, with one transfer routine
 * serving both directions so that the field order can't drift apart.
 */
#include "Card/solitaire/colorado/coloradorecord.h"

#include "kivlib/platform/bytefields.h"

void WriteColoradoRecord(const ColoradoRecord& record, std::span<uint8_t, kColoradoRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    // The transfer takes a record it can modify, because reading fills it, so the const argument
    // is copied.
    ColoradoRecord copy = record;
    TransferColoradoRecord(writer, copy);
}

ColoradoRecord ReadColoradoRecord(std::span<const uint8_t, kColoradoRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    ColoradoRecord record;
    TransferColoradoRecord(reader, record);
    return record;
}
