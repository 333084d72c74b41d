/*
 * Packs a round's save record into bytes and reads it back through the same transfer.
 */
#include "Card/solitaire/best21/funrecord.h"

#include "kivlib/platform/bytefields.h"

void WriteFunRecord(const FunRecord& record, std::span<uint8_t, kFunRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    // Reading fills its record, so the shared transfer cannot take a const one.
    FunRecord copy = record;
    TransferFunRecord(writer, copy);
}

FunRecord ReadFunRecord(std::span<const uint8_t, kFunRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    FunRecord record;
    TransferFunRecord(reader, record);
    return record;
}
