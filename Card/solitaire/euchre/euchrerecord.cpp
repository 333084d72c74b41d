/*
 * Turns a EuchreRecord into its 1448 saved bytes and back, with one shared transfer fixing the
 * field order for both.
 */
#include "Card/solitaire/euchre/euchrerecord.h"

#include "kivlib/platform/bytefields.h"

void WriteEuchreRecord(const EuchreRecord& record, std::span<uint8_t, kEuchreRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    EuchreRecord copy = record;
    TransferEuchreRecord(writer, copy);
}

EuchreRecord ReadEuchreRecord(std::span<const uint8_t, kEuchreRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    EuchreRecord record;
    TransferEuchreRecord(reader, record);
    return record;
}
