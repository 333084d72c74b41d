/*
 * Turns an Alhambra record into its fixed 1760 bytes and back; writing works on a copy because the
 * shared transfer routine takes a record it may change.
 */
#include "Card/solitaire/alhambra/alhambrarecord.h"

#include "kivlib/platform/bytefields.h"

void WriteAlhambraRecord(const AlhambraRecord& record, std::span<uint8_t, kAlhambraRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    AlhambraRecord copy = record;
    TransferAlhambraRecord(writer, copy);
}

AlhambraRecord ReadAlhambraRecord(std::span<const uint8_t, kAlhambraRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    AlhambraRecord record;
    TransferAlhambraRecord(reader, record);
    return record;
}
