// Builds small sprite data blocks by hand for the sprite and cel-format tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace spritefix {

using Bytes = std::vector<uint8_t>;

// One record: kind, count, payload.
inline Bytes Rec(int kind, int count, std::initializer_list<int> payload = {}) {
    // The count takes two bytes, low byte first: 300 becomes 44, 1. Payload values are cut to
    // their low byte.
    Bytes b{uint8_t(kind), uint8_t(count), uint8_t(count >> 8)};
    for (int v : payload) b.push_back(uint8_t(v));
    return b;
}

// Joins records into one row without separators, so their order is the drawing order from left to
// right.
inline Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// There is no height field: the number of rows gives it. The record counts in a row should add up
// to width, which nothing here checks.
struct Cel {
    int width = 0;
    int originX = 0;
    int originY = 0;
    std::vector<Bytes> rows;
};

// Low byte first, matching the count in Rec.
inline void Put16(Bytes& b, int v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}

// Palette entry i = (i, 255 - i, i / 2) unless given.
inline Bytes MakeSprite(const std::vector<std::vector<Cel>>& loops, const Bytes& palette = {}) {
    Bytes b{'t', 'e', 'x', ' ', '1', '0', '0', '1'};
    for (int i = 0; i < 256; ++i) {
        // A given palette is used just when it has exactly 256 * 3 = 768 bytes; with another size
        // the generated one is written.
        if (palette.size() == 768) {
            b.insert(b.end(), palette.begin() + 3 * i, palette.begin() + 3 * i + 3);
        } else {
            b.push_back(uint8_t(i));
            b.push_back(uint8_t(255 - i));
            b.push_back(uint8_t(i / 2));
        }
    }
    Put16(b, int(loops.size()));
    for (const auto& loop : loops) {
        Put16(b, int(loop.size()));
        for (const Cel& cel : loop) {
            Put16(b, cel.width);
            Put16(b, int(cel.rows.size()));
            Put16(b, 0);
            Put16(b, 0);
            Put16(b, cel.originX);
            Put16(b, cel.originY);
            for (const Bytes& row : cel.rows) {
                // The prefix is the row's length in encoded bytes, not its width in pixels.
                Put16(b, int(row.size()));
                b.insert(b.end(), row.begin(), row.end());
            }
        }
    }
    return b;
}

}  // namespace spritefix
