/*
 * Turns Pyramid's save record into its fixed-size byte form and back, using the same transfer
 * function for both directions.
 */
#include "Card/solitaire/pyramid/pyramidrecord.h"

#include "kivlib/platform/bytefields.h"

void WritePyramidRecord(const PyramidRecord& record, std::span<uint8_t, kPyramidRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    // The transfer also fills records when reading, so it needs one it can modify.
    PyramidRecord copy = record;
    TransferPyramidRecord(writer, copy);
}

PyramidRecord ReadPyramidRecord(std::span<const uint8_t, kPyramidRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    PyramidRecord record;
    TransferPyramidRecord(reader, record);
    return record;
}
