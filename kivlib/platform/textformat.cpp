/*
 * Formats a table line by walking it once, copying plain characters and rebuilding each conversion
 * from its checked pieces before snprintf sees it with one argument of the matching type.
 * Arguments are taken in order, those of a `*` before the value they belong to. At the first
 * mismatch the output so far is dropped and Fallback's text is returned instead, so a caller gets
 * a readable string either way. The line wrapper at the end is independent of the formatter.
 */
#include "kivlib/platform/textformat.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "kivlib/platform/debuglog.h"

namespace {

// Larger widths and precisions only come from a damaged table line.
const long kMaxField = 1024;

using Kind = FormatArg::Kind;

// One conversion, rebuilt from the checked pieces of the table's text.
struct Conversion {
    std::string flags;
    long width = -1;      // -1: none
    long precision = -1;  // -1: none
    char letter = 0;
};

std::string PlainArg(const FormatArg& arg) {
    char buffer[64];
    switch (arg.kind) {
        case Kind::Integer:
            std::snprintf(buffer, sizeof buffer, "%lld", arg.integer);
            return buffer;
        case Kind::Real:
            std::snprintf(buffer, sizeof buffer, "%g", arg.real);
            return buffer;
        case Kind::Character:
            return std::string(1, static_cast<char>(arg.integer));
        case Kind::Text:
            return arg.text ? arg.text : "";
    }
    return "";
}

// Keeps the raw line and adds the values behind it: "%d of %d" with the single argument 3 comes
// back as "%d of %d 3".
std::string Fallback(const char* format, std::initializer_list<FormatArg> args, const char* why) {
    std::string text = format ? format : "";
    std::string log = "FormatText: " + std::string(why) + " in \"" + text + "\"\n";
    DebugLogString(log.c_str());
    for (const FormatArg& arg : args) {
        text += ' ';
        text += PlainArg(arg);
    }
    return text;
}

template <class... Value>
std::string Print(const std::string& conversion, Value... value) {
    // The first call only measures, the second prints into a buffer with room for the closing
    // zero. Building the result from n rather than from the zero keeps a character argument of
    // value 0. An error or an empty result gives an empty string.
    const int n = std::snprintf(nullptr, 0, conversion.c_str(), value...);
    if (n <= 0) return "";
    std::vector<char> buffer(static_cast<size_t>(n) + 1);
    std::snprintf(buffer.data(), buffer.size(), conversion.c_str(), value...);
    return std::string(buffer.data(), static_cast<size_t>(n));
}

bool IsIntegerLetter(char c) {
    return std::strchr("diouxX", c) != nullptr;
}

bool IsRealLetter(char c) {
    return std::strchr("fFeEgGaA", c) != nullptr;
}

// Reads digits or `*` (taking an integer argument) into `value`; false when damaged.
bool ReadField(const char*& p, long& value, const FormatArg*& next, const FormatArg* end, bool& negative) {
    negative = false;
    if (*p == '*') {
        ++p;
        if (next == end || next->kind != Kind::Integer) return false;
        long long v = next->integer;
        ++next;
        if (v < 0) {
            negative = true;
            // Anything below -1024 becomes 1025, which the next test refuses; this also avoids
            // negating the smallest long long, which would overflow.
            v = v < -kMaxField ? kMaxField + 1 : -v;
        }
        if (v > kMaxField) return false;
        value = static_cast<long>(v);
        return true;
    }
    // Without digits value keeps what the caller put there: -1 for a width, 0 for the precision of
    // "%.f".
    if (*p < '0' || *p > '9') return true;
    long v = 0;
    while (*p >= '0' && *p <= '9') {
        v = v * 10 + (*p - '0');
        // Tested after each digit, so a long row of digits cannot overflow v.
        if (v > kMaxField) return false;
        ++p;
    }
    value = v;
    return true;
}

}  // namespace

std::string FormatText(const char* format, std::initializer_list<FormatArg> args) {
    if (!format) return Fallback(format, args, "no text");
    const FormatArg* next = args.begin();
    const FormatArg* end = args.end();
    std::string out;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        ++p;
        if (*p == '%') {
            out += '%';
            continue;
        }
        Conversion c;
        while (*p && std::strchr("-+ #0", *p)) c.flags += *p++;
        bool negative = false;
        if (!ReadField(p, c.width, next, end, negative)) return Fallback(format, args, "bad width");
        // A negative `*` width means left-justified.
        if (negative) c.flags += '-';
        if (*p == '.') {
            ++p;
            c.precision = 0;
            if (!ReadField(p, c.precision, next, end, negative))
                return Fallback(format, args, "bad precision");
            // A negative `*` precision counts as none.
            if (negative) c.precision = -1;
        }
        while (*p && std::strchr("hljztL", *p)) ++p;
        c.letter = *p;
        if (!c.letter) return Fallback(format, args, "unfinished conversion");
        const bool integer = IsIntegerLetter(c.letter);
        const bool real = IsRealLetter(c.letter);
        if (!integer && !real && c.letter != 's' && c.letter != 'c')
            return Fallback(format, args, "unknown conversion");
        if (next == end) return Fallback(format, args, "missing argument");
        const FormatArg& arg = *next++;
        std::string conversion = "%" + c.flags;
        if (c.width >= 0) conversion += std::to_string(c.width);
        if (c.precision >= 0) {
            conversion += '.';
            conversion += std::to_string(c.precision);
        }
        if (integer && arg.kind == Kind::Integer) {
            const bool isSigned = c.letter == 'd' || c.letter == 'i';
            // The length letters of the line were skipped, because the argument is held as a long
            // long whatever the line says: "%hd" with 70000 prints 70000.
            conversion += "ll";
            conversion += c.letter;
            // The unsigned conversions need an unsigned argument; -1 with %x prints sixteen f's.
            out += isSigned ? Print(conversion, arg.integer)
                            : Print(conversion, static_cast<unsigned long long>(arg.integer));
        } else if (real && arg.kind == Kind::Real) {
            out += Print(conversion + c.letter, arg.real);
        } else if (c.letter == 's' && arg.kind == Kind::Text) {
            out += Print(conversion + 's', arg.text ? arg.text : "");
        } else if (c.letter == 'c' && (arg.kind == Kind::Character || arg.kind == Kind::Integer)) {
            out += Print(conversion + 'c', static_cast<int>(static_cast<unsigned char>(arg.integer)));
        } else {
            return Fallback(format, args, "argument of another kind");
        }
    }
    if (next != end) return Fallback(format, args, "argument left over");
    return out;
}

// Copies word by word, with used as the length of the output line so far. With maxChars 10, "hello
// big world" breaks before "world": 5 + 1 + 3 = 9 fits, 9 + 1 + 5 = 15 does not. Two blanks in a
// row enclose an empty word, so inner blanks survive, while blanks at the start of a line are
// dropped.
std::string WrapTextLines(const std::string& text, size_t maxChars) {
    std::string wrapped;
    wrapped.reserve(text.size());
    size_t lineStart = 0;
    while (lineStart <= text.size()) {
        size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string::npos) lineEnd = text.size();
        size_t used = 0;
        size_t at = lineStart;
        while (at < lineEnd) {
            size_t wordEnd = text.find(' ', at);
            if (wordEnd == std::string::npos || wordEnd > lineEnd) wordEnd = lineEnd;
            const size_t length = wordEnd - at;
            if (used > 0 && used + 1 + length > maxChars) {
                wrapped += '\n';
                used = 0;
            } else if (used > 0) {
                wrapped += ' ';
                ++used;
            }
            wrapped.append(text, at, length);
            used += length;
            at = wordEnd + 1;
        }
        // The last line has no break after it. A text ending in a line break goes round once more
        // with an empty line, so its break is kept.
        if (lineEnd == text.size()) break;
        wrapped += '\n';
        lineStart = lineEnd + 1;
    }
    return wrapped;
}
