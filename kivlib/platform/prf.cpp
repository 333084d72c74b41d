/*
 * Reads and writes archives of resources known by a type code and a number. Open picks the zip or
 * the PRF layout from the path's ending, and either directory reader fills the same entry list,
 * which is then sorted so that look-ups can search it by halves. Reading goes from a look-up to
 * the member's data, which is handed out as the open stream or as a fresh memory block. Adding and
 * deleting work on the PRF layout alone, where the directory sits behind the data and is rewritten
 * with the header after each change. All methods share one stream and move its position.
 */
#include "kivlib/platform/prf.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kivlib/platform/bytefields.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/files.h"
#include "kivlib/platform/kivassert.h"

namespace {

constexpr uint32_t kZipEndSignature = 0x06054b50;
constexpr uint32_t kZipCentralSignature = 0x02014b50;
constexpr uint32_t kZipLocalSignature = 0x04034b50;
// The fixed parts of the three zip records; names, extra fields and comments of varying length
// follow them.
constexpr int kZipEndSize = 22;
constexpr int kZipCentralSize = 46;
constexpr int kZipLocalSize = 30;
constexpr int kMaxZipComment = 0xFFFF;
// Deflate cannot shrink data by more than about 1032 to 1; a bigger stated size is a lie.
constexpr uint64_t kMaxDeflateRatio = 1032;
// Matches neither method ReadEntry accepts, so such a member stays listed but cannot be read.
constexpr uint16_t kUnsupportedMethod = 0xFFFF;
constexpr int kCopyChunk = 16384;
constexpr int kPrfHeaderSize = 24;

// The shift works on an int, and the cast drops the excess: 0x1234 becomes 0x123412, then 0x3412.
uint16_t Swap16(uint16_t v) {
    return static_cast<uint16_t>(v << 8 | v >> 8);
}

// Works on a copy, so a header word can be tested in the other byte order before it is changed.
uint32_t Swapped32(uint32_t v) {
    SwapBytes32(v);
    return v;
}

// Only the text is folded to lower case, so the tail has to be given in lower case.
bool EndsWithNoCase(const char* text, const char* tail) {
    size_t n = std::strlen(text);
    size_t m = std::strlen(tail);
    if (n < m) return false;
    for (size_t i = 0; i < m; ++i)
        if (std::tolower(static_cast<unsigned char>(text[n - m + i])) != tail[i]) return false;
    return true;
}

void LogMember(const char* what, const PRF::Entry& entry, const char* path) {
    DebugLog("%s %d.%c%c%c%c in %s!\n", what, entry.number, TypeChar(entry.type, 0), TypeChar(entry.type, 1),
             TypeChar(entry.type, 2), TypeChar(entry.type, 3), path);
}

struct ExtractType {
    ResourceTypeCode type;
    const char* extension;
};

const ExtractType kExtractTypes[] = {
    {MakeResourceType('W', 'A', 'V', 'E'), "WAV"},
    {kResPAL, "PAL"},
    {MakeResourceType('S', 'Y', 'N', 'C'), "RLS"},
    {MakeResourceType('F', 'O', 'N', 'T'), "FNT"},
    {MakeResourceType('P', 'L', 'Y', 'R'), "PLY"},
    {kResWAZ, "WAZ"},
    {kResSONG, "SNG"},
    {kResTEX, "TEX"},
    {MakeResourceType('C', 'P', 'L', 'Y'), "CPL"},
};

}  // namespace

// Reverses the four bytes in place: 0x11223344 gives 0x11, 0x2200, 0x330000 and 0x44000000,
// together 0x44332211.
void SwapBytes32(uint32_t& word) {
    word = (word >> 24) | ((word >> 8) & 0xFF00) | ((word << 8) & 0xFF0000) | (word << 24);
}

// Succeeds only when the stream ends and has filled exactly *destSize bytes; every failure comes
// back as Z_DATA_ERROR. The size is an input here and is not updated.
int InflateEntry(uint8_t* dest, uint32_t* destSize, const uint8_t* source, uint32_t sourceSize) {
    z_stream stream{};
    stream.next_in = const_cast<Bytef*>(source);
    stream.avail_in = sourceSize;
    stream.next_out = dest;
    stream.avail_out = *destSize;
    // Negative window bits mean raw deflate data without the zlib header and checksum, the form
    // zip members have.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return Z_DATA_ERROR;
    // All the input and the whole output buffer are at hand, so one call must finish. A buffer
    // that is too small shows as a result other than Z_STREAM_END.
    int result = inflate(&stream, Z_FINISH);
    bool complete = result == Z_STREAM_END && stream.total_out == *destSize;
    inflateEnd(&stream);
    if (!complete) return Z_DATA_ERROR;
    return Z_OK;
}

PRF::PRF() = default;

PRF::~PRF() {
    Close();
}

// Brings the object back to its empty state. Open and Create call this first, so one object can
// serve several archives in turn.
void PRF::Close() {
    if (m_pFile) CloseStream(m_pFile);
    m_pFile = nullptr;
    m_nFileSize = 0;
    m_entries.clear();
    m_bNames = false;
    m_bReadable = false;
    std::memset(m_header, 0, sizeof(m_header));
}

bool PRF::Open(const char* path, const char* mode) {
    Close();
    if (!path || !mode) return false;
    // The length test wants a name before the ending: "a.zip" is read as a zip, a bare ".zip" as a
    // PRF file.
    m_nLayout = (std::strlen(path) > 4 && (EndsWithNoCase(path, ".zip") || EndsWithNoCase(path, ".pod")))
                    ? kLayoutZip
                    : kLayoutPrf;
    std::snprintf(m_szPath, sizeof(m_szPath), "%s", path);
    m_pFile = OpenStream(path, mode);
    if (!m_pFile) return false;
    // The size must be known before the directory is read, because ReadAt refuses whatever lies
    // beyond it.
    if (std::fseek(m_pFile, 0, SEEK_END) != 0) return false;
    m_nFileSize = std::ftell(m_pFile);
    if (m_nFileSize < 0) m_nFileSize = 0;
    bool ok = m_nLayout == kLayoutZip ? ReadZipDirectory() : ReadPrfDirectory();
    if (!ok) {
        DebugLog("Cannot read the directory of %s!\n", m_szPath);
        // Entries read before the failure are dropped, so look-ups find nothing. The stream stays
        // open until the next Close.
        m_entries.clear();
        return false;
    }
    // The file may list its entries in another order than FindEntry needs.
    SortDirectory();
    m_bReadable = true;
    return true;
}

// Reads all of count bytes or fails. Testing the offset against the size first keeps the
// subtraction from going negative; with 100 bytes in the file, 20 bytes at offset 90 are refused
// since only 10 remain.
bool PRF::ReadAt(int64_t offset, void* buffer, size_t count) {
    if (!m_pFile || offset < 0 || offset > m_nFileSize || static_cast<uint64_t>(m_nFileSize - offset) < count)
        return false;
    if (std::fseek(m_pFile, static_cast<long>(offset), SEEK_SET) != 0) return false;
    return std::fread(buffer, 1, count, m_pFile) == count;
}

bool PRF::ParseMemberName(const char* name, int* number, ResourceTypeCode* type) {
    *number = 0;
    *type = MakeResourceType('?', '?', '?', ' ');
    if (!name) return false;
    const char* base = name;
    for (const char* p = name; *p; ++p)
        if (*p == '/' || *p == '\\') base = p + 1;
    const char* dot = std::strrchr(base, '.');
    long value = std::strtol(base, nullptr, 10);
    if (value > INT_MAX || value < INT_MIN) value = 0;
    // Zero also stands for "no digits" and for a number outside int, so a member numbered 0 is
    // refused as well.
    if (!dot || value == 0 || std::strlen(dot + 1) < 3) return false;
    char c[4];
    for (int i = 0; i < 4; ++i) {
        // At least three characters follow the dot here, so dot[4] is either the fourth one or the
        // closing NUL, which becomes a space.
        char ch = i < 3 || dot[4] ? dot[1 + i] : ' ';
        c[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    }
    *number = static_cast<int>(value);
    *type = MakeResourceType(c[0], c[1], c[2], c[3]);
    return true;
}

// Finds the end record, loads the central directory in one piece and makes one entry of each
// record. A single bad record fails the whole directory.
bool PRF::ReadZipDirectory() {
    if (m_nFileSize < kZipEndSize) return false;
    // The end record is followed only by the archive comment: scan back for its signature.
    int64_t tailSize = std::min<int64_t>(m_nFileSize, kZipEndSize + kMaxZipComment);
    // At most 22 + 65535 = 65557 bytes, the furthest back an end record can start.
    std::vector<uint8_t> tail(static_cast<size_t>(tailSize));
    if (!ReadAt(m_nFileSize - tailSize, tail.data(), tail.size())) return false;
    int64_t found = -1;
    // The signature may also turn up by chance inside the comment, so a match counts only when its
    // own stated comment fits in what is left of the file.
    for (int64_t i = tailSize - kZipEndSize; i >= 0; --i) {
        const uint8_t* p = tail.data() + i;
        if (LoadLE<uint32_t>(p) == kZipEndSignature &&
            i + kZipEndSize + LoadLE<uint16_t>(p + 20) <= tailSize) {
            found = i;
            break;
        }
    }
    if (found < 0) return false;
    const uint8_t* end = tail.data() + found;
    int64_t endOffset = m_nFileSize - tailSize + found;
    uint32_t count = LoadLE<uint16_t>(end + 10);
    uint32_t dirSize = LoadLE<uint32_t>(end + 12);
    uint32_t dirOffset = LoadLE<uint32_t>(end + 16);
    // The directory has to end at or before the end record. The first test keeps the subtraction
    // in the second from going below zero.
    if (dirOffset > endOffset || dirSize > endOffset - dirOffset) return false;

    std::vector<uint8_t> dir(dirSize);
    if (dirSize && !ReadAt(dirOffset, dir.data(), dir.size())) return false;
    m_entries.reserve(count);
    size_t pos = 0;
    for (uint32_t i = 0; i < count; ++i) {
        // pos never passes dirSize, because each record is checked whole before pos moves on, so
        // this unsigned subtraction cannot wrap.
        if (dirSize - pos < static_cast<size_t>(kZipCentralSize)) return false;
        const uint8_t* p = dir.data() + pos;
        if (LoadLE<uint32_t>(p) != kZipCentralSignature) return false;
        uint16_t flags = LoadLE<uint16_t>(p + 8);
        uint16_t method = LoadLE<uint16_t>(p + 10);
        uint32_t crc = LoadLE<uint32_t>(p + 16);
        uint32_t packed = LoadLE<uint32_t>(p + 20);
        uint32_t size = LoadLE<uint32_t>(p + 24);
        uint32_t nameLength = LoadLE<uint16_t>(p + 28);
        uint32_t extraLength = LoadLE<uint16_t>(p + 30);
        uint32_t commentLength = LoadLE<uint16_t>(p + 32);
        uint32_t local = LoadLE<uint32_t>(p + 42);
        size_t recordSize = kZipCentralSize + nameLength + extraLength + commentLength;
        if (dirSize - pos < recordSize) return false;
        // The member's local header and data lie before the central directory.
        if (local > dirOffset || dirOffset - local < static_cast<uint32_t>(kZipLocalSize) ||
            packed > dirOffset - local - kZipLocalSize || size > INT32_MAX)
            return false;

        Entry entry;
        char name[260] = {};
        // A name that does not fit with its closing NUL is treated as empty.
        bool valid = nameLength < sizeof(name);
        if (valid) std::memcpy(name, p + kZipCentralSize, nameLength);
        valid = ParseMemberName(valid ? name : "", &entry.number, &entry.type) && valid;
        if (!valid) KIV_ASSERT(false);
        entry.offset = static_cast<int32_t>(local);
        entry.length = static_cast<int32_t>(packed);
        entry.method = (flags & 1) ? kUnsupportedMethod : method;  // encrypted members are not read
        entry.crc = crc;
        entry.size = size;
        m_entries.push_back(entry);
        pos += recordSize;
    }
    return true;
}

// Handles versions 1 and 2 in either byte order. Words 0, 2, 4 and 5 of the header are the
// byte-order mark, the version, the directory's length and its offset.
bool PRF::ReadPrfDirectory() {
    uint8_t raw[kPrfHeaderSize];
    if (!ReadAt(0, raw, sizeof(raw))) return false;
    uint32_t words[6];
    for (int i = 0; i < 6; ++i) words[i] = LoadLE<uint32_t>(raw + 4 * i);

    // Byte order: the mark (in version 1 files only its low 16 bits) is 1 in file order.
    bool swap;
    // The words were loaded as little-endian. A mark stored as 00 00 00 01 loads as 0x01000000,
    // fails here, and becomes 1 in the swapped test below.
    if ((words[0] & 0xFFFF) == 1 && (words[2] == 1 || words[2] == 2) && (words[2] == 1 || words[0] == 1))
        swap = false;
    else if ((Swapped32(words[0]) & 0xFFFF) == 1 && (Swapped32(words[2]) == 1 || Swapped32(words[2]) == 2))
        swap = true;
    else
        return false;
    // Word 1 is left in file order; nothing here uses it as a number.
    for (int i : {0, 2, 3, 4, 5})
        if (swap) SwapBytes32(words[i]);
    // Kept in host order from here on. The writing methods take word 5 as the place where the data
    // ends and the directory begins.
    std::memcpy(m_header, words, sizeof(m_header));
    uint32_t version = words[2];
    uint32_t dirLength = words[4];
    uint32_t dirOffset = words[5];
    if (dirOffset > m_nFileSize || dirLength > m_nFileSize - dirOffset) return false;

    std::vector<uint8_t> dir(dirLength);
    if (dirLength && !ReadAt(dirOffset, dir.data(), dir.size())) return false;
    // The head is a count and a names flag, two 16-bit fields in version 1 and two 32-bit fields
    // in version 2.
    size_t headSize = version == 1 ? 4 : 8;
    if (dirLength < headSize) return false;
    uint32_t count;
    uint32_t names;
    if (version == 1) {
        uint16_t c = LoadLE<uint16_t>(dir.data());
        uint16_t n = LoadLE<uint16_t>(dir.data() + 2);
        count = swap ? Swap16(c) : c;
        names = swap ? Swap16(n) : n;
    } else {
        count = LoadLE<uint32_t>(dir.data());
        names = LoadLE<uint32_t>(dir.data() + 4);
        if (swap) {
            SwapBytes32(count);
            SwapBytes32(names);
        }
    }
    // Dividing avoids an overflow that count * 16 could have. A version 2 directory of 40 bytes
    // has room for (40 - 8) / 16 = 2 entries; a smaller count is fine, as WriteDirectory leaves a
    // spare slot.
    if (count > (dirLength - headSize) / 16) return false;
    m_bNames = names != 0;
    m_entries.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* p = dir.data() + headSize + 16 * i;
        Entry entry;
        entry.type = LoadLE<uint32_t>(p);  // the four characters in file order, whatever the byte order
        uint32_t number;
        // Version 1 numbers fill only 16 bits, but offset and length stand at the same places in
        // both versions.
        if (version == 1) {
            uint16_t n16 = LoadLE<uint16_t>(p + 4);
            number = swap ? Swap16(n16) : n16;
        } else {
            number = LoadLE<uint32_t>(p + 4);
            if (swap) SwapBytes32(number);
        }
        uint32_t offset = LoadLE<uint32_t>(p + 8);
        uint32_t length = LoadLE<uint32_t>(p + 12);
        if (swap) {
            SwapBytes32(offset);
            SwapBytes32(length);
        }
        entry.number = static_cast<int32_t>(number);
        // An entry pointing outside the file is logged and left out, and the others stay usable.
        if (offset > m_nFileSize || length > m_nFileSize - offset || offset > INT32_MAX ||
            length > INT32_MAX) {
            entry.offset = static_cast<int32_t>(std::min<uint32_t>(offset, INT32_MAX));
            LogMember("Bad directory entry", entry, m_szPath);
            continue;
        }
        entry.offset = static_cast<int32_t>(offset);
        entry.length = static_cast<int32_t>(length);
        m_entries.push_back(entry);
    }
    return true;
}

// Orders by number, then by type code. FindEntry compares the same way, so the two must change
// together. Entries with equal number and type keep their order.
void PRF::SortDirectory() {
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
        if (a.number != b.number) return a.number < b.number;
        return a.type < b.type;
    });
}

// Binary search over the sorted entries. For the numbers 1, 5, 9 and a wanted 9, middle is 1, low
// becomes 2, and 2 is returned. An empty list gives -1 at once. The index holds only until entries
// are added or deleted.
int PRF::FindEntry(ResourceTypeCode type, int number) const {
    int low = 0;
    int high = static_cast<int>(m_entries.size()) - 1;
    while (low <= high) {
        int middle = low + (high - low) / 2;
        const Entry& e = m_entries[static_cast<size_t>(middle)];
        if (e.number == number && e.type == type) return middle;
        if (e.number > number || (e.number == number && e.type > type))
            high = middle - 1;
        else
            low = middle + 1;
    }
    return -1;
}

// Either output may be null when the caller does not want it. Indexes follow the sorted order, not
// the order in the file.
bool PRF::GetEntryId(int index, ResourceTypeCode* type, int* number) const {
    if (index < 0 || index >= GetEntryCount()) return false;
    if (type) *type = m_entries[static_cast<size_t>(index)].type;
    if (number) *number = m_entries[static_cast<size_t>(index)].number;
    return true;
}

// The local header has its own name and extra lengths, which can differ from the directory's, so
// the data's start must come from here. A header at 100 with an 8-byte name and no extra field
// puts the data at 100 + 30 + 8 = 138.
bool PRF::LocateZipData(const Entry& entry, int64_t* dataOffset) {
    uint8_t local[kZipLocalSize];
    if (!ReadAt(entry.offset, local, sizeof(local)) || LoadLE<uint32_t>(local) != kZipLocalSignature)
        return false;
    uint16_t flags = LoadLE<uint16_t>(local + 6);
    uint32_t packed = LoadLE<uint32_t>(local + 18);
    // With a trailing data descriptor (flag 8) the local sizes may be zero.
    if (!(flags & 8) && packed != static_cast<uint32_t>(entry.length))
        Assert("header.dwCompressedSize == (DWORD)length", "kivlib/platform/prf", __LINE__);
    int64_t offset = static_cast<int64_t>(entry.offset) + kZipLocalSize + LoadLE<uint16_t>(local + 26) +
                     LoadLE<uint16_t>(local + 28);
    if (offset > m_nFileSize || m_nFileSize - offset < entry.length) return false;
    *dataOffset = offset;
    return true;
}

// Returns the archive's own stream, placed at the member's first data byte. The caller must not
// close it and should read before using this object again, since other calls move the position.
// Null means not found or not readable in place.
FILE* PRF::OpenEntry(ResourceTypeCode type, int number, int* offset, int* length) {
    int index = FindEntry(type, number);
    if (!m_pFile || index < 0) return nullptr;
    const Entry& entry = m_entries[static_cast<size_t>(index)];
    int64_t start = entry.offset;
    int64_t size = entry.length;
    if (m_nLayout == kLayoutZip) {
        // Only stored members lie in the file as plain bytes; deflated ones have to go through
        // ReadEntry.
        if (entry.method != 0 || entry.size != static_cast<uint32_t>(entry.length)) return nullptr;
        if (!LocateZipData(entry, &start)) {
            LogMember("Damaged archive member", entry, m_szPath);
            return nullptr;
        }
    } else if (m_bNames) {
        // Each entry's data begins with its NUL-terminated name.
        if (std::fseek(m_pFile, static_cast<long>(start), SEEK_SET) != 0) return nullptr;
        // Steps over the name and takes it off the length: an entry at 24 with length 10 and the
        // name "ab" has its data at 27, 7 bytes long. If the length runs out before a NUL, the
        // entry is damaged.
        int c;
        do {
            if (size <= 0) {
                LogMember("Damaged archive member", entry, m_szPath);
                return nullptr;
            }
            c = std::fgetc(m_pFile);
            if (c == EOF) return nullptr;
            ++start;
            --size;
        } while (c != 0);
    }
    // Finding the zip data has left the stream in the local header, and an archive without names
    // has not been positioned at all yet.
    if (std::fseek(m_pFile, static_cast<long>(start), SEEK_SET) != 0) return nullptr;
    if (offset) *offset = static_cast<int>(start);
    if (length) *length = static_cast<int>(size);
    return m_pFile;
}

// On success the caller owns a malloc block and must release it with free. An empty member still
// gives a block that is not null, with size 0. On failure the outputs stay null and 0.
bool PRF::ReadEntry(ResourceTypeCode type, int number, uint8_t** data, int* size) {
    *data = nullptr;
    *size = 0;
    int index = FindEntry(type, number);
    if (!m_pFile || index < 0) return false;
    const Entry entry = m_entries[static_cast<size_t>(index)];

    // This layout stores plain data without a checksum, so a read of the full length is the only
    // test.
    if (m_nLayout == kLayoutPrf) {
        int offset = 0;
        int length = 0;
        if (!OpenEntry(type, number, &offset, &length)) return false;
        // malloc(0) may return null, which would look like a failure, so at least one byte is
        // asked for.
        uint8_t* block = static_cast<uint8_t*>(std::malloc(length > 0 ? static_cast<size_t>(length) : 1));
        if (!block || !ReadAt(offset, block, static_cast<size_t>(length))) {
            std::free(block);
            LogMember("Damaged archive member", entry, m_szPath);
            return false;
        }
        *data = block;
        *size = length;
        return true;
    }

    int64_t dataOffset = 0;
    bool ok = LocateZipData(entry, &dataOffset);
    uint8_t* block = nullptr;
    if (ok && entry.method == 0) {
        ok = entry.size == static_cast<uint32_t>(entry.length);
        if (ok) {
            block = static_cast<uint8_t*>(std::malloc(entry.size ? entry.size : 1));
            ok = block && ReadAt(dataOffset, block, entry.size);
        }
    } else if (ok && entry.method == Z_DEFLATED) {
        // Checked before memory is taken for the stated size: 10 packed bytes allow up to 10 *
        // 1032 + 64 = 10384. The product is formed in 64 bits so it cannot overflow.
        ok = entry.size <= static_cast<uint64_t>(entry.length) * kMaxDeflateRatio + 64;
        std::vector<uint8_t> packed;
        if (ok) {
            packed.resize(static_cast<size_t>(entry.length));
            ok = ReadAt(dataOffset, packed.data(), packed.size());
        }
        if (ok) {
            block = static_cast<uint8_t*>(std::malloc(entry.size ? entry.size : 1));
            uint32_t outSize = entry.size;
            ok = block &&
                 InflateEntry(block, &outSize, packed.data(), static_cast<uint32_t>(packed.size())) == Z_OK;
        }
    } else {
        ok = false;
    }
    // The checksum covers the unpacked bytes, so it tests stored and deflated members alike.
    if (ok) ok = crc32(0L, block, entry.size) == entry.crc;
    if (!ok) {
        std::free(block);
        LogMember("Damaged archive member", entry, m_szPath);
        return false;
    }
    *data = block;
    *size = static_cast<int>(entry.size);
    return true;
}

// ---- Writing (".prf" layout only) ----

bool PRF::WriteHeader() {
    // The words go out little-endian on every machine, and the tag "PRF" with its NUL replaces
    // word 1. The flush also pushes out directory data written just before.
    uint8_t raw[kPrfHeaderSize];
    for (int i = 0; i < 6; ++i) StoreLE<uint32_t>(raw + 4 * i, m_header[i]);
    std::memcpy(raw + 4, "PRF", 4);
    return std::fseek(m_pFile, 0, SEEK_SET) == 0 &&
           std::fwrite(raw, 1, sizeof(raw), m_pFile) == sizeof(raw) && std::fflush(m_pFile) == 0;
}

// Writes the directory at the offset in word 5 and updates words 2 and 4 in memory only, so
// WriteHeader has to follow for the file to agree.
bool PRF::WriteDirectory() {
    // Count, names flag, the entries, and one spare slot.
    std::vector<uint8_t> dir(8 + 16 * (m_entries.size() + 1), 0);
    StoreLE<uint32_t>(dir.data(), static_cast<uint32_t>(m_entries.size()));
    StoreLE<uint32_t>(dir.data() + 4, m_bNames ? 1 : 0);
    for (size_t i = 0; i < m_entries.size(); ++i) {
        uint8_t* p = dir.data() + 8 + 16 * i;
        StoreLE<uint32_t>(p, m_entries[i].type);
        StoreLE<uint32_t>(p + 4, static_cast<uint32_t>(m_entries[i].number));
        StoreLE<uint32_t>(p + 8, static_cast<uint32_t>(m_entries[i].offset));
        StoreLE<uint32_t>(p + 12, static_cast<uint32_t>(m_entries[i].length));
    }
    // The entries were written with 32-bit fields, so an archive opened as version 1 becomes
    // version 2.
    m_header[2] = 2;
    m_header[4] = static_cast<uint32_t>(dir.size());
    if (std::fseek(m_pFile, static_cast<long>(m_header[5]), SEEK_SET) != 0 ||
        std::fwrite(dir.data(), 1, dir.size(), m_pFile) != dir.size())
        return false;
    int64_t end = static_cast<int64_t>(m_header[5]) + static_cast<int64_t>(dir.size());
    // The file is not cut when the directory moves down after a deletion, so the known size can
    // only grow.
    m_nFileSize = std::max(m_nFileSize, end);
    return true;
}

bool PRF::Create(const char* path) {
    Close();
    if (!path) return false;
    if (std::strlen(path) > 4 && (EndsWithNoCase(path, ".zip") || EndsWithNoCase(path, ".pod"))) {
        KIV_ASSERT(false);
        return false;
    }
    m_nLayout = kLayoutPrf;
    std::snprintf(m_szPath, sizeof(m_szPath), "%s", path);
    // This mode empties an existing file and also allows reading, which DeleteEntry needs to move
    // data.
    m_pFile = OpenStream(path, "wb+");
    if (!m_pFile) return false;
    m_bNames = true;
    m_entries.push_back(Entry{0, 0, kPrfHeaderSize, 0});
    // With the one entry just added this is 8 + 16 * 2 = 40 bytes, spare slot included, so the
    // directory fills bytes 24 to 63.
    uint32_t dirLength = static_cast<uint32_t>(8 + 16 * (m_entries.size() + 1));
    uint32_t header[6] = {1, 0, 2, dirLength + kPrfHeaderSize, dirLength, kPrfHeaderSize};
    std::memcpy(m_header, header, sizeof(m_header));
    // The first header fills the bytes in front of the directory; the second stores the words
    // WriteDirectory has set.
    m_bReadable = WriteHeader() && WriteDirectory() && WriteHeader();
    return m_bReadable;
}

bool PRF::AddFile(const char* path, ResourceTypeCode type, int number, const char* name) {
    FILE* source = OpenStream(path, "rb");
    if (!source) {
        DebugLog("Error opening file: %s.\n", path ? path : "");
        return false;
    }
    bool ok = AddFromStream(source, type, number, name);
    CloseStream(source);
    return ok;
}

// Copies from the stream's current position to its end. The stream stays open and remains the
// caller's to close.
bool PRF::AddFromStream(FILE* source, ResourceTypeCode type, int number, const char* name) {
    return AppendEntry(type, number, name, source, nullptr, 0);
}

// Null data is accepted with length 0 and makes an empty entry.
bool PRF::AddFromMemory(const void* data, int length, ResourceTypeCode type, int number, const char* name) {
    if (length < 0 || (length > 0 && !data)) return false;
    return AppendEntry(type, number, name, nullptr, data, length);
}

// The new data goes where the directory stood, and the directory is written again behind it. With
// the directory at 24, the name "a" and 10 bytes of data, the entry's length is 12 and the
// directory moves to 36.
bool PRF::AppendEntry(ResourceTypeCode type, int number, const char* name, FILE* stream, const void* data,
                      int length) {
    if (m_nLayout != kLayoutPrf || !m_pFile) {
        KIV_ASSERT(false);
        return false;
    }
    std::fflush(m_pFile);
    // An entry with the same type and number is replaced, not doubled. This has to come before
    // word 5 is read, because a deletion lowers it; finding nothing to delete is no error.
    DeleteEntry(type, number);
    Entry entry;
    entry.type = type;
    entry.number = number;
    entry.offset = static_cast<int32_t>(m_header[5]);
    if (std::fseek(m_pFile, entry.offset, SEEK_SET) != 0) return false;
    int64_t stored = 0;
    // A null name is stored as a lone NUL, since OpenEntry looks for one in every entry of an
    // archive with names.
    if (m_bNames) {
        const char* text = name ? name : "";
        size_t n = std::strlen(text) + 1;
        if (std::fwrite(text, 1, n, m_pFile) != n) return false;
        stored += static_cast<int64_t>(n);
    }
    if (stream) {
        char chunk[kCopyChunk];
        size_t got;
        while ((got = std::fread(chunk, 1, sizeof(chunk), stream)) > 0) {
            if (std::fwrite(chunk, 1, got, m_pFile) != got) return false;
            stored += static_cast<int64_t>(got);
        }
    } else if (length > 0) {
        if (std::fwrite(data, 1, static_cast<size_t>(length), m_pFile) != static_cast<size_t>(length))
            return false;
        stored += length;
    }
    // Offset and length are kept as 32-bit signed values, so their sum must fit before the casts
    // below.
    if (static_cast<int64_t>(entry.offset) + stored > INT32_MAX) return false;
    entry.length = static_cast<int32_t>(stored);
    m_header[5] = static_cast<uint32_t>(entry.offset + entry.length);
    m_entries.push_back(entry);
    // The directory goes first because it sets header words. The new entry is last in the file's
    // list; sorting then restores the order FindEntry needs in memory.
    bool ok = WriteDirectory() && WriteHeader();
    SortDirectory();
    return ok;
}

// Closes the gap in the file instead of marking it. Deleting 50 bytes at 100 with the directory at
// 300 moves bytes 150 to 299 down to 100 and puts the directory at 250. Returns false when there
// is no such entry.
bool PRF::DeleteEntry(ResourceTypeCode type, int number) {
    if (m_nLayout != kLayoutPrf || !m_pFile) {
        KIV_ASSERT(false);
        return false;
    }
    int index = FindEntry(type, number);
    if (index < 0) return false;
    DebugLog("Deleteing resource %d type '%c%c%c%c'.\n", number, TypeChar(type, 0), TypeChar(type, 1),
             TypeChar(type, 2), TypeChar(type, 3));
    // A copy, because the erase below removes the element while its offset and length are still
    // needed.
    const Entry gone = m_entries[static_cast<size_t>(index)];
    // Move everything stored after the entry, up to the directory, down over it.
    int64_t from = static_cast<int64_t>(gone.offset) + gone.length;
    int64_t to = gone.offset;
    int64_t end = m_header[5];
    std::vector<char> chunk(kCopyChunk);
    // Goes from low to high with the target below the source, so each byte is read before it is
    // overwritten. For the last stored entry there is nothing to move.
    while (from < end) {
        size_t n = static_cast<size_t>(std::min<int64_t>(kCopyChunk, end - from));
        if (!ReadAt(from, chunk.data(), n)) return false;
        if (std::fseek(m_pFile, static_cast<long>(to), SEEK_SET) != 0 ||
            std::fwrite(chunk.data(), 1, n, m_pFile) != n)
            return false;
        from += static_cast<int64_t>(n);
        to += static_cast<int64_t>(n);
    }
    m_entries.erase(m_entries.begin() + index);
    // Only entries stored behind the deleted one have moved, each by its full length.
    for (Entry& e : m_entries)
        if (e.offset > gone.offset) e.offset -= gone.length;
    m_header[5] -= static_cast<uint32_t>(gone.length);
    return WriteDirectory() && WriteHeader();
}

// Writes the members to the current folder as files named like "1001.WAV". A member that cannot be
// written or read does not stop the others, and the result is still true.
bool PRF::ExtractAll() {
    if (m_nLayout != kLayoutPrf || !m_pFile) {
        KIV_ASSERT(false);
        return false;
    }
    std::vector<Entry> entries = m_entries;
    for (const Entry& entry : entries) {
        const char* extension = nullptr;
        for (const ExtractType& t : kExtractTypes)
            if (t.type == entry.type) extension = t.extension;
        // Types without a known extension are passed over.
        if (!extension) continue;
        char fileName[64];
        std::snprintf(fileName, sizeof(fileName), "%d.%s", entry.number, extension);
        FILE* out = OpenStream(fileName, "wb");
        if (!out) continue;
        DebugLog("%s", fileName);
        DebugLog("\n");
        uint8_t* data = nullptr;
        int size = 0;
        if (ReadEntry(entry.type, entry.number, &data, &size)) {
            // These files get the two bytes of each pair exchanged: 01 02 03 04 05 becomes 02 01
            // 04 03 05, an odd last byte staying as it is.
            if (entry.type == MakeResourceType('S', 'Y', 'N', 'C'))
                for (int i = 0; i + 1 < size; i += 2) std::swap(data[i], data[i + 1]);
            std::fwrite(data, 1, static_cast<size_t>(size), out);
        }
        std::free(data);
        CloseStream(out);
    }
    return true;
}
