/*
 * Turns text, numbers and dates into characters that all pass through Char into one fixed buffer,
 * using only small stack arrays on the way. A full buffer is handed to the sink by the next Char;
 * anything short of that waits, so a report has to end with Flush. The path helpers work apart
 * from the writer and return or fill plain C strings.
 */
#include "kivlib/platform/crashreport.h"

namespace plat {

CrashWriter& CrashWriter::Char(char c) {
    // Flushing before the store keeps m_used a valid index, so a text of 2500 characters reaches
    // the sink as 1000, 1000 and, on Flush, 500.
    if (m_used == kSize) Flush();
    m_buffer[m_used++] = c;
    return *this;
}

CrashWriter& CrashWriter::Text(const char* text) {
    if (!text) return *this;
    while (*text) Char(*text++);
    return *this;
}

CrashWriter& CrashWriter::Dec(int64_t value) {
    char digits[24];
    int count = 0;
    // Works on the magnitude as unsigned so the most negative value does not overflow.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    // Digits come out lowest first and are written backwards below; the do loop gives 0 its one
    // digit.
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (value < 0) Char('-');
    while (count) Char(digits[--count]);
    return *this;
}

CrashWriter& CrashWriter::Hex(uint64_t value, int digits) {
    char text[16];
    int count = 0;
    do {
        text[count++] = "0123456789abcdef"[value & 0xF];
        value >>= 4;
    } while (value);
    for (int pad = count; pad < digits; ++pad) Char('0');
    while (count) Char(text[--count]);
    return *this;
}

void CrashWriter::Flush() {
    if (m_used && m_sink) m_sink(m_context, m_buffer, m_used);
    m_used = 0;
}

const char* FileNamePart(const char* path) {
    if (!path) return "";
    const char* name = path;
    for (const char* p = path; *p; ++p)
        if (*p == '/') name = p + 1;
    return name;
}

void ProgramNameFromPath(const char* path, char* out, size_t size) {
    if (!size) return;
    const char* name = FileNamePart(path);
    if (!path || !*path) name = "Unknown";
    const char* end = nullptr;
    for (const char* p = name; *p; ++p)
        if (*p == '.') end = p;
    size_t length = 0;
    // Stopping one short of size leaves room for the terminator.
    while (name[length] && (!end || name + length < end) && length + 1 < size) {
        out[length] = name[length];
        ++length;
    }
    out[length] = 0;
}

void WriteDosDateTime(CrashWriter& out, int64_t localSeconds) {
    int64_t days = localSeconds / 86400;
    int64_t secondOfDay = localSeconds % 86400;
    // Division rounds toward zero, so -1 gives day 0 and remainder -1; this makes it day -1,
    // second 86399.
    if (secondOfDay < 0) {
        secondOfDay += 86400;
        --days;
    }
    // Civil date from days since 1970-01-01 (proleptic Gregorian, eras of 400 years).
    int64_t z = days + 719468;
    // Day 0 gives z 719468, era 4, year of era 369, day of year 306, month index 10: 1/1/1970.
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t dayOfEra = z - era * 146097;
    int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    int64_t monthIndex = (5 * dayOfYear + 2) / 153;  // March is 0
    int64_t day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    int64_t month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);

    out.Dec(month).Char('/').Dec(day).Char('/').Dec(year).Char(' ');
    out.Dec(secondOfDay / 3600 / 10).Dec(secondOfDay / 3600 % 10).Char(':');
    out.Dec(secondOfDay / 60 % 60 / 10).Dec(secondOfDay / 60 % 10).Char(':');
    int64_t second = secondOfDay % 60 & ~int64_t(1);
    out.Dec(second / 10).Dec(second % 10);
}

}  // namespace plat
