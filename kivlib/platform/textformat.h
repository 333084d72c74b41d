// The one formatter for texts that come from the string tables. A table line is data, not code:
// each conversion is checked against the arguments actually given before anything is printed.
#pragma once

#include <initializer_list>
#include <string>

// One argument of FormatText, with its kind. Narrower integers and floats promote to these.
struct FormatArg {
    enum class Kind { Integer, Real, Text, Character };

    FormatArg(int value) : kind(Kind::Integer), integer(value) {}
    FormatArg(long value) : kind(Kind::Integer), integer(value) {}
    FormatArg(long long value) : kind(Kind::Integer), integer(value) {}
    FormatArg(unsigned value) : kind(Kind::Integer), integer(value) {}
    FormatArg(unsigned long value) : kind(Kind::Integer), integer(static_cast<long long>(value)) {}
    FormatArg(double value) : kind(Kind::Real), real(value) {}
    FormatArg(char value) : kind(Kind::Character), integer(static_cast<unsigned char>(value)) {}
    // A null text prints as an empty one.
    FormatArg(const char* value) : kind(Kind::Text), text(value) {}

    Kind kind;
    long long integer = 0;
    double real = 0;
    const char* text = nullptr;
};

// printf-style formatting of `format` with `args`: flags, width and precision (also `*`), %%,
// the length letters h, hh, l, ll, j, z, t and L, and the conversions d i u o x X c s f F e E g
// G a A. A conversion whose argument is missing or of another kind, an argument left over, %n,
// %p, a width or precision above 1024, an unknown or unfinished conversion (a trailing %): each
// is logged, and the text comes back as it stands with the arguments appended plainly, each
// after a space.
std::string FormatText(const char* format, std::initializer_list<FormatArg> args);

// The text with each line broken at blanks into lines of at most maxChars characters (for a
// system message box that does not wrap its text itself). A word longer than that keeps a line
// of its own whole; line breaks already in the text stay.
std::string WrapTextLines(const std::string& text, size_t maxChars);
