/*
 * Converts the record to its fixed-size bytes and back through a single transfer, which keeps both
 * directions in step.
 */
#include "Card/solitaire/yukon/yukonrecord.h"

#include "kivlib/platform/bytefields.h"

void WriteYukonRecord(const YukonRecord& record, std::span<uint8_t, kYukonRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    // Copied because the transfer takes a mutable record.
    YukonRecord copy = record;
    TransferYukonRecord(writer, copy);
}

YukonRecord ReadYukonRecord(std::span<const uint8_t, kYukonRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    YukonRecord record;
    TransferYukonRecord(reader, record);
    return record;
}
