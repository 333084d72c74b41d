/*
 * Turns the save record into fixed-size bytes and back through one shared transfer.
 */
#include "Card/solitaire/fourfree/freecellrecord.h"

#include "kivlib/platform/bytefields.h"

void WriteFreeCellRecord(const FreeCellRecord& record, std::span<uint8_t, kFreeCellRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    // A mutable copy lets writing use the same transfer as reading, while the caller's record
    // stays const.
    FreeCellRecord copy = record;
    TransferFreeCellRecord(writer, copy);
}

FreeCellRecord ReadFreeCellRecord(std::span<const uint8_t, kFreeCellRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    FreeCellRecord record;
    TransferFreeCellRecord(reader, record);
    return record;
}
