// A record kept as a fixed-size little-endian block: a game's block of the player profile, or
// its saved-game state. The record lists its fields once in a transfer that runs with a reader
// or a writer (see bytefields.h); these wrappers check the block and move the record whole.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kivlib/platform/bytefields.h"

// False when the block is null or shorter than Size.
template <size_t Size, class Record, class Transfer>
bool WriteCardBlock(const Record& record, uint8_t* block, size_t size, Transfer transfer) {
    if (!block || size < Size) return false;
    ByteWriter writer(block, size);
    transfer(writer, record);
    return writer.Ok();
}

// False, and the record unchanged, when the block is null, short, or holds a record `usable`
// refuses.
template <size_t Size, class Record, class Transfer, class Usable>
bool ReadCardBlock(Record& record, const uint8_t* block, size_t size, Transfer transfer, Usable usable) {
    if (!block || size < Size) return false;
    Record read;
    ByteReader reader(block, size);
    transfer(reader, read);
    if (!reader.Ok() || !usable(read)) return false;
    record = read;
    return true;
}

// A game's block of the player profile. Data derives from CardProfileBlock<Data, Size> and has
// a static Transfer(io, data) listing its fields, InitOptions (the option defaults) and
// InitStatistics (zeroed statistics).
template <class Data, size_t Size>
struct CardProfileBlock {
    static constexpr size_t kBlockSize = Size;

    // False when the block is null or shorter than Size; nothing changes then.
    bool Read(const uint8_t* block, size_t size) {
        return ReadCardBlock<Size>(static_cast<Data&>(*this), block, size, Move(),
                                   [](const Data&) { return true; });
    }
    bool Write(uint8_t* block, size_t size) const {
        return WriteCardBlock<Size>(static_cast<const Data&>(*this), block, size, Move());
    }

    // The profile's hooks for a new block: the option defaults, and the statistics zeroed.
    static bool InitGameDataBlock(uint8_t* block) { return Change(block, &Data::InitOptions); }
    static bool InitStatisticsBlock(uint8_t* block) { return Change(block, &Data::InitStatistics); }

private:
    static auto Move() {
        return [](auto& io, auto& data) { Data::Transfer(io, data); };
    }
    static bool Change(uint8_t* block, void (Data::*change)()) {
        Data data;
        if (!data.Read(block, Size)) return false;
        (data.*change)();
        return data.Write(block, Size);
    }
};
