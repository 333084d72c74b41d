/*
 * Turns a Golf save record into its fixed block of bytes and back, with one transfer routine for
 * both directions.
 */
#include "Card/solitaire/golf/golfrecord.h"

#include "kivlib/platform/bytefields.h"

void WriteGolfRecord(const GolfRecord& record, std::span<uint8_t, kGolfRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    // The transfer takes a record it may also fill, so the const one is copied first.
    GolfRecord copy = record;
    TransferGolfRecord(writer, copy);
}

GolfRecord ReadGolfRecord(std::span<const uint8_t, kGolfRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    GolfRecord record;
    TransferGolfRecord(reader, record);
    return record;
}
