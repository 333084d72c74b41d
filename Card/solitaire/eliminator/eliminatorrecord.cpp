/*
 * Converts an EliminatorRecord to and from its 1940 saved bytes; the write works on a copy because
 * the same transfer also fills a record when reading.
 */
#include "Card/solitaire/eliminator/eliminatorrecord.h"

#include "kivlib/platform/bytefields.h"

void WriteEliminatorRecord(const EliminatorRecord& record, std::span<uint8_t, kEliminatorRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    EliminatorRecord copy = record;
    TransferEliminatorRecord(writer, copy);
}

EliminatorRecord ReadEliminatorRecord(std::span<const uint8_t, kEliminatorRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    EliminatorRecord record;
    TransferEliminatorRecord(reader, record);
    return record;
}
