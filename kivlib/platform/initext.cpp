/*
 * Cuts settings text into lines and sorts them into headers, keys, comments and the rest without
 * copying. A caller begins at TextStart, calls NextLine until it returns false and gives each
 * line's text to ParseLine. The names and values returned are views, good while the caller's data
 * stays in place.
 */
#include "kivlib/platform/initext.h"

#include <algorithm>
#include <cstring>

namespace initext {
namespace {
bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}
}  // namespace

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

size_t TextStart(std::string_view data) {
    return data.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
}

bool NextLine(std::string_view data, size_t& pos, Line& line) {
    while (pos < data.size() && IsLineEnd(data[pos])) ++pos;
    if (pos >= data.size()) return false;
    line.start = pos;
    while (pos < data.size() && !IsLineEnd(data[pos]) && pos - line.start < kMaxLine) ++pos;
    // A longer line is split: 300 characters without a line end come back as 260 and then 40, the
    // second piece parsed as a line of its own.
    line.textEnd = pos;
    size_t endStart = pos;
    while (pos < data.size() && IsLineEnd(data[pos]) && pos - endStart < kMaxLine) ++pos;
    line.end = pos;
    return true;
}

ParsedLine ParseLine(std::string_view text) {
    ParsedLine parsed;
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    if (text.empty()) return parsed;
    if (text.front() == ';') {
        parsed.kind = LineKind::Comment;
        return parsed;
    }
    // Text after the ']' is ignored. Without a ']' the line is tried as a key, so "[a=1" yields
    // the key "[a".
    if (text.front() == '[') {
        size_t close = text.find(']');
        if (close != std::string_view::npos) {
            parsed.kind = LineKind::Header;
            parsed.name = text.substr(1, close - 1);
            return parsed;
        }
    }
    // The first '=' splits, so "a = b=c" gives "a" and "b=c". Spaces at the end of the value are
    // kept.
    size_t eq = text.find('=');
    if (eq == std::string_view::npos) return parsed;
    std::string_view key = text.substr(0, eq);
    while (!key.empty() && key.back() == ' ') key.remove_suffix(1);
    std::string_view value = text.substr(eq + 1);
    while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    parsed.kind = LineKind::Key;
    parsed.name = key;
    parsed.value = value;
    return parsed;
}

void CopyBounded(std::string_view text, char* buffer, int size) {
    // Needs a size of at least 1, since 0 would turn into a huge unsigned bound. A size of 6 cuts
    // "123456" to "12345".
    size_t length = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

}  // namespace initext
