// Engine paths are built the Windows way (backslashes); ToHostPath turns one into a host path.
#pragma once

#include <string>

bool IsPathSeparator(char c);
// A host path from the root ("/...").
bool IsAbsoluteHostPath(const std::string& path);
std::string& NormalizePath(std::string& path);
std::string& AddTrailingBackslash(std::string& path);
std::string& MakeProgramPath(std::string& path);
// The program folder, ending in a backslash.
std::string GetProgramFolder();
void SetProgramFolder(const std::string& folder);
// A Windows-style engine path as a host path: '\' to '/', and a case-insensitive match of
// each part in its folder when the name is not found as written. Each folder's names are read
// once and again only after the folder has changed.
std::string ToHostPath(const std::string& path);
// What a host path names, as far as its folder's names tell.
enum class HostEntry { Unknown, Missing, File, Folder };
std::string ToHostPath(const std::string& path, HostEntry* entry);
// Drops every folder's names, so the next look-ups read the folders again.
void ForgetFolderIndexes();

// While one lives, a folder whose names have been read or found unchanged is not asked again:
// for a run of look-ups that changes nothing on disk (a scan of the archive folders for their
// names), so each folder costs one reading of its time of change instead of one per name.
class FolderLookupBatch {
public:
    FolderLookupBatch();
    ~FolderLookupBatch();
    FolderLookupBatch(const FolderLookupBatch&) = delete;
    FolderLookupBatch& operator=(const FolderLookupBatch&) = delete;
};
