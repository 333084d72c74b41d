/*
 * Turns a CalculationRecord into its 1588 bytes and back through one shared field walk.
 */
#include "Card/solitaire/calculation/calculationrecord.h"

#include "kivlib/platform/bytefields.h"

void WriteCalculationRecord(const CalculationRecord& record, std::span<uint8_t, kCalculationRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    // The walk takes its record by non-const reference, so writing goes through a copy.
    CalculationRecord copy = record;
    TransferCalculationRecord(writer, copy);
}

CalculationRecord ReadCalculationRecord(std::span<const uint8_t, kCalculationRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    CalculationRecord record;
    TransferCalculationRecord(reader, record);
    return record;
}
