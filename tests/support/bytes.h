// Little-endian integers in test images, composed here byte by byte rather than through the
// engine's codec, so a test pins a layout without trusting the code it tests. Bytes is a
// std::string or a byte vector.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace dravo_test {

// The width-byte value at `at`, sign-extended.
template <class Bytes>
int64_t ValueAt(const Bytes& bytes, size_t at, int width) {
    uint64_t u = 0;
    for (int i = width - 1; i >= 0; i--) u = u << 8 | static_cast<uint8_t>(bytes[at + i]);
    if (width == 4) return static_cast<int32_t>(u);
    if (width == 2) return static_cast<int16_t>(u);
    if (width == 1) return static_cast<int8_t>(u);
    return static_cast<int64_t>(u);
}

template <class Bytes>
int32_t Int32At(const Bytes& bytes, size_t at) {
    return static_cast<int32_t>(ValueAt(bytes, at, 4));
}

// Unsigned.
template <class Bytes>
int Int16At(const Bytes& bytes, size_t at) {
    return static_cast<int>(ValueAt(bytes, at, 2) & 0xFFFF);
}

template <class Bytes>
void SetValueAt(Bytes& bytes, size_t at, uint64_t value, int width) {
    for (int i = 0; i < width; i++) bytes[at + i] = static_cast<typename Bytes::value_type>(value >> (8 * i));
}

template <class Bytes>
void SetInt32At(Bytes& bytes, size_t at, int32_t value) {
    SetValueAt(bytes, at, static_cast<uint32_t>(value), 4);
}

template <class Bytes>
void AppendValue(Bytes& bytes, uint64_t value, int width) {
    bytes.resize(bytes.size() + static_cast<size_t>(width));
    SetValueAt(bytes, bytes.size() - static_cast<size_t>(width), value, width);
}

// A 32-bit top-down TGA image of 0xRRGGBB pixels.
inline std::vector<uint8_t> TgaImage(int width, int height, const std::vector<uint32_t>& rgb) {
    std::vector<uint8_t> out(18, 0);
    out[2] = 2;
    SetValueAt(out, 12, static_cast<uint32_t>(width), 2);
    SetValueAt(out, 14, static_cast<uint32_t>(height), 2);
    out[16] = 32;
    out[17] = 0x20;
    for (uint32_t v : rgb) {
        AppendValue(out, v, 3);
        out.push_back(255);
    }
    return out;
}

inline void WriteTga(const std::string& path, int width, int height, const std::vector<uint32_t>& rgb) {
    const std::vector<uint8_t> out = TgaImage(width, height, rgb);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
}

}  // namespace dravo_test
