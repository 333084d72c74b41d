/*
 * Packs a SlideRecord into bytes and back through one shared transfer, which keeps both layouts
 * alike.
 */
#include "Card/solitaire/slide/sliderecord.h"

#include "kivlib/platform/bytefields.h"

void WriteSlideRecord(const SlideRecord& record, std::span<uint8_t, kSlideRecordSize> out) {
    ByteWriter writer(out.data(), out.size());
    // The transfer also fills records, hence a mutable copy.
    SlideRecord copy = record;
    TransferSlideRecord(writer, copy);
}

SlideRecord ReadSlideRecord(std::span<const uint8_t, kSlideRecordSize> in) {
    ByteReader reader(in.data(), in.size());
    SlideRecord record;
    TransferSlideRecord(reader, record);
    return record;
}
