// A resource archive: ZIP (".zip", ".pod") whose members are named "<number>.<ext>", or the
// older ".prf" layout. The directory is sorted by (number, type) and searched by bisection.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "kivlib/platform/object.h"
#include "kivlib/platform/resource.h"

class PRF : public Object {
public:
    enum Layout { kLayoutPrf = 0, kLayoutZip = 1 };

    struct Entry {
        ResourceTypeCode type = 0;
        int32_t number = 0;
        int32_t offset = 0;  // data (".prf") or local header (ZIP)
        int32_t length = 0;  // stored length
        // ZIP members only.
        uint16_t method = 0;
        uint32_t crc = 0;
        uint32_t size = 0;  // uncompressed size
    };

    PRF();
    ~PRF() override;

    // False when the file does not open or its directory cannot be read (then it has no entries).
    bool Open(const char* path, const char* mode);
    void Close();

    int FindEntry(ResourceTypeCode type, int number) const;
    bool HasEntry(ResourceTypeCode type, int number) const { return FindEntry(type, number) >= 0; }
    bool GetEntryId(int index, ResourceTypeCode* type, int* number) const;
    int GetEntryCount() const { return static_cast<int>(m_entries.size()); }
    bool HasNames() const { return m_bNames; }
    // True while a directory read by the last Open is held: a file found whose directory cannot
    // be read (cut short, garbled, empty) is a damaged archive.
    bool IsReadable() const { return m_bReadable; }

    // The archive's handle positioned at the entry's bytes (shared: seek before every read).
    // A compressed ZIP member cannot be streamed and gives null.
    FILE* OpenEntry(ResourceTypeCode type, int number, int* offset, int* length);
    // The entry whole, inflated and checked, in a new malloc block owned by the caller.
    bool ReadEntry(ResourceTypeCode type, int number, uint8_t** data, int* size);

    const char* GetPath() const { return m_szPath; }
    int GetLayout() const { return m_nLayout; }

    // Writing, ".prf" layout only.
    bool Create(const char* path);
    bool AddFile(const char* path, ResourceTypeCode type, int number, const char* name);
    bool AddFromStream(FILE* source, ResourceTypeCode type, int number, const char* name);
    bool AddFromMemory(const void* data, int length, ResourceTypeCode type, int number, const char* name);
    bool DeleteEntry(ResourceTypeCode type, int number);
    // Writes every entry of a known type as "<number>.<ext>" into the working folder.
    bool ExtractAll();

    // The name rule of ZIP members: folder dropped, leading decimal number, extension of at
    // least three characters. False (number 0, type "??? ") for any other name.
    static bool ParseMemberName(const char* name, int* number, ResourceTypeCode* type);

private:
    bool ReadZipDirectory();
    bool ReadPrfDirectory();
    void SortDirectory();
    bool LocateZipData(const Entry& entry, int64_t* dataOffset);
    bool ReadAt(int64_t offset, void* buffer, size_t count);
    bool WriteDirectory();
    bool WriteHeader();
    bool AppendEntry(ResourceTypeCode type, int number, const char* name, FILE* stream, const void* data,
                     int length);

    int32_t m_nLayout = kLayoutPrf;
    FILE* m_pFile = nullptr;
    int64_t m_nFileSize = 0;
    uint32_t m_header[6] = {};
    bool m_bNames = false;
    bool m_bReadable = false;
    std::vector<Entry> m_entries;
    char m_szPath[260] = {};
};

// Raw deflate data into a block of exactly *destSize bytes. Z_OK only when the stream ends
// there; Z_DATA_ERROR for anything else.
int InflateEntry(uint8_t* dest, uint32_t* destSize, const uint8_t* source, uint32_t sourceSize);
void SwapBytes32(uint32_t& word);
