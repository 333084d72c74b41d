// Little-endian field-by-field transfer of fixed-size records (game blocks, saved positions).
// Each record lists its fields once in a template that runs with either a reader or a writer,
// so the two cannot drift. A transfer that would run past the buffer stops and reports !Ok().
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

class ByteWriter {
public:
    ByteWriter(uint8_t* data, size_t size) : m_pData(data), m_nSize(size) {}

    template <class T>
    void Field(const T& value) {
        static_assert(std::is_integral_v<T>);
        if (!Room(sizeof(T))) return;
        auto u = static_cast<std::make_unsigned_t<T>>(value);
        for (size_t i = 0; i < sizeof(T); i++) m_pData[m_nPos++] = static_cast<uint8_t>(u >> (8 * i));
    }
    // Padding is written as zero.
    void Pad(size_t n) {
        if (!Room(n)) return;
        for (size_t i = 0; i < n; i++) m_pData[m_nPos++] = 0;
    }
    bool Ok() const { return m_bOk; }
    size_t Position() const { return m_nPos; }

private:
    bool Room(size_t n) {
        if (!m_bOk || m_nSize - m_nPos < n) m_bOk = false;
        return m_bOk;
    }
    uint8_t* m_pData;
    size_t m_nSize;
    size_t m_nPos = 0;
    bool m_bOk = true;
};

class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : m_pData(data), m_nSize(size) {}

    template <class T>
    void Field(T& value) {
        static_assert(std::is_integral_v<T>);
        if (!Room(sizeof(T))) return;
        std::make_unsigned_t<T> u = 0;
        for (size_t i = 0; i < sizeof(T); i++)
            u = static_cast<std::make_unsigned_t<T>>(
                u | static_cast<std::make_unsigned_t<T>>(m_pData[m_nPos++]) << (8 * i));
        value = static_cast<T>(u);
    }
    // Padding is skipped, whatever it holds.
    void Pad(size_t n) {
        if (Room(n)) m_nPos += n;
    }
    bool Ok() const { return m_bOk; }
    size_t Position() const { return m_nPos; }

private:
    bool Room(size_t n) {
        if (!m_bOk || m_nSize - m_nPos < n) m_bOk = false;
        return m_bOk;
    }
    const uint8_t* m_pData;
    size_t m_nSize;
    size_t m_nPos = 0;
    bool m_bOk = true;
};
