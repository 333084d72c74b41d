/*
 * Converts text between Windows-1252 bytes and UTF-8 by way of code points, with a 32-entry table
 * for the codes 0x80 to 0x9F; the other codes equal their code points. Towards UTF-8 each byte is
 * looked up and encoded on its own; on the way back each sequence is decoded and its code point
 * searched for in the same table. Neither direction reports failure: what cannot be converted
 * leaves a replacement character and the loop goes on.
 */
#include "kivlib/platform/textcodec.h"

#include <cstdint>

namespace {

constexpr uint32_t kNoGlyph = 0xFFFE;

// Code points of 0x80..0x9F.
// clang-format off
const uint16_t kHigh[32] = {
    0x20AC, kNoGlyph, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030,   0x0160, 0x2039, 0x0152, kNoGlyph, 0x017D, kNoGlyph,
    kNoGlyph, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122,   0x0161, 0x203A, 0x0153, kNoGlyph, 0x017E, 0x0178,
};
// clang-format on

void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char ToCp1252(uint32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    // The table is searched by value and the position gives the byte: 0x20AC is found at 0 and
    // becomes 0x80. Skipping the marker keeps a U+FFFE in the text from matching an undefined
    // slot.
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] != kNoGlyph && kHigh[i] == cp) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

uint32_t Cp1252ToUnicode(uint32_t code) {
    return code >= 0x80 && code < 0xA0 ? kHigh[code - 0x80] : code;
}

std::string Cp1252ToUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        uint32_t cp = Cp1252ToUnicode(c);
        AppendUtf8(out, cp == kNoGlyph ? 0xFFFD : cp);
    }
    return out;
}

std::string Utf8ToCp1252(const std::string& text) {
    std::string out;
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        uint32_t cp;
        int extra;
        if (c < 0x80) {
            cp = c;
            extra = 0;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            out += '?';
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= n || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // A continuation byte adds six bits: for E2 82 AC, cp goes from 2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        if (!ok) {
            out += '?';
            // Just the lead byte is dropped, so the bytes after it are looked at again: E2 82 41
            // gives two question marks and then the A.
            ++i;
            continue;
        }
        out += ToCp1252(cp);
        i += extra + 1;
    }
    return out;
}
