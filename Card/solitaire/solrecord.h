// A save record's bytes. A record type names its size (Record::kSize) and lists its fields once,
// in TransferRecord(io, record) beside it; writing and reading both go through that list.
#pragma once

#include <cstdint>

#include "kivlib/platform/bytefields.h"

template <class Record>
void WriteSolRecord(const Record& record, uint8_t* out) {
    ByteWriter writer(out, Record::kSize);
    Record copy = record;
    TransferRecord(writer, copy);
}

template <class Record>
Record ReadSolRecord(const uint8_t* in) {
    ByteReader reader(in, Record::kSize);
    Record record;
    TransferRecord(reader, record);
    return record;
}
