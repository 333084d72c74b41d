/*
 * Turns a BristolRecord into its 1696 bytes and back through one shared field walk.
 */
#include "Card/solitaire/bristol/bristolrecord.h"

#include "kivlib/platform/bytefields.h"

void WriteBristolRecord(const BristolRecord& record, std::span<uint8_t, kBristolRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    // The walk takes its record by non-const reference, hence the copy.
    BristolRecord copy = record;
    TransferBristolRecord(writer, copy);
}

BristolRecord ReadBristolRecord(std::span<const uint8_t, kBristolRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    BristolRecord record;
    TransferBristolRecord(reader, record);
    return record;
}
