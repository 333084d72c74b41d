/*
 * Turns a Baker's Dozen record into its fixed 1696 bytes and back; writing works on a copy because
 * the shared transfer routine takes a record it may change.
 */
#include "Card/solitaire/bakersdozen/bakersdozenrecord.h"

#include "kivlib/platform/bytefields.h"

void WriteBakersDozenRecord(const BakersDozenRecord& record, std::span<uint8_t, kBakersDozenRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    BakersDozenRecord copy = record;
    TransferBakersDozenRecord(writer, copy);
}

BakersDozenRecord ReadBakersDozenRecord(std::span<const uint8_t, kBakersDozenRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    BakersDozenRecord record;
    TransferBakersDozenRecord(reader, record);
    return record;
}
