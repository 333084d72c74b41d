/*
 * Turns a Klondike save record into its fixed block of bytes and back, with one transfer routine
 * for both directions.
 */
#include "Card/solitaire/klondike/klondikerecord.h"

#include "kivlib/platform/bytefields.h"

void WriteKlondikeRecord(const KlondikeRecord& record, std::span<uint8_t, kKlondikeRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    // The transfer needs a record it can write to, so the caller's const one is copied.
    KlondikeRecord copy = record;
    TransferKlondikeRecord(writer, copy);
}

KlondikeRecord ReadKlondikeRecord(std::span<const uint8_t, kKlondikeRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    KlondikeRecord record;
    TransferKlondikeRecord(reader, record);
    return record;
}
