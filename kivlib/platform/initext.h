// The settings-file text format, shared by the file reader/writer and the resource reader.
#pragma once

#include <cstddef>
#include <string_view>

namespace initext {

constexpr size_t kMaxLine = 260;

// ASCII letters compared without regard to case.
bool EqualNoCase(std::string_view a, std::string_view b);

// One line: [start, textEnd) is its text, [textEnd, end) its run of line ends.
struct Line {
    size_t start = 0;
    size_t textEnd = 0;
    size_t end = 0;
    std::string_view Text(std::string_view data) const { return data.substr(start, textEnd - start); }
};

// Where the text begins: after a UTF-8 byte-order mark, when there is one.
size_t TextStart(std::string_view data);

// Lines of up to 260 characters, each followed by its run of line ends (up to 260). Line ends
// before a line (an empty first line, a longer run of blank lines) are passed over, so a line
// may start after pos.
bool NextLine(std::string_view data, size_t& pos, Line& line);

enum class LineKind { Other, Comment, Header, Key };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    std::string_view name;  // section name or key
    std::string_view value;
};

ParsedLine ParseLine(std::string_view text);

// Copies at most size - 1 characters and terminates.
void CopyBounded(std::string_view text, char* buffer, int size);

}  // namespace initext
