// A resource: a byte block named by a four-character type code and a number or a name,
// found in the loose resource folders or in the open archives and held in memory or as a stream.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "kivlib/platform/object.h"

// Four ASCII characters, the first in the lowest byte.
using ResourceTypeCode = uint32_t;

constexpr ResourceTypeCode MakeResourceType(char a, char b, char c, char d) {
    return static_cast<ResourceTypeCode>(static_cast<uint8_t>(a)) |
           static_cast<ResourceTypeCode>(static_cast<uint8_t>(b)) << 8 |
           static_cast<ResourceTypeCode>(static_cast<uint8_t>(c)) << 16 |
           static_cast<ResourceTypeCode>(static_cast<uint8_t>(d)) << 24;
}

// Text of at most four characters, blank-padded and upper-cased. False (and code 0) for longer text.
bool TypeCodeFromText(const char* text, ResourceTypeCode* code);
// The four characters of a code, in order.
char TypeChar(ResourceTypeCode code, int index);

constexpr ResourceTypeCode kResTEX = MakeResourceType('T', 'E', 'X', ' ');
constexpr ResourceTypeCode kResPAL = MakeResourceType('P', 'A', 'L', ' ');
constexpr ResourceTypeCode kResWAV = MakeResourceType('W', 'A', 'V', ' ');
constexpr ResourceTypeCode kResOGG = MakeResourceType('O', 'G', 'G', ' ');
constexpr ResourceTypeCode kResMP3 = MakeResourceType('M', 'P', '3', ' ');
constexpr ResourceTypeCode kResTXT = MakeResourceType('T', 'X', 'T', ' ');
constexpr ResourceTypeCode kResINI = MakeResourceType('I', 'N', 'I', ' ');
constexpr ResourceTypeCode kResFNTS = MakeResourceType('F', 'N', 'T', 'S');
constexpr ResourceTypeCode kResFONT = MakeResourceType('F', 'O', 'N', 'T');
constexpr ResourceTypeCode kResWAZ = MakeResourceType('W', 'A', 'Z', ' ');
constexpr ResourceTypeCode kResCDS = MakeResourceType('C', 'D', 'S', ' ');
constexpr ResourceTypeCode kResCLC = MakeResourceType('C', 'L', 'C', ' ');
constexpr ResourceTypeCode kResTTF = MakeResourceType('T', 'T', 'F', ' ');
constexpr ResourceTypeCode kResSONG = MakeResourceType('S', 'O', 'N', 'G');

class PRF;
class ResourceManager;
class Resource;

// Bytes of resource data held in memory by every live resource; the purge compares with this.
int64_t GetResourceBytesInUse();

// Called while resources load (between archives) so streams keep playing; the sound
// manager installs it.
void SetResourceLoadService(void (*service)());

// A "TEX " resource may come from a developer source image; the sprite code installs the finder.
using SourceImageFinder = FILE* (*)(Resource& resource, int loop, int cel);
void SetSourceImageFinder(SourceImageFinder finder);

class Resource : public Object {
public:
    enum { kAttachments = 5 };
    enum LoadMode { kModeHandedOver = -1, kModeStream = 0, kModeMemory = 1 };

    Resource(ResourceTypeCode type, int number, ResourceManager* manager, int mode);
    Resource(const char* typeText, int number, ResourceManager* manager, int mode);
    Resource(ResourceTypeCode type, const char* name, ResourceManager* manager, int mode);
    // Copies size bytes of data; loads nothing.
    Resource(ResourceTypeCode type, int number, const void* data, int size, ResourceManager* manager);
    ~Resource() override;

    virtual uint8_t* GetData();
    int GetSize() const { return m_nSize; }

    void Load(ResourceManager* manager, int mode);

    uint8_t* Lock();
    void Unlock();
    int GetLockCount() const { return m_nLockCount; }

    // Owned attachments are released with free(): hand over only malloc blocks.
    bool SetAttachment(int slot, void* pointer, bool copy, int length, bool owned, bool copiedFlag);
    void* GetAttachment(int slot) const;
    bool ClearAttachment(int slot);
    bool FreeAttachment(int slot);

    ResourceTypeCode GetType() const { return m_type; }
    int GetNumber() const { return m_nNumber; }
    const char* GetName() const { return m_szName; }
    ResourceManager* GetManager() const { return m_poManager; }

    // Stream mode: the open file, the data's offset in it and its length. A compressed archive
    // member cannot be streamed; it is held in memory instead (GetData) and the file is null.
    FILE* GetStreamFile() const { return m_pStreamFile; }
    int GetStreamStart() const { return m_nStreamStart; }
    int GetStreamSize() const { return m_nStreamSize; }
    int GetStreamPosition() const { return m_nStreamPosition; }
    // Reads from the stream position on, from the file or the in-memory data; the count read.
    int ReadStream(void* buffer, int count);
    bool SeekStream(int position);

protected:
    // Replaces the data with a block from malloc, which the resource then owns.
    void ReplaceData(uint8_t* data, int size);

    FILE* FindLooseFile();
    FILE* FindLooseFile(std::string* foundPath);
    bool ReadLooseFile();
    bool OpenLooseFile();
    bool ReadEntryFrom(PRF* archive);
    bool ReadFromArchives();
    bool OpenInArchives();

private:
    struct Attachment {
        uint8_t owned = 0;
        uint8_t copied = 0;
        void* pointer = nullptr;
    };

    void Init(ResourceTypeCode type, int number, const char* name);
    void FreeData();
    std::string LooseFilePath(const char* folder, bool optional) const;
    void LogNotFound() const;

    Attachment m_attachments[kAttachments];
    ResourceTypeCode m_type = 0;
    int32_t m_nNumber = 0;
    char m_szName[260] = {};
    FILE* m_pStreamFile = nullptr;
    int32_t m_nStreamStart = 0;
    int32_t m_nStreamSize = 0;
    int32_t m_nStreamPosition = 0;
    int32_t m_nSize = 0;
    ResourceManager* m_poManager = nullptr;
    uint8_t m_bOwnsFile = 0;
    uint8_t* m_pData = nullptr;
    int32_t m_nLockCount = 0;
};

// While one lives, a resource that cannot be found is not reported: the caller only asks whether
// it is there.
class QuietResourceMisses {
public:
    QuietResourceMisses();
    ~QuietResourceMisses();
    QuietResourceMisses(const QuietResourceMisses&) = delete;
    QuietResourceMisses& operator=(const QuietResourceMisses&) = delete;

private:
    bool m_bWasQuiet;
};
