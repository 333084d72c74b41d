// Text building for the crash report: a fixed buffer, no allocation and no stdio, so it can
// run inside a fault handler.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plat {

// Collects text and hands it to a sink whenever the buffer is full and on Flush.
class CrashWriter {
public:
    using Sink = void (*)(void* context, const char* data, size_t size);

    CrashWriter(Sink sink, void* context) : m_sink(sink), m_context(context) {}
    CrashWriter(const CrashWriter&) = delete;
    CrashWriter& operator=(const CrashWriter&) = delete;

    CrashWriter& Text(const char* text);
    CrashWriter& Char(char c);
    CrashWriter& Dec(int64_t value);
    // Lower-case hex, zero-padded to at least digits, no prefix.
    CrashWriter& Hex(uint64_t value, int digits);
    // "0x" and the value in 16 digits.
    CrashWriter& Address(uint64_t value) { return Text("0x").Hex(value, 16); }
    void Flush();

private:
    static constexpr size_t kSize = 1000;
    Sink m_sink;
    void* m_context;
    char m_buffer[kSize];
    size_t m_used = 0;
};

// The part of a path after its last '/'.
const char* FileNamePart(const char* path);

// The program's name: the file name part cut at its last '.', or "Unknown" for an empty path.
// Always terminated; cut to fit.
void ProgramNameFromPath(const char* path, char* out, size_t size);

// "month/day/year hh:mm:ss" of a local time in seconds since 1970; the seconds are rounded
// down to even, as the old file-time form keeps them.
void WriteDosDateTime(CrashWriter& out, int64_t localSeconds);

}  // namespace plat
