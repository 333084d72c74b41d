// Every data file is opened and closed through these. Names are engine paths (see paths.h):
// reads look in the working folder, then in the program folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

FILE* OpenStream(const char* name, const char* mode);
FILE* OpenStreamResolved(const char* name, const char* mode, std::string* triedPath);
int CloseStream(FILE* file);
void ResolvePath(std::string& path);
int GetFileLength(FILE* file);
int GetFileSizeByPath(const char* path);
bool CopyFileTo(const char* source, const char* destination, bool failIfExists);
bool FileExists(const char* path);
// Creates a folder (an engine path) and the folders above it; true when it exists afterwards.
bool CreateFolders(const char* path);
// Reads a whole file, but never more than limit + 1 bytes (so a file over the limit shows as
// longer than it); false when it does not open or a read fails.
bool ReadWholeFile(const std::string& name, std::vector<uint8_t>& out, size_t limit);
// A file in the working folder only, never the program folder.
bool LocalFileExists(const char* name);
// False when the file stays; a missing file counts as deleted.
bool DeleteLocalFile(const char* name);
// The names of the regular files directly inside a working-folder subfolder whose names end in
// the extension (ignoring case). Nothing when the folder is a link or not a folder; links
// inside it are left out.
std::vector<std::string> ListLocalFiles(const char* folder, const char* extension);
// Removes a working-folder subfolder when it is empty; false when it stays.
bool RemoveLocalFolderIfEmpty(const char* folder);
// The file's modification time in seconds since 1970; false when it cannot be read.
bool GetFileModifiedTime(const char* name, int64_t& seconds);
