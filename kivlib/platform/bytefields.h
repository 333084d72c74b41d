// The one little-endian codec. Records are transferred field by field: each record lists its
// fields once in a template that runs with a reader or a writer, so the two cannot drift.
// A transfer that would run past the buffer stops and reports !Ok(); the checks are written
// as subtractions, so a hostile length cannot wrap them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

// One integer at p, least significant byte first. The caller has checked the bytes are there.
template <class T>
T LoadLE(const uint8_t* p) {
    static_assert(std::is_integral_v<T>);
    using U = std::make_unsigned_t<T>;
    U u = 0;
    for (size_t i = 0; i < sizeof(T); i++) u = static_cast<U>(u | static_cast<U>(p[i]) << (8 * i));
    return static_cast<T>(u);
}

template <class T>
void StoreLE(uint8_t* p, T value) {
    static_assert(std::is_integral_v<T>);
    auto u = static_cast<std::make_unsigned_t<T>>(value);
    for (size_t i = 0; i < sizeof(T); i++) p[i] = static_cast<uint8_t>(u >> (8 * i));
}

// Position and bounds of a transfer over a fixed buffer.
class ByteCursor {
public:
    bool Ok() const { return m_bOk; }
    size_t Position() const { return m_nPos; }
    size_t Remaining() const { return m_nSize - m_nPos; }
    // Marks the transfer failed: nothing more moves.
    void Fail() { m_bOk = false; }

protected:
    explicit ByteCursor(size_t size) : m_nSize(size) {}
    // True (and the position moved by n) when n more bytes fit.
    bool Take(size_t n) {
        if (!m_bOk || Remaining() < n) m_bOk = false;
        if (m_bOk) m_nPos += n;
        return m_bOk;
    }

private:
    size_t m_nSize;
    size_t m_nPos = 0;
    bool m_bOk = true;
};

class ByteWriter : public ByteCursor {
public:
    ByteWriter(uint8_t* data, size_t size) : ByteCursor(size), m_pData(data) {}

    template <class T>
    void Field(const T& value) {
        if (Take(sizeof(T))) StoreLE(At(sizeof(T)), value);
    }
    void Bytes(const void* data, size_t n) {
        if (Take(n) && n > 0) std::memcpy(At(n), data, n);
    }
    // Padding is written as zero.
    void Pad(size_t n) {
        if (Take(n) && n > 0) std::memset(At(n), 0, n);
    }
    // Moves on without touching the bytes.
    void Skip(size_t n) { Take(n); }

private:
    uint8_t* At(size_t taken) { return m_pData + Position() - taken; }
    uint8_t* m_pData;
};

class ByteReader : public ByteCursor {
public:
    ByteReader(const uint8_t* data, size_t size) : ByteCursor(size), m_pData(data) {}

    template <class T>
    void Field(T& value) {
        if (Take(sizeof(T))) value = LoadLE<T>(At(sizeof(T)));
    }
    void Bytes(void* data, size_t n) {
        if (Take(n) && n > 0) std::memcpy(data, At(n), n);
    }
    // Padding is skipped, whatever it holds.
    void Pad(size_t n) { Take(n); }
    void Skip(size_t n) { Take(n); }

private:
    const uint8_t* At(size_t taken) const { return m_pData + Position() - taken; }
    const uint8_t* m_pData;
};

// Appends to a byte vector; it grows as needed, so a transfer to it cannot fail.
class GrowingByteWriter {
public:
    explicit GrowingByteWriter(std::vector<uint8_t>& out) : m_out(out) {}

    template <class T>
    void Field(const T& value) {
        StoreLE(Grow(sizeof(T)), value);
    }
    void Bytes(const void* data, size_t n) {
        if (n > 0) std::memcpy(Grow(n), data, n);
    }
    void Pad(size_t n) { m_out.resize(m_out.size() + n, 0); }
    bool Ok() const { return true; }
    size_t Position() const { return m_out.size(); }

private:
    uint8_t* Grow(size_t n) {
        m_out.resize(m_out.size() + n);
        return m_out.data() + m_out.size() - n;
    }
    std::vector<uint8_t>& m_out;
};
