/*
 * Sets up the folder that holds the user's faces, registers the face archives, and reads the
 * catalogue of face pieces into one number list per category. LoadFaceMakerResources settles the
 * folder first, because the default faces, the archive directory and the manager's export path are
 * all taken from it. The FMResourceManager constructor then fills its lists through LoadCategory
 * and OpenIni, which share the remembered ini resource and the flag that limits the export to one
 * attempt. The lookups work on those lists: an index is a position within a category, a piece is
 * the number stored there, and -1 mostly means there is none.
 */
#include "shell/facemakerresource.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "kivlib/platform/application.h"
#include "kivlib/platform/atomicwrite.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/files.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/paths.h"
#include "kivlib/platform/random.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/resourceinifile.h"
#include "kivlib/platform/userfolder.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/rewards.h"
#include "shell/shell.h"

namespace fs = std::filesystem;

namespace {

bool IsResourceCategory(int category) {
    return category >= 0 && category < FACE_CATEGORY_COUNT;
}

// The face-maker's pictures and piece lists; far beyond any of them.
constexpr size_t kMaxFaceMakerFile = size_t(64) << 20;

// Replaces the contents of out with the whole file. On a read error or an oversized file it
// returns false and may leave part of the data in out, so callers must check the result first.
bool ReadFileBytes(const fs::path& path, std::vector<uint8_t>& out) {
    std::error_code ec;
    // Only a regular file: a pipe or device would block or never end.
    if (!fs::is_regular_file(path, ec)) return false;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    out.clear();
    uint8_t buffer[4096];
    size_t got = 0;
    bool ok = true;
    while (ok && (got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        // Written as a subtraction from the limit: out never exceeds it, so the unsigned
        // difference cannot wrap. A file of exactly the limit still passes.
        ok = got <= kMaxFaceMakerFile - out.size();
        if (ok) out.insert(out.end(), buffer, buffer + got);
    }
    ok = ok && !std::ferror(file);
    std::fclose(file);
    return ok;
}

}  // namespace

void SetFaceFolderFromString() {
    std::string folder = GetString("SID_SHELL_FACECREATPATH_WIN");
    // Without its text the faces still get a folder of their own.
    if (folder.empty()) folder = "Faces";
    // Separators are converted before the absolute-path test, so that test and the join below see
    // forward slashes only.
    for (char& c : folder)
        if (c == '\\') c = '/';
    if (!IsAbsoluteHostPath(folder)) folder = GetUserDataFolder() + "/" + folder;
    SetFaceFolder(folder);
}

void InstallDefaultFaces() {
    std::error_code error;
    const fs::path faces = GetFaceFolder();
    if (faces.empty()) return;
    // The error is not examined here; the directory test that follows decides whether there is a
    // folder to copy into.
    fs::create_directories(faces, error);
    if (!fs::is_directory(faces, error)) return;
    std::string source = DEFAULT_FACE_FOLDER;
    MakeProgramPath(source);
    const fs::path defaults = ToHostPath(source);
    // The error-code forms keep the walk from throwing. An unreadable source folder gives an empty
    // walk, and a failed increment ends it, leaving the faces copied so far.
    for (fs::directory_iterator it(defaults, error), end; !error && it != end; it.increment(error)) {
        std::error_code entryError;
        if (!it->is_regular_file(entryError)) continue;
        const fs::path target = faces / it->path().filename();
        // A face already in the face folder is the user's: never overwritten.
        if (fs::exists(target, entryError)) continue;
        std::vector<uint8_t> bytes;
        if (!ReadFileBytes(it->path(), bytes)) continue;
        if (!WriteFileAtomically(target.c_str(), bytes.data(), bytes.size()))
            DebugLog("Default face %s not copied.\n", it->path().filename().c_str());
    }
}

void AddFaceArchives(int base) {
    char name[32];
    // Registers eleven names, from base + 10 down to base; with a base of 100 that is 110.prf
    // first and 100.prf last.
    for (int n = base + 10; n >= base; --n) {
        std::snprintf(name, sizeof name, "%d.prf", n);
        AddArchiveName(name);
    }
}

// The scan comes last, once the directory and both ranges of names are registered. Without an
// application object the result is false, though the folder and default faces have been set up by
// then.
bool LoadFaceMakerResources() {
    SetFaceFolderFromString();
    InstallDefaultFaces();
    AddArchiveDirectory(GetFaceFolder().c_str());
    AddFaceArchives(FACE_ARCHIVE_BASE);
    AddFaceArchives(OLD_FACE_ARCHIVE_BASE);
    return pApp && pApp->ScanArchives();
}

int32_t ResNumberList::GetNumber(int index) const {
    if (index < 0 || index >= GetCount()) return -1;
    return m_anNumbers[size_t(index)];
}

// FMResourceManager

FMResourceManager::FMResourceManager() {
    // The path must be set before the loop, since the first LoadCategory call that opens the
    // catalogue also writes the export there.
    m_szIniPath = GetFaceFolder() + "/" + FACE_EXPORT_FILE;
    for (int c = 0; c < FACE_CATEGORY_COUNT; ++c) LoadCategory(&m_aoPieces[c], GetFaceCategoryName(c));
}

bool FMResourceManager::HasResources() const {
    for (const ResNumberList& list : m_aoPieces)
        if (list.GetCount() > 0) return true;
    return false;
}

int FMResourceManager::GetPieceCount(int category) const {
    return IsResourceCategory(category) ? m_aoPieces[category].GetCount() : 0;
}

int32_t FMResourceManager::GetPiece(int category, int index) const {
    return IsResourceCategory(category) ? m_aoPieces[category].GetNumber(index) : -1;
}

int FMResourceManager::FindPiece(int category, int32_t piece) const {
    if (!IsResourceCategory(category)) return -1;
    for (int i = 0; i < m_aoPieces[category].GetCount(); ++i)
        if (m_aoPieces[category].GetNumber(i) == piece) return i;
    return -1;
}

// A null player stands for the shell's current one, and with neither the answer is false. A
// nonzero piece is tested directly, ignoring category and index; 0 means look it up from them.
bool FMResourceManager::IsPieceAvailable(int category, int index, Player* player, int32_t piece) const {
    if (!player) {
        Shell* shell = GetShell();
        player = shell ? shell->GetCurrentPlayer() : nullptr;
    }
    if (!player) return false;
    if (piece == 0) piece = GetPiece(category, index);
    // Without the rewards economy every piece is available.
    return !player->rewards || player->rewards->IsFacePieceUnlocked(piece);
}

bool FMResourceManager::IsPieceSold(int category, int index) const {
    Shell* shell = GetShell();
    const int32_t piece = GetPiece(category, index);
    // The piece test also covers a bad category or index, for which GetPiece gives -1.
    if (!shell || !shell->AreRewardsEnabled() || piece <= 0) return false;
    CatalogRecord record;
    if (shell->GetCatalogRecord(0, &record, piece)) return true;
    // The face-maker items show their own pictures; the pieces they carry are what they sell.
    for (int id = kFirstFaceItem; id <= kLastFaceItem; ++id)
        if (shell->IsItemInSet(id, piece)) return true;
    return false;
}

// Returns an index into the category, not a piece number. Locked pieces are filtered out before
// the draw, so the remaining ones share one pick with no retries.
int FMResourceManager::GetRandomPiece(int category) const {
    if (!IsResourceCategory(category)) return -1;
    std::vector<int> available;
    for (int i = 0; i < GetPieceCount(category); ++i)
        if (IsPieceAvailable(category, i, nullptr, 0)) available.push_back(i);
    if (available.empty()) return -1;
    return available[size_t(RandomInt(static_cast<int>(available.size())))];
}

int32_t FMResourceManager::GetTorsoForClothing(int32_t clothing) const {
    const int i = FindPiece(CLOTHING, clothing);
    if (i == -1) return 0;
    // Clothing runs in blocks of six that alternate between torsos 0-1 and 2-3, with odd and even
    // positions choosing within the pair. Index 4 is in block 0 and gives torso 0; index 7 is in
    // block 1 and gives torso 3. Reordering the clothing list would therefore change the torsos.
    const int torso = (i / 6) % 2 ? (i % 2) + 2 : (i % 2);
    return GetPiece(TORSO, torso);
}

// Compares only the last five digits, so 1200345 and 345 count as the same torso. The first match
// wins.
int FMResourceManager::FindTorsoIndex(int32_t piece) const {
    for (int i = 0; i < GetPieceCount(TORSO); ++i)
        if (GetPiece(TORSO, i) % 100000 == piece % 100000) return i;
    return -1;
}

// Skips a leading number and the one character after it, then reads keys and inclusive ranges
// separated by spaces: "3 5 8-10" gives 5, 8, 9, 10. Text that does not start with a digit gives
// no keys.
std::vector<int> FMResourceManager::ParsePieceList(const char* text) {
    std::vector<int> keys;
    if (!text) return keys;
    const char* p = text;
    while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
    if (p == text) return keys;
    if (*p) ++p;
    // The catalogue has a few hundred keys at most; a hostile range is cut short.
    constexpr int kMaxKeys = 1000;
    while (*p) {
        while (std::isspace(static_cast<unsigned char>(*p))) ++p;
        if (!*p) break;
        char* end = nullptr;
        const long first = std::strtol(p, &end, 10);
        // No number starts here, so the whole word is skipped; without that step the loop would
        // never advance.
        if (end == p) {
            while (*p && !std::isspace(static_cast<unsigned char>(*p))) ++p;
            continue;
        }
        long last = first;
        p = end;
        if (*p == '-') {
            last = std::strtol(p + 1, &end, 10);
            // A dash with no number after it leaves the single key.
            if (end == p + 1) last = first;
            p = end;
        }
        for (long k = first; k <= last && static_cast<int>(keys.size()) < kMaxKeys; ++k)
            keys.push_back(static_cast<int>(k));
    }
    return keys;
}

// The keys in text select entries of the clothing section, and their values are appended to list.
// A missing key is skipped and does not end the run, unlike in LoadCategory.
void FMResourceManager::AddClothingPieces(ResNumberList* list, const char* text) {
    ResourceIniFile* ini = nullptr;
    if (!list || !OpenIni(&ini, GetFaceCategoryName(CLOTHING))) return;
    char key[16];
    for (int k : ParsePieceList(text)) {
        std::snprintf(key, sizeof key, "%d", k);
        const int value = ini->GetInt(key, 0);
        if (value != 0) list->AddNumber(value);
    }
    delete ini;
}

// On success the caller owns the returned ini and must delete it; on failure *out is null.
bool FMResourceManager::OpenIni(ResourceIniFile** out, const char* section) {
    if (!KIV_ASSERT(out)) return false;
    *out = nullptr;
    ResourceIniFile* ini = nullptr;
    if (m_nIniResource) {
        ini = new ResourceIniFile(m_nIniResource, nullptr, true);
    } else {
        ini = new ResourceIniFile(FACE_CATALOGUE_INI, nullptr, false);
        if (!ini->IsLoaded()) {
            delete ini;
            Assert("false", __FILE__, __LINE__);
            return false;
        }
        // Remembered only after a successful load, so a failed open is tried afresh by the next
        // call.
        m_nIniResource = FACE_CATALOGUE_INI;
    }
    ini->SelectSection(section);
    if (!m_bIniExported) {
        // Set before the attempt, so a failed write is not repeated for each category.
        m_bIniExported = 1;
        Resource exported(kResINI, FACE_EXPORT_INI, nullptr, Resource::kModeMemory);
        const uint8_t* data = exported.GetData();
        // The copy is for the user's eyes only; a failure to write it changes nothing.
        if (data && GetFileSizeByPath(m_szIniPath.c_str()) != exported.GetSize())
            WriteFileAtomically(m_szIniPath.c_str(), data, size_t(exported.GetSize()));
    }
    *out = ini;
    return true;
}

// Keys must run from 1 without gaps: with 1, 2 and 4 present, reading stops at 3 and 4 is never
// seen. In an initially empty list, key n lands at index n - 1.
void FMResourceManager::LoadCategory(ResNumberList* list, const char* section) {
    ResourceIniFile* ini = nullptr;
    if (!list || !OpenIni(&ini, section)) return;
    char key[16];
    for (int n = 1;; ++n) {
        std::snprintf(key, sizeof key, "%d", n);
        const int value = ini->GetInt(key, 0);
        // Piece numbers are positive; anything else ends the list.
        if (value <= 0) break;
        list->AddNumber(value);
    }
    delete ini;
}
