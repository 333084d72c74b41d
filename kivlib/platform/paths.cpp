#include "kivlib/platform/paths.h"

#include <cctype>
#include <chrono>
#include <filesystem>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "kivlib/platform/application.h"
#include "kivlib/platform/initext.h"
#include "kivlib/platform/platform.h"

namespace fs = std::filesystem;

namespace {
std::string g_programFolder;
}  // namespace

bool IsPathSeparator(char c) {
    return c == '\\' || c == '/';
}

bool IsAbsoluteHostPath(const std::string& path) {
    return !path.empty() && path[0] == '/';
}

std::string& NormalizePath(std::string& path) {
    if (path.empty()) return path;
    size_t i = 0;
    if (path.size() >= 2 && path[0] == '\\' && path[1] == '\\') i = 2;
    std::string out = path.substr(0, i);
    while (i < path.size()) {
        char c = path[i];
        out += c;
        if (c == '\\' && i + 1 < path.size() && path[i + 1] == '\\')
            i += 2;  // the second of a pair goes; scanning resumes after it
        else
            ++i;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    path = out;
    return path;
}

namespace {

// The names in one folder, read once and read again only when the folder has changed since.
struct FolderIndex {
    fs::file_time_type modified;
    // Listed well after the last change, so a later change cannot get the same time from the
    // file system's coarse clock.
    bool settled = false;
    std::unordered_set<std::string> names;
    std::unordered_set<std::string> folders;
    // Lower-case name to the first name with that spelling.
    std::unordered_map<std::string, std::string> folded;
};

std::unordered_map<std::string, FolderIndex>& FolderIndexes() {
    static std::unordered_map<std::string, FolderIndex> indexes;
    return indexes;
}

// Folders looked at during the open batches of look-ups: true when found current and indexed,
// false when they could not be read.
int g_nBatchDepth = 0;
std::unordered_map<std::string, bool>& CheckedInBatch() {
    static std::unordered_map<std::string, bool> folders;
    return folders;
}
// Folders known, during the open batches, not to be there: named in no spelling in the folder
// holding them, or under such a folder. (A folder not found as written may be there in
// another case.)
std::unordered_set<std::string>& MissingInBatch() {
    static std::unordered_set<std::string> folders;
    return folders;
}

std::string FoldCase(const std::string& name) {
    std::string folded = name;
    for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

const std::string kWorkingFolder = ".";

fs::path FolderPath(const std::string& folder) {
    return folder.empty() ? fs::path(".") : fs::path(folder);
}

// The folder's index when it is known and the folder has not changed since.
const FolderIndex* FindCurrentIndex(const std::string& folder, fs::file_time_type modified) {
    auto& indexes = FolderIndexes();
    auto found = indexes.find(folder);
    if (found == indexes.end() || !found->second.settled || found->second.modified != modified)
        return nullptr;
    return &found->second;
}

// Reads the folder's names; null when it cannot be read.
const FolderIndex* ListFolder(const std::string& folder, fs::file_time_type modified) {
    auto& indexes = FolderIndexes();
    FolderIndex index;
    index.modified = modified;
    std::error_code ec;
    for (fs::directory_iterator it(FolderPath(folder), ec), last; !ec && it != last; it.increment(ec)) {
        std::string name = it->path().filename().string();
        std::error_code typeError;
        if (it->is_directory(typeError)) index.folders.insert(name);
        index.folded.emplace(FoldCase(name), name);
        index.names.insert(std::move(name));
    }
    if (ec) {
        indexes.erase(folder);
        return nullptr;
    }
    index.settled = fs::file_time_type::clock::now() - modified > std::chrono::milliseconds(100);
    return &(indexes[folder] = std::move(index));
}

// The name as it is spelt in the folder: exactly, else the first match without regard to case;
// empty when neither is there, nothing when the folder cannot be read. entry says what it is.
std::optional<std::string> MatchInFolder(const std::string& folderAsGiven, const std::string& name,
                                         HostEntry* entry) {
    *entry = HostEntry::Unknown;
    // The working folder has one index whichever way it is named.
    const std::string& folder = folderAsGiven.empty() ? kWorkingFolder : folderAsGiven;
    const FolderIndex* index = nullptr;
    if (g_nBatchDepth > 0) {
        auto checked = CheckedInBatch().find(folder);
        if (checked != CheckedInBatch().end()) {
            if (!checked->second) return std::nullopt;
            auto found = FolderIndexes().find(folder);
            if (found != FolderIndexes().end()) index = &found->second;
        }
    }
    if (!index) {
        std::error_code ec;
        const fs::file_time_type modified = fs::last_write_time(FolderPath(folder), ec);
        if (ec) {
            if (g_nBatchDepth > 0) CheckedInBatch()[folder] = false;
            return std::nullopt;
        }
        index = FindCurrentIndex(folder, modified);
        // A folder that changed: an exact name needs no listing, except in a batch, where the
        // listing answers the names to come.
        if (!index && g_nBatchDepth == 0 && fs::exists(FolderPath(folder) / name, ec)) return name;
        if (!index) index = ListFolder(folder, modified);
        if (g_nBatchDepth > 0) CheckedInBatch()[folder] = index != nullptr;
        if (!index) return std::nullopt;
    }
    std::string found = name;
    if (!index->names.count(name)) {
        auto match = index->folded.find(FoldCase(name));
        if (match == index->folded.end()) {
            *entry = HostEntry::Missing;
            return std::string();
        }
        found = match->second;
    }
    *entry = index->folders.count(found) ? HostEntry::Folder : HostEntry::File;
    return found;
}

// In a batch: whether the folder is known not to be there, from what the batch has read. With
// ask, the folder holding it is read (once a batch) to tell, rather than the folder itself
// being asked for: the folder holding missing resource folders is read anyway, and then every
// folder under a missing one answers without a call.
bool KnownMissingInBatch(const std::string& folder, bool ask) {
    if (folder.empty()) return false;
    if (MissingInBatch().count(folder)) return true;
    const auto checked = CheckedInBatch().find(folder);
    if (checked != CheckedInBatch().end() && checked->second) return false;
    const size_t slash = folder.rfind('/');
    const std::string name = slash == std::string::npos ? folder : folder.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") return false;
    const std::string parent =
        slash == std::string::npos ? kWorkingFolder : folder.substr(0, slash == 0 ? 1 : slash);
    bool missing = KnownMissingInBatch(parent, false);
    if (!missing) {
        if (!ask && !CheckedInBatch().count(parent)) return false;
        HostEntry entry;
        const std::optional<std::string> match = MatchInFolder(parent, name, &entry);
        // A name matched only without regard to case is a folder all the same; a folder that
        // cannot be read is missing when its own folder says so.
        missing = match ? entry == HostEntry::Missing || entry == HostEntry::File
                        : KnownMissingInBatch(parent, ask);
    }
    if (missing) MissingInBatch().insert(folder);
    return missing;
}

}  // namespace

void ForgetFolderIndexes() {
    FolderIndexes().clear();
    CheckedInBatch().clear();
    MissingInBatch().clear();
}

FolderLookupBatch::FolderLookupBatch() {
    ++g_nBatchDepth;
}

FolderLookupBatch::~FolderLookupBatch() {
    if (--g_nBatchDepth == 0) {
        CheckedInBatch().clear();
        MissingInBatch().clear();
    }
}

std::string ToHostPath(const std::string& path) {
    HostEntry entry;
    return ToHostPath(path, &entry);
}

std::string ToHostPath(const std::string& path, HostEntry* entry) {
    *entry = HostEntry::Unknown;
    std::string host = path;
    for (char& c : host)
        if (c == '\\') c = '/';
    if (host.empty()) return host;

    // Most names are looked up in a folder that exists as written: its index answers.
    const size_t slash = host.rfind('/');
    const std::string leaf = slash == std::string::npos ? host : host.substr(slash + 1);
    const std::string parent = slash == std::string::npos ? "" : host.substr(0, slash == 0 ? 1 : slash);
    if (!leaf.empty() && leaf != "." && leaf != "..") {
        if (g_nBatchDepth > 0 && KnownMissingInBatch(parent, true)) {
            *entry = HostEntry::Missing;
            return host;
        }
        if (std::optional<std::string> name = MatchInFolder(parent, leaf, entry)) {
            if (name->empty() || *name == leaf) return host;
            return slash == std::string::npos ? *name : host.substr(0, slash + 1) + *name;
        }
        if (parent.empty() || parent == "/") return host;
        // The folder is not there as written: match it in its own folder the same way.
        HostEntry parentEntry;
        const std::string folder = ToHostPath(parent, &parentEntry);
        if (parentEntry == HostEntry::Missing || parentEntry == HostEntry::File) {
            *entry = HostEntry::Missing;
            return folder + "/" + leaf;
        }
        if (folder != parent) {
            if (std::optional<std::string> name = MatchInFolder(folder, leaf, entry))
                return folder + "/" + (name->empty() ? leaf : *name);
        }
        *entry = HostEntry::Unknown;
        return folder + "/" + leaf;
    }
    // A folder named with a trailing separator, "." or "..": its folder is matched.
    if (parent.empty() || parent == "/") return host;
    HostEntry parentEntry;
    return ToHostPath(parent, &parentEntry) + "/" + leaf;
}

std::string& AddTrailingBackslash(std::string& path) {
    if (path.empty()) return path;
    NormalizePath(path);
    if (path.empty())
        path = "\\";
    else if (!IsPathSeparator(path.back()))
        path += '\\';
    return path;
}

std::string& MakeProgramPath(std::string& path) {
    NormalizePath(path);
    path = GetProgramFolder() + path;
    return path;
}

std::string GetProgramFolder() {
    if (!g_programFolder.empty()) return g_programFolder;
    plat::Platform* platform = GetAppPlatform();
    return platform ? platform->GetFolders().ProgramFolder() : std::string();
}

void SetProgramFolder(const std::string& folder) {
    g_programFolder = folder;
    if (!g_programFolder.empty() && !IsPathSeparator(g_programFolder.back())) g_programFolder += '/';
}
