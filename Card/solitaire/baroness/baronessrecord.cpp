/*
 * Turns a Baroness record into its fixed 1576 bytes and back; writing works on a copy because the
 * shared transfer routine takes a record it may change.
 */
#include "Card/solitaire/baroness/baronessrecord.h"

#include "kivlib/platform/bytefields.h"

void WriteBaronessRecord(const BaronessRecord& record, std::span<uint8_t, kBaronessRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    BaronessRecord copy = record;
    TransferBaronessRecord(writer, copy);
}

BaronessRecord ReadBaronessRecord(std::span<const uint8_t, kBaronessRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    BaronessRecord record;
    TransferBaronessRecord(reader, record);
    return record;
}
