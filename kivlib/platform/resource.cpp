/*
 * Loads one resource, by type and number or by name, and gives access to it as a memory block or a
 * stream. Constructors record the identity with Init and then run Load, which tries loose files in
 * the resource folders first and the manager's archives second. In memory the data belongs to the
 * Resource and counts towards a process-wide byte total; a stream keeps a file handle, either its
 * own or one shared with an archive. Attachments are extra pointers kept in slots beside the data.
 */
#include "kivlib/platform/resource.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "kivlib/platform/application.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/files.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/paths.h"
#include "kivlib/platform/prf.h"
#include "kivlib/platform/resman.h"

namespace {

// Set while a presence check runs: its misses are no failures.
bool g_bQuietMisses = false;

// Bytes held in m_pData over all resources. Only ReplaceData and FreeData change it, so streams
// and attachments are not counted.
int64_t g_nResourceBytes = 0;
// Called as a load starts and after each archive that did not have the resource, so that other
// work gets a turn during a long search.
void (*g_pfnLoadService)() = nullptr;
SourceImageFinder g_pfnSourceImageFinder = nullptr;

void ServiceStreams() {
    if (g_pfnLoadService) g_pfnLoadService();
}

}  // namespace

int64_t GetResourceBytesInUse() {
    return g_nResourceBytes;
}
void SetResourceLoadService(void (*service)()) {
    g_pfnLoadService = service;
}
void SetSourceImageFinder(SourceImageFinder finder) {
    g_pfnSourceImageFinder = finder;
}

// Short texts are upper-cased and padded with spaces: "tex" gives the code of 'T', 'E', 'X', ' '.
// The code is zero on failure.
bool TypeCodeFromText(const char* text, ResourceTypeCode* code) {
    *code = 0;
    if (!text || std::strlen(text) > 4) return false;
    char c[4] = {' ', ' ', ' ', ' '};
    for (int i = 0; text[i]; ++i) c[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
    *code = MakeResourceType(c[0], c[1], c[2], c[3]);
    return true;
}

// Character 0 is in the lowest byte, so index 2 shifts right by 16.
char TypeChar(ResourceTypeCode code, int index) {
    return static_cast<char>((code >> (8 * index)) & 0xFF);
}

// Type characters for the "%c%c%c%c" of the log lines and paths.
#define TYPE_CHARS(t) TypeChar(t, 0), TypeChar(t, 1), TypeChar(t, 2), TypeChar(t, 3)

Resource::Resource(ResourceTypeCode type, int number, ResourceManager* manager, int mode) {
    Init(type, number, nullptr);
    Load(manager, mode);
}

Resource::Resource(const char* typeText, int number, ResourceManager* manager, int mode) {
    ResourceTypeCode type = 0;
    // A type text of more than four characters gives an empty resource.
    if (TypeCodeFromText(typeText, &type)) Init(type, number, nullptr);
    Load(manager, mode);
}

Resource::Resource(ResourceTypeCode type, const char* name, ResourceManager* manager, int mode) {
    Init(type, 0, name);
    Load(manager, mode);
}

// The data is copied, so the caller keeps its own block. Number 0 takes no data, as it marks a
// resource without a number. The hand-over mode makes Load keep the block just stored instead of
// freeing it and searching.
Resource::Resource(ResourceTypeCode type, int number, const void* data, int size, ResourceManager* manager) {
    Init(type, number, nullptr);
    if (number != 0 && data && size > 0) {
        uint8_t* copy = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(size)));
        if (copy) {
            std::memcpy(copy, data, static_cast<size_t>(size));
            ReplaceData(copy, size);
            if (g_bListResources) DebugLog("Resource %i created.  ", number);
        }
    }
    Load(manager, kModeHandedOver);
}

// A handle from an archive is left open, since the archive still uses it. Owned attachments are
// released with free, so they must come from malloc.
Resource::~Resource() {
    FreeData();
    if (m_pStreamFile && m_bOwnsFile) CloseStream(m_pStreamFile);
    m_pStreamFile = nullptr;
    for (int slot = 0; slot < kAttachments; ++slot)
        if (m_attachments[slot].owned) std::free(m_attachments[slot].pointer);
}

// A name forces the number to 0, because Load and LooseFilePath tell named resources from numbered
// ones by that. Names longer than the buffer are cut.
void Resource::Init(ResourceTypeCode type, int number, const char* name) {
    m_type = type;
    m_nNumber = name ? 0 : number;
    if (name) std::snprintf(m_szName, sizeof(m_szName), "%s", name);
}

// Takes over a block that must come from malloc. The old block goes first, so data must not be the
// current one. Null data leaves the resource empty with size 0.
void Resource::ReplaceData(uint8_t* data, int size) {
    FreeData();
    m_pData = data;
    m_nSize = data ? size : 0;
    g_nResourceBytes += m_nSize;
}

void Resource::FreeData() {
    // The size is taken off the total only when there is a block: a stream also sets m_nSize but
    // never added it.
    if (m_pData) {
        g_nResourceBytes -= m_nSize;
        std::free(m_pData);
    }
    m_pData = nullptr;
    m_nSize = 0;
}

uint8_t* Resource::GetData() {
    return m_pData;
}

void Resource::Load(ResourceManager* manager, int mode) {
    for (Attachment& a : m_attachments) a = Attachment{};
    if (mode != kModeHandedOver) {
        FreeData();
        if (m_pStreamFile && m_bOwnsFile) CloseStream(m_pStreamFile);
        m_pStreamFile = nullptr;
        m_nStreamStart = m_nStreamSize = m_nStreamPosition = 0;
        m_bOwnsFile = 0;
    }
    m_nLockCount = 0;
    // Without a manager here or in the application, no archive is searched.
    m_poManager = manager ? manager : (pApp ? pApp->m_poResourceManager : nullptr);
    // An empty resource is valid and ends here, with no search and no failure logged.
    if (m_nNumber == 0 && m_szName[0] == '\0') return;

    ServiceStreams();
    bool named = m_nNumber == 0;
    bool loaded = false;
    if (mode == kModeStream || mode == kModeMemory) {
        bool stream = mode == kModeStream;
        // Loose files come first, so one on disk overrides the same resource in an archive.
        if (!g_bLookInPrfsOnly) loaded = stream ? OpenLooseFile() : ReadLooseFile();
        if (!loaded) {
            // Archive entries are looked up by type and number, so a named resource can only come
            // from a loose file.
            if (!named)
                loaded = stream ? OpenInArchives() : ReadFromArchives();
            else if (g_bLookInPrfsOnly)
                DebugLog("Cannot Find Resource %s.%c%c%c%c while looking in Prfs only!", m_szName,
                         TYPE_CHARS(m_type));
        }
        if (g_bListResources) DebugLog("\r\n");
    } else {
        loaded = m_pData != nullptr;
    }
    // With listing on, the search steps have already logged their misses, so this line would say
    // it twice.
    if (!g_bListResources && !loaded && !g_bQuietMisses) {
        if (named)
            DebugLog("Resource %s.%c%c%c%c failed to load!\r\n", m_szName, TYPE_CHARS(m_type));
        else
            DebugLog("Resource %d.%c%c%c%c failed to load!\r\n", m_nNumber, TYPE_CHARS(m_type));
    }
}

// In folder "data", for a manager named "main", number 12 of type "TEX " gives
// "data\main\optional\12.TEX " when optional, with the padding space still there before
// NormalizePath.
std::string Resource::LooseFilePath(const char* folder, bool optional) const {
    const char* managerName = m_poManager ? m_poManager->GetName() : nullptr;
    std::string path = folder;
    path += '\\';
    if (managerName) {
        path += managerName;
        path += '\\';
    }
    if (optional) path += "optional\\";
    char file[300];
    if (m_nNumber != 0)
        std::snprintf(file, sizeof(file), "%d.%c%c%c%c", m_nNumber, TYPE_CHARS(m_type));
    else
        std::snprintf(file, sizeof(file), "%s.%c%c%c%c", m_szName, TYPE_CHARS(m_type));
    path += file;
    NormalizePath(path);
    return path;
}

FILE* Resource::FindLooseFile() {
    std::string ignored;
    return FindLooseFile(&ignored);
}

// The first folder that has the file wins, unlike archives, where the one added last does. The
// caller owns the returned handle. When the image finder supplies the file, foundPath is left as
// it was.
FILE* Resource::FindLooseFile(std::string* foundPath) {
    // Only reads: a missing folder, and every folder under it, is asked about once.
    FolderLookupBatch batch;
    if (m_type == kResTEX && g_pfnSourceImageFinder) {
        if (FILE* file = g_pfnSourceImageFinder(*this, 0, 0)) return file;
    }
    // Folder 1, folder 1 "optional", folder 2, ...
    for (int i = 0; const char* folder = GetResourceDirectory(i); ++i) {
        for (bool optional : {false, true}) {
            std::string path = LooseFilePath(folder, optional);
            if (FILE* file = OpenStream(path.c_str(), "rb")) {
                *foundPath = path;
                return file;
            }
        }
    }
    return nullptr;
}

void Resource::LogNotFound() const {
    if (g_bListResources) DebugLog("Resource %d.%c%c%c%c not found!  ", m_nNumber, TYPE_CHARS(m_type));
}

bool Resource::ReadLooseFile() {
    std::string path;
    FILE* file = FindLooseFile(&path);
    if (!file) {
        LogNotFound();
        return false;
    }
    int length = GetFileLength(file);
    // An unknown length is treated as an empty file.
    if (length < 0) length = 0;
    // Far beyond any resource (the largest are songs of a few megabytes): not read.
    constexpr int kMaxLooseResource = 256 << 20;
    if (length > kMaxLooseResource) {
        CloseStream(file);
        DebugLog("Resource %s is too large to load\n", path.c_str());
        LogNotFound();
        return false;
    }
    // At least one byte is asked for, since malloc(0) may give null, which would make an empty
    // file look like a failed load.
    uint8_t* block = static_cast<uint8_t*>(std::malloc(length > 0 ? static_cast<size_t>(length) : 1));
    int read = 0;
    if (block) {
        std::fseek(file, 0, SEEK_SET);
        read = static_cast<int>(std::fread(block, 1, static_cast<size_t>(length), file));
        if (read != length) Assert("iNumRead == numOfBytes", "kivlib/platform/resource", __LINE__);
    }
    CloseStream(file);
    // The size is what was really read, so a short read leaves no unread bytes inside it. If the
    // allocation failed, block is null and the result is false.
    ReplaceData(block, read);
    if (g_bListResources) DebugLog("Resource %s loaded.  ", path.c_str());
    return m_pData != nullptr;
}

// Nothing is read yet: the open handle stays with the resource, which closes it. m_nSize is set
// for callers, but the byte total is not touched.
bool Resource::OpenLooseFile() {
    std::string path;
    FILE* file = FindLooseFile(&path);
    if (!file) {
        LogNotFound();
        return false;
    }
    int length = GetFileLength(file);
    m_pStreamFile = file;
    m_nSize = m_nStreamSize = length < 0 ? 0 : length;
    m_nStreamStart = 0;
    m_nStreamPosition = 0;
    m_bOwnsFile = 1;
    std::fseek(file, 0, SEEK_SET);
    if (g_bListResources) DebugLog("Resource %s found.  ", path.c_str());
    return true;
}

// The block that ReadEntry hands out becomes the resource's own and is later freed by FreeData.
bool Resource::ReadEntryFrom(PRF* archive) {
    uint8_t* data = nullptr;
    int size = 0;
    if (!archive->ReadEntry(m_type, m_nNumber, &data, &size)) return false;
    ReplaceData(data, size);
    if (g_bListResources)
        DebugLog("Resource %d.%c%c%c%c loaded from %s", m_nNumber, TYPE_CHARS(m_type), archive->GetPath());
    return true;
}

// Goes from the front of the list, so the archive added last is tried first.
bool Resource::ReadFromArchives() {
    List* archives = m_poManager ? m_poManager->GetArchives() : nullptr;
    for (int i = 0; archives && i < archives->GetCount(); ++i) {
        PRF* archive = static_cast<PRF*>(archives->At(i));
        if (ReadEntryFrom(archive)) return true;
        ServiceStreams();
    }
    if (g_bListResources) DebugLog("Resource %d.%c%c%c%c not found in .prf!", m_nNumber, TYPE_CHARS(m_type));
    return false;
}

bool Resource::OpenInArchives() {
    List* archives = m_poManager ? m_poManager->GetArchives() : nullptr;
    for (int i = 0; archives && i < archives->GetCount(); ++i) {
        PRF* archive = static_cast<PRF*>(archives->At(i));
        int offset = 0;
        int length = 0;
        if (FILE* file = archive->OpenEntry(m_type, m_nNumber, &offset, &length)) {
            m_pStreamFile = file;
            m_nStreamStart = offset;
            m_nSize = m_nStreamSize = length;
            m_nStreamPosition = 0;
            // The handle belongs to the archive, so the resource must not close it, and the
            // archive has to outlive the stream.
            m_bOwnsFile = 0;
            if (g_bListResources)
                DebugLog("Resource %d.%c%c%c%c found in %s", m_nNumber, TYPE_CHARS(m_type),
                         archive->GetPath());
            return true;
        }
        // A compressed member cannot be streamed: it is read into memory instead.
        if (archive->HasEntry(m_type, m_nNumber) && ReadEntryFrom(archive)) return true;
        ServiceStreams();
    }
    if (g_bListResources) DebugLog("Resource %d.%c%c%c%c not found in .prf!", m_nNumber, TYPE_CHARS(m_type));
    return false;
}

// Works the same for a file and for a memory block. The count is cut to what is left: at position
// 90 of 100, a request for 20 gives 10, and the next one gives 0. The position moves by the bytes
// really read.
int Resource::ReadStream(void* buffer, int count) {
    int total = m_pStreamFile ? m_nStreamSize : m_nSize;
    if (!buffer || count <= 0 || m_nStreamPosition >= total) return 0;
    if (count > total - m_nStreamPosition) count = total - m_nStreamPosition;
    int read = 0;
    if (m_pStreamFile) {
        // An archive's handle is shared: seek before every read.
        if (std::fseek(m_pStreamFile, static_cast<long>(m_nStreamStart) + m_nStreamPosition, SEEK_SET) != 0)
            return 0;
        read = static_cast<int>(std::fread(buffer, 1, static_cast<size_t>(count), m_pStreamFile));
    } else if (m_pData) {
        std::memcpy(buffer, m_pData + m_nStreamPosition, static_cast<size_t>(count));
        read = count;
    }
    m_nStreamPosition += read;
    return read;
}

// The end itself is a valid position, from which reads return 0. The file is not touched, as
// ReadStream seeks for itself.
bool Resource::SeekStream(int position) {
    int total = m_pStreamFile ? m_nStreamSize : m_nSize;
    if (position < 0 || position > total) return false;
    m_nStreamPosition = position;
    return true;
}

// Needs data in memory: a resource streamed from a file asserts and gives null. The count does not
// keep the block alive, so the pointer must not be used after ReplaceData or a new Load.
uint8_t* Resource::Lock() {
    if (!m_pData) {
        Assert("data", "kivlib/platform/resource", __LINE__);
        return nullptr;
    }
    ++m_nLockCount;
    return m_pData;
}

void Resource::Unlock() {
    // Extra unlocks are ignored, so the count never goes below zero.
    if (m_nLockCount > 0) --m_nLockCount;
}

// A bad slot or copy length is refused before the old attachment is touched. With copy set, the
// two flags passed in are ignored, and a null pointer gives a block of zeros.
bool Resource::SetAttachment(int slot, void* pointer, bool copy, int length, bool owned, bool copiedFlag) {
    if (slot < 0 || slot >= kAttachments) return false;
    if (copy && length < 1) return false;
    Attachment& a = m_attachments[slot];
    if (a.owned) std::free(a.pointer);
    a = Attachment{};
    if (copy) {
        void* block = std::malloc(static_cast<size_t>(length));
        // The slot has already been emptied, so a failed allocation leaves no attachment.
        if (!block) return false;
        if (pointer)
            std::memcpy(block, pointer, static_cast<size_t>(length));
        else
            std::memset(block, 0, static_cast<size_t>(length));
        // The copy is ours, so it is freed with the resource.
        a.pointer = block;
        a.owned = 1;
        a.copied = 1;
    } else {
        a.pointer = pointer;
        a.owned = owned ? 1 : 0;
        a.copied = copiedFlag ? 1 : 0;
    }
    return true;
}

void* Resource::GetAttachment(int slot) const {
    if (slot < 0 || slot >= kAttachments) return nullptr;
    return m_attachments[slot].pointer;
}

// Forgets the pointer without freeing it, even an owned one, so the caller must keep it and free
// it if needed.
bool Resource::ClearAttachment(int slot) {
    if (slot < 0 || slot >= kAttachments || !m_attachments[slot].pointer) return false;
    m_attachments[slot] = Attachment{};
    return true;
}

// Frees whether or not the slot is marked owned, so the pointer must have come from malloc and not
// be freed elsewhere.
bool Resource::FreeAttachment(int slot) {
    if (slot < 0 || slot >= kAttachments || !m_attachments[slot].pointer) return false;
    std::free(m_attachments[slot].pointer);
    m_attachments[slot] = Attachment{};
    return true;
}

// The earlier setting is remembered so that checks can nest: the end of an inner one leaves the
// outer one still quiet. Only the final failure message in Load is held back.
QuietResourceMisses::QuietResourceMisses() : m_bWasQuiet(g_bQuietMisses) {
    g_bQuietMisses = true;
}

QuietResourceMisses::~QuietResourceMisses() {
    g_bQuietMisses = m_bWasQuiet;
}

#undef TYPE_CHARS
